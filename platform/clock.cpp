// The timer tick (IRQ 0 -> INT 08h -> INT 1Ch), the BIOS tick counter at
// 0040:006C, INT 1Ah, and the DOS date and time kept from them.
#include <cstdio>
#include <ctime>

#include "clock.h"
#include "machine.h"
#include "memory.h"
#include "speaker_state.h"

namespace tazu::pc {
namespace {

constexpr uint16_t kTickCounter = 0x6C;  // dword
constexpr uint16_t kMidnightFlag = 0x70;
// Further behind than this (the process was stopped, say) the counter is
// brought up to date without calling the tick routines for each lost tick.
constexpr uint64_t kMaxCatchUpTicks = 36;

uint64_t g_next_tick = kPitPerTick;
int32_t g_days = 0;  // DOS date, days since 1980-01-01
// The program read the time since the machine last idled: it may be timing
// something, so the ticks it waits for must come one by one.
bool g_time_read = false;
constexpr FarPtr kBiosTimerHandler{0xFEA5, kBiosSeg};

bool TickPending() { return Now() >= g_next_tick; }

void CountTicks(uint32_t n) {
  uint32_t count = Peek32(kBiosDataSeg, kTickCounter) + n;
  while (count >= kTicksPerDay) {
    count -= kTicksPerDay;
    SetBda8(kMidnightFlag, 1);
  }
  Poke32(kBiosDataSeg, kTickCounter, count);
}

// The tick count for a time of day: rounded up, so that the time read back
// is the time that was set, not a little before it.
uint32_t TicksForHundredths(uint64_t h) {
  uint64_t ticks = (h * kPitHz + kPitPerTick * 100 - 1) / (kPitPerTick * 100);
  return uint32_t(ticks < kTicksPerDay ? ticks : kTicksPerDay - 1);
}

void TimerInterrupt(Regs&) {
  Sti();
  g_next_tick += kPitPerTick;
  uint64_t now = Now();
  if (now > g_next_tick + kMaxCatchUpTicks * kPitPerTick) {
    uint64_t lost = (now - g_next_tick) / kPitPerTick - 1;
    g_next_tick += lost * kPitPerTick;
    CountTicks(uint32_t(lost));
  }
  CountTicks(1);
  Regs user;
  Interrupt(0x1C, user);
  Cli();
  // A tick routine that ran long has ended the interrupt itself; a second
  // end would end another device's interrupt instead.
  if (IrqInService(0)) EndOfInterrupt();
}

void TimeOfDayService(Regs& r) {
  g_time_read = true;
  switch (r.ah) {
    case 0x00: {  // read the tick counter; AL = midnight passed since last read
      uint32_t count = Peek32(kBiosDataSeg, kTickCounter);
      r.cx = uint16_t(count >> 16);
      r.dx = uint16_t(count);
      r.al = Bda8(kMidnightFlag);
      SetBda8(kMidnightFlag, 0);
      break;
    }
    case 0x01:  // set the tick counter
      Poke32(kBiosDataSeg, kTickCounter, (uint32_t(r.cx) << 16) | r.dx);
      SetBda8(kMidnightFlag, 0);
      break;
    default:
      break;
  }
}

// Days since 1980-01-01 <-> calendar date (proleptic Gregorian).
int32_t DaysFromCivil(int y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + int32_t(doe) - 719468 - 3652;  // 3652 days 1970 -> 1980
}

void CivilFromDays(int32_t days, int& y, unsigned& m, unsigned& d) {
  int32_t z = days + 3652 + 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = int(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y += m <= 2;
}

bool ValidDate(int y, unsigned m, unsigned d) {
  if (y < 1980 || y > 2099 || m < 1 || m > 12 || d < 1) return false;
  static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return d <= kDays[m - 1] + (m == 2 && leap);
}

// DOS learns of a midnight through INT 1Ah on its next clock read.
void CatchUpDate() {
  Regs r;
  r.ah = 0x00;
  Interrupt(0x1A, r);
  if (r.al) ++g_days;
}

}  // namespace

uint64_t NextTickAt() { return g_next_tick; }

void KeepTicking() { g_time_read = true; }

bool TimerObserved() {
  bool read = g_time_read;
  g_time_read = false;
  return read || !(GetVector(0x08) == kBiosTimerHandler) || IsRoutine(GetVector(0x1C)) ||
         CurrentSpeakerState().period != 0;
}

void CatchUpTicks() {
  uint64_t now = Now();
  if (now < g_next_tick) return;
  uint64_t due = (now - g_next_tick) / kPitPerTick + 1;
  g_next_tick += due * kPitPerTick;
  // Whole days at once: the flag says only that a midnight passed.
  CountTicks(uint32_t(due % kTicksPerDay));
  if (due >= kTicksPerDay) SetBda8(kMidnightFlag, 1);
}

uint32_t TickCount() {
  static uint32_t last_seen = 0;
  g_time_read = true;
  SafePoint();
  uint32_t count = Peek32(kBiosDataSeg, kTickCounter);
  Polled(count != last_seen, &last_seen);
  count = Peek32(kBiosDataSeg, kTickCounter);
  last_seen = count;
  return count;
}

void BootClock(const MachineOptions& opts) {
  int64_t start = opts.clock_start ? *opts.clock_start : CurrentHost().WallClock();
  std::time_t t = std::time_t(start);
  std::tm local{};
  localtime_r(&t, &local);
  g_days = DaysFromCivil(local.tm_year + 1900, unsigned(local.tm_mon + 1), unsigned(local.tm_mday));
  uint64_t seconds = uint64_t(local.tm_hour) * 3600 + uint64_t(local.tm_min) * 60 + uint64_t(local.tm_sec);
  // Rounded up, so the first reading is not a hair before the start time.
  Poke32(kBiosDataSeg, kTickCounter, TicksForHundredths(seconds * 100));
  SetBda8(kMidnightFlag, 0);
  g_next_tick = Now() + kPitPerTick;
  g_time_read = false;

  SetVector(0x08, RegisterRoutineAt(kBiosTimerHandler, TimerInterrupt));
  SetVector(0x1A, RegisterRoutineAt(FarPtr{0xFE6E, kBiosSeg}, TimeOfDayService));
  AddIrqSource({0, 0x08, TickPending});
}

std::optional<int64_t> ParseClockOption(std::string_view text) {
  int y, mo, d, h, mi, s = 0;
  std::string str(text);
  char tail = 0;
  int n = std::sscanf(str.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail);
  if (n != 5 && n != 6) return std::nullopt;
  if (!ValidDate(y, unsigned(mo), unsigned(d)) || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
    return std::nullopt;
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  tm.tm_isdst = -1;
  return int64_t(std::mktime(&tm));
}

DosDate GetDosDate() {
  CatchUpDate();
  int y;
  unsigned m, d;
  CivilFromDays(g_days, y, m, d);
  // 1980-01-01 was a Tuesday.
  uint8_t weekday = uint8_t(((g_days % 7) + 7 + 2) % 7);
  return DosDate{uint16_t(y), uint8_t(m), uint8_t(d), weekday};
}

DosTime GetDosTime() {
  static uint32_t last_seen = 0;
  CatchUpDate();
  uint32_t count = Peek32(kBiosDataSeg, kTickCounter);
  Polled(count != last_seen, &last_seen);  // the time only changes with a tick
  count = Peek32(kBiosDataSeg, kTickCounter);
  last_seen = count;
  uint64_t hundredths = count * kPitPerTick * 100 / kPitHz;
  return DosTime{uint8_t(hundredths / 360000), uint8_t(hundredths / 6000 % 60),
                 uint8_t(hundredths / 100 % 60), uint8_t(hundredths % 100)};
}

bool SetDosDate(uint16_t year, uint8_t month, uint8_t day) {
  if (!ValidDate(year, month, day)) return false;
  g_days = DaysFromCivil(year, month, day);
  return true;
}

bool SetDosTime(uint8_t hour, uint8_t minute, uint8_t second, uint8_t hundredths) {
  if (hour > 23 || minute > 59 || second > 59 || hundredths > 99) return false;
  uint64_t h = ((uint64_t(hour) * 60 + minute) * 60 + second) * 100 + hundredths;
  Poke32(kBiosDataSeg, kTickCounter, TicksForHundredths(h));
  return true;
}

}  // namespace tazu::pc
