#include "cast_recorder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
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
  // Not truncated here, and not blocking on a FIFO that nobody reads.
  const int flags = O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC;
  int fd = open(path.c_str(), flags | O_EXCL, 0666);
  bool created = fd >= 0;
  if (fd < 0 && errno == EEXIST) fd = open(path.c_str(), flags, 0666);
  if (fd < 0) {
    *error = "cannot write the recording " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::unique_ptr<CastRecorder> cast(new CastRecorder(fd, path, wall_clock, created));
  struct stat st {};
  if (fstat(fd, &st) == 0) {
    cast->regular_ = S_ISREG(st.st_mode);
    cast->dev_ = st.st_dev;
    cast->ino_ = st.st_ino;
  }
  return cast;
}

CastRecorder::CastRecorder(int fd, std::string path, bool wall_clock, bool created)
    : fd_(fd), path_(std::move(path)), wall_clock_(wall_clock), created_(created) {}

CastRecorder::~CastRecorder() {
  if (fd_ < 0) return;
  close(fd_);
  if (!started_ && created_) unlink(path_.c_str());
}

bool CastRecorder::IsFile(const std::string& path) const {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && st.st_dev == dev_ && st.st_ino == ino_;
}

void CastRecorder::Line(const std::string& line) {
  if (write_error_) return;
  size_t done = 0;
  while (done < line.size()) {
    ssize_t w = write(fd_, line.data() + done, line.size() - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      write_error_ = w < 0 ? errno : EIO;
      // What went out of it is taken off: the file ends with a whole line.
      if (regular_ && done > 0) (void)!ftruncate(fd_, off_t(written_));
      return;
    }
    done += size_t(w);
  }
  written_ += done;
}

void CastRecorder::Event(uint64_t now, const char* kind, std::string_view text) {
  // Seconds with microseconds, from the machine's timer clocks.
  uint64_t us = now / pc::kPitHz * 1000000 + now % pc::kPitHz * 1000000 / pc::kPitHz;
  char head[64];
  std::snprintf(head, sizeof head, "[%llu.%06llu, \"%s\", ", (unsigned long long)(us / 1000000),
                (unsigned long long)(us % 1000000), kind);
  Line(head + JsonString(text) + "]\n");
}

void CastRecorder::Frame(const pc::Display& d, uint64_t now) {
  if (fd_ < 0) return;
  // A 40-column mode is centred in 80 columns, as on the terminal.
  int width = std::max<int>(80, d.columns), height = d.rows;
  if (!started_) {
    // The run has started: what the file held goes now.
    started_ = true;
    if (regular_ && ftruncate(fd_, 0) != 0) write_error_ = errno;
    std::string header = "{\"version\": 2, \"width\": " + std::to_string(width) +
                         ", \"height\": " + std::to_string(height);
    if (wall_clock_) header += ", \"timestamp\": " + std::to_string((long long)std::time(nullptr));
    header += ", \"title\": " + JsonString(ProgramName()) + ", \"env\": {\"TERM\": \"xterm-256color\"}}\n";
    Line(header);
  } else if (width != width_ || height != height_) {
    Event(now, "r", std::to_string(width) + "x" + std::to_string(height));
  }
  width_ = width;
  height_ = height;
  last_ = now;
  std::string bytes = renderer_.Frame(d, width, height);
  if (!bytes.empty()) Event(now, "o", bytes);
}

bool CastRecorder::Close(std::string* error) {
  if (fd_ < 0) return true;
  // The terminal it is played in is left with its own colours and a
  // cursor shown in its own shape, for the prompt that follows.
  if (started_) Event(last_, "o", "\x1b[0m\x1b[0 q\x1b[?25h");
  bool ok = close(fd_) == 0 && !write_error_;
  fd_ = -1;
  if (!ok) {
    *error = "could not write the recording " + path_;
    if (write_error_) *error += std::string(": ") + std::strerror(write_error_);
  }
  return ok;
}

bool RecordingHost::Close(std::string* error) {
  if (closed_) return true;
  closed_ = true;
  if (!running_) return true;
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
  if (running_ && now - last_frame_ >= pc::kPitHz / 60) Capture(now);
}

void RecordingHost::Wait(uint64_t deadline) {
  if (running_) Capture(inner_.Now());
  inner_.Wait(deadline);
}

}  // namespace tazu::host
