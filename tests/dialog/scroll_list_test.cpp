// ScrollList and TextWindow: pop-ups over ScrollWindow.  The list chosen
// from and the text scrolled by keys and presses, what they refuse, and
// the screen and cursor they give back, on a colour and a monochrome
// adapter.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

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

struct PopupFixture : tazu::test::PopupTest {
  std::vector<std::string> texts;
  std::vector<const char*> items;

  void SetUp() override {
    PopupTest::SetUp();
    for (int i = 0; i < 30; ++i) texts.push_back((i % 2 ? "Beta " : "Alpha ") + std::to_string(i));
    for (const std::string& t : texts) items.push_back(t.c_str());
    items.push_back(nullptr);
  }
  // 30 items in a frame of rows 5-14 (8 inside), columns 20-40.
  int16_t List() { return ScrollList(0x07, 0x70, 5, 20, 14, 40, items.data(), "Pick"); }
};

using ScrollListTest = PopupFixture;
using TextWindowTest = PopupFixture;
INSTANTIATE_TEST_SUITE_P(Adapters, ScrollListTest, ::testing::Values("--adapter=vga", "--adapter=mda"));
INSTANTIATE_TEST_SUITE_P(Adapters, TextWindowTest, ::testing::Values("--adapter=vga", "--adapter=mda"));

TEST_P(ScrollListTest, ShowsTheListWithItsBarAndGivesTheScreenBack) {
  Snapshot before = Take();
  Keys({K_PGDN, K_ENTER});
  EXPECT_EQ(List(), 8) << "a page down lands on the first line of the next page";
  ASSERT_TRUE(g_seen);
  const Snapshot& s = *g_seen;
  EXPECT_EQ(s.Text(5, 27, 6), "\xC4Pick\xC4") << "the title centred on the frame";
  EXPECT_EQ(s.Text(6, 21, 7), "Alpha 0");
  EXPECT_EQ(s.Attr(6, 21), 0x70) << "the first line is current";
  EXPECT_EQ(s.Char(6, 40), BAR_ARROW_UP) << "30 lines in 8: a vertical bar";
  EXPECT_EQ(s.Char(7, 40), BAR_THUMB);
  EXPECT_TRUE(before == Take()) << "screen and cursor back";
}

TEST_P(ScrollListTest, KeysChooseOrLeave) {
  const tazu::test::KeyCase cases[] = {
      {{K_ENTER}, 0, "Enter on the first"},
      {{K_DOWN, K_DOWN, K_PAD_ENTER}, 2, "down twice"},
      {{K_END, K_ENTER}, 29, "End"},
      {{0x3062, K_ENTER}, 1, "b: the first line starting with B"},
      {{0x3062, 0x3062, K_ENTER}, 1, "b again: the next line is an Alpha, so it stays"},
      {{K_TAB, K_SHIFT_TAB, K_ENTER}, 0, "Tab and Shift-Tab do not leave"},
      {{K_DOWN, K_ESC}, -1, "Esc"},
  };
  for (const tazu::test::KeyCase& c : cases) {
    Keys(c.keys);
    EXPECT_EQ(List(), c.answer) << c.why;
  }
}

TEST_P(ScrollListTest, ADoubleClickChoosesAndAPressOutsideLeaves) {
  MouseTimeline mouse({MouseTimeline::Press(2, 25, 9), MouseTimeline::Release(3, 25, 9),
                       MouseTimeline::Press(4, 25, 9), MouseTimeline::Release(5, 25, 9),
                       MouseTimeline::Press(20, 60, 20), MouseTimeline::Release(21, 60, 20)});
  EXPECT_EQ(List(), 3) << "row 9 is the fourth line";
  EXPECT_EQ(List(), -1);
  EXPECT_EQ(MSE_LPress, 0) << "the press that closed the list is not passed on";
}

