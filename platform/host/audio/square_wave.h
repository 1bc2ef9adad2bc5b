// The speaker's square wave as audio samples: band-limited (polyBLEP) so
// that high notes do not alias, phase-continuous across changes of pitch,
// and faded in and out over a couple of milliseconds so that switching the
// speaker on or off does not click.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tazu::host {

class SquareWave {
 public:
  explicit SquareWave(uint32_t sample_rate);

  // The tone from the next sample on: a period in timer input clocks, or 0
  // for silence.
  void SetPeriod(uint32_t period);
  // The next n samples, in -1 .. 1.
  void Render(float* out, size_t n);
  // Silent and faded out: the samples are all 0 until the next tone.
  bool Quiet() const { return gain_ == 0.0 && target_ == 0.0; }

 private:
  double rate_;
  double phase_ = 0.0;  // 0 .. 1, the high half first
  double step_ = 0.0;   // phase per sample
  double gain_ = 0.0;
  double target_ = 0.0;
  double ramp_;  // gain change per sample
};

}  // namespace tazu::host
