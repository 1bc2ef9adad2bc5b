// Mouse input at chosen moments of virtual time, for tests of elements that
// poll the mouse words while a button is held.  The events ride on the
// user timer tick (INT 1Ch): tick n of the timeline queues what the mouse
// does then, and the driver delivers it at the next safe point.
#pragma once

#include <cstdint>
#include <vector>

#include "machine.h"
#include "pc.h"
#include "tazu.h"

namespace tazu::test {

class MouseTimeline {
 public:
  struct Event {
    int tick;  // ticks (1/18.2 s) after Start
    int col, row;
    uint8_t buttons;
  };

  // Installs the driver's event routine and starts the clock of the events.
  explicit MouseTimeline(std::vector<Event> events) : events_(std::move(events)) {
    InitMouse(0);
    pc::SetVector(0x1C, pc::RegisterRoutine([this](pc::Regs&) { Tick(); }));
  }

  // The pointer at (col, row) with the left button down / up / held.
  static Event Press(int tick, int col, int row) { return {tick, col, row, pc::kMouseLeft}; }
  static Event Release(int tick, int col, int row) { return {tick, col, row, 0}; }
  static Event Drag(int tick, int col, int row) { return {tick, col, row, pc::kMouseLeft}; }

  bool Done() const { return next_ == events_.size(); }

 private:
  void Tick() {
    ++tick_;
    while (next_ < events_.size() && events_[next_].tick <= tick_) {
      const Event& e = events_[next_++];
      pc::QueueMouse(e.col, e.row, e.buttons);
    }
  }

  std::vector<Event> events_;
  size_t next_ = 0;
  int tick_ = 0;
};

}  // namespace tazu::test
