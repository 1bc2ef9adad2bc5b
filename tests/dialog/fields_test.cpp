// Fields: the form drawn from its records, moving between the fields,
// the exit keys and what the buffers hold, clicks, and what it refuses,
// on a colour and a monochrome adapter.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dialog/mouse_timeline.h"
#include "support/popup_fixture.h"
#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"

namespace {

using tazu::test::g_seen;
using tazu::test::MouseTimeline;
using tazu::test::Snapshot;
using tazu::test::Take;

struct FieldsTest : tazu::test::PopupTest {
  char name[11] = "", city[9] = "Oslo", zip[6] = "";
  FieldDef form[4] = {
      {4, 2, "Name:", 4, 10, 10, name, CC_LETTER},
      {6, 2, "City:", 6, 10, 8, city, CC_ANY},
      {8, 2, nullptr, 8, 10, 5, zip, CC_DIGIT},
      {0, 0, nullptr, 0, 0, 0, nullptr, 0},
  };
  const uint16_t exits[3] = {K_F10, K_ESC, 0};

  // Keys one at each wait, as a user types.
  uint16_t Run(const std::string& text_then_keys, std::initializer_list<uint16_t> keys,
               const uint16_t* exit_keys = nullptr) {
    uint32_t t = 10;
    for (char c : text_then_keys) pc.KeyAfter(t += 5, uint16_t(uint8_t(c)));
    for (uint16_t k : keys) pc.KeyAfter(t += 5, k);
    return Fields(0x1E, 0x30, form, exit_keys != nullptr ? exit_keys : exits);
  }
};

INSTANTIATE_TEST_SUITE_P(Adapters, FieldsTest, ::testing::Values("--adapter=vga", "--adapter=mda"));

TEST_P(FieldsTest, DrawsLabelsAndFieldsAndAnswersTheKeyThatEndedIt) {
  SetCurPos(20, 5);
  CursorOff();
  EXPECT_EQ(Run("", {K_F10}), K_F10);
  ASSERT_TRUE(g_seen);
  const Snapshot& s = *g_seen;
  EXPECT_EQ(s.Text(4, 2, 5), "Name:");
  EXPECT_EQ(s.Attr(4, 2), 0x1E);
  EXPECT_EQ(s.Text(6, 10, 8), "Oslo    ") << "the buffer's text, the field padded";
  for (int c : {10, 19}) EXPECT_EQ(s.Attr(4, c), 0x30) << c;
  EXPECT_NE(s.Attr(4, 20), 0x30) << "ten cells, not more";
  EXPECT_EQ(s.cursor_row, 4) << "the first field is current";
  EXPECT_EQ(s.cursor_col, 10);
  EXPECT_NE(s.cursor, "hidden");
  EXPECT_EQ(pc.CursorRow(), 20) << "the cursor is given back";
  EXPECT_EQ(pc.CursorShape(), "hidden");
}

TEST_P(FieldsTest, TabEnterAndArrowsMoveBetweenTheFieldsAndTheClassesFilter) {
  // Name takes letters only, a full field passes on, Enter and Down go on,
  // Shift-Tab and Up go back, and from the first field back wraps to the
  // last.
  EXPECT_EQ(Run("Ann3a", {K_TAB, K_END, ' ', 'N', K_ENTER, '1', 'x', '2', K_UP, K_UP, K_UP, '9', K_ESC}), K_ESC);
  EXPECT_STREQ(name, "Anna");
  EXPECT_STREQ(city, "Oslo N");
  EXPECT_STREQ(zip, "129") << "digits only; Up from Name wrapped to the last field";
}

TEST_P(FieldsTest, AFullFieldMovesOnAndEscIsOnlyAnExitKeyWhenListed) {
  const uint16_t only_f10[] = {K_F10, 0};
  EXPECT_EQ(Run("abcdefghijk", {K_ESC, 'Z', K_F10}, only_f10), K_F10);
  EXPECT_STREQ(name, "abcdefghij");
  EXPECT_STREQ(city, "kZOslo") << "the eleventh letter went on to City; Esc did nothing";
}

TEST_P(FieldsTest, APressOnAFieldMakesItCurrent) {
  MouseTimeline mouse({MouseTimeline::Press(3, 12, 8), MouseTimeline::Release(4, 12, 8),
                       MouseTimeline::Press(8, 40, 12), MouseTimeline::Release(9, 40, 12)});
  pc.KeyAfter(100, '7');
  pc.KeyAfter(110, K_F10);
  EXPECT_EQ(Fields(0x1E, 0x30, form, exits), K_F10);
  EXPECT_STREQ(zip, "7") << "the click on the third field, then one on no field, ignored";
  EXPECT_STREQ(name, "");
}

TEST_P(FieldsTest, TheUnsignedExitListOfTheGeneratedSourceWorksAlike) {
  const unsigned exit_keys[] = {0x4400, 0};
  pc.KeyAfter(10, 'Q');
  pc.KeyAfter(20, 0x4400);
  EXPECT_EQ(Fields(0x1E, 0x30, form, exit_keys), 0x4400);
  EXPECT_STREQ(name, "Q");
}

TEST_P(FieldsTest, RefusesAFormItCannotRunAndDrawsNothing) {
  Snapshot before = Take();
  const uint16_t none[] = {0};
  FieldDef empty[] = {{0, 0, nullptr, 0, 0, 0, nullptr, 0}};
  EXPECT_EQ(Fields(0x1E, 0x30, empty, exits), 0) << "no field";
  EXPECT_EQ(Fields(0x1E, 0x30, nullptr, exits), 0) << "no array";
  EXPECT_EQ(Fields(0x1E, 0x30, form, none), 0) << "no exit key";
  EXPECT_EQ(Fields(0x1E, 0x30, form, static_cast<const uint16_t*>(nullptr)), 0) << "no exit list";
  struct Case {
    FieldDef field;
    const char* why;
  };
  const int16_t rows = int16_t(pc.Rows());
  const Case cases[] = {
      {{4, 2, "Name:", 4, 71, 10, name, CC_ANY}, "past the last column"},
      {{4, 2, "Name:", rows, 10, 5, name, CC_ANY}, "below the last row"},
      {{4, 2, "Name:", -1, 10, 5, name, CC_ANY}, "above the screen"},
      {{4, 2, "Name:", 4, 10, 0, name, CC_ANY}, "no length"},
      {{4, 76, "Name:", 4, 10, 5, name, CC_ANY}, "a label past the last column"},
      {{rows, 2, "Name:", 4, 10, 5, name, CC_ANY}, "a label below the screen"},
  };
  for (const Case& c : cases) {
    FieldDef one[2] = {c.field, {0, 0, nullptr, 0, 0, 0, nullptr, 0}};
    EXPECT_EQ(Fields(0x1E, 0x30, one, exits), 0) << c.why;
  }
  EXPECT_TRUE(before == Take()) << "nothing drawn";
  // The last cell of the screen is a field's last.
  FieldDef corner[2] = {{0, 0, nullptr, int16_t(rows - 1), 70, 10, name, CC_ANY}, {0, 0, nullptr, 0, 0, 0, nullptr, 0}};
  pc.KeyAfter(10, K_F10);
  EXPECT_EQ(Fields(0x1E, 0x30, corner, exits), K_F10);
}

TEST_P(FieldsTest, NothingIsWrittenPastALongTextsLength) {
  // A caller's buffer with more text than the field: it is cut at Length,
  // the byte there becomes the terminator, nothing after it changes.
  char buffer[8] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 0};
  FieldDef one[2] = {{0, 0, nullptr, 2, 10, 4, buffer, CC_ANY}, {0, 0, nullptr, 0, 0, 0, nullptr, 0}};
  pc.KeyAfter(10, K_F10);
  EXPECT_EQ(Fields(0x1E, 0x30, one, exits), K_F10);
  EXPECT_STREQ(buffer, "abcd");
  EXPECT_EQ(std::memcmp(buffer + 5, "fg", 3), 0);
}

}  // namespace
