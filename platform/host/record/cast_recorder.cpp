#include "cast_recorder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "program_name.h"

namespace tazu::host {
namespace {

// Length of the valid UTF-8 sequence at s[i], or 0.
size_t Utf8Length(std::string_view s, size_t i) {
  auto cont = [&](size_t k) { return i + k < s.size() && (uint8_t(s[i + k]) & 0xC0) == 0x80; };
  uint8_t c = uint8_t(s[i]);
  if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    if (!cont(1) || !cont(2)) return 0;
    uint8_t c1 = uint8_t(s[i + 1]);
    if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0)) return 0;  // overlong, surrogate
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (!cont(1) || !cont(2) || !cont(3)) return 0;
    uint8_t c1 = uint8_t(s[i + 1]);
    if ((c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 >= 0x90)) return 0;
    return 4;
  }
  return 0;
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (size_t i = 0; i < text.size();) {
    uint8_t c = uint8_t(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += char(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else if (c < 0x80) {
      out += char(c);
    } else if (size_t n = Utf8Length(text, i)) {
      out.append(text.substr(i, n));
      i += n;
      continue;
    } else {
      out += "\\ufffd";  // a stray byte: the file stays valid JSON
    }
    ++i;
  }
  out += '"';
  return out;
}

std::unique_ptr<CastRecorder> CastRecorder::Open(const std::string& path, bool wall_clock, std::string* error) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    *error = "cannot write the recording " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  return std::unique_ptr<CastRecorder>(new CastRecorder(f, path, wall_clock));
}

CastRecorder::CastRecorder(std::FILE* file, std::string path, bool wall_clock)
    : file_(file), path_(std::move(path)), wall_clock_(wall_clock) {}

CastRecorder::~CastRecorder() {
  if (file_) std::fclose(file_);
}

void CastRecorder::Event(uint64_t now, const char* kind, std::string_view text) {
  // Seconds with microseconds, from the machine's timer clocks.
  uint64_t us = now / pc::kPitHz * 1000000 + now % pc::kPitHz * 1000000 / pc::kPitHz;
  std::fprintf(file_, "[%llu.%06llu, \"%s\", %s]\n", (unsigned long long)(us / 1000000),
               (unsigned long long)(us % 1000000), kind, JsonString(text).c_str());
  // A recording in real time can be followed while it is made.
  if (wall_clock_) std::fflush(file_);
}

void CastRecorder::Frame(const pc::Display& d, uint64_t now) {
  if (!file_) return;
  // A 40-column mode is centred in 80 columns, as on the terminal.
  int width = std::max<int>(80, d.columns), height = d.rows;
  if (!started_) {
    std::string header = "{\"version\": 2, \"width\": " + std::to_string(width) +
                         ", \"height\": " + std::to_string(height);
    if (wall_clock_) header += ", \"timestamp\": " + std::to_string((long long)std::time(nullptr));
    header += ", \"title\": " + JsonString(ProgramName()) + ", \"env\": {\"TERM\": \"xterm-256color\"}}\n";
    std::fputs(header.c_str(), file_);
    started_ = true;
  } else if (width != width_ || height != height_) {
    Event(now, "r", std::to_string(width) + "x" + std::to_string(height));
  }
  width_ = width;
  height_ = height;
  std::string bytes = renderer_.Frame(d, width, height);
  if (!bytes.empty()) Event(now, "o", bytes);
}

bool CastRecorder::Close(std::string* error) {
  if (!file_) return true;
  bool ok = !std::ferror(file_);
  ok = std::fclose(file_) == 0 && ok;
  file_ = nullptr;
  if (!ok) *error = "could not write the recording " + path_;
  return ok;
}

bool RecordingHost::Close(std::string* error) {
  if (closed_) return true;
  closed_ = true;
  Capture(inner_.Now());
  return cast_->Close(error);
}

RecordingHost::~RecordingHost() {
  std::string error;
  if (!Close(&error)) std::fprintf(stderr, "%s: %s\n", ProgramName().c_str(), error.c_str());
}

void RecordingHost::Capture(uint64_t now) {
  cast_->Frame(pc::CurrentDisplay(), now);
  last_frame_ = now;
}

void RecordingHost::Poll() {
  inner_.Poll();
  uint64_t now = inner_.Now();
  if (now - last_frame_ >= pc::kPitHz / 60) Capture(now);
}

void RecordingHost::Wait(uint64_t deadline) {
  Capture(inner_.Now());
  inner_.Wait(deadline);
}

}  // namespace tazu::host
