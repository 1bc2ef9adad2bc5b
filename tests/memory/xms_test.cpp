// The XMS_ functions against the virtual PC's extended-memory manager.
#include <gtest/gtest.h>

#include <cstring>

#include "memory/dos_block.h"
#include "pc.h"
#include "tazu.h"
#include "tazupc.h"

namespace pc = tazu::pc;

namespace {

using namespace pc::xms;

uint32_t Conventional(uint16_t seg, uint16_t off = 0) { return uint32_t(seg) << 16 | off; }

}  // namespace

TEST(Xms, WithoutAManagerEveryFunctionReturnsZero) {
  tazu::HeadlessMachine m({"--xms=none"});
  // Before XMS_Init too: the built-in entry point fails every call.
  uint16_t version = 77;
  EXPECT_EQ(XMS_GetVersion(&version), 0);
  EXPECT_EQ(XMS_Init(), 0);
  int16_t handle = 1234;
  EXPECT_EQ(XMS_AllocExtended(&handle, 16), 0);
  EXPECT_EQ(handle, 1234);
  uint16_t largest = 5, total = 5;
  EXPECT_EQ(XMS_QueryFreeExtended(&largest, &total), 0);
  EXPECT_EQ(largest, 5);
  int16_t a20 = 5;
  EXPECT_EQ(XMS_QueryA20(&a20), 0);
  EXPECT_EQ(a20, 5);
  EXPECT_EQ(XMS_RequestHMA(), 0);
  uint8_t* block = nullptr;
  uint16_t paras = 9;
  EXPECT_EQ(XMS_RequestUMB(0xFFFF, &block, &paras), 0);
  EXPECT_EQ(paras, 9);
  EXPECT_EQ(version, 77);
}

TEST(Xms, ManagerIsFoundAndOtherMultiplexCallsPassOn) {
  tazu::HeadlessMachine m;
  uint16_t version = 0;
  EXPECT_EQ(XMS_GetVersion(&version), 0) << "not before XMS_Init";
  ASSERT_EQ(XMS_Init(), 1);
  EXPECT_EQ(XMS_GetVersion(&version), 1);
  EXPECT_EQ(version, 0x0300);
  // A multiplex call for someone else comes back as the IRET left it.
  pc::Regs r;
  r.ax = 0x1600;
  r.bx = 0x1234;
  pc::Interrupt(0x2F, r);
  EXPECT_EQ(r.ax, 0x1600);
  EXPECT_EQ(r.bx, 0x1234);
}

TEST(Xms, TheHighMemoryArea) {
  {
    tazu::HeadlessMachine m({"--hma=free"});
    ASSERT_EQ(XMS_Init(), 1);
    EXPECT_EQ(XMS_ReleaseHMA(), kHmaNotAllocated);
    EXPECT_EQ(XMS_RequestHMA(), 1);
    EXPECT_EQ(XMS_RequestHMA(), kHmaInUse);
    EXPECT_EQ(XMS_ReleaseHMA(), 1);
    EXPECT_EQ(XMS_RequestHMA(), 1);
  }
  {
    tazu::HeadlessMachine m({"--hma=dos"});
    ASSERT_EQ(XMS_Init(), 1);
    EXPECT_EQ(XMS_RequestHMA(), kHmaInUse);
    EXPECT_EQ(XMS_ReleaseHMA(), kHmaNotAllocated);
  }
  {
    tazu::HeadlessMachine m({"--hma=none"});
    ASSERT_EQ(XMS_Init(), 1);
    EXPECT_EQ(XMS_RequestHMA(), kNoHma);
    EXPECT_EQ(XMS_ReleaseHMA(), kNoHma);
  }
}

TEST(Xms, TheA20LineFollowsGlobalAndLocalRequests) {
  tazu::HeadlessMachine m({"--hma=free"});
  ASSERT_EQ(XMS_Init(), 1);
  int16_t on = -1;
  auto query = [&] {
    EXPECT_EQ(XMS_QueryA20(&on), 1);
    return on;
  };
  EXPECT_EQ(query(), 0);
  // With A20 off the HMA's address wraps to the bottom of memory.
  EXPECT_EQ(pc::RealPtr(0xFFFF, 0x10), pc::RealPtr(0, 0));
  EXPECT_EQ(XMS_LocalEnableA20(), 1);
  EXPECT_EQ(XMS_LocalEnableA20(), 1);
  EXPECT_EQ(query(), 1);
  EXPECT_NE(pc::RealPtr(0xFFFF, 0x10), pc::RealPtr(0, 0));
  EXPECT_EQ(XMS_LocalDisableA20(), 0x94) << "one local enable still holds it";
  EXPECT_EQ(XMS_LocalDisableA20(), 1);
  EXPECT_EQ(query(), 0);
  EXPECT_EQ(XMS_GlobalEnableA20(), 1);
  EXPECT_EQ(query(), 1);
  EXPECT_EQ(XMS_GlobalDisableA20(), 1);
  EXPECT_EQ(query(), 0);
}

