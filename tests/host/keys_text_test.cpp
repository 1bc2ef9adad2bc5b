// Key names and characters, and code page 437.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "cp437.h"
#include "key_names.h"

using tazu::host::KeyWordForChar;
using tazu::host::KeyWordForName;

namespace {

// A key word holds the scan code in its high byte and the character in its low byte: "a" is
// 0x1E61, scan code 0x1E with 'a' (0x61). The Alt combinations and the cursor and function keys
// here carry no character, so their low byte is 0.
TEST(KeyNames, TableOfNamedKeys) {
  struct Case {
    const char* name;
    uint16_t word;
  } cases[] = {
      {"a", 0x1E61},      {"A", 0x1E41},         {"5", 0x0635},         {"Enter", 0x1C0D},
      {"Esc", 0x011B},    {"Tab", 0x0F09},       {"Shift+Tab", 0x0F00}, {"Backspace", 0x0E08},
      {"Space", 0x3920},  {"Up", 0x4800},        {"PgDn", 0x5100},      {"Del", 0x5300},
      {"F1", 0x3B00},     {"F10", 0x4400},       {"Shift+F1", 0x5400},  {"Ctrl+F1", 0x5E00},
      {"Alt+F1", 0x6800}, {"Alt+F10", 0x7100},   {"F12", 0x8600},       {"Alt+X", 0x2D00},
      {"alt+d", 0x2000},  {"Ctrl+C", 0x2E03},    {"Alt+1", 0x7800},     {"Alt+0", 0x8100},
      {"Alt+-", 0x8200},  {"Alt+=", 0x8300},     {"Ctrl+Left", 0x7300}, {"Ctrl+PgUp", 0x8400},
      {"0x2F00", 0x2F00}, {"Shift+a", 0x1E41},
  };
  for (const Case& c : cases) {
    auto word = KeyWordForName(c.name);
    // This must be an ASSERT, because the next line dereferences the optional and an empty one has
    // no value to read.
    ASSERT_TRUE(word.has_value()) << c.name;
    EXPECT_EQ(*word, c.word) << c.name;
  }
  // 0x12345 does not fit in 16 bits, 0x has no digits after it, and Shift+Up has no word of its
  // own.
  for (const char* bad : {"F13", "Shift+Up", "0x12345", "0x", "Meta+A", "ab", ""})
    EXPECT_FALSE(KeyWordForName(bad).has_value()) << bad;
}

// A key pressed while a script holds a modifier: the BIOS's word for the
// combination, Alt before Ctrl before Shift, nothing where there is none.
TEST(KeyNames, KeysWithAHeldModifier) {
  using tazu::host::KeyMod;
  // Alt held over "Shift+Tab" gives 0xA500, since Alt outranks the Shift in the name, while a word
  // given in hex stays 0x2F00 under Shift.
  struct Case {
    const char* name;
    KeyMod held;
    std::optional<uint16_t> word;
  } cases[] = {
      {"v", KeyMod::kAlt, 0x2F00},        {"a", KeyMod::kShift, 0x1E41},  {"a", KeyMod::kCtrl, 0x1E01},
      {"A", KeyMod::kAlt, 0x1E00},        {"1", KeyMod::kShift, 0x0221},  {"1", KeyMod::kAlt, 0x7800},
      {"Tab", KeyMod::kShift, 0x0F00},    {"F1", KeyMod::kAlt, 0x6800},   {"Left", KeyMod::kCtrl, 0x7300},
      {"Shift+Tab", KeyMod::kAlt, 0xA500}, {"0x2F00", KeyMod::kShift, 0x2F00}, {"a", KeyMod::kNone, 0x1E61},
      {"1", KeyMod::kCtrl, std::nullopt}, {"Up", KeyMod::kShift, std::nullopt},
  };
  for (const Case& c : cases) {
    // Both sides are compared as optionals, so the nullopt rows need no branch of their own.
    EXPECT_EQ(tazu::host::KeyWordForNameHeld(c.name, c.held), c.word) << c.name << " with " << int(c.held);
  }
}

TEST(KeyNames, CharactersTypeWithTheirKeys) {
  EXPECT_EQ(KeyWordForChar('!'), 0x0221);
  EXPECT_EQ(KeyWordForChar('~'), 0x297E);
  EXPECT_EQ(KeyWordForChar(0x0D), 0x1C0D);
  EXPECT_EQ(KeyWordForChar(0x01), 0x1E01);  // Ctrl+A
  EXPECT_EQ(KeyWordForChar(0x82), 0x0082);  // é typed on the keypad with Alt
}

TEST(Cp437, EveryCodeRoundTripsThroughUnicode) {
  // Code 0 is left out because it becomes a space, which comes back as 0x20 and not as 0; it is
  // checked by itself below.
  for (int code = 1; code < 256; ++code) {
    std::string utf8(tazu::host::Cp437ToUtf8(uint8_t(code)));
    std::string back = tazu::host::Utf8ToCp437(utf8);
    // The size is asserted first so that back[0] below is a real character.
    ASSERT_EQ(back.size(), 1u) << code;
    EXPECT_EQ(uint8_t(back[0]), code == 0x20 ? 0x20 : code) << code;
  }
  EXPECT_EQ(tazu::host::Cp437ToUtf8(0xC9), "╔");
  EXPECT_EQ(tazu::host::Cp437ToUtf8(0x01), "☺");
  EXPECT_EQ(tazu::host::Cp437ToUtf8(0x00), " ");
  EXPECT_EQ(tazu::host::Utf8ToCp437("a€b"), "ab");  // no euro sign in CP437
}

}  // namespace
