// Plays the speaker on the host's audio device (through SDL2, when the
// program was built with it; loaded when the device is opened) as the
// machine runs on the wall clock.  The
// changes keep their spacing in machine time exactly; they sound a few tens
// of milliseconds after they happen.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "audio/square_wave.h"
#include "speaker_state.h"

namespace tazu::host {

class AudioPlayer {
 public:
  // Opens the default audio device; null, with the reason in *why_not,
  // when there is none (or no audio library was built in).
  static std::unique_ptr<AudioPlayer> Open(std::string* why_not);
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  // The speaker took a new state (called on the machine's thread).
  void Speaker(const pc::SpeakerState& state);

  // Fills n samples (called on the audio device's thread).
  void Fill(float* out, size_t n);

 private:
  using Clock = std::chrono::steady_clock;
  struct Change {
    uint64_t at;       // machine time
    uint32_t period;
    Clock::time_point seen;  // wall time at which the machine made it
  };

  AudioPlayer(uint32_t rate, uint32_t buffer_samples);
  int64_t PlaceOf(const Change& change, Clock::time_point now);

  uint32_t rate_;
  uint32_t latency_;  // samples between a change and the sample that plays it
  uint32_t device_ = 0;

  std::mutex mutex_;
  std::vector<Change> incoming_;  // handed over from the machine's thread

  // The audio thread's own.
  std::deque<Change> pending_;
  SquareWave wave_;
  uint64_t position_ = 0;  // samples rendered so far
  bool anchored_ = false;
  int64_t offset_ = 0;  // sample = machine time in samples + offset
  uint64_t last_change_ = 0;  // sample of the last change played
};

}  // namespace tazu::host
