// The one clock of the machine: the timer tick, the BIOS time of day and
// the DOS date and time derived from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "machine_face.h"

namespace tazu::pc {

// Something may see each tick: a routine other than the BIOS's on INT 08h
// or on INT 1Ch, the speaker sounding, or a read of the time since the last
// call (a delay loop).  Clears the note of the read.
bool TimerObserved();
// Brings the tick counter and the midnight flag up to now, as the BIOS tick
// would have, without calling anything: for ticks nobody observed.
void CatchUpTicks();

// "YYYY-MM-DDTHH:MM[:SS]" as local wall time in seconds since the epoch.
std::optional<int64_t> ParseClockOption(std::string_view text);

struct DosDate {
  uint16_t year;
  uint8_t month, day, weekday;  // weekday 0 = Sunday
};
struct DosTime {
  uint8_t hour, minute, second, hundredths;
};

DosDate GetDosDate();
DosTime GetDosTime();
bool SetDosDate(uint16_t year, uint8_t month, uint8_t day);
bool SetDosTime(uint8_t hour, uint8_t minute, uint8_t second, uint8_t hundredths);

// Ticks in a day: the BIOS counter wraps to 0 when it reaches this.
inline constexpr uint32_t kTicksPerDay = 0x1800B0;

}  // namespace tazu::pc
