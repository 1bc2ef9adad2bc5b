// The script's words: splitting a line into arguments, numbers and their
// ranges, and script text as an error message shows it.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "headless/script.h"

namespace tazu::host::script {

// Script text as an error message shows it: printable, one line, short.
// Bytes that are not printable UTF-8 appear as \xNN.
std::string Shown(std::string_view text);

// The arguments of a line ('#' starts a comment, TEXT in double quotes
// with \" and \\); false with the reason in *error.
bool Tokenize(std::string_view line, std::vector<ScriptArg>* out, std::string* error);

bool ToInt(const ScriptArg& a, long& value, int base = 10);

// What a number of the script may be.  Every number is checked against its
// range before the script runs, so nothing later wraps or narrows.
struct Range {
  std::string_view what;  // "the row"
  long low, high;
  int base = 10;
  std::string_view unit = {};
};
// Virtual time: up to a day, which the BIOS clock counts in one cycle.
inline constexpr Range kTime{"the time", 0, 8'640'000, 10, " hundredths"};
// Cells: the BIOS keeps rows and columns in bytes.
inline constexpr Range kRow{"the row", 0, 255};
inline constexpr Range kColumn{"the column", 0, 255};
inline constexpr Range kAttribute{"the attribute", 0, 0xFF, 16};
inline constexpr Range kKeyWord{"the key word", 0, 0xFFFF, 16};

enum class Number { kOk, kNotANumber, kOutOfRange };

// Whether a is a number in r; out of range, with the message in *error.
Number CheckNumber(const ScriptArg& a, const Range& r, std::string* error);
// Each numbered argument of c in its range; a malformed one gets `usage`.
bool CheckNumbers(const ScriptCommand& c, std::initializer_list<std::pair<size_t, const Range*>> numbers,
                  const char* usage, std::string* error);

}  // namespace tazu::host::script
