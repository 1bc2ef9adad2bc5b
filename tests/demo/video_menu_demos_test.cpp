// The Video and Menu demonstrations run to their end with a key at every
// wait: the main screen comes back exactly, the text modes each adapter
// shows, and the mouse afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "demo/break_question.h"
#include "demo/desktop.h"
#include "demo/main_menu.h"
#include "demo/menu/menu_demos.h"
#include "demo/video/video_demos.h"
#include "machine.h"
#include "pc.h"
#include "support/screen_fixture.h"
#include "tazu.h"
#include "tazupc.h"

namespace {

using screen_test::Snapshot;

// The library as the program's start-up leaves it, and the main screen.
void StartLikeTheProgram() {
  InitVideo();
  CursorOff();
  SetShadowColor(0x08);
  MessageShadowOn();
  InitMouse(0);
  MenuSystem(MS_LINES_ON, &MainMenu);
  MenuSystem(MS_FRAME, &MainMenu, 4);
  MenuSystem(MS_SHADOW_ON, &MainMenu);
  if (Video() == 0xB000) {
    MainMenu.ItemColor = 0x07;
    MainMenu.ItemSelColor = 0x70;
    MainMenu.HotColor = 0x0F;
  }
  SelectBreakQuestion(1);
  ShowMouse();
  DrawMainScreen();
}

// Whenever the program waits for a key and none is there, Enter is
// pressed; each time the watcher looks at the screen first.
tazu::HeadlessMachine* g_pc = nullptr;
std::function<void()> g_watch;
void PressEnterAtEveryWait(tazu::HeadlessMachine& pc, std::function<void()> watch = {}) {
  g_pc = &pc;
  g_watch = std::move(watch);
  MCR_RegisterBackF([] {
    if (g_watch) g_watch();
    if (g_pc->Bda16(0x1A) == g_pc->Bda16(0x1C)) g_pc->Key(0x1C0D);
  });
}
void StopPressing() { MCR_UnregisterBackF(); }

// The main screen as the user sees it, without the mouse cursor.
std::vector<screen_test::Cell> MainScreen(tazu::HeadlessMachine& pc) {
  HideMouse();
  auto cells = Snapshot(pc);
  ShowMouse();
  return cells;
}

struct Demo {
  const char* name;
  void (*run)();
};
const Demo kDemos[] = {{"Boxes", BoxesDemo},     {"VideoModes", VideoModesDemo}, {"Windows", WindowsDemo},
                       {"Writing", WritingDemo}, {"Menu", MenuDemo},             {"MenuSystem", MenuSystemDemo}};
const char* const kAdapters[] = {"vga", "ega", "cga", "mda"};

class EveryDemo : public ::testing::TestWithParam<std::tuple<const char*, Demo>> {};

TEST_P(EveryDemo, RunsToItsEndAndTheMainScreenComesBackExactly) {
  auto [adapter, demo] = GetParam();
  tazu::HeadlessMachine pc({std::string("--adapter=") + adapter});
  StartLikeTheProgram();
  const uint8_t mode = pc.Bda8(0x49);
  auto before = MainScreen(pc);
  PressEnterAtEveryWait(pc);
  demo.run();
  StopPressing();
  EXPECT_EQ(pc.Bda8(0x49), mode);
  EXPECT_EQ(pc.Rows(), 25);
  EXPECT_EQ(pc.Columns(), 80);
  DrawMainScreen();
  EXPECT_EQ(MainScreen(pc), before);
}

INSTANTIATE_TEST_SUITE_P(AllAdapters, EveryDemo, ::testing::Combine(::testing::ValuesIn(kAdapters),
                                                                    ::testing::ValuesIn(kDemos)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

TEST(WindowsDemo, TheLastWindowGoneLeavesTheMainScreenAsItWas) {
  for (const char* adapter : {"--adapter=vga", "--adapter=mda"}) {
    tazu::HeadlessMachine pc({adapter});
    StartLikeTheProgram();
    auto before = MainScreen(pc);
    PressEnterAtEveryWait(pc);
    WindowsDemo();
    StopPressing();
    EXPECT_EQ(MainScreen(pc), before) << adapter;
  }
}

// The modes Video Modes goes through: the screen's size whenever it says
// which mode it shows, and the adapter's name in the table.
struct ModeList {
  const char* adapter;
  const char* name;
  std::vector<std::string> shown;
};

TEST(VideoModesDemo, ShowsTheModesOfEachAdapter) {
  const ModeList lists[] = {
      {"vga", "VGA", {"40 x 25 mode on 40x25", "80 x 28 mode on 80x28", "80 x 50 mode on 80x50"}},
      {"ega", "EGA", {"40 x 25 mode on 40x25", "80 x 43 mode on 80x43"}},
      {"cga", "CGA", {"40 x 25 mode on 40x25"}},
      {"mcga", "MCGA", {"40 x 25 mode on 40x25"}},
      {"mda", "MDA", {}},
  };
  for (const ModeList& list : lists) {
    tazu::HeadlessMachine pc({std::string("--adapter=") + list.adapter});
    StartLikeTheProgram();
    std::vector<std::string> shown;
    std::string monitor;
    PressEnterAtEveryWait(pc, [&] {
      std::smatch m;
      std::string screen = pc.Screen();
      static const std::regex kMode("\\d\\d x \\d\\d mode");
      if (std::regex_search(screen, m, kMode)) {
        std::string seen = m.str() + " on " + std::to_string(pc.Columns()) + "x" + std::to_string(pc.Rows());
        if (shown.empty() || shown.back() != seen) shown.push_back(seen);
      }
      if (monitor.empty() && pc.Row(11).find("Active monitor:") != std::string::npos) monitor = pc.Row(11);
    });
    VideoModesDemo();
    StopPressing();
    EXPECT_EQ(shown, list.shown) << list.adapter;
    EXPECT_NE(monitor.find(std::string("Active monitor: ") + list.name), std::string::npos) << monitor;
  }
}

TEST(VideoModesDemo, TheMouseWorksOnTheWholeScreenAfterwards) {
  tazu::HeadlessMachine pc({"--adapter=vga"});
  StartLikeTheProgram();
  PressEnterAtEveryWait(pc);
  VideoModesDemo();
  StopPressing();
  // Far beyond the screen: the driver's limits keep the press on its last
  // cell, which is that of 25 rows again, not of 50.
  tazu::pc::QueueMouse(200, 200, tazu::pc::kMouseLeft);
  pc.Wait(2);
  EXPECT_EQ(MSE_LPress, 1) << "the event routine is in again";
  EXPECT_EQ(MSE_LpY, 24);
  EXPECT_EQ(MSE_LpX, 79);
}

}  // namespace
