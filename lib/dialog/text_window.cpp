// TextWindow: lines of text in a ScrollWindow whose view, not a cursor,
// moves: the current line is kept where the thumb shows how far down the
// view is, and every line is drawn in one colour.
#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "boxes/box_parts.h"
#include "dialog/list_parts.h"
#include "tazu.h"
#include "tazukeys.h"

namespace {

class View {
 public:
  explicit View(SWData& sw) : sw_(sw) {
    max_top_ = sw.ItemCount > sw.Rows ? uint16_t(sw.ItemCount - sw.Rows) : 0;
    max_col_ = sw.MaxItemLen > sw.Cols ? uint16_t(sw.MaxItemLen - sw.Cols) : 0;
  }

  int16_t Lines(int delta) { return Show(int(sw_.Top) + delta, sw_.ColOffset); }
  int16_t Pages(int delta) { return Lines(delta * int(sw_.Rows)); }
  int16_t Columns(int delta) { return Show(sw_.Top, int(sw_.ColOffset) + delta); }
  int16_t Start() { return Show(0, sw_.ColOffset); }
  int16_t End() { return Show(max_top_, sw_.ColOffset); }

  // A press on a bar: its arrows step a line or a column, beside the
  // thumb a page, again while the button is held.
  void Press(int16_t x, int16_t y) {
    const int16_t top = sw_.UpperRow, left = sw_.LeftCol, bottom = sw_.LowerRow, right = sw_.RightCol;
    auto still = [] { return true; };
    if (sw_.VBarOn != 0 && x == right && y > top && y < bottom) {
      tazu::dialog::Repeat(15, [&] {
        if (y == top + 1) return Lines(-1);
        if (y == bottom - 1) return Lines(1);
        if (y < sw_.VThumb) return Pages(-1);
        return y > sw_.VThumb ? Pages(1) : OK;
      }, still);
    } else if (sw_.HBarOn != 0 && y == bottom && x > left && x < right) {
      tazu::dialog::Repeat(15, [&] {
        if (x == left + 1) return Columns(-1);
        if (x == right - 1) return Columns(1);
        if (x < sw_.HThumb) return Columns(-int(sw_.Cols));
        return x > sw_.HThumb ? Columns(int(sw_.Cols)) : OK;
      }, still);
    }
    MSE_LPress = 0;
  }

 private:
  int16_t Show(int top, int col) {
    top = std::clamp(top, 0, int(max_top_));
    col = std::clamp(col, 0, int(max_col_));
    if (top == sw_.Top && col == sw_.ColOffset) return OK;
    sw_.Top = uint16_t(top);
    sw_.ColOffset = uint16_t(col);
    // The current line runs from the first visible line (at the start) to
    // the last line (at the end), so the thumb follows the view.
    sw_.Position = uint16_t(max_top_ == 0 ? 0 : top + top * (sw_.Rows - 1) / max_top_);
    ScrollWindow(WRITE, &sw_);
    return NEW_POSITION;
  }

  SWData& sw_;
  uint16_t max_top_, max_col_;
};

int16_t Run(SWData& sw) {
  ScrollWindow(DRAW, &sw);
  View view(sw);
  struct Move {
    uint16_t key;
    int16_t (*go)(View&);
  };
  static constexpr Move kMoves[] = {
      {K_UP, [](View& v) { return v.Lines(-1); }},        {K_GREY_UP, [](View& v) { return v.Lines(-1); }},
      {K_DOWN, [](View& v) { return v.Lines(1); }},       {K_GREY_DOWN, [](View& v) { return v.Lines(1); }},
      {K_PGUP, [](View& v) { return v.Pages(-1); }},      {K_GREY_PGUP, [](View& v) { return v.Pages(-1); }},
      {K_PGDN, [](View& v) { return v.Pages(1); }},       {K_GREY_PGDN, [](View& v) { return v.Pages(1); }},
      {K_HOME, [](View& v) { return v.Start(); }},        {K_GREY_HOME, [](View& v) { return v.Start(); }},
      {K_CTRL_HOME, [](View& v) { return v.Start(); }},   {K_END, [](View& v) { return v.End(); }},
      {K_GREY_END, [](View& v) { return v.End(); }},      {K_CTRL_END, [](View& v) { return v.End(); }},
      {K_LEFT, [](View& v) { return v.Columns(-1); }},    {K_GREY_LEFT, [](View& v) { return v.Columns(-1); }},
      {K_RIGHT, [](View& v) { return v.Columns(1); }},    {K_GREY_RIGHT, [](View& v) { return v.Columns(1); }},
  };
  // A turn ends with every key; -1 goes on.
  for (;;) {
    int16_t answer = tazu::dialog::Turn(
      [&](uint16_t key) -> int16_t {
        if (key == K_ESC || key == K_ENTER || key == K_PAD_ENTER) return EXIT_KEY;
        for (const Move& m : kMoves)
          if (m.key == key) m.go(view);
        return -1;
      },
      [&]() -> int16_t {
        int16_t x = MSE_LpX, y = MSE_LpY;
        if (tazu::dialog::PressCheck(sw.UpperRow, sw.LeftCol, sw.LowerRow, sw.RightCol) != MOUSE_INSIDE)
          return MOUSE_EVENT;
        view.Press(x, y);
        return -1;
      });
    if (answer != -1) return answer;
  }
}

}  // namespace

int16_t TextWindow(int16_t attr, int16_t barAttr, int16_t row1, int16_t col1, int16_t row2, int16_t col2,
                   const char* text, const char* title) {
  if (text == nullptr || !tazu::boxes::FrameFits(row1, col1, row2, col2)) return NO_ITEMS;
  std::vector<std::string> lines;
  std::vector<const char*> items;
  try {
    lines = tazu::boxes::SplitLines(text);
    for (const std::string& l : lines) items.push_back(l.c_str());
    items.push_back(nullptr);
  } catch (const std::bad_alloc&) {
    return -1;
  }
  SWData sw;
  ScrollWindow(INIT, &sw);
  sw.NormalColor = sw.ReverseColor = sw.TagColor = sw.TitleColor = attr;
  sw.BarColor = barAttr;
  sw.UpperRow = row1, sw.LeftCol = col1, sw.LowerRow = row2, sw.RightCol = col2;
  sw.Items = items.data();
  sw.Title = title;
  return tazu::boxes::ShownBox(attr, 1, row1, col1, row2, col2, false, [&] { return Run(sw); });
}
