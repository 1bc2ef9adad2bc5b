#include "headless/virtual_host.h"

#include <cstdio>
#include <cstdlib>

#include "program_name.h"

namespace tazu::host {

namespace {
// Safe points without a single wait: the program spins without ever
// polling for input or time, which on a virtual clock can never end.
constexpr uint64_t kBusyLimit = 200'000'000;
constexpr uint64_t kStuckLimit = 10'000'000;
}  // namespace

void VirtualHost::Schedule(uint64_t at, std::function<void()> event) {
  schedule_.emplace(at, std::move(event));
}

void VirtualHost::RunDue() {
  while (!schedule_.empty() && schedule_.begin()->first <= now_) {
    auto event = std::move(schedule_.begin()->second);
    schedule_.erase(schedule_.begin());
    last_event_ = now_;
    event();
  }
}

void VirtualHost::Poll() {
  if (++polls_since_wait_ > kBusyLimit) {
    std::fprintf(stderr, "%s: the program runs without ever waiting for input or time\n", ProgramName().c_str());
    std::exit(3);
  }
  if (!schedule_.empty() && schedule_.begin()->first <= now_) RunDue();
}

void VirtualHost::AdvanceTo(uint64_t t) {
  if (t > now_) now_ = t;
  RunDue();
}

void VirtualHost::DefaultWait(uint64_t deadline) {
  uint64_t t = deadline;
  if (!schedule_.empty() && schedule_.begin()->first < t) t = schedule_.begin()->first;
  if (stall_limit_ && schedule_.empty() && t > last_event_ + stall_limit_) {
    throw StopProgram(3, "the program waits for input that never comes");
  }
  AdvanceTo(t);
}

void VirtualHost::Wait(uint64_t deadline) {
  polls_since_wait_ = 0;
  uint64_t before = now_;
  if (wait_handler_) {
    wait_handler_(*this, deadline);
  } else {
    DefaultWait(deadline);
  }
  // Waiting again and again for a tick that cannot come (interrupts off,
  // or a tick routine that never ends its interrupt) never ends either.
  stuck_waits_ = now_ == before && deadline <= now_ ? stuck_waits_ + 1 : 0;
  if (stuck_waits_ > kStuckLimit) {
    std::fprintf(stderr, "%s: the program waits for a timer tick that cannot arrive\n", ProgramName().c_str());
    std::exit(3);
  }
}

}  // namespace tazu::host
