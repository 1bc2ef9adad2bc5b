// The headless front end: a machine on a virtual clock that moves only
// when the program waits, with input given by a timeline (a script, or a
// program driving the machine from C++).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "machine_face.h"
#include "real_time.h"

namespace tazu::host {

class VirtualHost : public pc::Host {
 public:
  uint64_t Now() override { return now_; }
  void Poll() override;
  void Wait(uint64_t deadline) override;

  // Runs `event` once the clock reaches `at` (machine time).
  void Schedule(uint64_t at, std::function<void()> event);

  // Moves the clock to `t` (not backwards), running what falls due.
  void AdvanceTo(uint64_t t);

  // What happens at each wait of the program; by default the clock moves to
  // the deadline or the next scheduled event, whichever comes first.
  using WaitHandler = std::function<void(VirtualHost&, uint64_t deadline)>;
  void SetWaitHandler(WaitHandler handler) { wait_handler_ = std::move(handler); }
  void DefaultWait(uint64_t deadline);

  // A program that waits for input that never comes is stopped after this
  // much virtual time without a scheduled event (0 = never).
  void SetStallLimit(uint64_t pit) { stall_limit_ = pit; }

  // Sleep past unobserved ticks as a terminal does; off by default, so the
  // clock stops at every tick.
  bool Tickless() const override { return tickless_; }
  int64_t WallClock() override { return WallClockNow(); }
  void SetTickless(bool on) { tickless_ = on; }

 private:
  void RunDue();

  uint64_t now_ = 0;
  uint64_t last_event_ = 0;
  uint64_t stall_limit_ = 0;
  uint64_t polls_since_wait_ = 0;
  uint64_t stuck_waits_ = 0;
  bool tickless_ = false;
  std::multimap<uint64_t, std::function<void()>> schedule_;
  WaitHandler wait_handler_;
};

// Thrown out of a wait to stop the program (the script ended or failed, or
// the program stalled).
struct StopProgram : std::runtime_error {
  StopProgram(int code, const std::string& why) : std::runtime_error(why), exit_code(code) {}
  int exit_code;
};

}  // namespace tazu::host
