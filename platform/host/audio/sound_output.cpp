#include "audio/sound_output.h"

#include <cstdio>

#include "audio/audio_player.h"
#include "audio/wav_recorder.h"
#include "program_name.h"
#include "speaker_state.h"
#ifdef __EMSCRIPTEN__
#include "browser/browser_host.h"
#endif

namespace tazu::host {

std::unique_ptr<SoundOutput> SoundOutput::Start(const pc::MachineOptions& opts, pc::Host& host, bool real_time,
                                                std::string* error) {
  std::unique_ptr<SoundOutput> out(new SoundOutput(host));
  switch (opts.sound) {
    case pc::SoundMode::kNone:
      break;
    case pc::SoundMode::kWav: {
      out->recorder_ = WavRecorder::Create(opts.sound_file, error);
      if (!out->recorder_) return nullptr;
      WavRecorder* recorder = out->recorder_.get();
      pc::SetSpeakerListener([recorder](const pc::SpeakerState& s) { recorder->Speaker(s); });
      break;
    }
    case pc::SoundMode::kAuto: {
      if (!real_time) break;
#ifdef __EMSCRIPTEN__
      pc::SetSpeakerListener(PageSpeaker);  // the page's Web Audio
      break;
#endif
      // The audio device is opened when the speaker first sounds: probing
      // the drivers can take a tenth of a second, which the first frame
      // and a program that never beeps do not wait for.
      SoundOutput* self = out.get();
      pc::SetSpeakerListener([self](const pc::SpeakerState& s) { self->Play(s); });
      break;
    }
  }
  return out;
}

SoundOutput::SoundOutput(pc::Host& host) : host_(host) {}

void SoundOutput::Play(const pc::SpeakerState& state) {
  if (!opened_) {
    if (state.period == 0) return;  // the player starts silent
    opened_ = true;
    std::string why_not;
    player_ = AudioPlayer::Open(&why_not);
    if (!player_) std::fprintf(stderr, "%s: no sound (%s)\n", ProgramName().c_str(), why_not.c_str());
  }
  if (player_) player_->Speaker(state);
}

bool SoundOutput::Finish(std::string* error) {
  pc::SetSpeakerListener(nullptr);
  return !recorder_ || recorder_->Finish(host_.Now(), error);  // a second call finds it closed
}

SoundOutput::~SoundOutput() {
  std::string error;
  if (!Finish(&error)) std::fprintf(stderr, "%s: %s\n", ProgramName().c_str(), error.c_str());
}

}  // namespace tazu::host
