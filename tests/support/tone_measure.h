// Measures the tones in a recording by its zero crossings: each tone's
// frequency and length, tones told apart by a change of pitch or by
// silence between them (a change of more than `split` of the tone's half
// period).
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

struct MeasuredTone {
  double hz;
  double seconds;
  double start;  // seconds from the beginning of the recording
};

inline std::vector<MeasuredTone> MeasureTones(const std::vector<float>& samples, double rate, double split = 0.1) {
  // Crossings, placed between samples by linear interpolation; a run of
  // silence (exact zeros) between two crossings is a gap.
  struct Crossing {
    double at;
    bool after_gap;
  };
  std::vector<Crossing> crossings;
  int last_sign = 0;
  size_t last_index = 0;
  const size_t gap = size_t(rate * 0.005);
  bool gap_seen = true;
  for (size_t i = 0; i < samples.size(); ++i) {
    float s = samples[i];
    if (s == 0.0f) {
      if (i - last_index > gap) gap_seen = true;
      continue;
    }
    int sign = s > 0 ? 1 : -1;
    if (last_sign != 0 && sign != last_sign && !(i - last_index > gap)) {
      float a = samples[last_index];
      double at = double(last_index) + double(a) / double(a - s) * double(i - last_index);
      crossings.push_back({at / rate, gap_seen});
      gap_seen = false;
    } else if (i - last_index > gap) {
      gap_seen = true;
    }
    last_sign = sign;
    last_index = i;
  }
  std::vector<MeasuredTone> tones;
  size_t first = 0;
  auto close_tone = [&](size_t last) {
    if (last <= first + 2) return;
    double span = crossings[last].at - crossings[first].at;
    double half_period = span / double(last - first);
    tones.push_back({1.0 / (2 * half_period), span + half_period, crossings[first].at - half_period});
  };
  for (size_t i = 1; i < crossings.size(); ++i) {
    bool new_tone = crossings[i].after_gap;
    if (!new_tone && i >= first + 2) {
      // A square wave keeps its half period.  Compared with the tone's mean
      // so far, as a note joined to the next one may glide into it over a
      // crossing or two of the smoothed wave.
      double before = (crossings[i - 1].at - crossings[first].at) / double(i - 1 - first);
      double now = crossings[i].at - crossings[i - 1].at;
      new_tone = std::fabs(now - before) > split * before;
    }
    if (new_tone) {
      close_tone(i - 1);
      first = i;
    }
  }
  if (!crossings.empty()) close_tone(crossings.size() - 1);
  return tones;
}
