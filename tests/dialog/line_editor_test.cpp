// LineEditor: formatted fields, character classes in fields, scrolling,
// insert and overwrite, word moves, positioning, the mouse and bad input.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dialog/mouse_timeline.h"
#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"

namespace {

using tazu::test::MouseTimeline;

// A field on row 5 from column 10 over the fixture's own buffer, which has
// guard bytes on both sides to catch writes past MaxLen.
struct Field : ::testing::Test {
  tazu::HeadlessMachine pc{{"--adapter=vga"}};
  static constexpr int kGuard = 8;
  char storage[kGuard + 81 + kGuard];
  char* buf = storage + kGuard;
  LEData le;

  void Open(uint16_t max_len, uint16_t width, const char* text = "", const char* literals = nullptr,
            uint16_t classes = CC_ANY, int16_t insert = 1) {
    std::memset(storage, '#', sizeof storage);
    LineEditor(INIT, &le);
    le.Row = 5;
    le.Col = 10;
    le.Width = width;
    le.MaxLen = max_len;
    le.Buffer = buf;
    LineEditor(CLEAR_BUFFER, &le);
    std::memcpy(buf, text, std::strlen(text));
    le.Literals = literals;
    le.CharClass = classes;
    le.InsertMode = insert;
    LineEditor(DRAW, &le);
  }

  // The input area as the screen shows it.
  std::string Area() {
    return pc.Text(5, 10, le.Width);
  }

  int16_t Put(uint16_t key) { return LineEditor(PUT_KEY, &le, int16_t(key)); }
  void Type(const char* text) {
    for (; *text; ++text) Put(uint8_t(*text));
  }

