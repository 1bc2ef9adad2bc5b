// Records what the display shows as an asciicast version 2 file (a JSON
// header line, then one [time, "o", text] line per changed frame), so that
// a session plays back in a standard terminal player.  Times are machine
// time: real on the terminal, virtual headless, so a headless run replays
// at the pace it would have had.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "display.h"
#include "machine_face.h"
#include "terminal/renderer.h"

namespace tazu::host {

// `text` as a JSON string literal, quotes included: control characters and
// invalid UTF-8 are escaped, so every line of the file is valid JSON.
std::string JsonString(std::string_view text);

class CastRecorder {
 public:
  // Opens the file, or creates it, without changing it yet: a run that is
  // refused before its first frame leaves the file as it was (one created
  // for it is removed again).  Null, with a message in *error, when it
  // cannot be opened.  `wall_clock` puts the time of day into the header
  // (a real-time run).
  static std::unique_ptr<CastRecorder> Open(const std::string& path, bool wall_clock, std::string* error);
  ~CastRecorder();
  CastRecorder(const CastRecorder&) = delete;
  CastRecorder& operator=(const CastRecorder&) = delete;

  // `path` names the file recorded to, under any name or through links.
  bool IsFile(const std::string& path) const;
  // The display at machine time `now` (timer clocks since boot): an event
  // when it changed since the last frame, a resize when its rows did.  The
  // first frame empties the file and writes the header.
  void Frame(const pc::Display& d, uint64_t now);
  // Ends the recording with the terminal's colours and cursor given back,
  // and closes the file; false, with a message, when writing failed.
  bool Close(std::string* error);

 private:
  CastRecorder(int fd, std::string path, bool wall_clock, bool created);
  void Event(uint64_t now, const char* kind, std::string_view text);
  // One line with one write(), so that the file ends with a whole line
  // however the program is ended; a line that cannot be written whole is
  // taken off again and nothing more is written.
  void Line(const std::string& line);

  int fd_;
  std::string path_;
  bool wall_clock_;
  bool created_;         // the file did not exist before
  bool regular_ = false;  // a regular file (not a pipe or a device)
  uint64_t dev_ = 0, ino_ = 0;
  uint64_t written_ = 0;  // bytes of whole lines in the file
  int write_error_ = 0;   // errno of the write that failed, or 0
  bool started_ = false;
  int width_ = 0, height_ = 0;
  uint64_t last_ = 0;  // machine time of the last frame
  Renderer renderer_{ColorDepth::kTrue};
};

// A host that records a frame each time the program waits, and at most
// about 60 a second while it runs, then does what the host it wraps does.
class RecordingHost : public pc::Host {
 public:
  RecordingHost(pc::Host& inner, std::unique_ptr<CastRecorder> cast) : inner_(inner), cast_(std::move(cast)) {}
  // The program starts: frames are recorded from now on.  A run refused
  // while it is set up (its sound cannot start, say) leaves the file as it
  // was.
  void Start() { running_ = true; }
  // Writes the last frame and closes the file; false, with a message, when
  // writing failed.  The destructor does it if it was not done.
  bool Close(std::string* error);
  ~RecordingHost() override;

  uint64_t Now() override { return inner_.Now(); }
  void Poll() override;
  void Wait(uint64_t deadline) override;
  bool Tickless() const override { return inner_.Tickless(); }
  int64_t WallClock() override { return inner_.WallClock(); }

 private:
  void Capture(uint64_t now);

  pc::Host& inner_;
  std::unique_ptr<CastRecorder> cast_;
  uint64_t last_frame_ = 0;
  bool running_ = false;
  bool closed_ = false;
};

}  // namespace tazu::host
