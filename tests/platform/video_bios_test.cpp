// What each adapter's video BIOS answers.
#include <gtest/gtest.h>

#include <string>

#include "pc.h"
#include "tazupc.h"

using tazu::pc::Regs;

namespace {

Regs Video(uint16_t ax, uint8_t bl = 0) {
  Regs r;
  r.ax = ax;
  r.bl = bl;
  tazu::pc::Interrupt(0x10, r);
  return r;
}

struct ServiceCase {
  const char* adapter;
  bool combination;       // 1Ah answers
  uint8_t code;           // its display code
  bool ega;               // 12h/10h answers
  uint8_t ega_mono;       // BH of 12h/10h
  int rows_8x8;           // rows after the 8x8 font, 0 = no such font
  int rows_8x14;
  int rows_8x16;
};

class Services : public testing::TestWithParam<ServiceCase> {};

TEST_P(Services, AnswerAsTheAdaptersBios) {
  const ServiceCase& c = GetParam();
  tazu::HeadlessMachine pc({std::string("--adapter=") + c.adapter});
  Regs r = Video(0x1A00);
  EXPECT_EQ(r.al == 0x1A, c.combination);
  if (c.combination) {
    EXPECT_EQ(r.bl, c.code);
  }
  r = Video(0x1200, 0x10);
  EXPECT_EQ(r.bl != 0x10, c.ega);
  if (c.ega) {
    EXPECT_EQ(r.bh, c.ega_mono);
  }
  struct {
    uint8_t al;
    int rows;
  } fonts[] = {{0x12, c.rows_8x8}, {0x11, c.rows_8x14}, {0x14, c.rows_8x16}};
  for (auto f : fonts) {
    Video(0x0003);
    Video(uint16_t(0x1100 | f.al));
    EXPECT_EQ(pc.Rows(), f.rows ? f.rows : 25) << std::hex << int(f.al);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Adapters, Services,
    testing::Values(ServiceCase{"mda", false, 0, false, 0, 0, 0, 0}, ServiceCase{"cga", false, 0, false, 0, 0, 0, 0},
                    ServiceCase{"ega", false, 0, true, 0, 43, 25, 0},
                    ServiceCase{"ega-mono", false, 0, true, 1, 43, 25, 0},
                    ServiceCase{"mcga", true, 0x0C, false, 0, 0, 0, 25},
                    ServiceCase{"vga", true, 0x08, true, 0, 50, 28, 25},
                    ServiceCase{"vga-mono", true, 0x07, true, 1, 50, 28, 25}));

TEST(VideoBios, MonochromeCardsAnswerColourModesWithMode7) {
  tazu::HeadlessMachine pc({"--adapter=mda"});
  Video(0x0003);
  EXPECT_EQ(Video(0x0F00).al, 7);
}

TEST(VideoBios, ColourOnlyCardsIgnoreMode7) {
  tazu::HeadlessMachine pc({"--adapter=cga"});
  Video(0x0001);
  Video(0x0007);
  Regs r = Video(0x0F00);
  EXPECT_EQ(r.al, 1);
  EXPECT_EQ(r.ah, 40);
}

TEST(VideoBios, ModeSetClearsThePagesAndHomesTheCursors) {
  tazu::HeadlessMachine pc;
  *tazu::pc::RealPtr(0xB800, 4096 * 3) = 'x';
  Regs r;
  r.ah = 0x02;
  r.bh = 2;
  r.dx = 0x0505;
  tazu::pc::Interrupt(0x10, r);
  Video(0x0003);
  EXPECT_EQ(*tazu::pc::RealPtr(0xB800, 4096 * 3), ' ');
  r = Regs();
  r.ah = 0x03;
  r.bh = 2;
  tazu::pc::Interrupt(0x10, r);
  EXPECT_EQ(r.dx, 0);
  EXPECT_EQ(r.cx, 0x0607);
}

TEST(VideoBios, PagesShowTheirOwnMemoryAndCursor) {
  tazu::HeadlessMachine pc;
  *tazu::pc::RealPtr(0xB800, 4096) = 'P';
  Regs r;
  r.ah = 0x02;
  r.bh = 1;
  r.dx = 0x0A14;
  tazu::pc::Interrupt(0x10, r);
  Video(0x0501);
  EXPECT_EQ(pc.Char(0, 0), 'P');
  EXPECT_EQ(pc.CursorRow(), 10);
  EXPECT_EQ(pc.CursorCol(), 20);
  EXPECT_EQ(Video(0x0F00).bh, 1);
}

TEST(VideoBios, TeletypeWritesAdvancesAndScrolls) {
  tazu::HeadlessMachine pc;
  Regs r;
  r.ah = 0x02;
  r.dx = 0x1800;  // last row
  tazu::pc::Interrupt(0x10, r);
  for (char ch : std::string("ab\r\nc")) Video(uint16_t(0x0E00 | uint8_t(ch)));
  EXPECT_EQ(pc.Row(23), "ab");
  EXPECT_EQ(pc.Row(24), "c");
  EXPECT_EQ(pc.CursorRow(), 24);
  EXPECT_EQ(pc.CursorCol(), 1);
}

}  // namespace
