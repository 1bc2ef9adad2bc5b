#include "util/split_lines.h"

namespace tazu::util {

std::vector<std::string> SplitLines(const char* text) {
  std::vector<std::string> lines(1);
  for (const char* p = text != nullptr ? text : ""; *p != 0; ++p) {
    if (*p == '\n')
      lines.emplace_back();
    else
      lines.back() += *p;
  }
  return lines;
}

}  // namespace tazu::util
