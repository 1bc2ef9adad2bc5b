// TagList2 and TagList: the layout on each screen size, the keys and
// clicks that confirm or cancel, tagging and letter jumps, other prompts,
// and TagList's copies, also when memory runs short.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "support/mouse_press.h"
#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"

namespace {

using tazu::test::Press;

constexpr uint16_t kLook = K_F9;  // a trap key: notes which button shows active

tazu::HeadlessMachine* machine = nullptr;
std::vector<std::string> looks;
int16_t look_row, ok_col, cancel_col, reverse;

void Look() {
  bool ok = machine->Attr(look_row, ok_col) == reverse, cancel = machine->Attr(look_row, cancel_col) == reverse;
  looks.push_back(ok && cancel ? "both" : ok ? "ok" : cancel ? "cancel" : "none");
}

struct TagListTest : ::testing::Test {
  tazu::HeadlessMachine pc{{"--adapter=vga"}};
  const char* items[5] = {"Apple", "Banana", "Berry", "Cherry", nullptr};
  uint8_t tags[4] = {};
  TLData tl;

  void SetUp() override {
    machine = &pc;
    looks.clear();
    MCR_RegisterTrapKey(kLook, Look);
  }
  void Open() {
    TagList2(INIT, &tl);
    tl.Items = items;
    tl.Tags = tags;
    tl.NormalColor = 0x17, tl.CursorColor = 0x1F, tl.ReverseColor = 0x70;
    TagList2(DRAW, &tl);
    look_row = int16_t(tl.LowerRow - 1), ok_col = int16_t(tl.LeftCol + 5), cancel_col = int16_t(tl.LeftCol + 15);
    reverse = tl.ReverseColor;
  }
  int16_t Run(std::initializer_list<uint16_t> keys) {
    for (uint16_t k : keys) pc.Key(k);
    return TagList2(TL_RUN, &tl);
  }

};

// The box, the list frame inside it and the button row, on each screen.
struct Layout {
  const char* name;
  std::function<void()> screen;
  int16_t upper, left, lower, right;  // the box after INIT (and DRAW)
  int16_t list_left, list_lower, list_right, button_row;
};

TEST_F(TagListTest, LayoutOnEveryScreenSize) {
  const Layout layouts[] = {
      {"80x25", [] {}, 6, 26, 17, 55, 28, 15, 53, 16},
      {"40x25", [] { SetVideoMode(1); }, 6, 5, 17, 34, 6, 15, 33, 16},
      {"80x50", [] { SetVideo4350(); }, 6, 26, 29, 55, 28, 25, 53, 27},
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.name);
    l.screen();
    Open();
    EXPECT_EQ(tl.UpperRow, l.upper);
    EXPECT_EQ(tl.LeftCol, l.left);
    EXPECT_EQ(tl.LowerRow, l.lower);
    EXPECT_EQ(tl.RightCol, l.right);
    EXPECT_EQ(pc.Char(l.upper, l.left), 0xC9) << "double frame";
    EXPECT_EQ(pc.Char(l.lower, l.right), 0xBC);
    EXPECT_EQ(pc.Char(l.upper + 1, l.list_left), 0xDA) << "single list frame";
    EXPECT_EQ(pc.Char(l.list_lower, l.list_right), 0xD9);
    EXPECT_EQ(pc.Text(l.upper + 2, l.list_left + 1, 6), "Apple ");
    EXPECT_EQ(pc.Attr(l.upper + 2, l.list_left + 1), 0x1F) << "the current line";
    EXPECT_EQ(pc.Text(l.button_row, l.left + 5, 6), "\xF0 OK \xF0");
    EXPECT_EQ(pc.Text(l.button_row, l.left + 15, 10), "\xF0 CANCEL \xF0");
    EXPECT_EQ(pc.Attr(l.button_row, l.left + 5), 0x70) << "OK shows as the default";
    EXPECT_EQ(pc.Attr(l.button_row, l.left + 15), 0x17);
  }
}

