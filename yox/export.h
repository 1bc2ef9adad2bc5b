// A design as the library's screen-dump array, which ScreenDump draws: as
// the bytes themselves, and as C source text that defines the array.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "design.h"

namespace yox {

std::vector<uint8_t> DumpImage(const Design& design);

// The name a C array gets from a file name: its base name without the
// extension, with every character that C does not take in a name made a
// '_', and "Screen" for an empty one or before a leading digit.
std::string ArrayName(const std::string& file_name);

// C99 source (and C++) that defines `const unsigned char NAME[SIZE]`, the
// dump, one screen row after another, with a comment that says how to draw it.
std::string DumpSource(const Design& design, const std::string& name);

}  // namespace yox