  bool GuardsIntact(size_t max_len) {
    for (int i = 0; i < kGuard; ++i)
      if (storage[i] != '#') return false;
    for (size_t i = kGuard + max_len + 1; i < sizeof storage; ++i)
      if (storage[i] != '#') return false;
    return true;
  }
};

TEST_F(Field, InitValues) {
  SetDialogColor(0x1F, 0x4E, 0x0E);
  LineEditor(INIT, &le);
  EXPECT_EQ(le.PromptColor, 0x1F);
  EXPECT_EQ(le.TextColor, 0x4E);
  EXPECT_EQ(le.Width, 40);
  EXPECT_EQ(le.MaxLen, 40);
  EXPECT_EQ(le.CharClass, CC_ANY);
  EXPECT_EQ(le.Buffer, LEDefaultBuffer);
  EXPECT_EQ(le.InsertMode, 1);
  EXPECT_EQ(le.InsertShape, 2);
  EXPECT_EQ(le.OverwriteShape, 1);
  const uint16_t order[] = {K_SHIFT_TAB, K_TAB, K_ESC, K_PAD_ENTER, K_ENTER, 0};
  ASSERT_EQ(le.ExitKeys, LEExitKeys);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(le.ExitKeys[i], order[i]);
}

TEST_F(Field, TelephoneTemplate) {
  Open(13, 13, "(   )   -    ", "-()", CC_DIGIT, 0);
  // ACTIVE never starts on a fixed character.
  pc.Key(0x0231);  // '1'
  EXPECT_EQ(LineEditor(ACTIVE, &le), NEW_POSITION);
  EXPECT_EQ(le.Cursor, 2);
  Type("23");
  EXPECT_EQ(le.Cursor, 5) << "the bracket at index 4 is skipped";
  Type("456");
  EXPECT_STREQ(buf, "(123)456-    ");
  EXPECT_EQ(le.Cursor, 9);
  EXPECT_EQ(Area(), "(123)456-    ");
  // Delete at index 6 closes up to the dash, which stays.
  ASSERT_EQ(LineEditor(POSITION_SET, &le, 7), OK);
  EXPECT_EQ(LineEditor(DELETE_CHAR, &le), OK);
  EXPECT_STREQ(buf, "(123)46 -    ");
  // A letter is refused; Backspace at index 9 skips the dash.
  EXPECT_EQ(Put('x'), ILLEGAL_KEY);
  EXPECT_EQ(le.Key, 0);
  ASSERT_EQ(LineEditor(POSITION_SET, &le, 10), OK);
  EXPECT_EQ(Put(K_BACKSPACE), NEW_POSITION);
  EXPECT_EQ(le.Cursor, 7);
  EXPECT_STREQ(buf, "(123)46 -    ");
  EXPECT_EQ(Put(K_BACKSPACE), NEW_POSITION);
  EXPECT_STREQ(buf, "(123)4  -    ");
}

TEST_F(Field, FixedCharactersNeverMove) {
  Open(13, 13, "(12 )   -    ", "-()", CC_DIGIT, 1);
  // Inserting in a segment pushes its last character out; the bracket stays.
  ASSERT_EQ(LineEditor(POSITION_SET, &le, 2), OK);
  EXPECT_EQ(Put('9'), NEW_POSITION);
  EXPECT_STREQ(buf, "(912)   -    ");
  EXPECT_EQ(Put('8'), NEW_POSITION);
  EXPECT_STREQ(buf, "(981)   -    ");
  EXPECT_EQ(le.Cursor, 3);
  // Left from the first free place has nowhere to go.
  LineEditor(POSITION_SET, &le, 2);
  EXPECT_EQ(LineEditor(POSITION_LEFT, &le), BUFFER_BEGIN);
  EXPECT_EQ(le.Cursor, 1);
  EXPECT_EQ(LineEditor(POSITION_SET, &le, 1), ILLEGAL_POSITION) << "index 0 is the bracket";
}

TEST_F(Field, SkippingAFixedCharacterKeepsTheCursorInView) {
  Open(13, 4, "(   )   -    ", "-()", CC_DIGIT, 0);
  LineEditor(POSITION_SET, &le, 2);
  Type("123");
  EXPECT_EQ(le.Cursor, 5);
  EXPECT_EQ(le.ColOffset, 2);
  EXPECT_EQ(pc.CursorCol(), 13);
  EXPECT_EQ(Area(), "23) ");
  // From the first visible cell, left over the bracket.
  le.ColOffset = 5;
  Put(K_LEFT);
  EXPECT_EQ(le.Cursor, 3) << "over the bracket at 4";
  EXPECT_EQ(le.ColOffset, 3) << "back in view";
}

TEST_F(Field, TemplateEndingInAFixedCharacter) {
  Open(4, 4, "(  )", "()", CC_DIGIT, 0);
  LineEditor(POSITION_SET, &le, 3);
  EXPECT_EQ(LineEditor(POSITION_RIGHT, &le), BUFFER_END);
  EXPECT_EQ(le.Cursor, 2);
  EXPECT_EQ(Put('7'), BUFFER_END) << "the last free place: the cursor stays on it";
  EXPECT_EQ(Put('8'), BUFFER_END);
  EXPECT_STREQ(buf, "( 8)");
  LineEditor(POSITION_END, &le);
  EXPECT_EQ(le.Cursor, 3);
  EXPECT_EQ(Put('9'), BUFFER_END);
  EXPECT_EQ(LineEditor(DELETE_CHAR, &le), NOTHING_TO_DELETE);
  EXPECT_STREQ(buf, "( 8)");
}

TEST_F(Field, DateTemplate) {
  Open(8, 8, "  /  /  ", "/", CC_DIGIT, 0);
  ASSERT_EQ(LineEditor(POSITION_SET, &le, 4), OK);
  EXPECT_EQ(LineEditor(POSITION_LEFT, &le), OK);
  EXPECT_EQ(le.Cursor, 1);
  EXPECT_EQ(LineEditor(POSITION_SET, &le, 3), ILLEGAL_POSITION);
  LineEditor(POSITION_BEGIN, &le);
  Type("241226");
  EXPECT_STREQ(buf, "24/12/26");
  EXPECT_EQ(le.Cursor, 7);
  EXPECT_EQ(Area(), "24/12/26");
}

TEST_F(Field, CharacterClassesOfTheEmployeeForm) {
  Open(2, 2, "", nullptr, CC_LETTER | CC_CAPITAL);
  EXPECT_EQ(LineEditor(PUT_CHAR, &le, 'c'), OK);
  EXPECT_EQ(LineEditor(PUT_CHAR, &le, '5'), ILLEGAL_KEY);
  EXPECT_EQ(le.Key, 0);
  EXPECT_STREQ(buf, "C");

  Open(9, 9, "", nullptr, CC_DIGIT | CC_NUMERIC);
  for (char c : std::string("-12.5")) EXPECT_EQ(LineEditor(PUT_CHAR, &le, c), OK) << c;
  EXPECT_EQ(LineEditor(PUT_CHAR, &le, 'E'), ILLEGAL_KEY);
  EXPECT_STREQ(buf, "-12.5");
}

TEST_F(Field, SpecialCharacters) {
  Open(10, 10, "", nullptr, CC_DIGIT);
  le.SpecialChars = "?\xF8";  // an entry above 0x7F never matches
  le.SpecialMode = 1;
  EXPECT_EQ(LineEditor(PUT_CHAR, &le, 0x353F), ILLEGAL_KEY);
  EXPECT_EQ(le.Key, 0x353F);
  le.SpecialMode = 0;
  EXPECT_EQ(LineEditor(PUT_CHAR, &le, 0x353F), OK) << "accepted without the class test";
  EXPECT_EQ(LineEditor(PUT_CHAR, &le, 0x00F8), ILLEGAL_KEY);
  EXPECT_STREQ(buf, "?");
}

TEST_F(Field, ExtendedAndGreyKeys) {
  Open(10, 10);
  ExtAsciiSet = 0;
  EXPECT_EQ(Put(0x1E00), NEW_POSITION) << "Alt-A types á";
  EXPECT_EQ(uint8_t(buf[0]), 0xA0);
  EXPECT_EQ(Put(0x2D00), ILLEGAL_KEY) << "Alt-X has no character";
  EXPECT_EQ(le.Key, 0x2D00);
  EXPECT_EQ(Put(K_GREY_UP), ILLEGAL_KEY);
  EXPECT_EQ(le.Key, K_GREY_UP);
  EXPECT_EQ(Put(K_UP), ILLEGAL_KEY);
  EXPECT_EQ(Put(K_GREY_LEFT), NEW_POSITION);
  EXPECT_EQ(le.Cursor, 0);
  EXPECT_EQ(Put(K_ENTER), EXIT_KEY);
  EXPECT_EQ(le.Key, K_ENTER);
}

TEST_F(Field, PlainFieldScrollsSideways) {
  Open(40, 20);
  Type("abcdefghijklmnopqrstuvwxy");
  EXPECT_EQ(le.Cursor, 25);
  EXPECT_EQ(le.ColOffset, 6);
  EXPECT_EQ(Area(), "ghijklmnopqrstuvwxy ");
  EXPECT_EQ(pc.CursorCol(), 29) << "the last cell of the area";
  EXPECT_EQ(pc.CursorRow(), 5);
  EXPECT_EQ(Put(K_HOME), NEW_POSITION);
  EXPECT_EQ(le.Cursor, 0);
  EXPECT_EQ(le.ColOffset, 0);
  EXPECT_EQ(Area(), "abcdefghijklmnopqrst");
  EXPECT_EQ(Put(K_END), NEW_POSITION);
  EXPECT_EQ(le.ColOffset, 6);
}

TEST_F(Field, FullPlainText) {
  Open(5, 5, "abcd");
  EXPECT_EQ(LineEditor(PUT_CHAR, &le, 'x'), BUFFER_FULL) << "one place left counts as full";
  EXPECT_STREQ(buf, "xabcd");
  EXPECT_EQ(LineEditor(PUT_CHAR, &le, 'y'), BUFFER_FULL);
  EXPECT_STREQ(buf, "xyabc") << "the last character is pushed out";
  LineEditor(POSITION_END, &le);
  EXPECT_EQ(le.Cursor, 4);
  le.InsertMode = 0;
  EXPECT_EQ(LineEditor(PUT_CHAR, &le, 'z'), BUFFER_END);
  EXPECT_STREQ(buf, "xyabz");
  EXPECT_EQ(LineEditor(POSITION_RIGHT, &le), BUFFER_END);
  EXPECT_TRUE(GuardsIntact(5));
}

TEST_F(Field, InsToggleAndCursorShapes) {
  Open(10, 10);
  pc.Key(K_ESC);
  EXPECT_EQ(LineEditor(ACTIVE, &le), EXIT_KEY);
  EXPECT_EQ(pc.CursorShape(), "block");
  EXPECT_EQ(Put(K_INS), OK);
  EXPECT_EQ(le.InsertMode, 0);
  EXPECT_EQ(pc.CursorShape(), "underline");
  Type("ab");
  LineEditor(POSITION_BEGIN, &le);
  Put('x');
  EXPECT_STREQ(buf, "xb") << "overwrite";
  EXPECT_EQ(Put(K_GREY_INS), OK);
  EXPECT_EQ(pc.CursorShape(), "block");
  le.InsertShape = 0;
  Put(K_INS);
  Put(K_INS);
  EXPECT_EQ(pc.CursorShape(), "hidden");
}

struct WordCase {
  uint16_t from, key, to;
};

TEST_F(Field, WordMoves) {
  const WordCase cases[] = {
      {0, K_CTRL_RIGHT, 4}, {4, K_CTRL_LEFT, 0},      {5, K_CTRL_LEFT, 4},       {7, K_CTRL_LEFT, 4},
      {4, K_CTRL_RIGHT, 7}, {2, K_GREY_CTRL_LEFT, 0}, {3, K_GREY_CTRL_RIGHT, 4}, {0, K_CTRL_LEFT, 0},
  };
  for (const WordCase& c : cases) {
    Open(40, 20, "abc def");
    le.Cursor = c.from;
    Put(c.key);
    EXPECT_EQ(le.Cursor, c.to) << "from " << c.from << " key " << std::hex << c.key;
  }
  Open(7, 7, "abc def");
  Put(K_CTRL_RIGHT);
  Put(K_CTRL_RIGHT);
  EXPECT_EQ(le.Cursor, 6) << "a full text stops on its last character";
}

TEST_F(Field, PositionSet) {
  Open(40, 20, "abc");
  const struct {
    int16_t n;
    int16_t result;
    uint16_t cursor;
  } cases[] = {{4, OK, 3}, {0, OK, 0}, {3, OK, 2}, {1, OK, 0}, {5, ILLEGAL_POSITION, 0}, {41, ILLEGAL_POSITION, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(LineEditor(POSITION_SET, &le, c.n), c.result) << c.n;
    EXPECT_EQ(le.Cursor, c.cursor) << c.n;
  }
}

TEST_F(Field, DeleteAndBackspaceInPlainText) {
  Open(10, 10, "abc");
  EXPECT_EQ(Put(K_BACKSPACE), BUFFER_BEGIN);
  EXPECT_EQ(le.Changed, 0);
  EXPECT_EQ(Put(K_DEL), OK);
  EXPECT_STREQ(buf, "bc");
  EXPECT_EQ(le.Changed, 1);
  LineEditor(POSITION_END, &le);
  EXPECT_EQ(Put(K_DEL), NOTHING_TO_DELETE);
  EXPECT_EQ(Put(K_BACKSPACE), NEW_POSITION);
  EXPECT_STREQ(buf, "b");
  EXPECT_EQ(Area(), "b         ");
  LineEditor(POSITION_BEGIN, &le);
  EXPECT_EQ(LineEditor(INSERT_SPACE, &le), OK);
  EXPECT_STREQ(buf, " b");
  EXPECT_EQ(le.Cursor, 0);
  LineEditor(RESET, &le);
  EXPECT_EQ(le.Changed, 0);
  EXPECT_EQ(le.Cursor, 0);
}

TEST_F(Field, BlockColour) {
  Open(10, 6, "abcdefgh");
  le.BlockColor = 0x1E;
  le.BlockStart = 2;
  le.BlockEnd = 3;
  le.ColOffset = 1;
  LineEditor(WRITE, &le);
  EXPECT_EQ(Area(), "bcdefg");
  const uint8_t want[] = {0x70, 0x1E, 0x1E, 0x70, 0x70, 0x70};
  for (int j = 0; j < 6; ++j) EXPECT_EQ(pc.Attr(5, 10 + j), want[j]) << j;
}

TEST_F(Field, PromptAndMouseCheck) {
  Open(10, 5, "ab");
  le.Prompt = "Name:";
  le.PromptRow = 5;
  le.PromptCol = 3;
  LineEditor(DRAW, &le);
  EXPECT_EQ(pc.Row(5), "   Name:  ab");
  MSE_LPress = 1;
  MSE_LpY = 5;
  const struct {
    int16_t x, result;
  } cases[] = {{9, MOUSE_EVENT}, {10, MOUSE_INSIDE}, {14, MOUSE_INSIDE}, {15, MOUSE_EVENT}};
  for (const auto& c : cases) {
    MSE_LpX = c.x;
    EXPECT_EQ(LineEditor(MOUSE_CHECK, &le), c.result) << c.x;
  }
}

TEST_F(Field, PressBeyondTheEndGoesToTheEnd) {
  Open(20, 20, "abc");
  // The pointer gets there first: a press that moves it ends the turn.
  MouseTimeline mouse({MouseTimeline::Release(1, 18, 5), MouseTimeline::Press(2, 18, 5),
                       MouseTimeline::Release(4, 18, 5)});
  pc.KeyAfter(40, K_TAB);
  EXPECT_EQ(LineEditor(ACTIVE, &le), EXIT_KEY);
  EXPECT_EQ(le.Cursor, 3);
  EXPECT_EQ(pc.CursorCol(), 13);
}

TEST_F(Field, PressOnATemplate) {
  Open(13, 13, "(123)456-    ", "-()", CC_DIGIT, 0);
  // Index 6 is taken; the dash at 8 is refused, and the cursor stays.
  MouseTimeline mouse({MouseTimeline::Release(1, 16, 5), MouseTimeline::Press(2, 16, 5),
                       MouseTimeline::Release(4, 16, 5), MouseTimeline::Release(6, 18, 5),
                       MouseTimeline::Press(7, 18, 5), MouseTimeline::Release(9, 18, 5)});
  pc.KeyAfter(60, K_ESC);
  EXPECT_EQ(LineEditor(ACTIVE, &le), EXIT_KEY);
  EXPECT_EQ(le.Cursor, 6);
}

TEST_F(Field, PressOutsideOrDraggingEndsTheTurn) {
  Open(10, 10, "abc");
  MouseTimeline outside({MouseTimeline::Release(1, 40, 12), MouseTimeline::Press(2, 40, 12)});
  EXPECT_EQ(LineEditor(ACTIVE, &le), MOUSE_EVENT);
  EXPECT_EQ(le.Key, 0);
  EXPECT_EQ(MSE_LPress, 1) << "left for the caller";
}

TEST_F(Field, DragInsideEndsTheTurn) {
  Open(10, 10, "abc");
  MouseTimeline drag({MouseTimeline::Release(1, 11, 5), MouseTimeline::Press(2, 11, 5),
                      MouseTimeline::Drag(4, 14, 5)});
  EXPECT_EQ(LineEditor(ACTIVE, &le), MOUSE_EVENT);
  EXPECT_EQ(le.Key, 1);
  EXPECT_EQ(le.Cursor, 1) << "positioned by the press before the drag";
}

// Bad input: the editor never writes outside the buffer it was given.
TEST_F(Field, TemplateLongerThanTheField) {
  Open(5, 3, "(   )   -    ", "-()", CC_DIGIT, 1);
  LineEditor(WRITE, &le);
  EXPECT_STREQ(buf, "(   )") << "WRITE cuts the text at MaxLen";
  Type("123456789");
  LineEditor(POSITION_END, &le);
  Put(K_CTRL_RIGHT);
  Put(K_DEL);
  EXPECT_EQ(buf[4], ')');
  EXPECT_LT(le.Cursor, 5);
  EXPECT_LT(le.Cursor - le.ColOffset, 3);
  EXPECT_EQ(pc.Char(5, 13), ' ') << "nothing drawn right of the area";
  EXPECT_EQ(std::string(buf + 6, 7), "  -    ") << "the template's tail past MaxLen is left alone";
  EXPECT_TRUE(GuardsIntact(13));
}

TEST_F(Field, DefaultBufferHoldsFortyCharacters) {
  LineEditor(INIT, &le);
  le.MaxLen = 76;  // more than the library's buffer holds
  le.Width = 76;
  LineEditor(CLEAR_BUFFER, &le);
  for (int i = 0; i < 80; ++i) LineEditor(PUT_CHAR, &le, 'a' + i % 26);
  LineEditor(WRITE, &le);
  EXPECT_EQ(std::strlen(LEDefaultBuffer), 40u);
  EXPECT_LE(le.Cursor, 40);
  // A null buffer is taken as the default one.
  le.Buffer = nullptr;
  LineEditor(CLEAR_BUFFER, &le);
  LineEditor(POSITION_BEGIN, &le);
  EXPECT_EQ(LineEditor(PUT_CHAR, &le, 'k'), OK);
  EXPECT_STREQ(LEDefaultBuffer, "k");
}

TEST_F(Field, UncleanBufferAndZeroWidth) {
  Open(6, 0);
  std::memset(buf, 'z', 7);  // no terminator, as a careless caller leaves it
  EXPECT_EQ(LineEditor(POSITION_END, &le), OK);
  EXPECT_EQ(le.Cursor, 5);
  LineEditor(PUT_CHAR, &le, 'q');
  LineEditor(POSITION_SET, &le, 7);
  Put(K_CTRL_RIGHT);
  Put(K_CTRL_LEFT);
  LineEditor(WRITE, &le);
  EXPECT_EQ(std::strlen(buf), 6u);
  EXPECT_EQ(pc.Char(5, 10), ' ');
  EXPECT_TRUE(GuardsIntact(6));
}

}  // namespace
