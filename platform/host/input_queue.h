// The input of the front ends that run in real time (the terminal and the
// window), queued in the order it happened and handed to the machine as a
// PC's keyboard and mouse would hand it on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "real_time.h"
#include "shift_state.h"
#include "input_event.h"

namespace tazu::host {

class InputQueue {
 public:
  // A key, a modifier or lock key, the lock states a key's release came
  // with, or Ctrl-Break, at time now_ms.  A mouse
  // event goes through Mouse (its cell depends on the front end); other
  // kinds are the front end's own and are ignored here.
  void Add(const InputEvent& e, uint64_t now_ms);
  // The pointer at a cell of the screen with these buttons down.
  void Mouse(int col, int row, uint8_t buttons);

  // Hands the machine what it can take now; true when something went.
  // Keys go one at a time, each once the BIOS has taken the one before,
  // and wait while its buffer is full or a shift state waits to be seen,
  // with the shift states that came with them; the mouse does not wait
  // behind them, as on the PC.  Button changes go one at a time,
  // kButtonSpacingMs apart, so a press and its release that arrive
  // together are both seen by a program that polls the button words.  A
  // new shift state waits until the program has read the one before it,
  // taken a key made with it, or has a key waiting behind it (at most
  // kShiftStandsMs): a tap on Alt alone is not slept through.
  bool Deliver(uint64_t now_ms);

  // The earliest time a wait should end for what waits here: a guessed
  // modifier let go, a held button change due, or (every
  // kUnseenShiftWakeMs) a shift state waiting to be seen, so the program
  // runs on to where it looks.
  std::optional<uint64_t> Deadline(uint64_t now_ms) const;
  bool Empty() const { return queue_.empty(); }

 private:
  struct Pending {
    enum Kind { kKey, kShift, kMouse, kBreak } kind;
    explicit Pending(Kind k) : kind(k) {}
    uint16_t word = 0;
    ShiftBytes shift;
    int col = 0, row = 0;
    uint8_t buttons = 0;
  };

  void NoteShiftState();
  std::optional<uint64_t> HeldMouseDeadline(uint64_t now_ms) const;
  std::optional<uint64_t> HeldShiftDeadline(uint64_t now_ms) const;

  ShiftState shift_;
  ShiftBytes shift_sent_;
  std::deque<Pending> queue_;
  size_t queued_mouse_ = 0;  // mouse events in queue_: they do not wait behind keys
  uint8_t buttons_sent_ = 0;
  LevelChanges button_changes_{kButtonSpacingMs};
  LevelChanges shift_changes_{kShiftStandsMs};
  uint32_t shift_reads_ = 0;  // pc::ShiftFlagsReads() when the last state went
  bool shift_spent_ = true;
};

}  // namespace tazu::host
