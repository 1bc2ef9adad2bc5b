// TextWindow: lines of text in a frame whose view, not a cursor, moves:
// every line in one colour, the thumb showing how far down the view is.
// It draws as ScrollWindow draws (its bars, their characters, the title),
// but counts its lines and columns itself, so that a text of more lines or
// longer lines than a 16-bit record counts is shown whole.
#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "dialog/list_parts.h"
#include "tazu/dialog.h"
#include "tazu/mouse.h"
#include "tazu/video.h"
#include "tazukeys.h"
#include "util/split_lines.h"
#include "video/box_area.h"

namespace {

class View {
 public:
  View(int16_t attr, int16_t bar_attr, int16_t top, int16_t left, int16_t bottom, int16_t right,
       const std::vector<std::string>& lines)
      : attr_(attr), bar_attr_(bar_attr), top_(top), left_(left), bottom_(bottom), right_(right), lines_(lines) {
    for (const std::string& l : lines) longest_ = std::max(longest_, l.size());
    rows_ = size_t(bottom - top - 1);
    cols_ = size_t(right - left - 1);
    max_first_ = lines.size() > rows_ ? lines.size() - rows_ : 0;
    max_col_ = longest_ > cols_ ? longest_ - cols_ : 0;
    vbar_ = lines.size() > rows_;
    hbar_ = longest_ > cols_;
  }

  // The bars, the title and the lines, inside the frame already drawn.
  void Draw(const char* title) {
    if (vbar_) tazu::dialog::DrawVBar(bar_attr_, right_, top_, bottom_, SWBarChar);
    if (hbar_) tazu::dialog::DrawHBar(bar_attr_, bottom_, left_, right_, SWBarChar);
    std::string cut = tazu::dialog::TitleInFrame(title, left_, right_);
    tazu::dialog::DrawTitle(attr_, top_, left_, right_, title ? cut.c_str() : nullptr);
    Write();
  }

  int16_t Lines(long delta) { return Show(long(first_) + delta, long(col_)); }
  int16_t Pages(long delta) { return Lines(delta * long(rows_)); }
  int16_t Columns(long delta) { return Show(long(first_), long(col_) + delta); }
  int16_t Start() { return Show(0, long(col_)); }
  int16_t End() { return Show(long(max_first_), long(col_)); }

  // A press on a bar: its arrows step a line or a column, beside the
  // thumb a page, again while the button is held.
  void Press(int16_t x, int16_t y) {
    auto still = [] { return true; };
    if (vbar_ && x == right_ && y > top_ && y < bottom_) {
      tazu::dialog::Repeat(15, [&] {
        if (y == top_ + 1) return Lines(-1);
        if (y == bottom_ - 1) return Lines(1);
        if (y < vthumb_) return Pages(-1);
        return y > vthumb_ ? Pages(1) : OK;
      }, still);
    } else if (hbar_ && y == bottom_ && x > left_ && x < right_) {
      tazu::dialog::Repeat(15, [&] {
        if (x == left_ + 1) return Columns(-1);
        if (x == right_ - 1) return Columns(1);
        if (x < hthumb_) return Columns(-long(cols_));
        return x > hthumb_ ? Columns(long(cols_)) : OK;
      }, still);
    }
    MSE_LPress = 0;
  }

 private:
  int16_t Show(long first, long col) {
    size_t f = size_t(std::clamp(first, 0L, long(max_first_)));
    size_t c = size_t(std::clamp(col, 0L, long(max_col_)));
    if (f == first_ && c == col_) return OK;
    first_ = f;
    col_ = c;
    Write();
    return NEW_POSITION;
  }

  // A thumb between a bar's arrows (from, to), over / under of the way
  // along; the cell it left gets the background back.
  void PlaceThumb(int16_t* thumb, int16_t from, int16_t to, size_t over, size_t under, bool vertical) {
    if (to < from) return;  // no room between the arrows
    int16_t at = int16_t(std::min<size_t>(size_t(from) + size_t(to - from + 1) * over / under, size_t(to)));
    if (at == *thumb) return;
    auto put = [&](int16_t where, uint8_t ch) {
      WriteChar(bar_attr_, vertical ? where : bottom_, vertical ? right_ : where, 1, ch);
    };
    if (*thumb >= 0) put(*thumb, SWBarChar);
    put(at, SWThumbChar);
    *thumb = at;
  }

  void Write() {
    if (vbar_) {
      // The line the thumb stands for runs from the first shown (at the
      // start) to the last line (at the end), so the thumb follows the view.
      size_t line = max_first_ == 0 ? 0 : first_ + first_ * (rows_ - 1) / max_first_;
      PlaceThumb(&vthumb_, int16_t(top_ + 2), int16_t(bottom_ - 2), line, lines_.size(), true);
    }
    if (hbar_) PlaceThumb(&hthumb_, int16_t(left_ + 2), int16_t(right_ - 2), col_, max_col_, false);
    for (size_t k = 0; k < rows_; ++k) {
      size_t index = first_ + k;
      const char* text = "";
      if (index < lines_.size()) {
        const std::string& line = lines_[index];
        text = line.c_str() + std::min(col_, line.size());
      }
      WriteScreenLen(attr_, int16_t(top_ + 1 + k), int16_t(left_ + 1), int16_t(cols_), text);
    }
  }

  int16_t attr_, bar_attr_, top_, left_, bottom_, right_;
  const std::vector<std::string>& lines_;
  size_t longest_ = 0, rows_, cols_, max_first_, max_col_;
  size_t first_ = 0, col_ = 0;  // the first line shown, the columns scrolled out
  bool vbar_, hbar_;
  int16_t vthumb_ = -1, hthumb_ = -1;
};

int16_t Run(View& view, int16_t top, int16_t left, int16_t bottom, int16_t right) {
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
        if (tazu::dialog::PressCheck(top, left, bottom, right) != MOUSE_INSIDE) return MOUSE_EVENT;
        view.Press(x, y);
        return -1;
      });
    if (answer != -1) return answer;
  }
}

}  // namespace

int16_t TextWindow(int16_t attr, int16_t barAttr, int16_t row1, int16_t col1, int16_t row2, int16_t col2,
                   const char* text, const char* title) {
  if (text == nullptr || !tazu::video::FrameFits(row1, col1, row2, col2)) return NO_ITEMS;
  std::vector<std::string> lines;
  try {
    lines = tazu::util::SplitLines(text);
  } catch (const std::bad_alloc&) {
    return -1;
  }
  View view(attr, barAttr, row1, col1, row2, col2, lines);
  return tazu::video::ShownBox(attr, 1, row1, col1, row2, col2, false, [&] {
    view.Draw(title);
    return Run(view, row1, col1, row2, col2);
  });
}
