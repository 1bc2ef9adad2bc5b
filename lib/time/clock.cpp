// The DOS clock in hundredths of a second since midnight: the time of day
// with its "HH:MM" text, the date, a busy-wait delay and a stop-watch.
#include "pc.h"
#include "tazu/time.h"
#include "tazu/util.h"

namespace tazu::time {
namespace {

constexpr int32_t kHundredthsPerDay = 8'640'000;

// Two digits, with a leading "0" up to 9.
void PutTwoDigits(char* out, uint16_t value) {
  char digits[15];
  Bin2Ascii(value, digits);
  if (value <= 9) {
    out[0] = '0';
    out[1] = digits[0];
  } else {
    out[0] = digits[0];
    out[1] = digits[1];
  }
}

int32_t HundredthsNow() {
  GetTime();
  return ((int32_t(SysTime.Hour) * 60 + SysTime.Minute) * 60 + SysTime.Second) * 100 + SysTime.Hundredth;
}

}  // namespace
}  // namespace tazu::time

int32_t StopWatchStart = 0;

namespace {
DateRec g_date;  // what GetDate returns
}  // namespace

char* GetTime() {
  tazu::pc::Regs r;
  r.ah = 0x2C;
  tazu::pc::Interrupt(0x21, r);
  SysTime.Hour = r.ch;
  SysTime.Minute = r.cl;
  SysTime.Second = r.dh;
  SysTime.Hundredth = r.dl;
  tazu::time::PutTwoDigits(TimeStr, SysTime.Hour);
  TimeStr[2] = ':';
  tazu::time::PutTwoDigits(TimeStr + 3, SysTime.Minute);
  TimeStr[5] = '\0';
  return TimeStr;
}

DateRec* GetDate() {
  tazu::pc::Regs r;
  r.ah = 0x2A;
  tazu::pc::Interrupt(0x21, r);
  g_date.DayOfWeek = r.al;
  g_date.Day = r.dl;
  g_date.Month = r.dh;
  g_date.Year = int16_t(r.cx);
  return &g_date;
}

void WaitTime(uint16_t hundredths) {
  using tazu::time::HundredthsNow;
  // The starting reading is not a poll that found nothing: a wait that
  // follows another (the notes of a tune) must not begin a tick late.
  tazu::pc::Polled(true);
  const int32_t start = HundredthsNow();
  const int32_t end = start + int32_t(hundredths);
  int32_t now;
  do {
    now = HundredthsNow();
    if (now < start) now += tazu::time::kHundredthsPerDay;  // past midnight
  } while (now < end);
}

int32_t StopWatch(int16_t mode) {
  int32_t now = tazu::time::HundredthsNow();
  if (mode == 0) {
    StopWatchStart = now;
    return 0;
  }
  if (now < StopWatchStart) now += tazu::time::kHundredthsPerDay;
  return now - StopWatchStart;
}
