// What the front ends that run in real time (the terminal, the window and
// the browser) are built on: the machine on the host's monotonic clock,
// their input in one InputQueue, a frame at most about 60 times a second
// and always before the program waits, and the one wait, which ends at the
// earliest of the machine's deadline, the queue's and the front end's own,
// or when input comes.  A front end supplies how it reads its input for up
// to so many milliseconds, how it draws, and how wide it shows the screen.
#pragma once

#include <cstdint>
#include <optional>

#include "input_event.h"
#include "input_queue.h"
#include "machine_face.h"
#include "real_time.h"

namespace tazu::host {

class RealTimeHost : public pc::Host {
 public:
  uint64_t Now() final { return clock_.Now(); }
  // Cheap when nothing happened: input is looked for every so often
  // (the constructor's read_every_ms), a frame drawn at most every
  // kFrameMs.
  void Poll() final;
  // Hands on what waited for the machine to take the one before it, else
  // draws the screen and reads input until the deadline, the queue's or
  // the front end's own wake-up, or the first input.
  void Wait(uint64_t deadline) final;
  // The machine may sleep past the ticks while nobody watches them.
  bool Tickless() const final { return true; }
  int64_t WallClock() final { return WallClockNow(); }

  // Draws the display now if it changed.
  void Present();

 protected:
  static constexpr uint64_t kFrameMs = 16;

  explicit RealTimeHost(uint64_t read_every_ms) : read_every_ms_(read_every_ms) {}

  // Reads the input that has come (into Queue and Mouse), waiting at most
  // wait_ms for some when there is none yet (0: only what is there).
  virtual void ReadInput(uint64_t wait_ms) = 0;
  // Draws the display if it changed.
  virtual void Draw() = 0;
  // How many columns the front end shows the screen in.
  virtual int Columns() const = 0;
  // When a wait must end for the front end's own sake (a sequence taken
  // as it stands, a blink phase turning); nullopt for never.
  virtual std::optional<uint64_t> WakeAt(uint64_t /*now_ms*/) const { return std::nullopt; }
  // Looked at as each wait begins and ends: ends the program (through
  // pc::Terminate) when the front end was asked to end it.
  virtual void CheckStop() {}

  uint64_t NowMs() const { return clock_.NowMs(); }
  // An input event as of now.  A mouse report's column counts from the
  // front end's left edge, where a narrower screen is centred
  // (LeftColumn).
  void Queue(const InputEvent& e);
  // The pointer at a cell of the screen with these buttons down.
  void Mouse(int col, int row, uint8_t buttons) { input_.Mouse(col, row, buttons); }

 private:
  // Hands the machine what it can take now; true when something went.
  bool Deliver() { return input_.Deliver(NowMs()); }

  RealClock clock_;
  // What goes to the machine, in the order it happened.  Keys wait while
  // the BIOS buffer is full, so that pasted text is not lost.
  InputQueue input_;
  uint64_t read_every_ms_;
  uint64_t last_read_ms_ = 0;
  bool read_ = false;  // input was read since the start
  uint64_t last_present_ms_ = 0;
  bool presented_ = false;  // the first frame goes out at the first chance
};

}  // namespace tazu::host
