// Every drawing function hides the mouse cursor while it writes and shows
// it again, in pairs, so that the driver's count ends where it began.
#include <gtest/gtest.h>

#include <functional>

#include "support/screen_fixture.h"

namespace {

TEST(Mouse, EveryDrawingHidesAndShowsInPairs) {
  tazu::HeadlessMachine pc;
  screen_test::MouseCounter mouse;
  uint8_t toggle = 0;
  uint8_t buf[4 * 4 * 2];
  const std::pair<const char*, std::function<void()>> calls[] = {
      {"Box", [] { Box(0x07, 0, 1, 1, 5, 9); }},
      {"Shadow", [] { Shadow(0, 1, 1, 5, 9); }},
      {"DrawLine", [] { DrawLine(0x07, 8, 0, 4, 1, 'x'); }},
      {"DrawBoxLine", [] { DrawBoxLine(0x07, 1, 1, 4, 1, 8); }},
      {"Window save", [&] { Window(0x07, 0, 0, 3, 3, &toggle, buf); }},
      {"Window restore", [&] { Window(0x07, 0, 0, 3, 3, &toggle, buf); }},
      {"MessageOn", [] { MessageOn(0x07, "x"); }},
      {"MessageOff", [] { MessageOff(); }},
      {"GSSBox", [] { GSSBox(0x07, 0, 2, 2, 12, 40, 1, 0, 1); }},
      {"Dissolve", [] { Dissolve(0x07, 3, 0); }},
  };
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    mouse.hides = mouse.shows = mouse.max_depth = 0;
    call();
    EXPECT_GT(mouse.hides, 0);
    EXPECT_EQ(mouse.hides, mouse.shows);
    EXPECT_EQ(mouse.depth, 0);
    EXPECT_GE(mouse.min_depth, 0);
  }
}

}  // namespace
