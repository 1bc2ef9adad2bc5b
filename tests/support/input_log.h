// What a program that polls sees of the input a real-time front end
// queues: the queue handed on every 10 ms, the keys read (INT 16h) after
// each hand-over and the mouse's buttons polled (INT 33h 03h) after every
// second one, as a program busy between its looks would.  One line per
// key and per change of the buttons, in order.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "input_queue.h"
#include "pc.h"

namespace tazu::test {

inline std::vector<std::string> PolledInput(host::InputQueue& queue, int steps = 20) {
  std::vector<std::string> log;
  auto call = [](uint8_t vector, uint16_t ax) {
    pc::Regs r;
    r.ax = ax;
    pc::Interrupt(vector, r);
    return r;
  };
  call(0x33, 0x0000);  // the driver reset: no buttons down
  int buttons = 0;
  for (int step = 0; step < steps; ++step) {
    queue.Deliver(uint64_t(step) * 10);
    pc::SafePoint();
    while (!call(0x16, 0x0100).zero()) {
      char line[16];
      std::snprintf(line, sizeof line, "key %04X", call(0x16, 0x0000).ax);
      log.push_back(line);
    }
    if (step % 2 == 0) continue;
    pc::Regs r = call(0x33, 0x0003);
    if (r.bx != buttons) {
      buttons = r.bx;
      char line[48];
      std::snprintf(line, sizeof line, "buttons %d at %d,%d", buttons, r.cx / 8, r.dx / 8);
      log.push_back(line);
    }
  }
  return log;
}

}  // namespace tazu::test
