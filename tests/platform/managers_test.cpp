// The memory managers as DOS programs find them, and their options.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "machine.h"
#include "pc.h"
#include "tazupc.h"

namespace pc = tazu::pc;

TEST(MemoryManagers, DriversCarryTheirDeviceNamesWhereTheVectorsPoint) {
  tazu::HeadlessMachine m;
  pc::FarPtr emm = pc::GetVector(0x67);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(pc::RealPtr(emm.seg, 0x0A)), 8), "EMMXXXX0");
  pc::Regs r;
  r.ax = 0x4310;
  pc::Interrupt(0x2F, r);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(pc::RealPtr(r.es, 0x0A)), 8), "XMSXXXX0");
  EXPECT_TRUE(pc::IsRoutine(pc::FarPtr{r.bx, r.es}));
}

TEST(MemoryManagers, AbsentManagersLeaveTheirInterruptsAlone) {
  tazu::HeadlessMachine m({"--ems=none", "--xms=none"});
  EXPECT_EQ(pc::GetVector(0x67), pc::kIretAddress);
  pc::Regs r;
  r.ax = 0x4300;
  pc::Interrupt(0x2F, r);
  EXPECT_EQ(r.al, 0x00);
}

TEST(MemoryManagers, XmsPassesOnTheMultiplexCallsOfWhoeverWasThereBefore) {
  tazu::HeadlessMachine m;
  // Another multiplex user loads first, then the manager loads after it.
  pc::SetVector(0x2F, pc::RegisterRoutine([](pc::Regs& r) {
    if (r.ax == 0xD200) r.bx = 0x4D51;
  }));
  pc::BootXms(pc::Options());
  pc::Regs r;
  r.ax = 0xD200;
  pc::Interrupt(0x2F, r);
  EXPECT_EQ(r.bx, 0x4D51);
  r = pc::Regs();
  r.ax = 0x4300;
  pc::Interrupt(0x2F, r);
  EXPECT_EQ(r.al, 0x80);
}

TEST(MemoryManagers, UnknownFunctionsAreRefusedWithTheirCodes) {
  tazu::HeadlessMachine m;
  pc::Regs r;
  r.ah = 0x49;  // an EMS 3.0 function no 4.0 manager has
  pc::Interrupt(0x67, r);
  EXPECT_EQ(r.ah, 0x84);
  r = pc::Regs();
  r.ax = 0x4310;
  pc::Interrupt(0x2F, r);
  pc::FarPtr entry{r.bx, r.es};
  r = pc::Regs();
  r.ah = 0x12;  // UMB resizing: not offered
  pc::CallFar(entry, r);
  EXPECT_EQ(r.ax, 0);
  EXPECT_EQ(r.bl, 0x80);
}

TEST(MemoryManagers, Options) {
  struct Case {
    const char* arg;
    bool ok;
  };
  constexpr Case kCases[] = {
      {"--ems=none", true},        {"--ems=1024", true},         {"--ems=0", true},
      {"--ems=1000", false},       {"--ems=32784", false},       {"--ems=lots", false},
      {"--ems-version=3.2", true}, {"--ems-version=4.0", true},  {"--ems-version=3.0", false},
      {"--ems-frame=D000", true},  {"--ems-frame=c800", true},   {"--ems-frame=E400", false},
      {"--ems-frame=D100", false}, {"--ems-frame=C000", false},  {"--xms=none", true},
      {"--xms=65535", true},       {"--xms=65536", false},       {"--xms=", false},
      {"--hma=free", true},        {"--hma=dos", true},          {"--hma=none", true},
      {"--hma=high", false},       {"--umb=none", true},         {"--umb=160", true},
      {"--umb=161", false},
  };
  for (const Case& c : kCases) {
    pc::MachineOptions opts;
    EXPECT_EQ(pc::ParseMachineOption(c.arg, opts).empty(), c.ok) << c.arg;
  }
  pc::MachineOptions opts;
  ASSERT_EQ(pc::ParseMachineOption("--ems=512", opts), "");
  ASSERT_EQ(pc::ParseMachineOption("--ems-frame=D000", opts), "");
  ASSERT_EQ(pc::ParseMachineOption("--xms=none", opts), "");
  ASSERT_EQ(pc::ParseMachineOption("--hma=free", opts), "");
  ASSERT_EQ(pc::ParseMachineOption("--umb=none", opts), "");
  EXPECT_EQ(opts.ems_kb, 512u);
  EXPECT_EQ(opts.ems_frame, 0xD000);
  EXPECT_FALSE(opts.xms_kb);
  EXPECT_EQ(opts.hma, pc::Hma::kFree);
  EXPECT_EQ(opts.umb_kb, 0u);
}

TEST(MemoryManagers, Ems32PageMapGoesToAndComesFromTheCallersArray) {
  tazu::HeadlessMachine m({"--ems-version=3.2"});
  pc::Regs block;
  block.ah = 0x48;
  block.bx = 0x20;
  pc::Interrupt(0x21, block);
  const uint16_t seg = block.ax;  // the arrays: ES:0000 out, DS:0100 in
  auto emm = [seg](uint16_t ax, uint16_t bx = 0, uint16_t dx = 0) {
    pc::Regs r;
    r.ax = ax;
    r.bx = bx;
    r.dx = dx;
    r.es = r.ds = seg;
    r.di = 0x0000;
    r.si = 0x0100;
    pc::Interrupt(0x67, r);
    return r;
  };
  EXPECT_EQ(emm(0x4E03).al, 16);  // four pages, a pair of words each
  uint16_t h = emm(0x4300, 2).dx;
  ASSERT_EQ(emm(0x4401, 1, h).ah, 0);  // logical 1 at physical 1
  pc::Poke8(0xE400, 0, 0x11);
  ASSERT_EQ(emm(0x4E00).ah, 0);
  EXPECT_EQ(pc::Peek16(seg, 4), h);
  EXPECT_EQ(pc::Peek16(seg, 6), 1);
  EXPECT_EQ(pc::Peek16(seg, 0), 0xFFFF);

  ASSERT_EQ(emm(0x4401, 0, h).ah, 0);  // logical 0 there instead
  EXPECT_NE(pc::Peek8(0xE400, 0), 0x11);
  std::memcpy(pc::RealPtr(seg, 0x100), pc::RealPtr(seg, 0), 16);
  ASSERT_EQ(emm(0x4E01).ah, 0);
  EXPECT_EQ(pc::Peek8(0xE400, 0), 0x11);

  pc::Poke16(seg, 0x100, 0x0077);  // no such handle
  EXPECT_EQ(emm(0x4E01).ah, 0xA3);
  EXPECT_EQ(emm(0x4E04).ah, 0x8F);
}