// A box that does not fit the screen is moved onto it: the default box of
// a screen other than 25 rows reaches row 29, beyond a 28-row screen.  One
// too small for a list and the buttons is made larger.
TEST_F(TagListTest, ABoxLargerThanTheScreenOrTooSmallIsPutRight) {
  SetVideo28();
  std::string before = pc.Row(27);
  TagList2(INIT, &tl);
  EXPECT_EQ(tl.LowerRow, 29);
  TagList2(DRAW, &tl);
  EXPECT_EQ(tl.UpperRow, 4);
  EXPECT_EQ(tl.LowerRow, 27);
  EXPECT_EQ(pc.Char(27, 26), 0xC8);
  EXPECT_EQ(pc.Char(4, 26), 0xC9);

  SetVideo25();
  TagList2(INIT, &tl);
  tl.UpperRow = 22, tl.LowerRow = 22, tl.LeftCol = 76, tl.RightCol = 300;
  TagList2(DRAW, &tl);
  EXPECT_EQ(tl.LowerRow, 24);
  EXPECT_EQ(tl.UpperRow, 19) << "six rows: frame, one-line list, buttons";
  EXPECT_EQ(tl.LeftCol, 0);
  EXPECT_EQ(tl.RightCol, 79);
}

struct KeyCase {
  const char* what;
  std::vector<uint16_t> keys;
  int16_t result;
  std::vector<std::string> looks;
};

