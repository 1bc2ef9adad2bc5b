// Background functions on the timer tick, in virtual time.
#include <gtest/gtest.h>

#include <vector>

#include "machine.h"
#include "pc.h"
#include "tazu.h"
#include "tazupc.h"

namespace {

using tazu::pc::FarPtr;

uint32_t Ticks() { return uint32_t(tazu::pc::Bda16(0x6C)) | uint32_t(tazu::pc::Bda16(0x6E)) << 16; }

int g_calls = 0;
void CountCalls() { ++g_calls; }
int g_other_calls = 0;
void CountOtherCalls() { ++g_other_calls; }

// A routine already on INT 1Ch before the background function comes.
int g_old_calls = 0;
FarPtr InstallOldTickRoutine() {
  FarPtr old = tazu::pc::RegisterRoutine([](tazu::pc::Regs&) { ++g_old_calls; });
  tazu::pc::SetVector(0x1C, old);
  return old;
}

TEST(Background, RunsOnEveryTickAndChains) {
  tazu::HeadlessMachine pc;
  FarPtr old = InstallOldTickRoutine();
  BackgroundOn(CountCalls);
  EXPECT_NE(tazu::pc::GetVector(0x1C), old);
  uint32_t start = Ticks();
  pc.Wait(100);
  uint32_t ticks = Ticks() - start;
  EXPECT_GE(ticks, 18u);
  EXPECT_EQ(g_calls, int(ticks));
  EXPECT_EQ(g_old_calls, int(ticks));
  BackgroundOff();
  EXPECT_EQ(tazu::pc::GetVector(0x1C), old);
  pc.Wait(50);
  EXPECT_EQ(g_calls, int(ticks));
  EXPECT_GT(g_old_calls, int(ticks));
}

TEST(Background, ASecondFunctionIsIgnored) {
  tazu::HeadlessMachine pc;
  BackgroundOn(CountCalls);
  FarPtr installed = tazu::pc::GetVector(0x1C);
  BackgroundOn(CountOtherCalls);
  EXPECT_EQ(tazu::pc::GetVector(0x1C), installed);
  pc.Wait(30);
  EXPECT_GT(g_calls, 0);
  EXPECT_EQ(g_other_calls, 0);
  // Once the first is off, another may come.
  BackgroundOff();
  BackgroundOn(CountOtherCalls);
  pc.Wait(30);
  EXPECT_GT(g_other_calls, 0);
  BackgroundOff();
}

TEST(Background, OffWithoutOnLeavesTheVector) {
  tazu::HeadlessMachine pc;
  FarPtr old = InstallOldTickRoutine();
  BackgroundOff();
  EXPECT_EQ(tazu::pc::GetVector(0x1C), old);
  BackgroundOn(CountCalls);
  BackgroundOff();
  BackgroundOff();
  EXPECT_EQ(tazu::pc::GetVector(0x1C), old);
}

// A program that ends with its background function still on gets the
// tick vector back, as it gets the other vectors it took.
TEST(Background, TheTickVectorIsPutBackWhenTheProgramEnds) {
  tazu::HeadlessMachine pc;
  static FarPtr old = InstallOldTickRoutine();
  int code = RunWithExitList([] {
    // Switched on and off as the welcome screen does, then left on.
    for (int i = 0; i < 40; ++i) {
      BackgroundOn(CountCalls);
      BackgroundOff();
    }
    // One place on the exit list, not one a call.
    EXPECT_EQ(AtExit(CountOtherCalls), 0);
    BackgroundOn(CountCalls);
    return 0;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(tazu::pc::GetVector(0x1C), old);
  int calls = g_calls;
  pc.Wait(30);
  EXPECT_EQ(g_calls, calls);
  EXPECT_GT(g_old_calls, 0);
}

TEST(Background, TheTickVectorIsPutBackWhenTheProgramIsTerminated) {
  tazu::HeadlessMachine pc;
  static FarPtr old = InstallOldTickRoutine();
  try {
    RunWithExitList([]() -> int {
      BackgroundOn(CountCalls);
      tazu::pc::Terminate(3);
    });
    FAIL() << "the program's end did not reach its starter";
  } catch (const tazu::pc::ProgramEnd& end) {
    EXPECT_EQ(end.exit_code, 3);
  }
  EXPECT_EQ(tazu::pc::GetVector(0x1C), old);
}

// Takes three ticks each time; records the tick count at each call.
std::vector<uint32_t> g_entries;
int g_depth = 0, g_max_depth = 0;
void ThreeTicks() {
  g_max_depth = std::max(g_max_depth, ++g_depth);
  uint32_t entered = tazu::pc::TickCount();
  g_entries.push_back(entered);
  while (tazu::pc::TickCount() - entered < 3) {
  }
  --g_depth;
}

TEST(Background, ASlowFunctionLosesTicksAndNeverNests) {
  tazu::HeadlessMachine pc;
  InstallOldTickRoutine();
  BackgroundOn(ThreeTicks);
  uint32_t start = Ticks();
  pc.Wait(200);
  BackgroundOff();
  uint32_t ticks = Ticks() - start;
  ASSERT_GE(g_entries.size(), 5u);
  EXPECT_EQ(g_max_depth, 1);
  // The tick that ends the third one is lost; the next one calls again.
  for (size_t i = 1; i < g_entries.size(); ++i) EXPECT_EQ(g_entries[i] - g_entries[i - 1], 4u) << i;
  // Every tick was counted and chained, including those the function lost.
  EXPECT_EQ(g_old_calls, int(ticks));
  EXPECT_NEAR(double(g_entries.size()), ticks / 4.0, 1.0);
}

// The main line plays a tone while the background function runs.
TEST(Background, RunsWhileTheMainLinePlaysATone) {
  tazu::HeadlessMachine pc;
  BackgroundOn(CountCalls);
  uint32_t start = Ticks();
  TSound(440, 100);
  uint32_t ticks = Ticks() - start;
  BackgroundOff();
  EXPECT_GE(ticks, 18u);
  EXPECT_EQ(g_calls, int(ticks));
}

}  // namespace
