// TimeStr and SysTime, the two halves of one record: the "HH:MM" text lies
// right before the time it was built from, as programs of the PC could
// rely on.  The headers declare the halves as a char[6] and a SysTimeRec,
// so this file, which defines the whole, does not include them: TimeStr
// is the record's own name, SysTime the name of its byte 6.
#include <cstdint>

namespace tazu::time {

struct TimeData {
  char text[6];
  uint16_t time[4];  // as SysTimeRec: hour, minute, second, hundredth
};
static_assert(sizeof(TimeData) == 14 && alignof(TimeData) == 2);

}  // namespace tazu::time

#if defined(__ELF__)
tazu::time::TimeData g_time_data asm("TimeStr") = {};
asm(".globl SysTime\n"
    ".type SysTime, @object\n"
    ".size SysTime, 8\n"
    ".set SysTime, TimeStr + 6\n");
#else
// Where the object format has no such names (the browser's build) the two
// halves are two objects.
extern "C" {
char TimeStr[6];
uint16_t SysTime[4];
}
#endif
