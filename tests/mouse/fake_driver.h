// A stand-in mouse driver for the library's tests, on a machine started
// with --no-mouse: it answers INT 33h, records every call, keeps the event
// routine the library installs, and raises mouse events at a chosen machine
// time through its own IRQ line.
#pragma once

#include <cstdint>
#include <vector>

#include "machine.h"
#include "pc.h"

namespace tazu::test {

struct DriverCall {
  uint16_t ax, bx, cx, dx;
  bool operator==(const DriverCall&) const = default;
};

struct MouseEvent {
  uint64_t at;  // machine time
  uint16_t events, buttons, x, y;
};

class FakeMouseDriver {
 public:
  static constexpr uint8_t kIrqLine = 12, kIrqVector = 0x74;

  FakeMouseDriver() {
    instance_ = this;
    pc::SetVector(0x33, pc::RegisterRoutine([this](pc::Regs& r) { Service(r); }));
    pc::SetVector(kIrqVector, pc::RegisterRoutine([this](pc::Regs&) { Raise(); }));
    pc::AddIrqSource({kIrqLine, kIrqVector, [] { return instance_->Due(); }});
  }

  std::vector<DriverCall> calls;
  uint16_t event_mask = 0;
  pc::FarPtr routine;
  std::vector<MouseEvent> pending;

  // Calls the installed event routine now, as the driver's interrupt does.
  void Event(uint16_t events, uint16_t x, uint16_t y, uint16_t buttons = 0) {
    if ((events & event_mask) == 0 || routine.null()) return;
    pc::Regs r;
    r.ax = uint16_t(events & event_mask);
    r.bx = buttons;
    r.cx = x;
    r.dx = y;
    pc::CallFar(routine, r);
  }
  // The same at a later machine time, delivered at a safe point.
  void EventAt(uint64_t at, uint16_t events, uint16_t x, uint16_t y) { pending.push_back({at, events, 0, x, y}); }

 private:
  void Service(pc::Regs& r) {
    calls.push_back({r.ax, r.bx, r.cx, r.dx});
    switch (r.ax) {
      case 0x00:
        event_mask = 0;
        routine = {};
        r.ax = 0xFFFF;
        r.bx = 2;
        break;
      case 0x0C:
        event_mask = r.cx;
        routine = {r.dx, r.es};
        break;
      default:
        break;
    }
  }
  bool Due() const { return !pending.empty() && pc::Now() >= pending.front().at; }
  void Raise() {
    MouseEvent e = pending.front();
    pending.erase(pending.begin());
    Event(e.events, e.x, e.y, e.buttons);
    pc::EndOfInterrupt();
  }

  static inline FakeMouseDriver* instance_ = nullptr;
};

}  // namespace tazu::test
