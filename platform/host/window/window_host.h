// The window front end: the machine runs on the host's monotonic clock, its
// display is drawn in an SDL2 window as the adapter would show it, scaled
// by whole pixels, and the window's keyboard and mouse are the PC's.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "real_time_host.h"

namespace tazu::host {

class WindowHost : public RealTimeHost {
 public:
  // Opens the window.  Null, with a one-line reason in *error, when there
  // is no display (or the program was built without SDL2 or the font).
  static std::unique_ptr<WindowHost> Open(std::string* error);
  ~WindowHost() override;

  // Closes the window.  Safe to call more than once.
  void Restore();

 private:
  struct Sdl;

  WindowHost();
  // SDL's events, waiting for the first at most wait_ms.
  void ReadInput(uint64_t wait_ms) override;
  // Draws the display if it changed or a blink phase it shows turned.
  void Draw() override;
  // The window shows the screen at its own width.
  int Columns() const override;
  // When a blink phase turns, if anything on the screen blinks.
  std::optional<uint64_t> WakeAt(uint64_t now_ms) const override;
  // The window closed (or destroyed, or SIGINT or SIGTERM) ends the program.
  void CheckStop() override;
  // The pointer at a pixel of the window with SDL's buttons down.
  void Pointer(int x, int y, uint32_t sdl_buttons);

  std::unique_ptr<Sdl> sdl_;
  uint32_t sdl_buttons_ = 0;  // SDL's buttons down, as the events read so far left them
  bool closed_ = false;
};

}  // namespace tazu::host
