// The tick, the interrupt controller and the clock-derived DOS values.
#include <gtest/gtest.h>

#include "clock.h"
#include "machine.h"
#include "pc.h"
#include "tazupc.h"

using tazu::pc::Regs;

namespace {

TEST(Clock, EighteenTicksASecondThroughInt1C) {
  tazu::HeadlessMachine pc({"--clock=2000-01-01T10:00:00"});
  int user_ticks = 0;
  tazu::pc::SetVector(0x1C, tazu::pc::RegisterRoutine([&](Regs&) { ++user_ticks; }));
  uint32_t before = tazu::pc::Peek16(0x40, 0x6C);
  pc.Wait(1000);  // ten seconds
  uint32_t after = tazu::pc::Peek16(0x40, 0x6C);
  EXPECT_EQ(after - before, 182u);
  EXPECT_EQ(user_ticks, 182);
  EXPECT_EQ(pc.Hundredths(), 1000u);
}

TEST(Clock, MidnightWrapsTheCounterAndAdvancesTheDate) {
  tazu::HeadlessMachine pc({"--clock=1999-12-31T23:59:59"});
  pc.Wait(200);
  EXPECT_LT(tazu::pc::Peek16(0x40, 0x6C), 40);
  tazu::pc::DosDate d = tazu::pc::GetDosDate();
  EXPECT_EQ(d.year, 2000);
  EXPECT_EQ(d.month, 1);
  EXPECT_EQ(d.day, 1);
  EXPECT_EQ(d.weekday, 6);  // a Saturday
  tazu::pc::DosTime t = tazu::pc::GetDosTime();
  EXPECT_EQ(t.hour, 0);
  EXPECT_EQ(t.minute, 0);
  EXPECT_EQ(t.second, 1);
}

TEST(Clock, HandlerThatEndsItsInterruptEarlyLetsTicksNest) {
  // A routine on INT 1Ch that sends the EOI itself and enables interrupts
  // may be interrupted by the next tick while it waits; one that does not
  // never is.
  for (bool early_eoi : {false, true}) {
    tazu::HeadlessMachine pc;
    int depth = 0, max_depth = 0, calls = 0;
    tazu::pc::SetVector(0x1C, tazu::pc::RegisterRoutine([&](Regs&) {
      ++calls;
      ++depth;
      max_depth = std::max(max_depth, depth);
      if (early_eoi) {
        tazu::pc::Out(0x20, 0x20);
        tazu::pc::Sti();
      }
      if (calls == 1) {
        for (int i = 0; i < 3; ++i) tazu::pc::Idle();  // the first call waits out three ticks
      }
      --depth;
    }));
    pc.Wait(30);
    EXPECT_EQ(max_depth, early_eoi ? 2 : 1);
    EXPECT_GT(calls, 0);
  }
}

TEST(Clock, TimeOfDayServiceReportsMidnightOnce) {
  tazu::HeadlessMachine pc({"--clock=2001-05-05T23:59:59"});
  pc.Wait(150);
  Regs r;
  r.ah = 0x00;
  tazu::pc::Interrupt(0x1A, r);
  EXPECT_EQ(r.al, 1);
  r = Regs();
  tazu::pc::Interrupt(0x1A, r);
  EXPECT_EQ(r.al, 0);
}

TEST(Clock, BadClockOptionsAreRefused) {
  for (const char* bad : {"--clock=2001-02-29T10:00", "--clock=1979-12-31T10:00", "--clock=2001-01-01T24:00",
                          "--clock=yesterday", "--clock=2001-01-01T10:00:00x"}) {
    tazu::pc::MachineOptions opts;
    EXPECT_FALSE(tazu::pc::ParseMachineOption(bad, opts).empty()) << bad;
  }
  tazu::pc::MachineOptions opts;
  EXPECT_EQ(tazu::pc::ParseMachineOption("--clock=2024-02-29T23:05", opts), "");
}

TEST(Ports, StatusPortRetraceBitAlternates) {
  tazu::HeadlessMachine pc;
  uint8_t a = tazu::pc::In(0x3DA) & 1, b = tazu::pc::In(0x3DA) & 1;
  EXPECT_NE(a, b);
}

TEST(Ports, NoColourStatusPortOnAMonochromeAdapter) {
  tazu::HeadlessMachine pc({"--adapter=mda"});
  EXPECT_EQ(tazu::pc::In(0x3DA), 0xFF);
}

TEST(Ports, UnclaimedPortsReadAllOnes) {
  tazu::HeadlessMachine pc;
  EXPECT_EQ(tazu::pc::In(0x2F8), 0xFF);
}

}  // namespace
