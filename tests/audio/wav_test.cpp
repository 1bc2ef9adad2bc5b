// A headless run records the speaker to a WAV file in virtual time; the
// tones in it are measured back.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "machine.h"
#include "speaker_state.h"
#include "support/tone_measure.h"
#include "support/wav_read.h"
#include "tazu.h"
#include "tazupc.h"

namespace {

constexpr double kTickSeconds = 65536.0 / 1193182;

TEST(SoundRecording, TonesHaveTheirFrequenciesAndLengths) {
  std::string path = TempWav("tones");
  uint64_t end;
  {
    tazu::HeadlessMachine pc({"--sound=" + path});
    TSound(440, 10);
    TSound(2637, 5);
    pc.Wait(20);
    end = pc.Hundredths();
  }
  uint32_t rate = 0;
  std::vector<float> samples = ReadWav(path, &rate);
  std::remove(path.c_str());
  ASSERT_EQ(rate, 44100u);
  // The file runs to the end of the program, in virtual time.
  EXPECT_NEAR(double(samples.size()) / rate, end / 100.0, 0.011);

  std::vector<MeasuredTone> tones = MeasureTones(samples, rate);
  ASSERT_EQ(tones.size(), 2u);
  // The timer's divisors: 1,193,280 / 440 = 2712 and / 2637 = 452.
  EXPECT_NEAR(tones[0].hz, 1193182.0 / 2712, 0.5);
  EXPECT_NEAR(tones[1].hz, 1193182.0 / 452, 2.0);
  // Each lasts at least its time and at most one clock tick more.
  EXPECT_GE(tones[0].seconds, 0.100 - 0.002);
  EXPECT_LE(tones[0].seconds, 0.100 + kTickSeconds + 0.003);
  EXPECT_GE(tones[1].seconds, 0.050 - 0.002);
  EXPECT_LE(tones[1].seconds, 0.050 + kTickSeconds + 0.003);
  // One follows the other straight away.
  EXPECT_NEAR(tones[1].start, tones[0].start + tones[0].seconds, 0.002);
}

TEST(SoundRecording, SilenceWithoutTones) {
  std::string path = TempWav("silence");
  { tazu::HeadlessMachine pc({"--sound=" + path}); pc.Wait(10); }
  uint32_t rate = 0;
  std::vector<float> samples = ReadWav(path, &rate);
  std::remove(path.c_str());
  EXPECT_NEAR(double(samples.size()), rate * 0.10, rate * 0.011);
  for (float s : samples) ASSERT_EQ(s, 0.0f);
}

TEST(SoundRecording, AFileThatCannotBeWrittenIsAClearError) {
  try {
    tazu::HeadlessMachine pc({"--sound=/nonexistent-dir/x.wav"});
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent-dir/x.wav"), std::string::npos) << e.what();
  }
}

TEST(SpeakerTimeline, KeepsTheStatesOfATune) {
  tazu::HeadlessMachine pc;
  uint64_t t0 = tazu::pc::Now();
  TSound(440, 10);
  TSound(2637, 5);
  std::vector<tazu::pc::SpeakerState> timeline = tazu::pc::SpeakerTimeline();
  // Silence at boot, the two notes back to back (the instant between them,
  // with the old pitch switched on before the new one is set, lasted no
  // time), silence.
  ASSERT_EQ(timeline.size(), 4u);
  EXPECT_EQ(timeline[0].period, 0u);
  EXPECT_EQ(timeline[1].period, 2712u);
  EXPECT_EQ(timeline[1].at, t0);
  EXPECT_EQ(timeline[2].period, 452u);
  EXPECT_EQ(timeline[3].period, 0u);
  EXPECT_EQ(timeline[2].at - timeline[1].at, 2 * 65536u);  // 10 hundredths: two ticks of the DOS clock
  EXPECT_EQ(timeline[3].at - timeline[2].at, 65536u);
  EXPECT_EQ(tazu::pc::CurrentSpeakerState().period, 0u);
}

TEST(MachineOptions, SoundNeedsAutoNoneOrAWavFile) {
  for (const char* bad : {"--sound=", "--sound=loud", "--sound=tune.mp3", "--sound=.wav"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(tazu::HeadlessMachine pc({bad}), std::invalid_argument);
  }
  { tazu::HeadlessMachine pc({"--sound=none"}); }
  { tazu::HeadlessMachine pc({"--sound=auto"}); }  // headless: no sound, no message
}

}  // namespace

namespace {

// The notes of a tune follow each other straight away even when the
// program checks for a key between them, as the welcome tune does.
TEST(SpeakerTimeline, AKeyCheckBetweenNotesLeavesNoGap) {
  tazu::HeadlessMachine pc;
  for (uint16_t hz : {440, 660, 880}) {
    TSound(hz, 10);
    tazu::pc::Regs r;
    r.ah = 0x11;  // is a key waiting?
    tazu::pc::Interrupt(0x16, r);
    ASSERT_TRUE(r.zero());
  }
  std::vector<tazu::pc::SpeakerState> timeline = tazu::pc::SpeakerTimeline();
  ASSERT_EQ(timeline.size(), 5u);
  EXPECT_EQ(timeline[1].period, 2712u);
  EXPECT_EQ(timeline[2].period, 1808u);
  EXPECT_EQ(timeline[3].period, 1356u);
  EXPECT_EQ(timeline[4].period, 0u);
  for (size_t i = 2; i < 5; ++i) EXPECT_EQ(timeline[i].at - timeline[i - 1].at, 2 * 65536u) << i;
}

}  // namespace
