#include "page_input.h"

#include <algorithm>

#include "machine.h"
#include "real_time.h"

namespace tazu::host {
namespace {
// The least time between two button changes handed to the mouse driver,
// so that a press and its release read together are both seen.
constexpr uint64_t kButtonSpacingMs = 30;
}  // namespace

void PageInput::Feed(std::string_view bytes, uint64_t now_ms, int left) {
  decoder_.Feed(bytes, now_ms);
  Expire(now_ms, left);
}

void PageInput::Expire(uint64_t now_ms, int left) {
  decoder_.Expire(now_ms);
  Handle(decoder_.Take(), now_ms, left);
  shift_.Expire(now_ms);
  NoteShiftState();
}

std::optional<uint64_t> PageInput::Deadline(uint64_t now_ms) const {
  std::optional<uint64_t> due;
  for (std::optional<uint64_t> at : {decoder_.Deadline(), shift_.Deadline(), HeldMouseDeadline(now_ms)})
    if (at && (!due || *at < *due)) due = at;
  return due;
}

void PageInput::NoteShiftState() {
  ShiftBytes now = shift_.Bytes();
  if (now == shift_sent_) return;
  shift_sent_ = now;
  Pending p(Pending::kShift);
  p.shift = now;
  queue_.push_back(p);
}

void PageInput::Handle(const std::vector<InputEvent>& events, uint64_t now_ms, int left) {
  for (const InputEvent& e : events) {
    switch (e.kind) {
      case InputEvent::kKey: {
        shift_.OnInput(e, now_ms);
        NoteShiftState();
        Pending p(Pending::kKey);
        p.word = e.word;
        queue_.push_back(p);
        break;
      }
      case InputEvent::kStateKey:
        shift_.OnInput(e, now_ms);
        NoteShiftState();
        break;
      case InputEvent::kCtrlBreak:
        // The BIOS empties its buffer on Ctrl-Break; keys still waiting
        // here go with it.
        std::erase_if(queue_, [](const Pending& p) { return p.kind == Pending::kKey; });
        queue_.push_back(Pending(Pending::kBreak));
        break;
      case InputEvent::kMouse: {
        const int col = e.col - left;
        // Only the latest position of a run with the same buttons counts.
        if (!queue_.empty() && queue_.back().kind == Pending::kMouse && queue_.back().buttons == e.buttons) {
          queue_.back().col = col;
          queue_.back().row = e.row;
          break;
        }
        Pending p(Pending::kMouse);
        p.col = col;
        p.row = e.row;
        p.buttons = e.buttons;
        queue_.push_back(p);
        ++queued_mouse_;
        break;
      }
      case InputEvent::kKittyFlags:
      case InputEvent::kDeviceAttributes:
        break;  // the page asks the widget nothing
    }
  }
}

bool PageInput::Deliver(uint64_t now_ms) {
  // Keys go one at a time, each once the BIOS has taken the one before;
  // while its buffer is full they wait, but the mouse does not.
  bool keys_wait = false, handed = false;
  for (auto it = queue_.begin(); it != queue_.end();) {
    bool keyboard = it->kind == Pending::kKey || it->kind == Pending::kShift;
    if (keys_wait && keyboard) {
      if (queued_mouse_ == 0) return handed;
      ++it;
      continue;
    }
    switch (it->kind) {
      case Pending::kKey:
        if (pc::PendingKeyboardEvents() > 0) return handed;
        if (!KeyboardBufferHasRoom()) {
          keys_wait = true;
          continue;
        }
        pc::QueueKey(it->word);
        break;
      case Pending::kShift: pc::QueueShiftState(it->shift.f17, it->shift.f18, it->shift.f96); break;
      case Pending::kMouse:
        if (it->buttons != buttons_sent_) {
          if (pc::PendingMouseEvents() != 0 || HeldMouseDeadline(now_ms)) return handed;
          buttons_sent_ = it->buttons;
          buttons_changed_ms_ = now_ms;
        }
        pc::QueueMouse(it->col, it->row, it->buttons);
        --queued_mouse_;
        break;
      case Pending::kBreak: pc::QueueCtrlBreak(); break;
    }
    it = queue_.erase(it);
    handed = true;
  }
  return handed;
}

std::optional<uint64_t> PageInput::HeldMouseDeadline(uint64_t now_ms) const {
  auto next = std::find_if(queue_.begin(), queue_.end(), [](const Pending& p) { return p.kind == Pending::kMouse; });
  uint64_t due = buttons_changed_ms_ + kButtonSpacingMs;
  if (next == queue_.end() || next->buttons == buttons_sent_ || now_ms >= due) return std::nullopt;
  return due;
}

}  // namespace tazu::host
