// The input chain: every key the library reads passes macro playback, the
// START/STOP key, trap keys, macro hot keys, the recorder and the idle
// function, in that order.
#include "keyboard_internal.h"
#include "pc.h"
#include "tazu/keyboard.h"
#include "tazu/mouse.h"

namespace tazu::keyboard {
namespace {

uint16_t KeyRequest(bool wait) {
  // The idle function's work goes on in time while the chain waits.
  if (HaveIdleFunction()) tazu::pc::KeepTicking();
  uint16_t key = PlaybackStep(wait);
  const bool played = key != 0;
  if (!played) {
    if (!wait) {
      key = BiosPeekKey();
    } else {
      // With an idle function the wait is a polling loop that keeps calling
      // it; without one the BIOS read blocks (and idles the machine).
      while (key == 0) {
        if (HaveIdleFunction() && BiosPeekKey() == 0) {
          RunIdleFunction();
          continue;
        }
        key = BiosReadKey();
      }
    }
  }
  if (key != 0 && IsStartStopKey(key)) {
    // Taken once, also by a peek.  Typed, it starts a recording with the
    // keys typed before the prompt thrown away; from a macro it leaves
    // what the user typed alone.
    TakeKey(wait, played);
    StartStop(!played);
    key = 0;
  } else if (key != 0) {
    key = TrapStep(key, wait, played);
    if (key != 0) key = HotKeyStep(key, wait, played);
    // A recording holds the keys as GetKey hands them over (and the trap
    // keys, which the trap step records): a hot key is recorded as the keys
    // its macro plays, in both modes, never as itself and its keys.  Keys
    // only looked at are not recorded.
    if (key != 0 && wait && Recording()) MCR_RecordKey(key);
  }
  if (key == 0) RunIdleFunction();
  return key;
}

}  // namespace
}  // namespace tazu::keyboard

uint16_t KeyReady() { return tazu::keyboard::KeyRequest(false); }
uint16_t GetKey() { return tazu::keyboard::KeyRequest(true); }

uint16_t WaitKeyMouse() {
  MSE_LPress = 0;
  ClearKeyBuf();
  while (KeyReady() == 0 && MSE_LPress == 0) {
  }
  uint16_t key = KeyReady() != 0 ? GetKey() : 0;
  MSE_LPress = 0;
  return key;
}
