// What every front end makes of its keyboard and mouse: input events for
// the queue they share (keys with their modifiers, modifier and lock keys,
// Ctrl-Break, the pointer, and the terminal's answers to its queries).
#pragma once

#include <cstdint>

#include "key_names.h"

namespace tazu::host {

// Modifier keys held, and lock states, as the front end reported them.
// Terminals without the kitty protocol do not tell left from right; their
// modifiers arrive as the left keys.
enum ModBits : uint16_t {
  kModLShift = 0x0001,
  kModRShift = 0x0002,
  kModLCtrl = 0x0004,
  kModRCtrl = 0x0008,
  kModLAlt = 0x0010,
  kModRAlt = 0x0020,
  kModCapsLock = 0x0040,  // lock states: only the kitty protocol reports them
  kModNumLock = 0x0080,
};
inline constexpr uint16_t kModShift = kModLShift | kModRShift;
inline constexpr uint16_t kModCtrl = kModLCtrl | kModRCtrl;
inline constexpr uint16_t kModAlt = kModLAlt | kModRAlt;

// Keys that change the shift state by themselves.
enum class StateKey : uint8_t {
  kLShift, kRShift, kLCtrl, kRCtrl, kLAlt, kRAlt,
  kCapsLock, kNumLock, kScrollLock, kInsert, kSysReq,
};

struct InputEvent {
  enum Kind {
    kKey,           // a key pressed (or repeated): word is its BIOS key word
    kStateKey,      // a modifier or lock key pressed or released (kitty only)
    kCtrlBreak,     // Ctrl+C, Ctrl+Break
    kMouse,         // the pointer: col, row (0-based cells), buttons down
    kKittyFlags,    // the terminal answered the kitty protocol query
    kDeviceAttributes,  // the terminal answered the device-attributes query
    kTerminalVersion,   // the secondary device attributes: word the terminal's kind, flags its version
    kLocks,         // a key let go (kitty only): mods has the lock states it came with
  } kind;
  uint16_t word = 0;
  uint16_t mods = 0;     // ModBits held with a key or state key
  bool exact = false;    // mods come from the kitty protocol (else guessed)
  bool pasted = false;   // kKey: part of a bracketed paste
  StateKey state_key = StateKey::kLShift;
  bool down = true;      // kStateKey: pressed (true) or released
  int col = 0, row = 0;  // kMouse
  uint8_t buttons = 0;   // kMouse: bit 0 left, 1 right, 2 middle
  uint32_t flags = 0;    // kKittyFlags
};

// The modifier that decides a key's word (Alt, then Ctrl, then Shift).
inline KeyMod DecidingMod(uint16_t mods) {
  if (mods & kModAlt) return KeyMod::kAlt;
  if (mods & kModCtrl) return KeyMod::kCtrl;
  if (mods & kModShift) return KeyMod::kShift;
  return KeyMod::kNone;
}

}  // namespace tazu::host
