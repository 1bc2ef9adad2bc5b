// What the front ends that run in real time share: the machine's clock
// from the host's monotonic clock, the wall clock it starts from, and the
// BIOS buffer's room for a key.
#pragma once

#include <cstdint>

namespace tazu::host {

// Machine time in timer input clocks since it was started.
class RealClock {
 public:
  RealClock();
  uint64_t Now() const;
  uint64_t NowMs() const;

 private:
  uint64_t start_ns_;
};

// The host's wall clock, in seconds since the epoch: where the machine's
// clock starts.
int64_t WallClockNow();

// Room for another key in the BIOS type-ahead buffer (0040:001A-0040:0083),
// with nothing still on its way to it.
bool KeyboardBufferHasRoom();

}  // namespace tazu::host
