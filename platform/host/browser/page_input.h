// The page's input on its way to the machine: the widget's bytes (keys,
// Alt as Meta, mouse reports, paste) through the terminal's key decoder
// and shift state into an ordered queue that feeds the keyboard, the mouse
// and Ctrl-Break at safe points, as the terminal's input goes.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "key_decoder.h"
#include "shift_state.h"

namespace tazu::host {

class PageInput {
 public:
  // Bytes from the widget at time now_ms; `left` is the widget's column
  // of the display's first column (a 40-column mode is centred).
  void Feed(std::string_view bytes, uint64_t now_ms, int left);
  // A lone Esc and guessed modifiers end on their own.
  void Expire(uint64_t now_ms, int left);
  // The earliest time something queued becomes due by itself.
  std::optional<uint64_t> Deadline(uint64_t now_ms) const;
  // Hands the machine what it can take now; true when something went.
  bool Deliver(uint64_t now_ms);
  bool Waiting() const { return !queue_.empty(); }

 private:
  struct Pending {
    enum Kind { kKey, kShift, kMouse, kBreak } kind;
    explicit Pending(Kind k) : kind(k) {}
    uint16_t word = 0;
    ShiftBytes shift;
    int col = 0, row = 0;
    uint8_t buttons = 0;
  };

  void Handle(const std::vector<InputEvent>& events, uint64_t now_ms, int left);
  void NoteShiftState();
  std::optional<uint64_t> HeldMouseDeadline(uint64_t now_ms) const;

  KeyDecoder decoder_;
  ShiftState shift_;
  ShiftBytes shift_sent_;
  std::deque<Pending> queue_;
  uint8_t buttons_sent_ = 0;
  uint64_t buttons_changed_ms_ = 0;
  size_t queued_mouse_ = 0;  // mouse events in queue_: they do not wait behind keys
};

}  // namespace tazu::host
