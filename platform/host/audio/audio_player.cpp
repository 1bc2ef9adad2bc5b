#include "audio/audio_player.h"

#include <algorithm>

#include "machine_face.h"

#ifdef TAZU_HAVE_SDL2
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "sdl_library.h"
#endif

namespace tazu::host {
namespace {

#ifdef TAZU_HAVE_SDL2
constexpr int kWantedRate = 48000;
constexpr int kWantedBufferSamples = 480;  // 10 ms at 48 kHz
#endif
// After this much silence the next note is placed afresh against the wall
// clock, so that the audio device's clock and the host's never drift apart.
constexpr double kReanchorAfterSilenceSeconds = 0.5;

}  // namespace

AudioPlayer::AudioPlayer(uint32_t rate, uint32_t buffer_samples)
    : rate_(rate), latency_(2 * buffer_samples), wave_(rate) {}

void AudioPlayer::Speaker(const pc::SpeakerState& state) {
  std::lock_guard<std::mutex> lock(mutex_);
  incoming_.push_back(Change{state.at, state.period, Clock::now()});
}

// Where in the output a change falls.  The first one after a silence is
// placed `latency_` after the moment it was made, which is at most one
// buffer ago; the ones that follow keep their spacing in machine time.
int64_t AudioPlayer::PlaceOf(const Change& change, Clock::time_point now) {
  int64_t machine = int64_t(change.at * rate_ / pc::kPitHz);
  int64_t position = int64_t(position_);
  if (anchored_) {
    int64_t place = machine + offset_;
    // Too late or too early (the process was stopped, the clocks drifted):
    // place it afresh.
    if (place >= position - int64_t(latency_) && place <= position + 8 * int64_t(latency_)) return place;
  }
  int64_t age = std::chrono::duration_cast<std::chrono::microseconds>(now - change.seen).count() * rate_ / 1000000;
  int64_t place = std::max(position, position + int64_t(latency_) - age);
  offset_ = place - machine;
  anchored_ = true;
  return place;
}

void AudioPlayer::Fill(float* out, size_t n) {
  Clock::time_point now = Clock::now();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.insert(pending_.end(), incoming_.begin(), incoming_.end());
    incoming_.clear();
  }
  size_t done = 0;
  while (done < n) {
    if (pending_.empty()) {
      wave_.Render(out + done, n - done);
      done = n;
      break;
    }
    int64_t place = PlaceOf(pending_.front(), now) - int64_t(position_);
    if (place <= int64_t(done)) {
      wave_.SetPeriod(pending_.front().period);
      last_change_ = position_ + done;
      pending_.pop_front();
      continue;
    }
    size_t until = size_t(std::min<int64_t>(place, int64_t(n)));
    wave_.Render(out + done, until - done);
    done = until;
  }
  position_ += n;
  if (anchored_ && pending_.empty() && wave_.Quiet() &&
      position_ - last_change_ > uint64_t(kReanchorAfterSilenceSeconds * rate_))
    anchored_ = false;
}

#ifdef TAZU_HAVE_SDL2

namespace {

void FillCallback(void* player, Uint8* stream, int len) {
  static_cast<AudioPlayer*>(player)->Fill(reinterpret_cast<float*>(stream), size_t(len) / sizeof(float));
}

// While the audio drivers are probed, what they print about missing sound
// cards (ALSA prints a dozen lines) goes nowhere; SDL's own error message
// says what matters.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

// SDL as a whole ends only when nothing else uses it: the window may
// still be open.
void QuitSdlIfUnused() {
  if (Sdl2().SDL_WasInit(SDL_INIT_EVERYTHING) == 0) Sdl2().SDL_Quit();
}

}  // namespace

std::unique_ptr<AudioPlayer> AudioPlayer::Open(std::string* why_not) {
  const SdlFunctions* sdl = LoadSdl(why_not);
  if (!sdl) return nullptr;
  // The terminal front end has its own signal handlers.
  sdl->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  sdl->SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "tazudemo");
  QuietStderr quiet;
  if (sdl->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    *why_not = sdl->SDL_GetError();
    QuitSdlIfUnused();
    return nullptr;
  }
  // No changes allowed: SDL converts, and the player renders at the rate
  // and in the format asked for.
  std::unique_ptr<AudioPlayer> player(new AudioPlayer(kWantedRate, kWantedBufferSamples));
  SDL_AudioSpec want{};
  SDL_AudioSpec have{};
  want.freq = kWantedRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = kWantedBufferSamples;
  want.callback = FillCallback;
  want.userdata = player.get();
  SDL_AudioDeviceID device = sdl->SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) {
    *why_not = sdl->SDL_GetError();
    sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    QuitSdlIfUnused();
    return nullptr;
  }
  player->latency_ = 2 * uint32_t(std::max(have.samples, want.samples));
  player->device_ = device;
  sdl->SDL_PauseAudioDevice(device, 0);
  return player;
}

AudioPlayer::~AudioPlayer() {
  if (device_) {
    Sdl2().SDL_CloseAudioDevice(device_);
    Sdl2().SDL_QuitSubSystem(SDL_INIT_AUDIO);
    QuitSdlIfUnused();
  }
}

#else  // built without an audio library

std::unique_ptr<AudioPlayer> AudioPlayer::Open(std::string* why_not) {
  *why_not = "built without SDL2";
  return nullptr;
}

AudioPlayer::~AudioPlayer() = default;

#endif

}  // namespace tazu::host
