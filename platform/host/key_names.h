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

// A key by name: "a", "A", "5", "Enter", "Esc", "F1", "Alt+X", "Ctrl+Left",
// "Shift+Tab", or a raw word "0x2F00".  Empty when the PC keyboard has no
// such key.
std::optional<uint16_t> KeyWordForName(std::string_view name);

// Scan code of the US-layout key that types an ASCII character (0 if none).
uint8_t ScanCodeForAscii(uint8_t ch);

}  // namespace tazu::host
