// The DOS memory arena through INT 21h 48h, 49h and 4Ah.
#include <gtest/gtest.h>

#include "dos/dos_memory.h"
#include "machine.h"
#include "pc.h"
#include "tazupc.h"

namespace pc = tazu::pc;

namespace {

constexpr uint16_t kArenaParas = pc::kConventionalTop - pc::kDosArenaSeg - 1;

struct Result {
  bool ok;
  uint16_t ax, bx;
};

Result Dos(uint8_t ah, uint16_t bx, uint16_t es = 0) {
  pc::Regs r;
  r.ah = ah;
  r.bx = bx;
  r.es = es;
  pc::Interrupt(0x21, r);
  return {!r.carry(), r.ax, r.bx};
}
Result Allocate(uint16_t paras) { return Dos(0x48, paras); }
Result Free(uint16_t seg) { return Dos(0x49, 0, seg); }
Result Resize(uint16_t seg, uint16_t paras) { return Dos(0x4A, paras, seg); }
uint16_t Largest() { return Allocate(0xFFFF).bx; }

}  // namespace

TEST(DosArena, WholeArenaIsFreeAtBoot) {
  tazu::HeadlessMachine m;
  Result r = Allocate(0xFFFF);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.ax, pc::kDosNoMemory);
  EXPECT_EQ(r.bx, kArenaParas);
  // The largest block itself can be had.
  Result all = Allocate(kArenaParas);
  ASSERT_TRUE(all.ok);
  EXPECT_EQ(all.ax, pc::kDosArenaSeg + 1);
  EXPECT_EQ(Largest(), 0);
}

TEST(DosArena, BlocksGetControlBlocksAndComeBackWhenFreed) {
  tazu::HeadlessMachine m;
  Result a = Allocate(0x100), b = Allocate(0x200), c = Allocate(0x10);
  ASSERT_TRUE(a.ok && b.ok && c.ok);
  EXPECT_EQ(b.ax, a.ax + 0x101);
  EXPECT_EQ(c.ax, b.ax + 0x201);
  uint16_t mcb = uint16_t(b.ax - 1);
  EXPECT_EQ(pc::Peek8(mcb, 0), 'M');
  EXPECT_EQ(pc::Peek16(mcb, 1), pc::kProgramPsp);
  EXPECT_EQ(pc::Peek16(mcb, 3), 0x200);
  // Memory is written where the segment says.
  pc::Poke8(b.ax, 0x1FFF, 0x5A);
  EXPECT_EQ(*pc::RealPtr(b.ax, 0x1FFF), 0x5A);

  ASSERT_TRUE(Free(b.ax).ok);
  // The hole is reused first fit; a request that does not fit goes past it.
  Result d = Allocate(0x300);
  ASSERT_TRUE(d.ok);
  EXPECT_GT(d.ax, c.ax);
  Result e = Allocate(0x200);
  ASSERT_TRUE(e.ok);
  EXPECT_EQ(e.ax, b.ax);

  // Freeing everything merges the arena back into one block.
  for (uint16_t seg : {a.ax, c.ax, d.ax, e.ax}) ASSERT_TRUE(Free(seg).ok);
  EXPECT_EQ(Largest(), kArenaParas);
}

TEST(DosArena, FailuresCarryTheDosErrorCodes) {
  tazu::HeadlessMachine m;
  Result a = Allocate(0x100);
  ASSERT_TRUE(a.ok);
  struct Case {
    const char* what;
    Result r;
    uint16_t code;
  };
  Case cases[] = {
      {"free of an address inside a block", Free(uint16_t(a.ax + 1)), pc::kDosBadBlock},
      {"free of the arena's own first control block", Free(pc::kDosArenaSeg), pc::kDosBadBlock},
      {"resize of no block", Resize(0x9000, 1), pc::kDosBadBlock},
      {"allocation larger than the arena", Allocate(0xFFFF), pc::kDosNoMemory},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.r.ok) << c.what;
    EXPECT_EQ(c.r.ax, c.code) << c.what;
  }
  // A program that writes over a control block finds the arena destroyed.
  pc::Poke8(uint16_t(a.ax - 1), 0, 'X');
  for (Result r : {Allocate(1), Free(a.ax), Resize(a.ax, 2)}) {
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.ax, pc::kDosArenaTrashed);
  }
}

TEST(DosArena, ResizeGrowsIntoFreeSpaceAndReportsTheMostItCouldGive) {
  tazu::HeadlessMachine m;
  Result a = Allocate(0x100), b = Allocate(0x100), c = Allocate(0x100);
  ASSERT_TRUE(a.ok && b.ok && c.ok);
  ASSERT_TRUE(Free(b.ax).ok);
  // a can grow over b's 100h paragraphs and its control block, no further.
  Result too_far = Resize(a.ax, 0x202);
  EXPECT_FALSE(too_far.ok);
  EXPECT_EQ(too_far.ax, pc::kDosNoMemory);
  EXPECT_EQ(too_far.bx, 0x201);
  EXPECT_EQ(pc::Peek16(uint16_t(a.ax - 1), 3), 0x100) << "a failed resize leaves the block alone";
  ASSERT_TRUE(Resize(a.ax, 0x180).ok);
  EXPECT_EQ(pc::Peek16(uint16_t(a.ax - 1), 3), 0x180);
  ASSERT_TRUE(Resize(a.ax, 0x201).ok);
  EXPECT_EQ(pc::Peek16(uint16_t(a.ax - 1), 3), 0x201);
  // Shrinking gives the rest back.
  ASSERT_TRUE(Resize(c.ax, 0x10).ok);
  EXPECT_EQ(Largest(), kArenaParas - 0x201 - 1 - 0x10 - 1);
}
