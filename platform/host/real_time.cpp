#include "real_time.h"

#include <time.h>

#include <chrono>

#include "machine_face.h"
#include "pc.h"

namespace tazu::host {
namespace {
uint64_t MonotonicNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return uint64_t(ts.tv_sec) * 1000000000ull + uint64_t(ts.tv_nsec);
}
}  // namespace

RealClock::RealClock() : start_ns_(MonotonicNs()) {}

uint64_t RealClock::Now() const {
  uint64_t ns = MonotonicNs() - start_ns_;
  // ns * 1193182 / 1e9 without overflow for centuries of uptime.
  return ns / 1000000000ull * pc::kPitHz + (ns % 1000000000ull) * pc::kPitHz / 1000000000ull;
}

int64_t WallClockNow() {
  return int64_t(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
}

uint64_t RealClock::NowMs() const { return pc::HundredthsFromPit(Now()) * 10; }

bool KeyboardBufferHasRoom() {
  uint16_t start = pc::Bda16(0x80), end = pc::Bda16(0x82);
  uint16_t head = pc::Bda16(0x1A), tail = pc::Bda16(0x1C);
  if (end <= start) return false;
  uint16_t size = uint16_t(end - start);
  uint16_t used = uint16_t((tail - head + size) % size);
  return used + 2 < size && pc::PendingKeyboardEvents() == 0;
}

}  // namespace tazu::host
