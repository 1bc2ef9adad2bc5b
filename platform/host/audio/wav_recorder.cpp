#include "audio/wav_recorder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "machine_face.h"

namespace tazu::host {
namespace {

constexpr uint32_t kHeaderBytes = 44;
constexpr uint64_t kMaxSamples = (0xFFFFFFFFull - kHeaderBytes) / 2;

void Put16(uint8_t* p, uint16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}
void Put32(uint8_t* p, uint32_t v) {
  Put16(p, uint16_t(v));
  Put16(p + 2, uint16_t(v >> 16));
}

}  // namespace

std::unique_ptr<WavRecorder> WavRecorder::Create(const std::string& path, std::string* error) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    *error = "cannot write " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  std::unique_ptr<WavRecorder> recorder(new WavRecorder(file, path));
  recorder->WriteHeader();
  return recorder;
}

WavRecorder::~WavRecorder() {
  if (file_) std::fclose(file_);
}

// The RIFF header with the sizes as they stand, so that the file is
// readable even when the program does not end normally.
void WavRecorder::WriteHeader() {
  uint8_t h[kHeaderBytes];
  uint32_t data = uint32_t(samples_ * 2);
  std::memcpy(h, "RIFF", 4);
  Put32(h + 4, 36 + data);
  std::memcpy(h + 8, "WAVEfmt ", 8);
  Put32(h + 16, 16);  // format chunk size
  Put16(h + 20, 1);   // PCM
  Put16(h + 22, 1);   // mono
  Put32(h + 24, kSampleRate);
  Put32(h + 28, kSampleRate * 2);  // bytes per second
  Put16(h + 32, 2);                // bytes per sample frame
  Put16(h + 34, 16);               // bits per sample
  std::memcpy(h + 36, "data", 4);
  Put32(h + 40, data);
  long end = std::ftell(file_);
  std::fseek(file_, 0, SEEK_SET);
  std::fwrite(h, 1, sizeof h, file_);
  if (end > long(kHeaderBytes)) std::fseek(file_, end, SEEK_SET);
}

void WavRecorder::RenderTo(uint64_t at) {
  uint64_t target = at * kSampleRate / pc::kPitHz;
  if (target > kMaxSamples) {
    target = kMaxSamples;
    full_ = true;
  }
  if (target <= samples_) return;
  float block[4096];
  int16_t pcm[4096];
  while (samples_ < target) {
    size_t n = size_t(std::min<uint64_t>(target - samples_, 4096));
    wave_.Render(block, n);
    for (size_t i = 0; i < n; ++i) {
      int16_t v = int16_t(block[i] * 32767.0f);
      uint8_t* b = reinterpret_cast<uint8_t*>(&pcm[i]);
      Put16(b, uint16_t(v));  // little-endian whatever the host
    }
    std::fwrite(pcm, 2, n, file_);
    samples_ += n;
  }
}

void WavRecorder::Speaker(const pc::SpeakerState& state) {
  if (!file_ || full_) return;
  RenderTo(state.at);
  wave_.SetPeriod(state.period);
  WriteHeader();
}

bool WavRecorder::Finish(uint64_t end, std::string* error) {
  if (!file_) return true;
  if (!full_) RenderTo(end);
  WriteHeader();
  bool ok = !std::ferror(file_);
  ok = std::fclose(file_) == 0 && ok;
  file_ = nullptr;
  if (!ok) *error = "could not write " + path_ + ": " + std::strerror(errno);
  else if (full_) *error = path_ + ": the recording stops at the 4 GB that a WAV file can hold";
  return ok && !full_;
}

}  // namespace tazu::host