TEST(Xms, DosLoadedHighKeepsA20On) {
  tazu::HeadlessMachine m;
  ASSERT_EQ(XMS_Init(), 1);
  int16_t on = 0;
  EXPECT_EQ(XMS_QueryA20(&on), 1);
  EXPECT_EQ(on, 1);
}

TEST(Xms, FreeMemoryIsCountedOverEveryFreeStretch) {
  tazu::HeadlessMachine m({"--xms=4096"});
  ASSERT_EQ(XMS_Init(), 1);
  int16_t a = 0, b = 0, c = 0;
  ASSERT_EQ(XMS_AllocExtended(&a, 2048), 1);
  ASSERT_EQ(XMS_AllocExtended(&b, 1024), 1);
  ASSERT_EQ(XMS_AllocExtended(&c, 1024), 1);
  uint16_t largest = 9, total = 9;
  // Everything allocated still counts as an answer.
  EXPECT_EQ(XMS_QueryFreeExtended(&largest, &total), 1);
  EXPECT_EQ(largest, 0);
  EXPECT_EQ(total, 0);
  int16_t d = 1234;
  EXPECT_EQ(XMS_AllocExtended(&d, 1), kNoMemory);
  EXPECT_EQ(d, 1234);

  ASSERT_EQ(XMS_FreeExtended(a), 1);
  ASSERT_EQ(XMS_FreeExtended(c), 1);
  EXPECT_EQ(XMS_QueryFreeExtended(&largest, &total), 1);
  EXPECT_EQ(largest, 2048);
  EXPECT_EQ(total, 3072);
  EXPECT_EQ(XMS_AllocExtended(&d, 2049), kNoMemory);
  EXPECT_EQ(XMS_FreeExtended(a), kBadHandle);
}

TEST(Xms, DataMovedIntoABlockReadsBackAfterMovingBack) {
  tazu::HeadlessMachine m;
  ASSERT_EQ(XMS_Init(), 1);
  int16_t h = 0;
  ASSERT_EQ(XMS_AllocExtended(&h, 64), 1);
  uint16_t seg = DosBlock(0x1000);  // 64 KB
  uint8_t* conv = pc::RealPtr(seg, 0);
  for (int i = 0; i < 0x8000; ++i) conv[i] = uint8_t(i * 13 + 1);

  XMSMoveData in{0x8000, 0, Conventional(seg), uint16_t(h), 0x4000};
  ASSERT_EQ(XMS_MoveExtended(&in), 1);
  std::memset(conv, 0, 0x10000);
  XMSMoveData out{0x8000, uint16_t(h), 0x4000, 0, Conventional(seg, 0x10)};
  ASSERT_EQ(XMS_MoveExtended(&out), 1);
  bool same = true;
  for (int i = 0; i < 0x8000; ++i) same &= conv[0x10 + i] == uint8_t(i * 13 + 1);
  EXPECT_TRUE(same);

  struct Case {
    const char* what;
    XMSMoveData move;
    int16_t code;
  };
  Case bad[] = {
      {"odd length", {3, 0, Conventional(seg), uint16_t(h), 0}, 0xA7},
      {"no such source", {2, uint16_t(h + 1), 0, uint16_t(h), 0}, 0xA3},
      {"no such destination", {2, 0, Conventional(seg), uint16_t(h + 1), 0}, 0xA5},
      {"source offset past the block", {2, uint16_t(h), 0x10001, 0, Conventional(seg)}, 0xA4},
      {"destination offset past the block", {2, 0, Conventional(seg), uint16_t(h), 0x10001}, 0xA6},
      {"longer than the block", {0x10002, 0, Conventional(seg), uint16_t(h), 0}, 0xA7},
  };
  for (Case& c : bad) EXPECT_EQ(XMS_MoveExtended(&c.move), c.code) << c.what;
}

