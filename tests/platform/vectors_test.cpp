// Interrupt vectors, routines behind them and the DOS vector functions.
#include <gtest/gtest.h>

#include <string>

#include "machine.h"
#include "pc.h"
#include "tazupc.h"

using tazu::pc::FarPtr;
using tazu::pc::Regs;

namespace {

TEST(Vectors, AnUnusedVectorPointsAtAnIret) {
  tazu::HeadlessMachine pc;
  FarPtr v = tazu::pc::GetVector(0x60);
  EXPECT_FALSE(v.null());
  EXPECT_EQ(*tazu::pc::RealPtr(v), 0xCF);
  EXPECT_FALSE(tazu::pc::IsRoutine(v));
  Regs r;
  r.ax = 0x1234;
  r.bx = 0x5678;
  tazu::pc::Interrupt(0x60, r);
  EXPECT_EQ(r.ax, 0x1234);
  EXPECT_EQ(r.bx, 0x5678);
}

TEST(Vectors, VectorsAreFourByteEntriesAtZero) {
  tazu::HeadlessMachine pc;
  tazu::pc::SetVector(0x61, FarPtr{0x5678, 0x1234});
  EXPECT_EQ(tazu::pc::Peek16(0, 0x61 * 4), 0x5678);
  EXPECT_EQ(tazu::pc::Peek16(0, 0x61 * 4 + 2), 0x1234);
}

TEST(Vectors, AFilterInstalledByTheProgramRunsAndChains) {
  tazu::HeadlessMachine pc;
  std::string log;
  FarPtr bios = tazu::pc::GetVector(0x10);
  EXPECT_TRUE(tazu::pc::IsRoutine(bios));
  EXPECT_NE(*tazu::pc::RealPtr(bios), 0xCF);
  FarPtr filter = tazu::pc::RegisterRoutine([&](Regs& r) {
    log += "filter ";
    if (r.ah == 0x0E) return;  // swallowed
    tazu::pc::CallFar(bios, r);
  });
  tazu::pc::SetVector(0x10, filter);
  Regs r;
  r.ah = 0x0F;
  tazu::pc::Interrupt(0x10, r);
  EXPECT_EQ(r.al, 3);  // the BIOS answered through the filter
  EXPECT_EQ(log, "filter ");
  r = Regs();
  r.ah = 0x0E;
  r.al = 'Q';
  tazu::pc::Interrupt(0x10, r);
  EXPECT_EQ(pc.Char(0, 0), ' ');
}

TEST(Vectors, DosSetsAndReadsVectors) {
  tazu::HeadlessMachine pc;
  Regs r;
  r.ah = 0x25;
  r.al = 0x66;
  r.ds = 0x2000;
  r.dx = 0x0042;
  tazu::pc::Interrupt(0x21, r);
  EXPECT_EQ(tazu::pc::GetVector(0x66), (FarPtr{0x0042, 0x2000}));
  r = Regs();
  r.ah = 0x35;
  r.al = 0x66;
  tazu::pc::Interrupt(0x21, r);
  EXPECT_EQ(r.es, 0x2000);
  EXPECT_EQ(r.bx, 0x0042);
}

TEST(Vectors, UnregisteredRoutinesFreeTheirSlot) {
  tazu::HeadlessMachine pc;
  int calls = 0;
  FarPtr a = tazu::pc::RegisterRoutine([&](Regs&) { ++calls; });
  tazu::pc::UnregisterRoutine(a);
  EXPECT_FALSE(tazu::pc::IsRoutine(a));
  Regs r;
  tazu::pc::CallFar(a, r);
  EXPECT_EQ(calls, 0);
}

TEST(Vectors, InterruptClearsTheInterruptFlagLikeInt) {
  tazu::HeadlessMachine pc;
  bool inside = true;
  tazu::pc::SetVector(0x62, tazu::pc::RegisterRoutine([&](Regs&) { inside = tazu::pc::InterruptsEnabled(); }));
  Regs r;
  tazu::pc::Interrupt(0x62, r);
  EXPECT_FALSE(inside);
  EXPECT_TRUE(tazu::pc::InterruptsEnabled());
}

TEST(Dos, VersionIsFiveAndUnknownFunctionsFail) {
  tazu::HeadlessMachine pc;
  Regs r;
  r.ah = 0x30;
  tazu::pc::Interrupt(0x21, r);
  EXPECT_EQ(r.al, 5);
  EXPECT_EQ(r.ah, 0);
  r = Regs();
  r.ah = 0xF7;
  tazu::pc::Interrupt(0x21, r);
  EXPECT_TRUE(r.carry());
  EXPECT_EQ(r.ax, 1);
}

TEST(Dos, DateAndTimeComeFromTheClockOption) {
  tazu::HeadlessMachine pc({"--clock=1993-03-14T09:26:53"});
  Regs r;
  r.ah = 0x2A;
  tazu::pc::Interrupt(0x21, r);
  EXPECT_EQ(r.cx, 1993);
  EXPECT_EQ(r.dh, 3);
  EXPECT_EQ(r.dl, 14);
  EXPECT_EQ(r.al, 0);  // a Sunday
  r = Regs();
  r.ah = 0x2C;
  tazu::pc::Interrupt(0x21, r);
  EXPECT_EQ(r.ch, 9);
  EXPECT_EQ(r.cl, 26);
  EXPECT_EQ(r.dh, 53);
  EXPECT_LT(r.dl, 6);  // within a tick of the start
}

TEST(Dos, TerminateEndsTheProgramWithItsCode) {
  tazu::HeadlessMachine pc;
  Regs r;
  r.ax = 0x4C07;
  try {
    tazu::pc::Interrupt(0x21, r);
    FAIL() << "the program went on";
  } catch (const tazu::pc::ProgramEnd& end) {
    EXPECT_EQ(end.exit_code, 7);
  }
}

TEST(Memory, BiosDataAreaHoldsWhatDosSawAtBoot) {
  tazu::HeadlessMachine pc;
  EXPECT_EQ(pc.Bda16(0x13), 640);
  EXPECT_EQ(pc.Bda16(0x63), 0x3D4);
  EXPECT_EQ(pc.Bda8(0x84), 24);
  EXPECT_EQ(pc.Bda8(0x96) & 0x10, 0x10);
}

TEST(Memory, RealPointersWrapAtOneMegabyteWhileA20IsOff) {
  tazu::HeadlessMachine pc({"--hma=free"});  // DOS loaded high would keep A20 on
  *tazu::pc::RealPtr(0x0000, 0x0010) = 0xAB;
  EXPECT_EQ(*tazu::pc::RealPtr(0xFFFF, 0x0020), 0xAB);
  EXPECT_EQ(tazu::pc::RealPtr(0xB800, 0x0002), tazu::pc::RealPtr(0xB000, 0x8002));
}

}  // namespace
