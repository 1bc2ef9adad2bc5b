// GetString: a line typed into a buffer with the editing keys, Esc
// clearing it, Enter ending it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"

namespace {

// What is typed: text, or one key word.
struct Typed {
  std::string text;
  uint16_t key = 0;
};

struct Case {
  const char* what;
  int16_t length;
  std::vector<Typed> typed;
  int16_t result;
  const char* buffer;
};

TEST(GetStringTest, Table) {
  const Case cases[] = {
      {"a word", 10, {{"abc"}, {"", K_ENTER}}, 3, "abc"},
      {"keypad Enter", 10, {{"abc"}, {"", K_PAD_ENTER}}, 3, "abc"},
      {"backspace", 10, {{"abc"}, {"", K_BACKSPACE}, {"", K_ENTER}}, 2, "ab"},
      {"Esc clears, then more", 10, {{"abc"}, {"", K_ESC}, {"xy"}, {"", K_ENTER}}, 2, "xy"},
      {"Esc on an empty line", 10, {{"", K_ESC}}, -1, ""},
      {"Esc twice", 10, {{"abc"}, {"", K_ESC}, {"", K_ESC}}, -1, ""},
      {"a full line takes the last key in its last cell", 3, {{"abcd"}, {"", K_ENTER}}, 3, "abd"},
      {"Home and Del", 10, {{"abc"}, {"", K_HOME}, {"", K_DEL}, {"", K_ENTER}}, 2, "bc"},
      {"Tab and Shift-Tab are passed over", 10, {{"a"}, {"", K_TAB}, {"", K_SHIFT_TAB}, {"b"}, {"", K_ENTER}}, 2, "ab"},
      {"nothing typed", 10, {{"", K_ENTER}}, 0, ""},
  };
  for (const Case& c : cases) {
    tazu::HeadlessMachine pc;
    SetCurPos(20, 5);
    uint32_t at = 1;
    for (const Typed& t : c.typed) {
      for (char ch : t.text) pc.KeyAfter(at++, uint16_t(ch));  // the BIOS word's low byte is enough here
      if (t.key) pc.KeyAfter(at++, t.key);
    }
    char buffer[16];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(GetString(0x70, 3, 10, c.length, buffer), c.result) << c.what;
    EXPECT_STREQ(buffer, c.buffer) << c.what;
    EXPECT_EQ(buffer[c.length + 1], '#') << c.what << ": written past length + 1";
    EXPECT_EQ(pc.CursorRow(), 20) << c.what;
    EXPECT_EQ(pc.CursorCol(), 5) << c.what;
    if (c.result > 0) {
      EXPECT_EQ(pc.Row(3).substr(10), c.buffer) << c.what;
      EXPECT_EQ(pc.Attr(3, 10), 0x70) << c.what;
    }
  }
}

TEST(GetStringTest, ALineWiderThanTheRestOfTheRowScrolls) {
  tazu::HeadlessMachine pc;
  for (uint32_t i = 0; i < 12; ++i) pc.KeyAfter(i + 1, uint16_t('a' + i));
  pc.KeyAfter(20, K_ENTER);
  char buffer[21];
  EXPECT_EQ(GetString(0x07, 0, 75, 20, buffer), 12);
  EXPECT_STREQ(buffer, "abcdefghijkl");
  EXPECT_EQ(pc.Char(1, 0), ' ') << "nothing drawn on the next row";
}

TEST(GetStringTest, BadArgumentsReadNothing) {
  tazu::HeadlessMachine pc;
  pc.Key(K_ENTER);
  char buffer[4] = "xyz";
  EXPECT_EQ(GetString(0x07, 0, 0, 0, buffer), -1);
  EXPECT_EQ(GetString(0x07, 0, 0, -5, buffer), -1);
  EXPECT_EQ(GetString(0x07, 0, 0, 3, nullptr), -1);
  EXPECT_STREQ(buffer, "xyz");
  EXPECT_EQ(KeyReady(), K_ENTER) << "the key is still there";
}

}  // namespace
