// Where the speaker goes, as --sound chose: the audio device (auto, when
// the machine runs on the wall clock and a device is there), a WAV file,
// or nowhere.
#pragma once

#include <memory>
#include <string>

#include "machine_face.h"
#include "speaker_state.h"

namespace tazu::host {

class AudioPlayer;
class WavRecorder;

class SoundOutput {
 public:
  // Call after Boot.  `real_time`: the machine runs on the wall clock (the
  // terminal); headless, auto means no sound.  Null, with a message in
  // *error, when the WAV file cannot be created.  Without an audio device
  // auto stays silent and says so, at the first sound, in one line on
  // standard error.
  static std::unique_ptr<SoundOutput> Start(const pc::MachineOptions& opts, pc::Host& host, bool real_time,
                                            std::string* error);
  // Stops listening to the speaker and finishes the recording at the
  // machine's time now.  False, with the reason, when the recording could
  // not be written: the run has failed.
  bool Finish(std::string* error);
  // Finishes as Finish does if that was not called, saying on standard
  // error when the recording failed.
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

 private:
  explicit SoundOutput(pc::Host& host);
  // To the audio device, opened at the first sound.
  void Play(const pc::SpeakerState& state);

  pc::Host& host_;
  std::unique_ptr<AudioPlayer> player_;
  std::unique_ptr<WavRecorder> recorder_;
  bool opened_ = false;
};

}  // namespace tazu::host
