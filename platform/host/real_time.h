// What the front ends that run in real time share: the machine's clock
// from the host's monotonic clock, the wall clock it starts from, and the
// BIOS buffer's room for a key.
#pragma once

#include <cstdint>
#include <optional>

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

// A level the program polls (the mouse buttons, the shift state) goes to
// the machine one change at a time, and each change stays until the
// program has looked at it or, where that cannot be told, for a while: a
// press and its release that arrive together are both seen, and a program
// that sleeps between two polls does not sleep through a short press.
// The least time between two button changes handed to the mouse driver,
// and the longest a shift state stands unseen before the next goes.
inline constexpr uint64_t kButtonSpacingMs = 30;
inline constexpr uint64_t kShiftStandsMs = 1000;
// How often a wait wakes while a shift state waits to be seen.
inline constexpr uint64_t kUnseenShiftWakeMs = 10;

class LevelChanges {
 public:
  explicit LevelChanges(uint64_t longest_ms) : longest_ms_(longest_ms) {}
  // A change went to the machine at now_ms.
  void Changed(uint64_t now_ms) { changed_ms_ = now_ms; }
  // When the next change may go: nullopt for now (the last one was seen,
  // or has stood for its time).
  std::optional<uint64_t> Due(uint64_t now_ms, bool seen) const {
    uint64_t due = changed_ms_ + longest_ms_;
    if (seen || now_ms >= due) return std::nullopt;
    return due;
  }

 private:
  uint64_t longest_ms_;
  uint64_t changed_ms_ = 0;
};

}  // namespace tazu::host
