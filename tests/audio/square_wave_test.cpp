// The square-wave generator behind playback and recording.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio/square_wave.h"

namespace {

std::vector<float> Render(tazu::host::SquareWave& wave, size_t n) {
  std::vector<float> out(n);
  wave.Render(out.data(), n);
  return out;
}

float Peak(const std::vector<float>& v, size_t from, size_t to) {
  float peak = 0;
  for (size_t i = from; i < to; ++i) peak = std::max(peak, std::fabs(v[i]));
  return peak;
}

TEST(SquareWave, FadesInAndOutInsteadOfClicking) {
  tazu::host::SquareWave wave(48000);
  wave.SetPeriod(2712);  // 440 Hz
  std::vector<float> on = Render(wave, 4800);
  EXPECT_LT(Peak(on, 0, 3), 0.01f);           // starts near zero
  EXPECT_GT(Peak(on, 200, 4800), 0.25f);      // full level after the fade
  wave.SetPeriod(0);
  std::vector<float> off = Render(wave, 4800);
  EXPECT_GT(Peak(off, 0, 10), 0.2f);          // still fading
  EXPECT_EQ(Peak(off, 200, 4800), 0.0f);      // then silent
  EXPECT_TRUE(wave.Quiet());
}

TEST(SquareWave, ChangesPitchWithoutAJump) {
  tazu::host::SquareWave wave(48000);
  wave.SetPeriod(2712);
  std::vector<float> a = Render(wave, 1000);
  wave.SetPeriod(452);  // 2640 Hz
  std::vector<float> b = Render(wave, 1000);
  // The step at the change is no bigger than the wave's own edges.
  float largest_edge = 0;
  for (size_t i = 1; i < b.size(); ++i) largest_edge = std::max(largest_edge, std::fabs(b[i] - b[i - 1]));
  EXPECT_LE(std::fabs(b[0] - a.back()), largest_edge + 1e-6f);
}

TEST(SquareWave, TonesAboveWhatTheRateCarriesStaySilent) {
  tazu::host::SquareWave wave(44100);
  wave.SetPeriod(40);  // about 30 kHz
  std::vector<float> out = Render(wave, 1000);
  EXPECT_EQ(Peak(out, 0, 1000), 0.0f);
}

}  // namespace
