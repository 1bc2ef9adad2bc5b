// PC key words (scan code high, character low) for the US layout, by
// character and by name.  Shared by the terminal's key decoder and the
// headless script.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tazu::host {

// The key word a PC keyboard gives for a CP437 character: printable ASCII
// with its key's scan code, control characters as Ctrl+key, codes 128-255
// with scan code 0 (as typed with Alt and the keypad).
uint16_t KeyWordForChar(uint8_t ch);

// The one modifier that decides a key's word.  The BIOS looked at Alt
// first, then Ctrl, then Shift, so a key held with several gets the word
// of the first of these.
enum class KeyMod : uint8_t { kNone, kShift, kCtrl, kAlt };

// A key by name: "a", "A", "5", "Enter", "Esc", "F1", "Alt+X", "Ctrl+Left",
// "Shift+Tab", "GreyUp", "KpEnter", or a raw word "0x2F00".  Empty when the
// PC keyboard has no such key.
std::optional<uint16_t> KeyWordForName(std::string_view name);

// The same key pressed while the modifier `held` is down (a script's
// `hold`): the word the BIOS stores for the combination, or empty when it
// has none and the BIOS stores nothing.  A raw word stays as it is.
std::optional<uint16_t> KeyWordForNameHeld(std::string_view name, KeyMod held);

// Scan code of the US-layout key that types an ASCII character (0 if none).
uint8_t ScanCodeForAscii(uint8_t ch);

// A named key ("Enter", "GreyLeft", "F11", "Kp+" ...) with a modifier.
std::optional<uint16_t> NamedKeyWord(std::string_view name, KeyMod mod);
// The key that types an ASCII character, with a modifier: Ctrl and Alt act
// on the key (Alt+'!' is Alt+1), Shift gives the shifted character.
std::optional<uint16_t> CharKeyWord(uint8_t ascii, KeyMod mod);
// True when typing the ASCII character needs Shift on the US layout.
bool NeedsShift(uint8_t ascii);

}  // namespace tazu::host
