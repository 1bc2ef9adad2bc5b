// The DOS clock functions on a headless machine in virtual time.
#include <gtest/gtest.h>

#include <string>

#include "pc.h"
#include "tazu.h"
#include "tazupc.h"

namespace {

void SetDosTime(uint8_t hour, uint8_t minute, uint8_t second, uint8_t hundredths) {
  tazu::pc::Regs r;
  r.ah = 0x2D;
  r.ch = hour;
  r.cl = minute;
  r.dh = second;
  r.dl = hundredths;
  tazu::pc::Interrupt(0x21, r);
  ASSERT_EQ(r.al, 0);
}

// One timer tick in hundredths, the DOS clock's resolution.
constexpr double kTick = 65536.0 * 100 / 1193182;
// The BIOS day of 1800B0h ticks ends at 23:59:59.85: at midnight the DOS
// clock jumps by this much.
constexpr double kMidnightJump = 15;

struct TimeCase {
  const char* clock;
  const char* text;
  uint16_t hour, minute, second;
};
constexpr TimeCase kTimeCases[] = {
    {"--clock=2026-03-04T07:05", "07:05", 7, 5, 0},
    {"--clock=2026-03-04T12:30:15", "12:30", 12, 30, 15},
    {"--clock=2026-03-04T00:00", "00:00", 0, 0, 0},
    {"--clock=2026-03-04T23:09:59", "23:09", 23, 9, 59},
};

TEST(GetTime, BuildsTheTextAndTheRecord) {
  for (const TimeCase& c : kTimeCases) {
    SCOPED_TRACE(c.clock);
    tazu::HeadlessMachine pc({c.clock});
    char* text = GetTime();
    EXPECT_EQ(text, TimeStr);
    EXPECT_EQ(std::string(text), c.text);
    EXPECT_EQ(SysTime.Hour, c.hour);
    EXPECT_EQ(SysTime.Minute, c.minute);
    EXPECT_EQ(SysTime.Second, c.second);
    EXPECT_LT(SysTime.Hundredth, 100);
    // The text lies just before the record.
    EXPECT_EQ(reinterpret_cast<char*>(&SysTime), TimeStr + 6);
  }
}

TEST(GetDate, FillsOneStaticRecord) {
  tazu::HeadlessMachine pc({"--clock=1991-03-15T10:00"});
  DateRec* d = GetDate();
  EXPECT_EQ(d->DayOfWeek, 5);
  EXPECT_EQ(d->Day, 15);
  EXPECT_EQ(d->Month, 3);
  EXPECT_EQ(d->Year, 1991);
  EXPECT_EQ(GetDate(), d) << "one static record";
}

TEST(WaitTime, ZeroReadsTheClockAndReturns) {
  tazu::HeadlessMachine pc({"--clock=2026-03-04T10:00"});
  static int reads = 0;
  static tazu::pc::FarPtr dos = tazu::pc::GetVector(0x21);
  tazu::pc::SetVector(0x21, tazu::pc::RegisterRoutine([](tazu::pc::Regs& r) {
                        if (r.ah == 0x2C) ++reads;
                        tazu::pc::CallFar(dos, r);
                      }));
  uint64_t before = pc.Hundredths();
  WaitTime(0);
  EXPECT_EQ(pc.Hundredths(), before);
  EXPECT_EQ(reads, 2);  // the start, and one reading that is already late enough
}

TEST(WaitTime, LastsAtLeastTheTimeOnTheDosClock) {
  tazu::HeadlessMachine pc({"--clock=2026-03-04T10:00"});
  for (uint16_t n : {1, 10, 55, 300}) {
    SCOPED_TRACE(n);
    pc.Wait(3);  // start somewhere between two ticks
    uint64_t before = pc.Hundredths();
    WaitTime(n);
    double waited = double(pc.Hundredths() - before);
    EXPECT_GE(waited, n - kTick - 1);
    EXPECT_LE(waited, n + kTick + 1);
  }
}

TEST(WaitTime, CrossesMidnight) {
  tazu::HeadlessMachine pc({"--clock=2026-03-04T23:00"});
  SetDosTime(23, 59, 59, 80);
  uint64_t before = pc.Hundredths();
  WaitTime(50);
  double waited = double(pc.Hundredths() - before);
  EXPECT_GE(waited, 50 - kTick - kMidnightJump);
  EXPECT_LE(waited, 50 + kTick);
  // It ended on the first tick at 00:00:00.29 or later (23:59:59.79 is as
  // close to .80 as the ticks come).
  ASSERT_EQ(pc.Bda16(0x6E), 0);
  double since_midnight = pc.Bda16(0x6C) * kTick;
  EXPECT_GE(since_midnight, 29);
  EXPECT_LT(since_midnight, 29 + kTick);
}

TEST(StopWatch, MeasuresElapsedTimeAcrossMidnight) {
  tazu::HeadlessMachine pc({"--clock=2026-03-04T23:00"});
  SetDosTime(23, 59, 59, 0);
  EXPECT_EQ(StopWatch(0), 0);
  int32_t start = StopWatchStart;
  EXPECT_GT(start, 8'639'800);
  pc.Wait(200);
  int32_t elapsed = StopWatch(1);
  EXPECT_GE(elapsed, 200 - kTick - 1);
  EXPECT_LE(elapsed, 200 + kTick + kMidnightJump + 1);
  EXPECT_EQ(StopWatchStart, start);  // a reading does not restart it
}

TEST(StopWatch, WithoutAStartMeasuresFromMidnight) {
  tazu::HeadlessMachine pc({"--clock=2026-03-04T01:00"});
  EXPECT_EQ(StopWatchStart, 0);
  int32_t since_midnight = StopWatch(5);
  EXPECT_GE(since_midnight, 360000 - kTick);
  EXPECT_LE(since_midnight, 360000 + kTick);
}

}  // namespace
