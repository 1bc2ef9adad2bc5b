// The input queue the terminal and the window share: button changes a
// little apart, the mouse not waiting behind keys, one key at a time, and
// Ctrl-Break taking the keys still waiting with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input_queue.h"
#include "machine.h"
#include "real_time.h"
#include "support/input_log.h"
#include "tazupc.h"

namespace tazu::host {
namespace {

InputEvent Key(uint16_t word) {
  InputEvent e{InputEvent::kKey};
  e.word = word;
  return e;
}

TEST(InputQueue, APressAndItsReleaseArrivingTogetherAreBothSeen) {
  tazu::HeadlessMachine pc;
  InputQueue queue;
  queue.Mouse(10, 5, pc::kMouseLeft);
  queue.Mouse(10, 5, 0);
  EXPECT_EQ(test::PolledInput(queue), (std::vector<std::string>{"buttons 1 at 10,5", "buttons 0 at 10,5"}));
}

TEST(InputQueue, AHeldButtonChangeWaitsItsSpacingAndSaysWhen) {
  tazu::HeadlessMachine pc;
  InputQueue queue;
  queue.Mouse(1, 1, pc::kMouseLeft);
  queue.Mouse(1, 1, 0);
  EXPECT_TRUE(queue.Deliver(100));
  pc::SafePoint();
  EXPECT_FALSE(queue.Deliver(100 + kButtonSpacingMs - 1));
  EXPECT_EQ(queue.Deadline(100 + kButtonSpacingMs - 1), 100 + kButtonSpacingMs);
  EXPECT_TRUE(queue.Deliver(100 + kButtonSpacingMs));
  EXPECT_TRUE(queue.Empty());
  EXPECT_EQ(queue.Deadline(200), std::nullopt);
}

InputEvent Alt(bool down) {
  InputEvent e{InputEvent::kStateKey};
  e.state_key = StateKey::kLAlt;
  e.down = down;
  e.exact = true;
  return e;
}

uint8_t ShiftFlags() {
  pc::Regs r;
  r.ah = 0x02;
  pc::Interrupt(0x16, r);
  return r.al;
}

// A tap on Alt alone: the release waits until the program has read the
// flags with Alt down (waking the wait meanwhile), or at most a second.
TEST(InputQueue, AShiftStateWaitsUntilTheOneBeforeWasSeen) {
  tazu::HeadlessMachine pc;
  InputQueue queue;
  queue.Add(Alt(true), 0);
  queue.Add(Alt(false), 0);
  EXPECT_TRUE(queue.Deliver(0));
  pc::SafePoint();
  EXPECT_FALSE(queue.Deliver(100)) << "nobody looked at Alt held yet";
  EXPECT_EQ(queue.Deadline(100), 100 + kUnseenShiftWakeMs);
  EXPECT_EQ(ShiftFlags() & 0x08, 0x08);
  EXPECT_TRUE(queue.Deliver(110));
  pc::SafePoint();
  EXPECT_EQ(ShiftFlags() & 0x08, 0);
  EXPECT_TRUE(queue.Empty());

  // Unseen, a state stands for kShiftStandsMs, then the next one goes.
  queue.Add(Alt(true), 200);
  queue.Add(Alt(false), 200);
  EXPECT_TRUE(queue.Deliver(200));
  pc::SafePoint();
  EXPECT_FALSE(queue.Deliver(200 + kShiftStandsMs - 1));
  EXPECT_TRUE(queue.Deliver(200 + kShiftStandsMs));
}

TEST(InputQueue, KeysGoOneAtATimeAndTheMouseDoesNotWaitBehindAFullBuffer) {
  tazu::HeadlessMachine pc;
  InputQueue queue;
  queue.Add(Key(0x1E61), 0);
  queue.Add(Key(0x3062), 0);
  queue.Mouse(3, 3, 0);
  EXPECT_TRUE(queue.Deliver(0));
  EXPECT_EQ(pc::PendingKeyboardEvents(), 1u) << "the second key waits until the BIOS took the first";
  EXPECT_EQ(pc::PendingMouseEvents(), 0u) << "with room in the buffer, the mouse keeps its place behind it";
  pc::SafePoint();
  EXPECT_TRUE(queue.Deliver(0));
  EXPECT_EQ(pc::PendingMouseEvents(), 1u);
  pc::SafePoint();
  EXPECT_TRUE(queue.Empty());

  // Nobody reads keys: the buffer fills (15 keys), the rest wait, and a
  // pointer move behind them still reaches the driver.
  for (int i = 0; i < 20; ++i) {
    queue.Add(Key(0x1E61), 0);
    queue.Deliver(0);
    pc::SafePoint();
  }
  EXPECT_FALSE(KeyboardBufferHasRoom());
  queue.Mouse(30, 7, 0);
  EXPECT_TRUE(queue.Deliver(0));
  pc::SafePoint();
  pc::Regs r;
  r.ax = 3;
  pc::Interrupt(0x33, r);
  EXPECT_EQ(r.cx / 8, 30);
  EXPECT_EQ(r.dx / 8, 7);
  EXPECT_FALSE(queue.Empty()) << "the keys still wait";

  // Ctrl-Break empties the BIOS buffer; the keys waiting here go with it.
  queue.Add(InputEvent{InputEvent::kCtrlBreak}, 0);
  EXPECT_TRUE(queue.Deliver(0));
  EXPECT_TRUE(queue.Empty());
}

}  // namespace
}  // namespace tazu::host
