// Decimal text with a thousands separator.
#include <cstdio>

#include "tazu/util.h"

namespace tazu::util {
namespace {
char g_separator = ',';
}  // namespace
}  // namespace tazu::util

void SetBin2AsciiDel(int16_t ch) { tazu::util::g_separator = char(ch); }

char* Bin2Ascii(int32_t value, char* buffer) {
  char digits[12];
  std::snprintf(digits, sizeof digits, "%ld", static_cast<long>(value));
  const char* in = digits;
  char* out = buffer;
  if (*in == '-') *out++ = *in++;
  int count = 0;
  for (const char* p = in; *p; ++p) ++count;
  // The first group holds count mod 3 digits (3 when that is 0); below four
  // digits there is no separator at all.
  int until_separator = count % 3 == 0 ? 3 : count % 3;
  for (; *in; ++in) {
    if (until_separator == 0) {
      *out++ = tazu::util::g_separator;
      until_separator = 3;
    }
    *out++ = *in;
    --until_separator;
  }
  *out = '\0';
  return buffer;
}