TEST_F(TagListTest, KeysThatConfirmAndCancel) {
  const KeyCase cases[] = {
      {"Enter in the list", {K_ENTER}, 0, {}},
      {"Esc in the list", {K_ESC}, -1, {}},
      {"Esc on OK", {K_TAB, kLook, K_ESC}, -1, {"ok"}},
      {"Enter on OK", {K_TAB, K_ENTER}, 0, {}},
      {"Enter on Cancel", {K_TAB, K_TAB, kLook, K_ENTER}, -1, {"cancel"}},
      {"Shift-Tab to Cancel, Tab back", {K_SHIFT_TAB, kLook, K_TAB, kLook, K_ENTER}, 0, {"cancel", "ok"}},
      {"Shift-Tab twice to OK", {K_SHIFT_TAB, K_SHIFT_TAB, kLook, K_ENTER}, 0, {"ok"}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    looks.clear();
    Open();
    // One key a tenth of a second: a trap key empties the keyboard buffer.
    uint32_t at = 0;
    for (uint16_t k : c.keys) pc.KeyAfter(at += 10, k);
    EXPECT_EQ(TagList2(TL_RUN, &tl), c.result);
    EXPECT_EQ(looks, c.looks);
    EXPECT_EQ(pc.Attr(16, 31), 0x70) << "OK is the default again";
  }
}

// Letters jump to the next item with that initial; Space tags the line.
TEST_F(TagListTest, LetterJumpsAndTagging) {
  Open();
  EXPECT_EQ(Run({'b', 'b', K_SPACE, 'c', K_SPACE, K_ENTER}), 0);
  EXPECT_EQ(tags[0] + tags[1], 0);
  EXPECT_EQ(tags[2], 1);
  EXPECT_EQ(tags[3], 1);
  EXPECT_EQ(pc.Attr(11, 29), 0x70) << "Cherry, tagged, in the tag colour";
  // Cancelling does not undo what was tagged in the caller's own array.
  Open();
  EXPECT_EQ(Run({K_SPACE, K_ESC}), -1);
  EXPECT_EQ(tags[0], 1);
}

// A click on OK confirms and one on Cancel cancels; other prompts set
// with TL_SetUserLang are as wide as their text, and no wider.
TEST_F(TagListTest, ClicksOnTheButtonsOfOtherPrompts) {
  const char* const prompts[2] = {"[S\xA1]", "[ Cancelar ]"};
  TL_SetUserLang(prompts, 4, 12);
  struct Click {
    int16_t col;
    uint16_t later;
    int16_t result;
  } clicks[] = {
      {26 + 4 + 3, K_ESC, 0},     // the last cell of OK
      {26 + 4 + 4, K_ESC, -1},    // just past it: nobody's; Esc then
      {26 + 12, K_ENTER, -1},     // the first cell of Cancel
      {26 + 12 + 11, K_ENTER, -1},  // its last
      {26 + 12 + 12, K_ENTER, 0},   // just past: Enter in the list
  };
  for (const Click& c : clicks) {
    SCOPED_TRACE(c.col);
    Open();
    EXPECT_EQ(pc.Text(16, 30, 4), "[S\xA1]");
    EXPECT_EQ(pc.Text(16, 38, 12), "[ Cancelar ]");
    Press(c.col, 16);
    pc.KeyAfter(30, c.later);
    EXPECT_EQ(TagList2(TL_RUN, &tl), c.result);
    pc.Wait(50);  // a key the click made needless goes now
    while (KeyReady() != 0) GetKey();
  }
  TL_SetUserLang(nullptr, 0, 0);
  Open();
  EXPECT_EQ(pc.Text(16, 31, 6), "\xF0 OK \xF0") << "the defaults are back";
}

TEST_F(TagListTest, WithoutItemsOrWithoutADrawThereIsNothingToRun) {
  TagList2(INIT, &tl);
  TagList2(DRAW, &tl);  // Items null: an empty list
  EXPECT_EQ(pc.Text(8, 29, 24), std::string(24, ' '));
  EXPECT_EQ(Run({K_SPACE, K_ENTER}), 0);
  TagList2(RESET, &tl);
  EXPECT_EQ(TagList2(TL_RUN, &tl), -1) << "not drawn since the reset";
}

// ------------------------------------------------------------- TagList

struct CountingHeap {
  static inline int allocs = 0, frees = 0, fail_at = 0;
  static void* Alloc(size_t n) { return ++allocs == fail_at ? nullptr : std::malloc(n); }
  static void Free(void* p) {
    ++frees;
    std::free(p);
  }
};
constexpr TagListHeap kCounting = {CountingHeap::Alloc, CountingHeap::Free};

struct TagListEntries : TagListTest {
  TLEntry entries[4] = {{0, "Red"}, {1, "Green"}, {0x100, "Blue"}, {0, nullptr}};
  void SetUp() override {
    TagListTest::SetUp();
    CountingHeap::allocs = CountingHeap::frees = CountingHeap::fail_at = 0;
    SetTagListHeap(&kCounting);
  }
};

TEST_F(TagListEntries, WorksOnCopiesAndWritesBackOnlyWhenConfirmed) {
  for (uint16_t k : {uint16_t(K_SPACE), K_DOWN, K_DOWN, K_ESC}) pc.Key(k);
  EXPECT_EQ(TagList(0x17, 0x70, entries), -1);
  EXPECT_EQ(entries[0].Tag, 0);
  EXPECT_EQ(pc.Char(6, 56), 0xBB) << "the box reaches column 56";
  EXPECT_EQ(pc.Attr(10, 29), 0x1F) << "cursor line: the normal colour made bright";

  for (uint16_t k : {uint16_t(K_SPACE), K_DOWN, K_DOWN, uint16_t(K_SPACE), K_ENTER}) pc.Key(k);
  EXPECT_EQ(TagList(0x17, 0x70, entries), 0);
  EXPECT_EQ(entries[0].Tag, 1);
  EXPECT_EQ(entries[1].Tag, 1);
  EXPECT_EQ(entries[2].Tag, 0x101) << "the high byte is kept";
  EXPECT_EQ(CountingHeap::allocs, 4);
  EXPECT_EQ(CountingHeap::frees, 4);
}

TEST_F(TagListEntries, AnEmptyArrayShowsAnEmptyList) {
  TLEntry none[] = {{0, nullptr}};
  pc.Key(K_ENTER);
  EXPECT_EQ(TagList(0x17, 0x70, none), 0);
  EXPECT_EQ(pc.Text(8, 29, 24), std::string(24, ' '));
  EXPECT_EQ(pc.Char(16, 31), 0xF0);
}

// Either copy may fail: -2, what was taken is given back, nothing drawn.
TEST_F(TagListEntries, MemoryShort) {
  for (int fail_at : {1, 2}) {
    SCOPED_TRACE(fail_at);
    CountingHeap::allocs = CountingHeap::frees = 0;
    CountingHeap::fail_at = fail_at;
    std::string before = pc.Screen();
    EXPECT_EQ(TagList(0x17, 0x70, entries), -2);
    EXPECT_EQ(CountingHeap::frees, fail_at - 1);
    EXPECT_EQ(pc.Screen(), before);
    EXPECT_EQ(entries[1].Tag, 1);
  }
}

}  // namespace
