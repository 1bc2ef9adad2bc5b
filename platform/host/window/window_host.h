// The window front end: the machine runs on the host's monotonic clock, its
// display is drawn in an SDL2 window as the adapter would show it, scaled
// by whole pixels, and the window's keyboard and mouse are the PC's.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "machine.h"
#include "real_time.h"
#include "shift_state.h"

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

  // Draws the display now if it changed or a blink phase turned.
  void Present();
  // Closes the window.  Safe to call more than once.
  void Restore();

 private:
  struct Pending {
    enum Kind { kKey, kShift, kMouse, kBreak } kind;
    explicit Pending(Kind k) : kind(k) {}
    uint16_t word = 0;
    ShiftBytes shift;
    int col = 0, row = 0;
    uint8_t buttons = 0;
  };
  struct Sdl;

  WindowHost();
  void ReadEvents(int wait_ms);
  void Handle(const std::vector<InputEvent>& events);
  void Mouse(int x, int y, uint32_t sdl_buttons);
  void Deliver();
  uint64_t NowMs();

  std::unique_ptr<Sdl> sdl_;
  ShiftState shift_;
  ShiftBytes shift_sent_;
  std::deque<Pending> queue_;
  uint32_t sdl_buttons_ = 0;  // SDL's buttons down, as the events read so far left them
  uint8_t buttons_sent_ = 0;
  LevelChanges button_changes_{kButtonSpacingMs};
  std::optional<uint64_t> HeldMouseDeadline();
  // A new shift state waits until the program could see the one before it.
  LevelChanges shift_changes_{kShiftStandsMs};
  uint32_t shift_reads_ = 0;
  bool shift_spent_ = true;
  std::optional<uint64_t> HeldShiftDeadline();
  RealClock clock_;
  uint64_t last_present_ms_ = 0;
  bool closed_ = false;
};

}  // namespace tazu::host
