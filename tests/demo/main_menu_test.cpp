// The main menu's data, the dispatch with its check marks, and the main
// loop's answer to keys the menu does not take.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "answers.h"
#include "demo/break_question.h"
#include "demo/dispatch.h"
#include "demo/main_loop.h"
#include "demo/main_menu.h"
#include "ports.h"
#include "tazu.h"
#include "tazupc.h"

namespace {

TEST(MainMenu, EveryItemFillsItsBoxAndTheBufferHoldsEveryBox) {
  int items = 0;
  for (int t = 0; t < MainMenu.BarCount; ++t) {
    const MSPullDown& pd = MainMenu.PullDowns[t];
    SCOPED_TRACE(MainMenu.BarItems[t].Text);
    EXPECT_EQ(pd.Buffer, MenuBuffer);
    // With its shadow: one row and one column more.
    EXPECT_LE((pd.Bottom - pd.Top + 2) * (pd.Right - pd.Left + 2) * 2, kMenuBufferSize);
    for (int i = 0; i < pd.Count; ++i, ++items) {
      const MenuItem& item = pd.Items[i];
      EXPECT_EQ(item.Col, pd.Left + 1);
      EXPECT_EQ(int(std::strlen(item.Text)), pd.Right - pd.Left - 1) << item.Text;
      EXPECT_GT(item.Row, pd.Top);
      EXPECT_LT(item.Row, pd.Bottom);
      EXPECT_NE(std::strchr(item.Text, item.Hot), nullptr) << item.Text;
    }
    // The titles follow each other along the bar.
    if (t > 0) {
      EXPECT_EQ(MainMenu.BarItems[t].FirstCol, MainMenu.BarItems[t - 1].LastCol + 1);
    }
  }
  EXPECT_EQ(MainMenu.BarCount, 6);
  EXPECT_EQ(items, 21);
}

TEST(Dispatch, AnItemThatHasRunGetsItsCheckMark) {
  tazu::HeadlessMachine pc;
  EXPECT_FALSE(Visited(6, 1));
  pc.KeyAfter(200, 0x1C0D);  // EMS/XMS ends with its "< OK >"
  EXPECT_FALSE(Dispatch(6, 1));
  EXPECT_TRUE(Visited(6, 1));
  EXPECT_EQ(uint8_t(MainMenu.PullDowns[5].Items[0].Text[0]), kVisitedMark);
  EXPECT_STREQ(MainMenu.PullDowns[5].Items[0].Text + 1, " EMS/XMS        ");
  EXPECT_FALSE(Visited(6, 2));
  EXPECT_FALSE(Dispatch(7, 1)) << "no such title: nothing runs";
  EXPECT_FALSE(Dispatch(6, 4)) << "no such item";
  EXPECT_FALSE(Visited(6, 2));
}

// Once the ordering information has been seen, Quit leaves at once: had
// it shown the ordering screen again, nobody would answer it.
TEST(Dispatch, TheTourMarksItselfAndQuitLeaves) {
  tazu::HeadlessMachine pc;
  // The tour abandoned in its first demonstration: Ctrl-Break, then YES.
  TrapInt23();
  pc.CtrlBreak();
  pc.KeyAfter(1000, 0x1579);
  EXPECT_THROW(Dispatch(1, 1), BreakReturn);
  EXPECT_FALSE(Visited(1, 1));
  Answers user(pc, {{"< PRINT ORDER FORM >", kEnter}});  // Enter on "< CONTINUE >"
  EXPECT_FALSE(Dispatch(1, 3));
  EXPECT_TRUE(user.Done());
  EXPECT_TRUE(Visited(1, 3));
  EXPECT_TRUE(Dispatch(1, 4));
  EXPECT_FALSE(Visited(1, 4));
}

TEST(Dispatch, QuitBeforeTheOrderingInformationShowsItThenLeaves) {
  tazu::HeadlessMachine pc;
  Answers user(pc, {{"< PRINT ORDER FORM >", kEsc}});
  EXPECT_TRUE(Dispatch(1, 4));
  EXPECT_TRUE(user.Done()) << "the ordering screen was shown";
}

TEST(Dispatch, NoTitleRunsNothing) {
  tazu::HeadlessMachine pc;
  EXPECT_FALSE(Dispatch(0, 0));
  EXPECT_FALSE(Dispatch(7, 1));
  EXPECT_FALSE(Dispatch(2, 0));
}

// What the speaker did: when it was switched on and off, at which divisor.
struct Tone {
  uint64_t on, off;
  uint16_t divisor;
};
std::vector<Tone> tones;
tazu::HeadlessMachine* machine = nullptr;

void WatchSpeaker() {
  tazu::pc::SpeakerPorts p = tazu::pc::GetSpeakerPorts();
  bool on = (p.port61 & 3) == 3;
  bool sounding = !tones.empty() && tones.back().off == 0;
  if (on && !sounding) tones.push_back({machine->Hundredths(), 0, p.divisor});
  if (on) tones.back().divisor = p.divisor;  // TSound switches on, then sets the tone
  if (!on && sounding) tones.back().off = machine->Hundredths();
}

TEST(MainLoop, AKeyNobodyWantsBeepsAndEscAsksBeforeLeaving) {
  tazu::HeadlessMachine pc;
  machine = &pc;
  tazu::pc::SetSpeakerObserver(WatchSpeaker);
  MenuSystem(DRAW, &MainMenu);
  pc.Key(0x2D78);            // x: no title has Alt+X, no menu is open
  pc.KeyAfter(100, 0x011B);  // Esc: "Exit Demo?"
  pc.KeyAfter(200, 0x1C0D);  // Enter on No: back to the menu
  pc.KeyAfter(300, 0x011B);
  pc.KeyAfter(400, 0x1579);  // y
  MainLoop();
  EXPECT_GE(pc.Hundredths(), 400u);  // the first question was answered No
  ASSERT_EQ(tones.size(), 1u);
  EXPECT_EQ(tones[0].divisor, 1193280 / 440);
  EXPECT_GE(tones[0].off - tones[0].on, 10u);
  EXPECT_LE(tones[0].off - tones[0].on, 17u);  // the DOS clock moves in ticks
  EXPECT_EQ(KeyReady(), 0);
}

}  // namespace
