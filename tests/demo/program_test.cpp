// The whole program from start-up to its end: the main screen, the way out
// through "Exit Demo?", and what the exit leaves behind.
#include <gtest/gtest.h>

#include <string>

#include "break_question.h"
#include "main_menu.h"
#include "pc.h"
#include "tazu.h"
#include "tazupc.h"

int TazuMain();

namespace {

struct Adapter {
  const char* option;
  uint8_t mode;
};

class ProgramTest : public ::testing::TestWithParam<Adapter> {};

TEST_P(ProgramTest, EndsOnACleanTextScreenWithTheVectorsGivenBack) {
  tazu::HeadlessMachine pc({GetParam().option});
  tazu::pc::FarPtr int10 = tazu::pc::GetVector(0x10), int1b = tazu::pc::GetVector(0x1B);
  pc.KeyAfter(300, 0x011B);  // Esc: "Exit Demo?"
  pc.KeyAfter(400, 0x1579);  // y
  EXPECT_EQ(TazuMain(), 0);
  EXPECT_EQ(pc.Bda8(0x49), GetParam().mode);
  for (int r = 0; r < pc.Rows(); ++r) EXPECT_EQ(pc.Row(r), "") << r;
  EXPECT_EQ(pc.CursorShape(), "underline");
  EXPECT_EQ(tazu::pc::GetVector(0x10), int10);
  EXPECT_EQ(tazu::pc::GetVector(0x1B), int1b);
}

INSTANTIATE_TEST_SUITE_P(Adapters, ProgramTest,
                         ::testing::Values(Adapter{"--adapter=vga", 3}, Adapter{"--adapter=mda", 7}),
                         [](const auto& info) { return std::string(info.param.option + 10); });


// The main screen's colours on a colour and on monochrome screens.
struct Colours {
  const char* option;
  uint8_t desk, heading, item, item_sel, hot;
};

class MainScreenTest : public ::testing::TestWithParam<Colours> {};

TEST_P(MainScreenTest, ComesUpInItsColoursWithTheCursorHidden) {
  tazu::HeadlessMachine pc({GetParam().option});
  pc.KeyAfter(300, 0x011B);
  pc.KeyAfter(310, 0x1C0D);  // Enter on No: the program goes on
  pc.KeyAfter(400, 0x011B);
  pc.KeyAfter(500, 0x1579);
  // The idle function runs inside the main loop's KeyReady: the screen is
  // looked at there, once it has been drawn.
  static tazu::HeadlessMachine* machine = &pc;
  static bool seen = false;
  MCR_RegisterBackF([] {
    if (seen || machine->Hundredths() < 200) return;
    seen = true;
    const Colours& c = GetParam();
    EXPECT_EQ(machine->CursorShape(), "hidden");
    EXPECT_EQ(machine->Row(0), "  TAZU  Video  Keyboard  Menu  Dialog  Others");
    EXPECT_EQ(machine->Attr(0, 50), 0x70);
    EXPECT_EQ(machine->Attr(24, 79), c.desk);
    EXPECT_EQ(machine->Attr(1, 0), c.desk);
    EXPECT_EQ(machine->Attr(5, 20), 0x70);
    EXPECT_EQ(machine->Attr(6, 6), c.heading);
    EXPECT_EQ(machine->Attr(11, 6), c.heading);
    EXPECT_EQ(MainMenu.ItemColor, c.item);
    EXPECT_EQ(MainMenu.ItemSelColor, c.item_sel);
    EXPECT_EQ(MainMenu.HotColor, c.hot);
    EXPECT_EQ(MainMenu.BarTextColor, 0x70);
    EXPECT_EQ(MainMenu.BarSelColor, 0x07);
  });
  EXPECT_EQ(TazuMain(), 0);
  EXPECT_TRUE(seen);
  EXPECT_GE(pc.Hundredths(), 500u);
}

INSTANTIATE_TEST_SUITE_P(Adapters, MainScreenTest,
                         ::testing::Values(Colours{"--adapter=vga", 0x17, 0x7F, 0x70, 0x07, 0x7F},
                                           Colours{"--adapter=mda", 0x07, 0x70, 0x07, 0x70, 0x0F},
                                           Colours{"--adapter=vga-mono", 0x07, 0x70, 0x07, 0x70, 0x0F}),
                         [](const auto& info) {
                           std::string name(info.param.option + 10);
                           return name == "vga-mono" ? std::string("vga_mono") : name;
                         });

TEST(Program, AConfirmedBreakComesBackToTheMainScreenAnew) {
  tazu::HeadlessMachine pc;
  pc.KeyAfter(400, 0x011B);
  pc.KeyAfter(500, 0x1579);
  static tazu::HeadlessMachine* machine = &pc;
  static int step = 0;
  MCR_RegisterBackF([] {
    if (step == 0 && machine->Hundredths() >= 100) {
      // What a demonstration leaves behind when it is abandoned.
      ++step;
      CursorOn();
      WriteScreen(0x4F, 10, 10, "LEFT BEHIND");
      ReturnToMainScreen();
    }
    if (step == 1 && machine->Hundredths() >= 300) {
      ++step;
      EXPECT_EQ(machine->CursorShape(), "hidden");
      EXPECT_EQ(machine->Row(10).find("LEFT BEHIND"), std::string::npos);
      EXPECT_EQ(machine->Row(0), "  TAZU  Video  Keyboard  Menu  Dialog  Others");
      EXPECT_STREQ(BreakQuestion, "Return to the\nmain screen?");
    }
  });
  EXPECT_EQ(TazuMain(), 0);
  EXPECT_EQ(step, 2);
}

TEST(Program, StartUpGivesBothListElementsTheSameBarCharacters) {
  tazu::HeadlessMachine pc;
  pc.KeyAfter(300, 0x011B);
  pc.KeyAfter(400, 0x1579);
  ASSERT_EQ(LWThumbChar, 0xDB);
  EXPECT_EQ(TazuMain(), 0);
  EXPECT_EQ(SWBarChar, 0xB0);
  EXPECT_EQ(SWThumbChar, 0xFE);
  EXPECT_EQ(LWBarChar, 0xB0);
  EXPECT_EQ(LWThumbChar, 0xFE);
}

}  // namespace
