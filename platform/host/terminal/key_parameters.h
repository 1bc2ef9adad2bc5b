// What the key decoder's parts share: the parameters of a control
// sequence, the modifiers they encode, and lookups in the key tables.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "key_names.h"
#include "terminal/key_decoder.h"

namespace tazu::host {

// "1;5:3" -> {{1}, {5, 3}}; an empty number is -1.  Empty when the text is
// no parameter string.
using KeyFields = std::vector<std::vector<int>>;
KeyFields ParseKeyFields(std::string_view s);
// Field i, sub-field sub, or fallback when it is not there.
int Field(const KeyFields& f, size_t i, size_t sub, int fallback);

// xterm and kitty encode modifiers as 1 + bits (Shift 1, Alt 2, Ctrl 4;
// kitty adds Caps Lock 64 and Num Lock 128).  Super, Hyper and Meta have
// no PC key and are left out.
uint16_t ModsFromParameter(int param);

// A key known by a number in a sequence.
struct NumberKey {
  int number;
  std::string_view name;
};

template <typename Table>
const std::string_view* FindName(const Table& table, int number) {
  for (const auto& row : table)
    if (row.number == number) return &row.name;
  return nullptr;
}

// The kitty flags that report releases (2) and every key as an escape code,
// keypad and modifier keys included (8): with both, the shift state can be
// kept true.
inline constexpr uint32_t kKittyAllKeys = 8;
inline constexpr uint32_t kKittyTrueState = 2 | kKittyAllKeys;

}  // namespace tazu::host