// The frames that ScrollList and TextWindow refuse alike.
struct BadFrame {
  int16_t row1, col1, row2, col2;
  const char* why;
};
std::vector<BadFrame> BadFrames(int rows) {
  return {
      {5, 20, 6, 40, "no row inside"},       {5, 20, 14, 21, "no column inside"},
      {-1, 20, 14, 40, "above the screen"},  {5, 20, int16_t(rows), 40, "below the last row"},
      {5, 20, 14, 80, "past the last column"}, {14, 20, 5, 40, "upside down"},
  };
}

TEST_P(ScrollListTest, RefusesWhatItCannotShowAndDrawsNothing) {
  Snapshot before = Take();
  const char* const none[] = {nullptr};
  EXPECT_EQ(ScrollList(0x07, 0x70, 5, 20, 14, 40, nullptr, nullptr), NO_ITEMS);
  EXPECT_EQ(ScrollList(0x07, 0x70, 5, 20, 14, 40, none, nullptr), NO_ITEMS);
  for (const BadFrame& f : BadFrames(pc.Rows()))
    EXPECT_EQ(ScrollList(0x07, 0x70, f.row1, f.col1, f.row2, f.col2, items.data(), nullptr), NO_ITEMS) << f.why;
  EXPECT_TRUE(before == Take());
  // The smallest frame: one line inside, no bars.
  Keys({K_DOWN, K_ENTER});
  EXPECT_EQ(ScrollList(0x07, 0x70, 5, 20, 7, 40, items.data(), nullptr), 1);
  EXPECT_TRUE(before == Take());
}

// Numbered items, "Item 0" on, a null pointer after the last.
struct ManyItems {
  std::vector<std::string> texts;
  std::vector<const char*> items;
  explicit ManyItems(size_t n, const std::string& also = "") {
    for (size_t i = 0; i < n; ++i) texts.push_back("Item " + std::to_string(i));
    if (!also.empty()) texts.push_back(also);
    for (const std::string& t : texts) items.push_back(t.c_str());
    items.push_back(nullptr);
  }
};

// The answer is a signed word: a list is answered right up to 32,768 items
// (the last index 32,767); a longer one, or an item longer than a line can
// be scrolled, is refused before anything is drawn.
TEST_P(ScrollListTest, AListItCannotAnswerForIsRefused) {
  Snapshot before = Take();
  ManyItems most(32768);
  Keys({K_END, K_ENTER});
  EXPECT_EQ(ScrollList(0x07, 0x70, 5, 20, 14, 40, most.items.data(), nullptr), 32767);
  Keys({K_END, K_UP, K_ENTER});
  EXPECT_EQ(ScrollList(0x07, 0x70, 5, 20, 14, 40, most.items.data(), nullptr), 32766);
  EXPECT_TRUE(before == Take());
  g_seen.reset();
  for (size_t n : {size_t(32769), size_t(40000), size_t(65535), size_t(65536), size_t(100000)}) {
    ManyItems list(n);
    EXPECT_EQ(ScrollList(0x07, 0x70, 5, 20, 14, 40, list.items.data(), nullptr), NO_ITEMS) << n;
  }
  ManyItems wide(10, std::string(65536, 'w'));
  EXPECT_EQ(ScrollList(0x07, 0x70, 5, 20, 14, 40, wide.items.data(), nullptr), NO_ITEMS) << "a line too long";
  EXPECT_FALSE(g_seen) << "nothing waited for a key";
  EXPECT_TRUE(before == Take());
}

// A title wider than the frame is cut to the frame's inside: nothing is
// drawn beside the frame, and all of it is put back.
TEST_P(ScrollListTest, ATitleWiderThanTheFrameIsCutToIt) {
  Snapshot before = Take();
  const std::string title = "A title of thirty-six characters ...";
  Keys({K_ESC});
  EXPECT_EQ(ScrollList(0x07, 0x70, 5, 20, 14, 40, items.data(), title.c_str()), -1);
  ASSERT_TRUE(g_seen);
  EXPECT_EQ(g_seen->Text(5, 20, 21), "\xDA" + title.substr(0, 19) + "\xBF");
  EXPECT_TRUE(g_seen->Text(5, 0, 20) == before.Text(5, 0, 20) && g_seen->Text(5, 41, 39) == before.Text(5, 41, 39))
      << "the row beside the frame untouched";
  EXPECT_TRUE(before == Take());
}

