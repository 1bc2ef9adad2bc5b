// The machine's pace: time passes only where the program does nothing but
// poll.  A poll that finds nothing and is followed by work costs no time.
#include <gtest/gtest.h>

#include <functional>

#include "clock.h"
#include "machine.h"
#include "pc.h"
#include "tazupc.h"

using tazu::pc::Regs;

namespace {

constexpr uint64_t kTick = tazu::pc::kPitPerTick;

// INT 16h AH=11h: is a key there?
bool KeyThere() {
  Regs r;
  r.ah = 0x11;
  tazu::pc::Interrupt(0x16, r);
  return !r.zero();
}

uint8_t* Cell(int col) { return tazu::pc::RealPtr(0xB800, uint16_t(col * 2)); }

// Round i's work between the polls.
struct Work {
  const char* what;
  std::function<void(int i)> step;
};

const std::vector<Work>& WorkThatChangesSomething() {
  static const std::vector<Work> kWork = {
      {"a cell written into video memory", [](int i) { *Cell(i % 80) = uint8_t('A' + i % 26); }},
      {"a character written through the video BIOS",
       [](int i) {
         Regs r;
         r.ah = 0x09;
         r.al = uint8_t('a' + i % 26);
         r.bx = 0x0007;
         r.cx = 1;
         tazu::pc::Interrupt(0x10, r);
       }},
      {"a new pitch for the speaker",
       [](int i) {
         tazu::pc::Out(0x43, 0xB6);
         tazu::pc::OutW(0x42, uint16_t(1000 + i));
       }},
      {"a DOS service",
       [](int i) {
         Regs r;
         r.ah = 0x1A;  // set the transfer address
         r.ds = 0x2000;
         r.dx = uint16_t(i);
         tazu::pc::Interrupt(0x21, r);
       }},
  };
  return kWork;
}

TEST(Pace, ChecksBetweenWorkCostNoTime) {
  // The key check, then the clock (as a tune checks for a key and a
  // Ctrl-Break between its notes), then the work: nothing waits.
  for (const Work& work : WorkThatChangesSomething()) {
    tazu::HeadlessMachine pc;
    for (int i = 0; i < 200; ++i) {
      EXPECT_FALSE(KeyThere());
      tazu::pc::TickCount();
      work.step(i);
    }
    EXPECT_EQ(tazu::pc::Now(), 0u) << work.what;
  }
}

TEST(Pace, ALoopTakesWhatItsOwnWaitsAsk) {
  // Each round: a key check, a cell, and a wait for the second tick after
  // its start (polling the clock, as WaitTime does).
  for (const Work& work : WorkThatChangesSomething()) {
    tazu::HeadlessMachine pc;
    for (int i = 0; i < 20; ++i) {
      EXPECT_FALSE(KeyThere());
      work.step(i);
      uint32_t start = tazu::pc::TickCount();
      while (tazu::pc::TickCount() - start < 2) {
      }
    }
    EXPECT_EQ(tazu::pc::Now(), 40 * kTick) << work.what;
  }
}

TEST(Pace, ALoopOfNothingButPollsRestsUntilTheNextTick) {
  tazu::HeadlessMachine pc;
  EXPECT_FALSE(KeyThere());
  EXPECT_EQ(tazu::pc::Now(), 0u) << "a single check costs nothing";
  EXPECT_FALSE(KeyThere());
  EXPECT_EQ(tazu::pc::Now(), kTick) << "the same check again, nothing between: a wait";
  // Two polls a round (after the clock read that found the tick): the
  // first one made again rests.
  tazu::pc::TickCount();
  EXPECT_FALSE(KeyThere());
  tazu::pc::TickCount();
  EXPECT_EQ(tazu::pc::Now(), kTick);
  EXPECT_FALSE(KeyThere());
  EXPECT_EQ(tazu::pc::Now(), 2 * kTick);
  // A key that comes ends the rest early.
  pc.KeyAfter(1, 0x1E61);
  EXPECT_FALSE(KeyThere());
  EXPECT_TRUE(KeyThere());
  EXPECT_LT(tazu::pc::Now(), 3 * kTick);
}

TEST(Pace, WorkThatChangesNothingIsNoWork) {
  // Drawing the same again, hiding and showing the mouse cursor: the loop
  // only waits (Key Status draws its frames over and over).
  const std::vector<Work> idle_work = {
      {"the same cell written again", [](int) { *Cell(0) = 'A'; }},
      {"the speaker set as it was",
       [](int) {
         tazu::pc::Out(0x43, 0xB6);
         tazu::pc::OutW(0x42, 1000);
       }},
      {"the mouse cursor hidden and shown",
       [](int) {
         Regs r;
         r.ax = 2;
         tazu::pc::Interrupt(0x33, r);
         r.ax = 1;
         tazu::pc::Interrupt(0x33, r);
       }},
  };
  for (const Work& work : idle_work) {
    tazu::HeadlessMachine pc;
    work.step(0);
    for (int i = 0; i < 10; ++i) {
      KeyThere();
      work.step(i);
    }
    EXPECT_GE(tazu::pc::Now(), 4 * kTick) << work.what;
  }
}

TEST(Pace, WorkThatNeverWaitsStillLetsTimeGoOn) {
  // A loop that draws until a key comes, without a wait: the clock moves
  // now and then, and the key arrives.
  tazu::HeadlessMachine pc;
  pc.KeyAfter(50, 0x1E61);
  int rounds = 0;
  while (!KeyThere()) *Cell(0) = uint8_t(++rounds);
  EXPECT_GE(tazu::pc::Now(), tazu::pc::PitFromHundredths(50));
  EXPECT_GT(rounds, 1000) << "many rounds between two ticks";
}

}  // namespace
