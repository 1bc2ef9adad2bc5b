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
#include "speaker.h"
#include "tazu.h"
#include "tazupc.h"
#include "time/tone_measure.h"

namespace {

uint32_t Le32(const std::string& b, size_t at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
         uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t Le16(const std::string& b, size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }

std::string TempWav(const char* name) {
  return testing::TempDir() + "tazu-" + name + "-" + std::to_string(getpid()) + ".wav";
}

// The samples of a mono 16-bit PCM file, checking its header.
std::vector<float> ReadWav(const std::string& path, uint32_t* rate) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_GE(bytes.size(), 44u);
  if (bytes.size() < 44) return {};
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(Le16(bytes, 20), 1);  // PCM
  EXPECT_EQ(Le16(bytes, 22), 1);  // mono
  EXPECT_EQ(Le16(bytes, 34), 16);
  EXPECT_EQ(bytes.substr(36, 4), "data");
  uint32_t data = Le32(bytes, 40);
  EXPECT_EQ(Le32(bytes, 4), 36 + data);
  EXPECT_EQ(bytes.size(), 44 + size_t(data));
  *rate = Le32(bytes, 24);
  std::vector<float> samples;
  for (size_t i = 44; i + 1 < bytes.size(); i += 2) samples.push_back(float(int16_t(Le16(bytes, i))) / 32768.0f);
  return samples;
}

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
