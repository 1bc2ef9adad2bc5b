// A text's lines, as the boxes and the text window show them.
#pragma once

#include <string>
#include <vector>

namespace tazu::util {

// The lines of a text, split at each '\n' (a null text is one empty line).
std::vector<std::string> SplitLines(const char* text);

}  // namespace tazu::util