// ------------------------------------------------------------ TextWindow

constexpr const char* kText =
    "line 0\nline 1\nline 2\nline 3\nline 4\nline 5\nline 6\nline 7\nline 8\nline 9\n"
    "line 10 is the longest line of this text by far\nline 11";

// Twelve lines in a frame of rows 5-10 (4 inside), columns 20-40 (19).
int16_t Text() { return TextWindow(0x07, 0x70, 5, 20, 10, 40, kText, "Read"); }

// The screen as it was at the window's last wait.
std::optional<Snapshot> g_last;
void SeeEach() { g_last = Take(); }

TEST_P(TextWindowTest, KeysMoveTheViewAndEscOrEnterCloseIt) {
  struct Case {
    std::initializer_list<uint16_t> keys;
    const char* top_line;  // the text on the frame's first inside row, 19 cells
  };
  const Case cases[] = {
      {{}, "line 0             "},
      {{K_DOWN, K_DOWN}, "line 2             "},
      {{K_UP}, "line 0             "},
      {{K_PGDN}, "line 4             "},
      {{K_PGDN, K_PGDN, K_PGDN}, "line 8             "},  // the last page: lines 8-11
      {{K_END, K_DOWN}, "line 8             "},
      {{K_END, K_CTRL_HOME}, "line 0             "},
      {{K_RIGHT, K_RIGHT}, "ne 0               "},
      {{K_RIGHT, K_LEFT, K_LEFT}, "line 0             "},
      {{K_END, K_RIGHT, K_RIGHT}, "ne 8               "},
  };
  MCR_RegisterBackF(SeeEach);
  Snapshot before = Take();
  for (const Case& c : cases) {
    g_last.reset();
    uint32_t t = 10;
    for (uint16_t k : c.keys) pc.KeyAfter(t += 10, k);
    pc.KeyAfter(t + 10, c.keys.size() % 2 ? K_ENTER : K_ESC);
    EXPECT_EQ(Text(), EXIT_KEY);
    ASSERT_TRUE(g_last);
    EXPECT_EQ(g_last->Text(6, 21, 19), c.top_line) << c.keys.size() << " keys";
    for (int col = 21; col < 40; ++col) EXPECT_EQ(g_last->Attr(7, col), 0x07) << "no line is highlighted";
  }
  EXPECT_TRUE(before == Take()) << "screen and cursor back";
}

TEST_P(TextWindowTest, TheBarsScrollItAndAPressOutsideIsLeftForTheCaller) {
  MCR_RegisterBackF(SeeEach);
  // The down arrow, then below the thumb, then the right arrow; then a
  // press outside, held.
  MouseTimeline mouse({MouseTimeline::Press(2, 40, 9), MouseTimeline::Release(3, 40, 9),
                       MouseTimeline::Press(10, 40, 8), MouseTimeline::Release(11, 40, 8),
                       MouseTimeline::Press(20, 39, 10), MouseTimeline::Release(21, 39, 10),
                       MouseTimeline::Press(30, 60, 20)});
  EXPECT_EQ(Text(), MOUSE_EVENT);
  EXPECT_EQ(MSE_LPress, 1) << "the press outside is still pending";
  ASSERT_TRUE(g_last);
  EXPECT_EQ(g_last->Text(6, 21, 19), "ine 5              ") << "a line, a page, a column";
}

