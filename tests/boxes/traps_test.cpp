// The Ctrl-Break and video traps: counting instead of ending, swallowing
// the BIOS's character output, and the vectors put back at exit.
#include <gtest/gtest.h>

#include <cstring>

#include "pc.h"
#include "tazu.h"
#include "tazupc.h"

using tazu::pc::FarPtr;
using tazu::pc::Regs;

namespace {

void Dos(Regs& r) { tazu::pc::Interrupt(0x21, r); }

void DosString(const char* text) {
  std::strcpy(reinterpret_cast<char*>(tazu::pc::RealPtr(0x0B00, 0)), text);
  Regs r;
  r.ah = 0x09;
  r.ds = 0x0B00;
  Dos(r);
}

void Teletype(char c) {
  Regs r;
  r.ah = 0x0E;
  r.al = uint8_t(c);
  tazu::pc::Interrupt(0x10, r);
}

void Nothing() {}

}  // namespace

TEST(Traps, BreaksOnlyCount) {
  tazu::HeadlessMachine pc;
  TrapInt23();
  EXPECT_EQ(BreakCount, 0);
  pc.CtrlBreak();
  pc.CtrlBreak();
  EXPECT_EQ(BreakCount, 2);
  Regs r;
  tazu::pc::Interrupt(0x23, r);  // Ctrl-C as DOS raises it
  EXPECT_EQ(BreakCount, 3);
  BreakCount = 255;
  pc.CtrlBreak();
  EXPECT_EQ(BreakCount, 0) << "a byte: it wraps";
  EXPECT_EQ(tazu::pc::GetVector(0x1B), tazu::pc::GetVector(0x23));
}

TEST(Traps, DosAndTeletypeOutputShowNothing) {
  tazu::HeadlessMachine pc({"--adapter=mda"});
  DosString("before$");
  EXPECT_EQ(pc.Row(0), "before");
  TrapInt10();
  DosString("\r\nhidden$");
  Teletype('X');
  Regs r;
  r.ah = 0x09;  // character and attribute
  r.al = 'Y';
  r.cx = 5;
  tazu::pc::Interrupt(0x10, r);
  r.ah = 0x0A;
  tazu::pc::Interrupt(0x10, r);
  EXPECT_EQ(pc.Row(0), "before");
  EXPECT_EQ(pc.Row(1), "");
  // Everything else still reaches the BIOS.
  r = Regs();
  r.ah = 0x02;
  r.dh = 5;
  r.dl = 7;
  tazu::pc::Interrupt(0x10, r);
  EXPECT_EQ(pc.CursorRow(), 5);
  EXPECT_EQ(pc.CursorCol(), 7);
  r = Regs();
  r.ah = 0x0F;
  tazu::pc::Interrupt(0x10, r);
  EXPECT_EQ(r.al, 7);
  WriteScreen(0x07, 3, 0, "direct writes show");
  EXPECT_EQ(pc.Row(3), "direct writes show");
}

TEST(Traps, ExitListPutsTheVectorsBack) {
  tazu::HeadlessMachine pc;
  static FarPtr old1b, old10;
  old1b = tazu::pc::GetVector(0x1B);
  old10 = tazu::pc::GetVector(0x10);
  RunWithExitList([] {
    TrapInt10();
    TrapInt23();
    TrapInt24();
    EXPECT_NE(tazu::pc::GetVector(0x1B), old1b);
    EXPECT_NE(tazu::pc::GetVector(0x10), old10);
    return 0;
  });
  EXPECT_EQ(tazu::pc::GetVector(0x1B), old1b);
  EXPECT_EQ(tazu::pc::GetVector(0x10), old10);
  EXPECT_NE(tazu::pc::GetVector(0x24), FarPtr{}) << "INT 24h stays";
}

TEST(Traps, NothingIsHookedWhenTheExitListIsFull) {
  tazu::HeadlessMachine pc;
  FarPtr old1b = tazu::pc::GetVector(0x1B), old23 = tazu::pc::GetVector(0x23), old10 = tazu::pc::GetVector(0x10);
  while (AtExit(Nothing) == 0) {
  }
  TrapInt23();
  TrapInt10();
  EXPECT_EQ(tazu::pc::GetVector(0x1B), old1b);
  EXPECT_EQ(tazu::pc::GetVector(0x23), old23);
  EXPECT_EQ(tazu::pc::GetVector(0x10), old10);
}
