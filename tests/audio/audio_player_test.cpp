// The audio device player, with SDL's file-writing "disk" driver standing
// in for a sound card: what it writes is what a speaker would have played.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>

#include "audio/audio_player.h"
#include "machine.h"
#include "support/tone_measure.h"

namespace {

using namespace std::chrono;

TEST(AudioPlayer, PlaysTheSpeakerOnTheDevice) {
  std::string raw = testing::TempDir() + "tazu-audio-" + std::to_string(getpid()) + ".raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  std::string why_not;
  std::unique_ptr<tazu::host::AudioPlayer> player = tazu::host::AudioPlayer::Open(&why_not);
  if (!player) GTEST_SKIP() << "no audio output: " << why_not;

  // The machine's clock is the wall clock here, as on the terminal.
  steady_clock::time_point boot = steady_clock::now();
  auto now = [&] { return uint64_t(duration_cast<microseconds>(steady_clock::now() - boot).count()) * tazu::pc::kPitHz / 1000000; };
  std::this_thread::sleep_for(milliseconds(50));
  player->Speaker({now(), 2712});  // 440 Hz
  uint64_t on = now();
  std::this_thread::sleep_for(milliseconds(100));
  uint64_t off = now();
  player->Speaker({off, 0});
  std::this_thread::sleep_for(milliseconds(150));
  player.reset();

  std::ifstream in(raw, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::remove(raw.c_str());
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  std::vector<MeasuredTone> tones = MeasureTones(samples, 48000);
  ASSERT_EQ(tones.size(), 1u);
  EXPECT_NEAR(tones[0].hz, 1193182.0 / 2712, 0.5);
  // As long as the speaker was on in machine time (plus the fade), unless
  // the device was late and the end had to be placed afresh.
  double length = double(off - on) / tazu::pc::kPitHz;
  EXPECT_GE(tones[0].seconds, length - 0.002);
  EXPECT_LE(tones[0].seconds, length + 0.1);
}

}  // namespace
