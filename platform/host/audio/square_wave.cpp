#include "audio/square_wave.h"

#include "machine_face.h"

namespace tazu::host {
namespace {

constexpr double kLevel = 0.3;        // a square wave is loud: well below full scale
constexpr double kFadeSeconds = 0.002;
// Above this share of the sample rate a tone cannot be rendered (and is
// far above hearing anyway): it stays silent.
constexpr double kHighestStep = 0.45;

// The correction that smooths a unit step at phase 0 over one sample each
// side (polynomial band-limited step).
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

SquareWave::SquareWave(uint32_t sample_rate) : rate_(sample_rate), ramp_(1.0 / (kFadeSeconds * sample_rate)) {}

void SquareWave::SetPeriod(uint32_t period) {
  double step = period ? double(pc::kPitHz) / period / rate_ : 0.0;
  if (step == 0.0 || step > kHighestStep) {
    target_ = 0.0;  // fade out at the pitch it had
    return;
  }
  if (Quiet()) phase_ = 0.0;  // a new note starts at the start of a cycle
  step_ = step;
  target_ = 1.0;
}

void SquareWave::Render(float* out, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    if (Quiet()) {
      out[i] = 0.0f;
      continue;
    }
    if (gain_ < target_) {
      gain_ = gain_ + ramp_ < target_ ? gain_ + ramp_ : target_;
    } else if (gain_ > target_) {
      gain_ = gain_ - ramp_ > target_ ? gain_ - ramp_ : target_;
    }
    double v = phase_ < 0.5 ? 1.0 : -1.0;
    double half = phase_ + 0.5;
    if (half >= 1.0) half -= 1.0;
    v += PolyBlep(phase_, step_);
    v -= PolyBlep(half, step_);
    out[i] = float(v * gain_ * kLevel);
    phase_ += step_;
    if (phase_ >= 1.0) phase_ -= 1.0;
    if (Quiet()) phase_ = 0.0;
  }
}

}  // namespace tazu::host
