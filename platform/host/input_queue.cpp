#include "input_queue.h"

#include <algorithm>

#include "machine_face.h"

namespace tazu::host {

void InputQueue::NoteShiftState() {
  ShiftBytes now = shift_.Bytes();
  if (now == shift_sent_) return;
  shift_sent_ = now;
  Pending p(Pending::kShift);
  p.shift = now;
  queue_.push_back(p);
}

void InputQueue::Add(const InputEvent& e, uint64_t now_ms) {
  switch (e.kind) {
    case InputEvent::kKey: {
      // The shift state the key came with reaches the BIOS first.
      shift_.OnInput(e, now_ms);
      NoteShiftState();
      Pending p(Pending::kKey);
      p.word = e.word;
      queue_.push_back(p);
      break;
    }
    case InputEvent::kStateKey:
    case InputEvent::kLocks:
      shift_.OnInput(e, now_ms);
      NoteShiftState();
      break;
    case InputEvent::kCtrlBreak:
      // The BIOS empties its buffer on Ctrl-Break; keys still waiting
      // here go with it.
      std::erase_if(queue_, [](const Pending& p) { return p.kind == Pending::kKey; });
      queue_.push_back(Pending(Pending::kBreak));
      break;
    default: break;
  }
}

void InputQueue::Mouse(int col, int row, uint8_t buttons) {
  // Motion piles up faster than a program looks: only the latest position
  // of a run with the same buttons counts.
  if (!queue_.empty() && queue_.back().kind == Pending::kMouse && queue_.back().buttons == buttons) {
    queue_.back().col = col;
    queue_.back().row = row;
    return;
  }
  Pending p(Pending::kMouse);
  p.col = col;
  p.row = row;
  p.buttons = buttons;
  queue_.push_back(p);
  ++queued_mouse_;
}

bool InputQueue::Deliver(uint64_t now_ms) {
  shift_.Expire(now_ms);
  NoteShiftState();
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
          keys_wait = true;  // the program reads keys first
          continue;
        }
        pc::QueueKey(it->word);
        shift_spent_ = true;  // the key's word tells its shift state
        break;
      case Pending::kShift:
        if (pc::PendingKeyboardEvents() > 0 || HeldShiftDeadline(now_ms)) {
          keys_wait = true;
          continue;
        }
        pc::QueueShiftState(it->shift.f17, it->shift.f18, it->shift.f96);
        shift_changes_.Changed(now_ms);
        shift_reads_ = pc::ShiftFlagsReads();
        shift_spent_ = false;
        break;
      case Pending::kMouse:
        if (it->buttons != buttons_sent_) {
          if (pc::PendingMouseEvents() != 0 || HeldMouseDeadline(now_ms)) return handed;
          buttons_sent_ = it->buttons;
          button_changes_.Changed(now_ms);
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

std::optional<uint64_t> InputQueue::HeldMouseDeadline(uint64_t now_ms) const {
  auto next = std::find_if(queue_.begin(), queue_.end(), [](const Pending& p) { return p.kind == Pending::kMouse; });
  if (next == queue_.end() || next->buttons == buttons_sent_) return std::nullopt;
  return button_changes_.Due(now_ms, false);
}

std::optional<uint64_t> InputQueue::HeldShiftDeadline(uint64_t now_ms) const {
  auto next = std::find_if(queue_.begin(), queue_.end(), [](const Pending& p) { return p.kind != Pending::kMouse; });
  if (next == queue_.end() || next->kind != Pending::kShift) return std::nullopt;
  // A key typed since carries its own shift state: it does not wait.
  if (std::any_of(next, queue_.end(), [](const Pending& p) { return p.kind == Pending::kKey; })) return std::nullopt;
  return shift_changes_.Due(now_ms, shift_spent_ || pc::ShiftFlagsReads() != shift_reads_);
}

std::optional<uint64_t> InputQueue::Deadline(uint64_t now_ms) const {
  std::optional<uint64_t> at = shift_.Deadline();
  auto sooner = [&at](std::optional<uint64_t> t) {
    if (t && (!at || *t < *at)) at = t;
  };
  sooner(HeldMouseDeadline(now_ms));
  if (HeldShiftDeadline(now_ms)) sooner(now_ms + kUnseenShiftWakeMs);
  return at;
}

}  // namespace tazu::host
