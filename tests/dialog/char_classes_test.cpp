// CheckChar: every class with the characters at its edges.
#include <gtest/gtest.h>

#include <string>

#include "tazu.h"

namespace {

struct ClassCase {
  uint16_t classes;
  std::string accepted;  // each comes back unchanged
  std::string refused;   // each gives 0
};

TEST(CheckChar, EveryClassAtItsEdges) {
  const ClassCase cases[] = {
      {CC_ANY, std::string("\x01 a\x7F\xFF", 5), ""},
      {CC_LETTER, "AZaz", "@[`{5 \xA4"},
      {CC_DIGIT, "09", "/:+ a"},
      {CC_CAPITAL, "", "aA1"},
      {CC_DIGIT | CC_NUMERIC, "0+-.", "E,e"},
      {CC_NUMERIC, "", "+-.5"},
      {CC_DIGIT | CC_EXPONENT, "9+-.Ee", "Df,"},
      {CC_EXPONENT, "", "Ee+"},
      {CC_FILENAME, "!~a.-_@$'`{}()&%#", std::string(" \x7F\x80\x1F^+=/[]\":;,?*\\<>|")},
      {CC_LETTER | CC_SPANISH, "a\xAD\xA8\xA0\x82\xA1\xA2\xA3\xA4\xA5\x9A\x81", "\x80\x83\x9B\xA6"},
      {CC_SPANISH, "", "\xA4\xA0"},
      {CC_PUNCT, " `~;*!#%&()-_+=|\\{}[]:\",<>.?/", "@$^'a0\x7F"},
      {CC_PATH, ":\\!~a.", " ?*^+=/[]\";,<>|"},
      {CC_WILDPATH, ":\\?*!~", " ^+=/[]\";,<>|\x7F"},
  };
  for (const ClassCase& c : cases) {
    for (char ch : c.accepted)
      EXPECT_EQ(CheckChar(uint8_t(ch), c.classes), uint8_t(ch)) << std::hex << "class " << c.classes << " char " << int(uint8_t(ch));
    for (char ch : c.refused)
      EXPECT_EQ(CheckChar(uint8_t(ch), c.classes), 0) << std::hex << "class " << c.classes << " char " << int(uint8_t(ch));
  }
}

TEST(CheckChar, CapitalsAndTheScanCode) {
  const struct {
    uint16_t key, classes;
    int16_t result;
  } cases[] = {
      {0x1E61, CC_LETTER | CC_CAPITAL, 'A'},    // the scan code is dropped
      {0x2C7A, CC_LETTER | CC_CAPITAL, 'Z'},
      {0x1E41, CC_LETTER | CC_CAPITAL, 'A'},
      {0x1E61, CC_LETTER, 'a'},
      {0x1E61, CC_FILENAME | CC_CAPITAL, 'A'},
      {0x1A7B, CC_LETTER | CC_CAPITAL, 0},      // '{' is not 'a' - 32 + 32
      {0x00A4, CC_LETTER | CC_SPANISH | CC_CAPITAL, 0xA4},  // ñ stays as it is
      {0x0231, CC_ANY | CC_CAPITAL, '1'},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckChar(c.key, c.classes), c.result) << std::hex << c.key;
}

}  // namespace
