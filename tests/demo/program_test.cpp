// The whole program from start-up to its end: the welcome screen, the tour
// question, the main screen, the way out through "Exit Demo?", and what the
// exit leaves behind.
#include <gtest/gtest.h>

#include <string>

#include "answers.h"
#include "demo/break_question.h"
#include "demo/main_menu.h"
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
  Answers user(pc, ToTheMainScreen({{"To select from the pull-down menu:", kEsc}, {"Exit Demo?", kYes}}));
  EXPECT_EQ(TazuMain(), 0);
  EXPECT_TRUE(user.Done());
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
  static Answers* user = nullptr;
  Answers answers(pc, ToTheMainScreen({{"To select from the pull-down menu:", kEsc, nullptr, 20},
                                       {"Exit Demo?", kEnter},  // Enter on No: the program goes on
                                       {"To select from the pull-down menu:", kEsc, nullptr, 20},
                                       {"Exit Demo?", kYes}}));
  user = &answers;
  const size_t main_screen = ToTheMainScreen().size();
  // The idle function runs inside the main loop's KeyReady: the screen is
  // looked at there, once it has been drawn.
  static tazu::HeadlessMachine* machine = &pc;
  static bool seen = false;
  static size_t wanted = main_screen;
  MCR_RegisterBackF([] {
    if (seen || user->Answered() != wanted || machine->Screen().find("Guided Tour?") != std::string::npos) return;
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
  EXPECT_TRUE(answers.Done());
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
  static int step = 0;
  static tazu::HeadlessMachine* machine = &pc;
  Answers user(pc, ToTheMainScreen({{"To select from the pull-down menu:", 0, [] {
                                       // What a demonstration leaves behind when it is abandoned.
                                       step = 1;
                                     }},
                                    {"To select from the pull-down menu:", kEsc, nullptr, 20},
                                    {"Exit Demo?", kYes}}));
  MCR_RegisterBackF([] {
    if (step == 1) {
      step = 2;
      CursorOn();
      WriteScreen(0x4F, 10, 10, "LEFT BEHIND");
      ReturnToMainScreen();
    }
    if (step == 2 && machine->Screen().find("LEFT BEHIND") == std::string::npos) {
      step = 3;
      EXPECT_EQ(machine->CursorShape(), "hidden");
      EXPECT_EQ(machine->Row(0), "  TAZU  Video  Keyboard  Menu  Dialog  Others");
      EXPECT_STREQ(BreakQuestion, "Return to the\nmain screen?");
      EXPECT_EQ(machine->Screen().find("Guided Tour?"), std::string::npos) << "asked once only";
    }
  });
  EXPECT_EQ(TazuMain(), 0);
  EXPECT_EQ(step, 3);
  EXPECT_TRUE(user.Done());
}

// The tour is offered on the first pass with YES highlighted; YES runs it
// (here ended at once by Ctrl-Break and YES) and the menu follows.
TEST(Program, OffersTheTourWithYesHighlighted) {
  tazu::HeadlessMachine pc;
  std::vector<Answer> steps = ThroughTheWelcome();
  steps.push_back({"a Guided Tour?", kEnter, [&] {
                     // Two lines, centred on rows 8 and 10 of the box.
                     EXPECT_NE(pc.Row(8).find("│   Would you like    │"), std::string::npos);
                     EXPECT_NE(pc.Row(10).find("│   a Guided Tour?    │"), std::string::npos);
                     EXPECT_EQ(pc.Attr(12, 32), 0x70) << "YES in WinColor";
                     EXPECT_EQ(pc.Attr(12, 43), 0x17) << "NO in DeskColor";
                   }});
  steps.push_back({"  Boxes       ", 0, [&] { pc.CtrlBreak(); }});
  steps.push_back({"TAZU Guided Tour?", kYes, nullptr, 5});
  steps.push_back({"To select from the pull-down menu:", kEsc, nullptr, 20});
  steps.push_back({"Exit Demo?", kYes});
  Answers user(pc, steps);
  EXPECT_EQ(TazuMain(), 0);
  EXPECT_TRUE(user.Done());
}

// Ctrl-Break in the boxes asks to skip the introduction; Yes goes to the
// main screen as after any confirmed Ctrl-Break: without the tour question.
TEST(Program, SkippingTheIntroductionLeavesOutTheTourQuestion) {
  tazu::HeadlessMachine pc;
  Answers user(pc, {{"Welcome to TAZU Library DEMO!", kSpace},
                    {"Skip Music?", kYes},
                    {"objectives in mind:", 0, [] { tazu::pc::QueueCtrlBreak(); }},
                    {"Introduction?", kYes,
                     [&] {
                       EXPECT_NE(pc.Screen().find("Skip this"), std::string::npos);
                       EXPECT_EQ(pc.Attr(12, 43), 0x30) << "NO is highlighted";
                     }},
                    {"To select from the pull-down menu:", 0,
                     [&] { EXPECT_EQ(pc.Screen().find("Guided Tour?"), std::string::npos); }, 40},
                    {"To select from the pull-down menu:", kEsc},
                    {"Exit Demo?", kYes}});
  EXPECT_EQ(TazuMain(), 0);
  EXPECT_TRUE(user.Done());
}

TEST(Program, StartUpGivesBothListElementsTheSameBarCharacters) {
  tazu::HeadlessMachine pc;
  Answers user(pc, ToTheMainScreen({{"To select from the pull-down menu:", kEsc}, {"Exit Demo?", kYes}}));
  ASSERT_EQ(LWThumbChar, 0xDB);
  EXPECT_EQ(TazuMain(), 0);
  EXPECT_EQ(SWBarChar, 0xB0);
  EXPECT_EQ(SWThumbChar, 0xFE);
  EXPECT_EQ(LWBarChar, 0xB0);
  EXPECT_EQ(LWThumbChar, 0xFE);
}

}  // namespace
