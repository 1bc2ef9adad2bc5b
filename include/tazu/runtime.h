// The run-time: the exit list, and variables that interrupt routines share
// with the main line.
#pragma once

#include "tazu/language.h"

#ifdef __cplusplus
extern "C" {
#endif

// -------------------------------------------------------------- exit list

// How many functions the exit list holds.
TAZU_CONST(int, kExitListSize = 32);

// Adds a function to the exit list, as atexit did: 0, or -1 when the list
// is full.  The functions run in the reverse order of registration.
int16_t AtExit(void (*function)(void));

// Runs the program's entry and then the exit list: when the entry returns
// and when the program ends through DOS function 4Ch or any other way out
// that unwinds to here.  Returns the entry's result; a way out by an
// exception goes on after the list has run.  A program started with
// PC_RunProgram (a C program) is never unwound: when it ends from inside,
// the list runs before the process ends (tazupc.h).
int RunWithExitList(int (*entry)(void));

// --------------------------------------------- variables shared with ISRs
//
// The mouse driver's event words (the MSE_ variables of mouse.h) and
// BreakCount are kept by interrupt routines and read by the main line.
// Reading one is a safe point, so that a loop that only watches it sees
// the interrupts happen.  A variable that loops wait on also reports each
// read as a poll that found something when the value has changed since
// the last read, so such a loop sleeps instead of spinning; positions are
// only safe points, as reading one answers no question.
//
// C and C++ read and write them as plain variables:
//     while (!MSE_LPress && !KeyReady()) {}
//     MSE_LPress = 0;
// In C++ each is a tazu::IsrShared object.  In C its name is a macro that
// calls SharedWord (or SharedByte) on the object and uses the value at the
// address it answers: so in C a write is a safe point too, and
// &MSE_LPress is the address of the value, an int16_t *.  A program does
// not declare them again.

// Hands pending hardware events over (a safe point), and tells the machine
// whether a poll found something, and which (a loop of nothing but empty
// polls idles it).
void SharedSafePoint(void);
void SharedPolled(bool changed, const void* which);

#ifdef __cplusplus
}  // extern "C"

namespace tazu {

namespace runtime {
using ::SharedPolled;
using ::SharedSafePoint;
}  // namespace runtime

// What the main line does with a variable an interrupt routine maintains.
enum class Watch : uint8_t {
  kWaitedOn,  // a flag or a counter that loops wait for
  kPosition,  // a position, read once an event has been seen
};

// A variable that an interrupt routine maintains and the main line reads
// and writes like a plain variable.  The interrupt routine uses Load and
// Store, which are neither safe points nor polls.
template <typename T>
class IsrShared {
 public:
  constexpr explicit IsrShared(Watch watch = Watch::kWaitedOn) : watch_(watch) {}
  IsrShared(const IsrShared&) = delete;

  operator T() const { return *const_cast<IsrShared*>(this)->Use(); }
  IsrShared& operator=(T value) {
    value_ = value;
    seen_ = value;
    return *this;
  }

  // A use from C: the safe point and, for a variable loops wait on, the
  // poll that a read is; answers where the value is (an idle poll may have
  // delivered an event since).
  T* Use() {
    runtime::SharedSafePoint();
    if (watch_ == Watch::kWaitedOn) {
      T value = value_;
      runtime::SharedPolled(value != seen_, this);
      seen_ = value;
    }
    return &value_;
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

typedef tazu::IsrShared<int16_t> IsrSharedWord;
typedef tazu::IsrShared<uint8_t> IsrSharedByte;

extern "C" {
#else
// What C knows of the variables' objects: where they are.
typedef struct IsrSharedWord IsrSharedWord;
typedef struct IsrSharedByte IsrSharedByte;
#endif

// A use of a shared variable, as the C macros make one: a safe point and,
// for a variable loops wait on, the poll that a read is.  Answers the
// address of the variable's value, for the use to read or write.
int16_t* SharedWord(IsrSharedWord* variable);
uint8_t* SharedByte(IsrSharedByte* variable);

#ifdef __cplusplus
}  // extern "C"
#endif