// Texts past what a 16-bit count holds: 70,000 lines, End shows the last;
// 65,535 lines each with its newline (65,536 with the empty last one)
// start at the first; a line of 65,536 characters scrolls.
TEST_P(TextWindowTest, EveryLineOfALongTextIsReached) {
  auto numbered = [](int lines, bool newline_after_last) {
    std::string text;
    for (int i = 0; i < lines; ++i) {
      text += "line " + std::to_string(i);
      if (i + 1 < lines || newline_after_last) text += '\n';
    }
    return text;
  };
  MCR_RegisterBackF(SeeEach);
  const std::string seventy = numbered(70000, false);
  struct Case {
    const std::string text;
    std::initializer_list<uint16_t> keys;
    int row;
    const char* line;  // the text on that row of the window, 19 cells
  } cases[] = {
      {seventy, {K_END}, 9, "line 69999         "},
      {seventy, {K_END}, 6, "line 69996         "},
      {seventy, {K_END, K_PGUP, K_UP}, 6, "line 69991         "},
      {seventy, {K_CTRL_END, K_HOME}, 6, "line 0             "},
      {numbered(65535, true), {}, 6, "line 0             "},
      {numbered(65535, true), {K_END}, 8, "line 65534         "},
  };
  for (const Case& c : cases) {
    g_last.reset();
    uint32_t t = 10;
    for (uint16_t k : c.keys) pc.KeyAfter(t += 10, k);
    pc.KeyAfter(t + 10, K_ESC);
    EXPECT_EQ(TextWindow(0x07, 0x70, 5, 20, 10, 40, c.text.c_str(), nullptr), EXIT_KEY);
    ASSERT_TRUE(g_last);
    EXPECT_EQ(g_last->Text(c.row, 21, 19), c.line) << c.line;
  }
  // A line of 65,536 characters: a horizontal bar, and a move to the right.
  const std::string wide = "ab" + std::string(65534, 'x');
  g_last.reset();
  pc.KeyAfter(10, K_RIGHT);
  pc.KeyAfter(20, K_ESC);
  EXPECT_EQ(TextWindow(0x07, 0x70, 5, 20, 10, 40, wide.c_str(), nullptr), EXIT_KEY);
  ASSERT_TRUE(g_last);
  EXPECT_EQ(g_last->Text(6, 21, 19), "bxxxxxxxxxxxxxxxxxx") << "one column to the right";
  EXPECT_EQ(g_last->Char(10, 21), BAR_ARROW_LEFT) << "a horizontal bar";
}

TEST_P(TextWindowTest, ATitleWiderThanTheFrameIsCutToIt) {
  Snapshot before = Take();
  const std::string title = "A title of thirty-six characters ...";
  pc.KeyAfter(10, K_ESC);
  EXPECT_EQ(TextWindow(0x07, 0x70, 5, 20, 10, 40, kText, title.c_str()), EXIT_KEY);
  ASSERT_TRUE(g_seen);
  EXPECT_EQ(g_seen->Text(5, 20, 21), "\xDA" + title.substr(0, 19) + "\xBF");
  EXPECT_TRUE(g_seen->Text(5, 0, 20) == before.Text(5, 0, 20) && g_seen->Text(5, 41, 39) == before.Text(5, 41, 39))
      << "the row beside the frame untouched";
  EXPECT_TRUE(before == Take());
}

TEST_P(TextWindowTest, RefusesWhatItCannotShowAndDrawsNothing) {
  Snapshot before = Take();
  EXPECT_EQ(TextWindow(0x07, 0x70, 5, 20, 10, 40, nullptr, nullptr), NO_ITEMS);
  for (const BadFrame& f : BadFrames(pc.Rows()))
    EXPECT_EQ(TextWindow(0x07, 0x70, f.row1, f.col1, f.row2, f.col2, kText, nullptr), NO_ITEMS) << f.why;
  EXPECT_TRUE(before == Take());
  // An empty text is one empty line; a line-high window has no bars.
  pc.KeyAfter(10, K_DOWN);
  pc.KeyAfter(20, K_ESC);
  EXPECT_EQ(TextWindow(0x07, 0x70, 5, 20, 7, 40, "", nullptr), EXIT_KEY);
  pc.KeyAfter(10, K_PGDN);
  pc.KeyAfter(20, K_ESC);
  EXPECT_EQ(TextWindow(0x07, 0x70, 5, 20, 7, 22, kText, nullptr), EXIT_KEY);
  EXPECT_TRUE(before == Take());
}

}  // namespace
