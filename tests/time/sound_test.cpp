// Speaker control through timer channel 2 and port 61h.
#include <gtest/gtest.h>

#include <vector>

#include "pc.h"
#include "ports.h"
#include "speaker_state.h"
#include "tazu.h"
#include "tazupc.h"

namespace {

TEST(Sound, ProgramsTheDivisorOfTheFrequency) {
  struct Case {
    uint16_t hz, divisor;
  };
  constexpr Case kCases[] = {{440, 2712}, {1000, 1193}, {19, 62804}, {65535, 18}};
  tazu::HeadlessMachine pc;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.hz);
    Sound(c.hz);
    tazu::pc::SpeakerPorts ports = tazu::pc::GetSpeakerPorts();
    EXPECT_EQ(ports.divisor, c.divisor);
    EXPECT_EQ(ports.mode, 0xB6);
  }
}

TEST(Sound, RefusesFrequenciesBelow19) {
  tazu::HeadlessMachine pc;
  Sound(440);
  tazu::pc::Out(0x43, 0x00);  // any later change of the mode byte would show
  for (uint16_t hz : {18, 1, 0}) {
    Sound(hz);
    EXPECT_EQ(tazu::pc::GetSpeakerPorts().divisor, 2712);
  }
}

TEST(Sound, OnAndOffChangeOnlyTheTwoSpeakerBits) {
  tazu::HeadlessMachine pc;
  tazu::pc::Out(0x61, 0x0C);
  SoundOn();
  EXPECT_EQ(tazu::pc::GetSpeakerPorts().port61 & 0x0F, 0x0F);
  SoundOff();
  EXPECT_EQ(tazu::pc::GetSpeakerPorts().port61 & 0x0F, 0x0C);
}

}  // namespace

namespace {

TEST(Beep, IsATenthOfASecondAt440Hz) {
  tazu::HeadlessMachine pc;
  Beep();
  std::vector<tazu::pc::SpeakerState> line = tazu::pc::SpeakerTimeline();
  ASSERT_GE(line.size(), 3u);
  const tazu::pc::SpeakerState& tone = line[line.size() - 2];
  EXPECT_NEAR(tazu::pc::SpeakerHz(tone), 440.0, 1.0);
  EXPECT_EQ(line.back().period, 0u) << "silent after it";
  double seconds = double(line.back().at - tone.at) / 1193182.0;
  // TSound waits by the DOS clock, a tick (55 ms) at a time.
  EXPECT_GE(seconds, 0.10);
  EXPECT_LT(seconds, 0.17);
}

}  // namespace
