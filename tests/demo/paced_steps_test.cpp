// How long the paced steps of the library and the demonstrations take on
// the DOS clock: each lasts the whole ticks its own wait asks for, and a
// check for a key or a Ctrl-Break between two steps adds nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "demo/pacing.h"
#include "machine.h"
#include "pc.h"
#include "tazu.h"
#include "tazupc.h"

namespace {

constexpr double kTickHundredths = 100.0 * 65536 / 1193182;

// The ticks a wait of n hundredths on the DOS clock lasts when it starts on
// a tick: the clock reads in whole hundredths from the tick count, so it has
// passed n after the first tick at or beyond n hundredths.
int TicksFor(int hundredths) { return int(std::ceil(hundredths / kTickHundredths)); }

struct Step {
  const char* what;
  std::function<void()> run;
  int ticks;  // the whole ticks one step lasts
};

TEST(PacedSteps, EachLastsTheTicksItsWaitAsksAndTheChecksBetweenAddNothing) {
  const Step steps[] = {
      {"WaitTime 1", [] { WaitTime(1); }, 1},
      {"WaitTime 5", [] { WaitTime(5); }, 1},
      {"WaitTime 10", [] { WaitTime(10); }, TicksFor(10)},
      {"WaitTime 15 (a scroll bar's repeat)", [] { WaitTime(15); }, TicksFor(15)},
      {"WaitTime 20 (a list bar's repeat)", [] { WaitTime(20); }, TicksFor(20)},
      {"WaitTime 25 (a calendar arrow's repeat)", [] { WaitTime(25); }, TicksFor(25)},
      {"WaitTime 150 (the tour's look at each item)", [] { WaitTime(150); }, TicksFor(150)},
      {"WaitTime 300 (the title card)", [] { WaitTime(300); }, TicksFor(300)},
      {"TSound 440 Hz, 10", [] { TSound(440, 10); }, TicksFor(10)},
      {"TSound 82 Hz, 200", [] { TSound(82, 200); }, TicksFor(200)},
      // Ten steps of 5 hundredths for a box the size of the screen.
      {"GSSBox growing to the whole screen", [] { GSSBox(0x07, 1, 0, 0, 24, 79, 1, 0, 0); }, 10},
      {"GSSBox growing with its tone", [] { GSSBox(0x07, 1, 0, 0, 24, 79, 1, 1, 0); }, 10},
      // Rings and quadrants close in seven steps, curtains in fourteen,
      // blinds widen in seven; a wait of 1 or 5 hundredths lasts a tick.
      {"Dissolve 0, delay 1", [] { Dissolve(0x07, 0, 1); }, 7},
      {"Dissolve 1, delay 1", [] { Dissolve(0x07, 1, 1); }, 14},
      {"Dissolve 2, delay 1", [] { Dissolve(0x07, 2, 1); }, 7},
      {"Dissolve 3, delay 5", [] { Dissolve(0x07, 3, 5); }, 7},
  };
  for (const Step& step : steps) {
    tazu::HeadlessMachine pc;
    InitVideo();
    // Start on a tick, as a step that follows another does.
    tazu::pc::TickCount();
    WaitTime(1);
    uint64_t start = tazu::pc::Now();
    constexpr int kRounds = 5;
    for (int i = 0; i < kRounds; ++i) {
      step.run();
      EXPECT_EQ(BreakCount, 0);
      EXPECT_EQ(KeyReady(), 0);
    }
    EXPECT_EQ(tazu::pc::Now() - start, uint64_t(kRounds * step.ticks) * tazu::pc::kPitPerTick) << step.what;
  }
}

TEST(PacedSteps, DemoPauseEndsOnTheFirstTickPastItsTime) {
  // As the YOX show and the other demonstrations use it.
  for (int n : {8, 10, 30, 50, 100, 200}) {
    tazu::HeadlessMachine pc;
    InitVideo();
    WaitTime(1);
    uint64_t start = pc.Hundredths();
    DemoPause(int16_t(n));
    uint64_t lasted = pc.Hundredths() - start;
    EXPECT_GT(lasted, uint64_t(n)) << n;
    EXPECT_LE(lasted, uint64_t(n + 1 + kTickHundredths)) << n;
  }
}

TEST(PacedSteps, TheBackgroundFunctionRunsOnEveryTick) {
  tazu::HeadlessMachine pc;
  static int calls;
  calls = 0;
  BackgroundOn([] { ++calls; });
  // The tune's loop: a note, then a look for a key and a Ctrl-Break.
  for (int i = 0; i < 91; ++i) {
    TSound(440, 10);
    EXPECT_EQ(BreakCount, 0);
    EXPECT_EQ(KeyReady(), 0);
  }
  BackgroundOff();
  EXPECT_EQ(calls, 182) << "two ticks a note, one call a tick";
}

}  // namespace
