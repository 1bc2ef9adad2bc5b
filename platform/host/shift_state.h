// The keyboard's shift and toggle state as the BIOS keeps it (0040:0017,
// 0040:0018 and the right Ctrl/Alt bits of 0040:0096), built from what the
// terminal reports or what a script holds down.
//
// With the kitty protocol every modifier and lock key arrives as a press
// and a release, so the state is true.  Other terminals only tell which
// modifiers came with a key; those count as held for a short while after
// the key, so that a display of the shift state still responds.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "key_names.h"
#include "input_event.h"

namespace tazu::host {

struct ShiftBytes {
  uint8_t f17 = 0, f18 = 0, f96 = 0;
  bool operator==(const ShiftBytes&) const = default;
};

// How long guessed modifiers count as held after their key.
inline constexpr uint64_t kGuessedModifierMs = 500;

// The script's names of the modifier keys ("lshift" ... "ralt") and of the
// lock keys ("capslock", "numlock", "scrolllock", "insert").
std::optional<StateKey> ModifierKeyForName(std::string_view name);
std::optional<StateKey> ToggleKeyForName(std::string_view name);

class ShiftState {
 public:
  // A key or state key from the decoder at time now_ms.
  void OnInput(const InputEvent& e, uint64_t now_ms);
  // The BIOS toggles Insert when the Ins key goes down.
  void OnKeyWord(uint16_t word, bool exact);

  // For scripts: a modifier held or let go, a lock toggled.
  void Hold(StateKey key);
  void Free(StateKey key);
  void Toggle(StateKey key);

  // Guessed modifiers fall back to released at their deadline.
  std::optional<uint64_t> Deadline() const;
  void Expire(uint64_t now_ms);

  ShiftBytes Bytes() const;
  // The modifier held now that decides a key's word (Alt, Ctrl, Shift).
  KeyMod DecidingMod() const;

 private:
  uint16_t held_ = 0;       // ModBits of the modifier keys down
  uint16_t guessed_ = 0;    // ModBits that came with the last key
  uint64_t guessed_until_ = 0;
  uint8_t keys_down_ = 0;   // lock, Insert and SysReq keys down (bits of 0040:0018)
  uint8_t toggles_ = 0;     // Scroll, Num, Caps Lock and Insert (bits of 0040:0017)
};

}  // namespace tazu::host