TEST(Xms, LocksInfoAndResizing) {
  tazu::HeadlessMachine m({"--xms=1024"});
  ASSERT_EQ(XMS_Init(), 1);
  int16_t a = 0, b = 0;
  ASSERT_EQ(XMS_AllocExtended(&a, 100), 1);
  ASSERT_EQ(XMS_AllocExtended(&b, 100), 1);
  uint32_t la = 0, lb = 0;
  ASSERT_EQ(XMS_LockExtended(a, &la), 1);
  ASSERT_EQ(XMS_LockExtended(b, &lb), 1);
  EXPECT_GE(la, 0x110000u) << "blocks lie above the HMA";
  EXPECT_EQ(lb, la + 100 * 1024);
  ASSERT_EQ(XMS_LockExtended(a, &la), 1);

  int16_t locks = 0, free_handles = 0;
  uint16_t kb = 0;
  EXPECT_EQ(XMS_GetEMBHandleInfo(a, &locks, &free_handles, &kb), 1);
  EXPECT_EQ(locks, 2);
  EXPECT_EQ(free_handles, 30);
  EXPECT_EQ(kb, 100);

  EXPECT_EQ(XMS_FreeExtended(a), kLocked);
  EXPECT_EQ(XMS_ReallocExtended(a, 200), kLocked);
  EXPECT_EQ(XMS_UnlockExtended(a), 1);
  EXPECT_EQ(XMS_UnlockExtended(a), 1);
  EXPECT_EQ(XMS_UnlockExtended(a), kNotLocked);
  EXPECT_EQ(XMS_UnlockExtended(b), 1);

  // a cannot grow where it is (b follows it): it moves, keeping its bytes.
  uint16_t seg = DosBlock(1);
  pc::Poke16(seg, 0, 0xBEEF);
  XMSMoveData in{2, 0, Conventional(seg), uint16_t(a), 99 * 1024};
  ASSERT_EQ(XMS_MoveExtended(&in), 1);
  ASSERT_EQ(XMS_ReallocExtended(a, 300), 1);
  ASSERT_EQ(XMS_LockExtended(a, &la), 1);
  EXPECT_EQ(la, lb + 100 * 1024);
  ASSERT_EQ(XMS_UnlockExtended(a), 1);
  pc::Poke16(seg, 0, 0);
  XMSMoveData out{2, uint16_t(a), 99 * 1024, 0, Conventional(seg)};
  ASSERT_EQ(XMS_MoveExtended(&out), 1);
  EXPECT_EQ(pc::Peek16(seg, 0), 0xBEEF);
  EXPECT_EQ(XMS_GetEMBHandleInfo(a, &locks, &free_handles, &kb), 1);
  EXPECT_EQ(kb, 300);
  EXPECT_EQ(XMS_ReallocExtended(a, 1024), kNoMemory);
}

TEST(Xms, UpperMemoryBlocks) {
  tazu::HeadlessMachine m;  // 96 KB of UMB below the page frame at E000h
  ASSERT_EQ(XMS_Init(), 1);
  uint8_t* block = nullptr;
  uint16_t largest = 0;
  EXPECT_EQ(XMS_RequestUMB(0xFFFF, &block, &largest), kSmallerUmb);
  EXPECT_EQ(largest, 0x1800);
  EXPECT_EQ(block, nullptr);

  uint8_t* first = nullptr;
  uint8_t* second = nullptr;
  ASSERT_EQ(XMS_RequestUMB(0x800, &first, &largest), 1);
  EXPECT_EQ(first, pc::RealPtr(0xC800, 0));
  ASSERT_EQ(XMS_RequestUMB(0x1000, &second, &largest), 1);
  EXPECT_EQ(second, pc::RealPtr(0xD000, 0));
  largest = 7;
  EXPECT_EQ(XMS_RequestUMB(1, &block, &largest), kNoUmb);
  EXPECT_EQ(largest, 7);

  EXPECT_EQ(XMS_ReleaseUMB(first + 16), kBadUmb);
  EXPECT_EQ(XMS_ReleaseUMB(first), 1);
  EXPECT_EQ(XMS_ReleaseUMB(first), kBadUmb);
  EXPECT_EQ(XMS_ReleaseUMB(second), 1);
  EXPECT_EQ(XMS_RequestUMB(0xFFFF, &block, &largest), kSmallerUmb);
  EXPECT_EQ(largest, 0x1800) << "released blocks join again";
}

TEST(Xms, UpperMemoryGoesAroundTheEmsPageFrame) {
  tazu::HeadlessMachine m({"--ems-frame=D000"});
  ASSERT_EQ(XMS_Init(), 1);
  uint8_t* block = nullptr;
  uint16_t largest = 0;
  EXPECT_EQ(XMS_RequestUMB(0xFFFF, &block, &largest), kSmallerUmb);
  EXPECT_EQ(largest, 0x1000);  // E000h-EFFFh; C800h-CFFFh is the other half
  ASSERT_EQ(XMS_RequestUMB(0x1000, &block, &largest), 1);
  EXPECT_EQ(block, pc::RealPtr(0xE000, 0));
  EXPECT_EQ(XMS_RequestUMB(0xFFFF, &block, &largest), kSmallerUmb);
  EXPECT_EQ(largest, 0x800);
}
