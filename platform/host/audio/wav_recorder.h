// Records the speaker to a WAV file (mono, 16-bit PCM) in machine time:
// sample n is the speaker at machine time n / rate, whether the machine
// runs on the wall clock or on a virtual one.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "audio/square_wave.h"
#include "speaker_state.h"

namespace tazu::host {

class WavRecorder {
 public:
  static constexpr uint32_t kSampleRate = 44100;

  // Creates the file; null with a message in *error when it cannot.
  static std::unique_ptr<WavRecorder> Create(const std::string& path, std::string* error);
  ~WavRecorder();
  WavRecorder(const WavRecorder&) = delete;
  WavRecorder& operator=(const WavRecorder&) = delete;

  // The speaker took a new state: what it did until then is written.
  void Speaker(const pc::SpeakerState& state);
  // Writes up to machine time `end` and closes the file.  False, with a
  // message, when the file could not be written.
  bool Finish(uint64_t end, std::string* error);

 private:
  WavRecorder(std::FILE* file, std::string path) : file_(file), path_(std::move(path)) {}
  void RenderTo(uint64_t at);
  void WriteHeader();

  std::FILE* file_;
  std::string path_;
  SquareWave wave_{kSampleRate};
  uint64_t samples_ = 0;
  bool full_ = false;  // the format's 4 GB are used up
};

}  // namespace tazu::host
