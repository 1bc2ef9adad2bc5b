// CheckChar: the character classes of LineEditor fields.
#include <cstring>

#include "tazu/dialog.h"

namespace {

constexpr char kNumeric[] = "+-.";
constexpr char kExponent[] = "+-.Ee";
constexpr char kPunct[] = " `~;*!#%&()-_+=|\\{}[]:;\",<>.?/";
// Code page 437: ¡ ¿ á é í ó ú ñ Ñ Ü ü.
constexpr char kSpanish[] = "\xAD\xA8\xA0\x82\xA1\xA2\xA3\xA4\xA5\x9A\x81";
// What the name classes refuse among the printable characters.
constexpr char kNotInFileName[] = "^+=/[]\":;,?*\\<>|";
constexpr char kNotInPath[] = "^+=/[]\";,?*<>|";
constexpr char kNotInWildPath[] = "^+=/[]\";,<>|";

bool In(const char* set, uint8_t ch) { return ch != 0 && std::strchr(set, char(ch)) != nullptr; }

bool Has(uint16_t classes, uint16_t bits) { return (classes & bits) == bits; }

}  // namespace

int16_t CheckChar(uint16_t key, uint16_t classes) {
  uint8_t ch = uint8_t(key & 0xFF);
  if (Has(classes, CC_CAPITAL) && ch >= 'a' && ch <= 'z') ch = uint8_t(ch - 32);
  bool letter = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
  bool digit = ch >= '0' && ch <= '9';
  if (Has(classes, CC_ANY) || (Has(classes, CC_LETTER) && letter) || (Has(classes, CC_DIGIT) && digit)) return ch;
  if ((Has(classes, CC_DIGIT | CC_NUMERIC) && In(kNumeric, ch)) ||
      (Has(classes, CC_DIGIT | CC_EXPONENT) && In(kExponent, ch)) || (Has(classes, CC_PUNCT) && In(kPunct, ch)) ||
      (Has(classes, CC_LETTER | CC_SPANISH) && In(kSpanish, ch)))
    return ch;
  // Control characters, the space and everything above 0x7E are only ever
  // taken by the tests above.
  if (ch <= 0x20 || ch >= 0x7F) return 0;
  if ((Has(classes, CC_FILENAME) && !In(kNotInFileName, ch)) || (Has(classes, CC_PATH) && !In(kNotInPath, ch)) ||
      (Has(classes, CC_WILDPATH) && !In(kNotInWildPath, ch)))
    return ch;
  return 0;
}
