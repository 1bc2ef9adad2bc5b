// The window front end: the machine runs on the host's monotonic clock, its
// display is drawn in an SDL2 window as the adapter would show it, scaled
// by whole pixels, and the window's keyboard and mouse are the PC's.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "input_queue.h"
#include "machine_face.h"
#include "real_time.h"

namespace tazu::host {

class WindowHost : public pc::Host {
 public:
  // Opens the window.  Null, with a one-line reason in *error, when there
  // is no display (or the program was built without SDL2 or the font).
  static std::unique_ptr<WindowHost> Open(std::string* error);
  ~WindowHost() override;

  uint64_t Now() override;
  void Poll() override;
  void Wait(uint64_t deadline) override;
  int64_t WallClock() override { return WallClockNow(); }

  // Draws the display now if it changed or a blink phase turned.
  void Present();
  // Closes the window.  Safe to call more than once.
  void Restore();

 private:
  struct Sdl;

  WindowHost();
  void ReadEvents(int wait_ms);
  void Mouse(int x, int y, uint32_t sdl_buttons);
  uint64_t NowMs();

  std::unique_ptr<Sdl> sdl_;
  // What goes to the machine, in the order it happened, as the terminal
  // queues it.
  InputQueue input_;
  uint32_t sdl_buttons_ = 0;  // SDL\'s buttons down, as the events read so far left them
  RealClock clock_;
  uint64_t last_present_ms_ = 0;
  bool closed_ = false;
};

}  // namespace tazu::host
