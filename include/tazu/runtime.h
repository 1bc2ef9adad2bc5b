// The run-time: the exit list, and variables that interrupt routines share
// with the main line.
#pragma once

#include <cstdint>

// -------------------------------------------------------------- exit list

// How many functions the exit list holds.
inline constexpr int kExitListSize = 32;

// Adds a function to the exit list, as atexit did: 0, or -1 when the list
// is full.  The functions run in the reverse order of registration.
int16_t AtExit(void (*function)());

// Runs the program's entry and then the exit list: when the entry returns
// and when the program ends through DOS function 4Ch or any other way out
// that unwinds to here.  Returns the entry's result; a way out by an
// exception goes on after the list has run.
int RunWithExitList(int (*entry)());

// --------------------------------------------- variables shared with ISRs

namespace tazu {

namespace runtime {
// Hands pending hardware events over (a safe point), and tells the machine
// whether a poll found something, and which (a loop of nothing but empty
// polls idles it).
void SharedSafePoint();
void SharedPolled(bool changed, const void* which);
}  // namespace runtime

// What the main line does with a variable an interrupt routine maintains.
enum class Watch : uint8_t {
  kWaitedOn,  // a flag or a counter that loops wait for
  kPosition,  // a position, read once an event has been seen
};

// A variable that an interrupt routine maintains and the main line reads.
// Reading it is a safe point, so that a loop that only watches it sees the
// interrupts happen.  A variable that loops wait on also reports each read
// as a poll that found something when the value has changed since the last
// read, so such a loop sleeps instead of spinning; positions are only safe
// points, as reading one answers no question.
//
// The main line reads and writes it like a plain variable:
//     while (!MSE_LPress && !KeyReady()) {}
//     MSE_LPress = 0;
// The interrupt routine uses Load and Store, which do neither.
template <typename T>
class IsrShared {
 public:
  constexpr explicit IsrShared(Watch watch = Watch::kWaitedOn) : watch_(watch) {}
  IsrShared(const IsrShared&) = delete;

  operator T() const {
    runtime::SharedSafePoint();
    T value = value_;
    if (watch_ == Watch::kWaitedOn) {
      runtime::SharedPolled(value != seen_, this);
      seen_ = value;
      value = value_;  // an idle poll may have delivered an event
    }
    return value;
  }
  IsrShared& operator=(T value) {
    value_ = value;
    seen_ = value;
    return *this;
  }

  // The interrupt side: a plain load or store, no safe point.
  T Load() const { return value_; }
  void Store(T value) { value_ = value; }

 private:
  T value_{};
  mutable T seen_{};
  Watch watch_;
};

}  // namespace tazu
