// DemoPause, DemoContinue and the Ctrl-Break question they ask.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "demo/break_question.h"
#include "demo/pacing.h"
#include "machine.h"
#include "pc.h"
#include "tazu.h"
#include "tazupc.h"

namespace {

// Runs each action on its user tick, counted from now (a Ctrl-Break, a
// click, a look at the screen while the routine under test waits).
class AtTicks {
 public:
  using Action = std::pair<int, std::function<void()>>;
  explicit AtTicks(std::vector<Action> actions) : actions_(std::move(actions)) {
    tazu::pc::SetVector(0x1C, tazu::pc::RegisterRoutine([this](tazu::pc::Regs&) {
      ++tick_;
      for (auto& [at, what] : actions_)
        if (at == tick_) what();
    }));
  }

 private:
  std::vector<Action> actions_;
  int tick_ = 0;
};

void Break() { tazu::pc::QueueCtrlBreak(); }

TEST(DemoPause, WithoutALimitWaitsForAKeyAndConsumesIt) {
  tazu::HeadlessMachine pc;
  pc.KeyAfter(100000, 0x1E61);  // a thousand seconds from now
  uint64_t start = pc.Hundredths();
  DemoPause(0);
  EXPECT_GE(pc.Hundredths() - start, 100000u);
  EXPECT_EQ(KeyReady(), 0) << "the key that ended the pause is not seen afterwards";
}

TEST(DemoPause, ALimitEndsItJustAfterThatTime) {
  tazu::HeadlessMachine pc;
  uint64_t start = pc.Hundredths();
  DemoPause(300);
  uint64_t took = pc.Hundredths() - start;
  EXPECT_GT(took, 300u);
  EXPECT_LE(took, 312u) << "within a tick of three seconds";
}

TEST(DemoPause, AClickEndsItAndIsForgotten) {
  tazu::HeadlessMachine pc;
  InitMouse(0);
  AtTicks click({{20, [] { tazu::pc::QueueMouse(10, 5, tazu::pc::kMouseLeft); }}});
  uint64_t start = pc.Hundredths();
  DemoPause(0);
  EXPECT_LT(pc.Hundredths() - start, 150u);
  EXPECT_EQ(MSE_LPress, 0);
}

// A Ctrl-Break during a pause asks the current question with No chosen.
TEST(DemoPause, ACtrlBreakAsksTheQuestionAndNoGoesOn) {
  tazu::HeadlessMachine pc;
  TrapInt23();
  SelectBreakQuestion(1);
  bool asked = false;
  pc.KeyAfter(200, 0x1C0D);  // Enter on the preselected No
  AtTicks ticks({{10, Break}, {15, [&] {
                   asked = pc.Screen().find("Return to the") != std::string::npos &&
                           pc.Screen().find("main screen?") != std::string::npos;
                 }}});
  DemoPause(0);
  EXPECT_TRUE(asked);
  EXPECT_EQ(BreakCount, 0);
  EXPECT_EQ(KeyReady(), 0);
}

TEST(DemoPause, YesToTheQuestionGoesBackToTheMainScreen) {
  tazu::HeadlessMachine pc;
  TrapInt23();
  SelectBreakQuestion(1);
  AtTicks brk({{10, Break}});
  pc.KeyAfter(200, 0x1579);  // y
  EXPECT_THROW(DemoPause(0), BreakReturn);
}

TEST(DemoContinue, ShowsOkAndWaitsForAKey) {
  tazu::HeadlessMachine pc;
  pc.KeyAfter(500, 0x1C0D);
  CursorOff();
  uint64_t start = pc.Hundredths();
  DemoContinue(0x70, 10, 30, 1);
  EXPECT_GE(pc.Hundredths() - start, 500u);
  EXPECT_EQ(pc.Row(10).substr(30), "< OK >");
  EXPECT_EQ(pc.Attr(10, 30), 0x70);
  EXPECT_EQ(KeyReady(), 0);
  EXPECT_EQ(pc.CursorShape(), "hidden") << "the cursor state comes back from the stack";
}

TEST(DemoContinue, AClickOnOkEndsItAClickBesideItDoesNot) {
  tazu::HeadlessMachine pc;
  InitMouse(0);
  AtTicks mouse({{10, [] { tazu::pc::QueueMouse(36, 10, tazu::pc::kMouseLeft); }},
                 {12, [] { tazu::pc::QueueMouse(36, 10, 0); }},
                 {40, [] { tazu::pc::QueueMouse(33, 10, tazu::pc::kMouseLeft); }}});
  uint64_t start = pc.Hundredths();
  DemoContinue(0x70, 10, 30, 1);
  uint64_t took = pc.Hundredths() - start;
  EXPECT_GT(took, 150u) << "the press beside the button did not end it";
  EXPECT_LT(took, 300u);
}

TEST(DemoContinue, AskZeroDiscardsACtrlBreak) {
  tazu::HeadlessMachine pc;
  TrapInt23();
  AtTicks brk({{10, Break}});
  pc.KeyAfter(300, 0x1C0D);
  DemoContinue(0x70, 10, 30, 0);
  EXPECT_EQ(BreakCount, 0);
  EXPECT_EQ(pc.Screen().find("Return to"), std::string::npos);
}

}  // namespace
