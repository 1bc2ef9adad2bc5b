// GSSBox: the filled box, its growing steps, the rising tone, the shadow.
#include <gtest/gtest.h>

#include <vector>

#include "ports.h"
#include "support/screen_fixture.h"

namespace {

using screen_test::Changed;
using screen_test::Pattern;
using screen_test::Snapshot;

TEST(GSSBox, WithoutGrowingFillsTheInsideWithSpaces) {
  tazu::HeadlessMachine pc;
  Pattern(pc);
  auto before = Snapshot(pc);
  GSSBox(0x1F, 0, 3, 10, 8, 40, 0, 0, 0);
  for (int r = 4; r <= 7; ++r)
    for (int c = 11; c <= 39; ++c) {
      EXPECT_EQ(pc.Char(r, c), ' ') << r << "," << c;
      EXPECT_EQ(pc.Attr(r, c), 0x1F) << r << "," << c;
    }
  EXPECT_EQ(pc.Char(3, 10), 0xC9);
  EXPECT_EQ(pc.Char(8, 40), 0xBC);
  EXPECT_EQ(Changed(before, Snapshot(pc), 80).size(), 6u * 31);
}

TEST(GSSBox, ShadowUsesTheShadowColour) {
  tazu::HeadlessMachine pc;
  FillBlock(0x70, 0, 0, 24, 79, 'x');
  SetShadowColor(0x08);
  GSSBox(0x1F, 1, 3, 10, 8, 40, 0, 0, 1);
  EXPECT_EQ(pc.Attr(9, 41), 0x08);
  EXPECT_EQ(pc.Char(9, 41), 'x');
  EXPECT_EQ(pc.Attr(9, 12), 0x08);
  EXPECT_EQ(pc.Attr(9, 11), 0x70);
}

// The top-left corner of the growing box at every timer tick.
std::vector<std::pair<int, int>> g_corners;
const tazu::HeadlessMachine* g_pc = nullptr;

void WatchCorner() {
  tazu::pc::SetVector(0x1C, tazu::pc::RegisterRoutine([](tazu::pc::Regs&) {
    for (int r = 0; r < 25; ++r)
      for (int c = 0; c < 80; ++c)
        if (g_pc->Char(r, c) == 0xC9) {
          if (g_corners.empty() || g_corners.back() != std::pair{r, c}) g_corners.push_back({r, c});
          return;
        }
  }));
}

std::vector<uint16_t> g_divisors;  // the divisor at each change while the speaker sounds

TEST(GSSBox, FullScreenBoxGrowsInTenStepsWithARisingTone) {
  tazu::HeadlessMachine pc;
  g_pc = &pc;
  WatchCorner();
  tazu::pc::SetSpeakerObserver([] {
    tazu::pc::SpeakerPorts s = tazu::pc::GetSpeakerPorts();
    if ((s.port61 & 3) == 3 && (g_divisors.empty() || g_divisors.back() != s.divisor)) g_divisors.push_back(s.divisor);
  });
  GSSBox(0x1F, 0, 0, 0, 24, 79, 1, 1, 0);
  const std::vector<std::pair<int, int>> corners = {{12, 39}, {10, 35}, {8, 31}, {6, 27}, {4, 23},
                                                    {2, 19},  {0, 15},  {0, 11}, {0, 7},  {0, 3}};
  EXPECT_EQ(g_corners, corners);
  std::vector<uint16_t> tones;
  for (int step = 0; step < 10; ++step) tones.push_back(uint16_t(1193280 / (800 + 50 * step)));
  EXPECT_EQ(g_divisors, tones);
  EXPECT_EQ(tazu::pc::GetSpeakerPorts().port61 & 3, 0);  // silent at the end
  EXPECT_EQ(pc.Char(0, 0), 0xC9);
  EXPECT_EQ(pc.Char(24, 79), 0xBC);
  EXPECT_EQ(pc.Char(12, 40), ' ');
}

TEST(GSSBox, GrowingEndsAsTheStillBoxAndSilentWithoutSound) {
  tazu::HeadlessMachine pc;
  Pattern(pc);
  GSSBox(0x2E, 3, 4, 20, 9, 31, 0, 0, 1);
  auto still = Snapshot(pc);
  Pattern(pc);
  int changes = 0;
  static int* counter = &changes;
  tazu::pc::SetSpeakerObserver([] { ++*counter; });
  uint64_t start = pc.Hundredths();
  GSSBox(0x2E, 3, 4, 20, 9, 31, 1, 0, 1);
  EXPECT_EQ(Snapshot(pc), still);
  EXPECT_EQ(changes, 0);
  EXPECT_GE(pc.Hundredths() - start, 5u);  // it did wait between steps
}

}  // namespace
