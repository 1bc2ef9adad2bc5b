// What the input chain and the macro, trap-key and idle machinery share.
#pragma once

#include <cstdint>

// Sets a flag for the length of a scope and puts the old value back, also
// when a non-local return leaves the scope.
template <typename T>
class FlagScope {
 public:
  FlagScope(T& flag, T value) : flag_(flag), old_(flag) { flag_ = value; }
  ~FlagScope() { flag_ = old_; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;
 private:
  T& flag_;
  T old_;
};

namespace tazu::keyboard {

// INT 16h read (00h/10h): waits for and removes a key; returns AX.
uint16_t BiosReadKey();
// INT 16h peek (01h/11h): the waiting key, or 0.  A waiting 0000h word is
// removed and never delivered.
uint16_t BiosPeekKey();

// The chain's steps, in the order KeyRequest runs them.  `wait` is the
// request's mode: true for GetKey, false for KeyReady; `played` says that
// the key came from a playing macro, not from the keyboard.
uint16_t PlaybackStep(bool wait);
bool IsStartStopKey(uint16_t key);
bool MacrosOff();
// Takes a key that peek mode only looked at: from the playing macro, or
// from the type-ahead buffer.  In wait mode it is taken already.
void TakeKey(bool wait, bool played);
// The START/STOP action: ends the recording, or asks the callback for one,
// with the type-ahead buffer emptied first when `clear`.
int16_t StartStop(bool clear);
bool Recording();
uint16_t TrapStep(uint16_t key, bool wait, bool played);
uint16_t HotKeyStep(uint16_t key, bool wait, bool played);

// Runs the idle function if there is one, never inside itself.
void RunIdleFunction();
bool HaveIdleFunction();

}  // namespace tazu::keyboard
