#include "terminal/renderer.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>

#include "cp437.h"

namespace tazu::host {
namespace {

// PC colour order (blue before red) to the ANSI order (red before blue).
constexpr uint8_t kAnsiOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// xterm's own 16 colours, in ANSI order: what a terminal that promises no
// more than 16 most likely shows (its light grey is nearly white, its blue
// dark).
constexpr uint32_t kXtermColors[16] = {
    0x000000, 0xCD0000, 0x00CD00, 0xCDCD00, 0x0000EE, 0xCD00CD, 0x00CDCD, 0xE5E5E5,
    0x7F7F7F, 0xFF0000, 0x00FF00, 0xFFFF00, 0x5C5CFF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};
// Less apart than this in brightness, text is hard to read.
constexpr int kLeastContrast = 60;

uint8_t AnsiOf(uint8_t pc) { return uint8_t(kAnsiOf[pc & 7] + (pc & 8)); }

}  // namespace

uint8_t AnsiForeground(uint8_t fg, uint8_t bg) {
  const uint8_t own = AnsiOf(fg), other = own ^ 8;  // the hue's bright and normal forms
  const int back = Luma(kXtermColors[AnsiOf(bg)]);
  auto contrast = [back](uint8_t c) { return std::abs(Luma(kXtermColors[c]) - back); };
  const int on_pc = std::abs(Luma(kPcColors[fg & 15]) - Luma(kPcColors[bg & 15]));
  if (contrast(own) >= std::min(on_pc, kLeastContrast)) return own;
  // It lost its contrast on that palette: the hue's other form where that
  // keeps more.  Never another hue, which would read as another colour.
  return contrast(other) > contrast(own) ? other : own;
}

int Nearest256(uint32_t rgb) {
  static constexpr int kLevels[6] = {0, 95, 135, 175, 215, 255};
  auto dist = [](int a, int b) { return (a - b) * (a - b); };
  int r = int(rgb >> 16), g = int((rgb >> 8) & 0xFF), b = int(rgb & 0xFF);
  int best = 16, best_d = 1 << 30;
  for (int i = 0; i < 216; ++i) {
    int d = dist(r, kLevels[i / 36]) + dist(g, kLevels[i / 6 % 6]) + dist(b, kLevels[i % 6]);
    if (d < best_d) best = 16 + i, best_d = d;
  }
  for (int i = 0; i < 24; ++i) {
    int v = 8 + 10 * i;
    int d = dist(r, v) + dist(g, v) + dist(b, v);
    if (d < best_d) best = 232 + i, best_d = d;
  }
  return best;
}

ColorDepth DetectColorDepth(const char* colorterm, const char* term) {
  if (colorterm && (!std::strcmp(colorterm, "truecolor") || !std::strcmp(colorterm, "24bit")))
    return ColorDepth::kTrue;
  if (term && std::strstr(term, "256color")) return ColorDepth::k256;
  return ColorDepth::k16;
}

ColorDepth DepthForVersion(ColorDepth depth, int kind, int version) {
  // The terminals known to draw direct colour whatever TERM says, by their
  // answer: xterm (41) from patch 331 on; mlterm, whose TERM=mlterm has 8
  // colours and which sets no COLORTERM, answers 24;279.
  struct Known {
    int kind, from_version;
  };
  static constexpr Known kDirectColour[] = {{41, 331}, {24, 279}};
  for (const Known& k : kDirectColour)
    if (kind == k.kind && version >= k.from_version) return ColorDepth::kTrue;
  return depth;
}


namespace {

constexpr uint32_t kDefault = 0xFFFFFFFF;  // the terminal's own colour, after a reset

std::string Csi(int n, char final) {
  char buf[16];
  int len = n == 1 ? std::snprintf(buf, sizeof buf, "\x1b[%c", final) : std::snprintf(buf, sizeof buf, "\x1b[%d%c", n, final);
  return std::string(buf, size_t(len));
}

void Shortest(std::string& best, std::string candidate) {
  if (candidate.size() < best.size()) best = std::move(candidate);
}

}  // namespace

Renderer::Pen Renderer::PenOf(uint8_t attr, const pc::Display& d) const {
  CellStyle s = StyleOf(attr, d);
  Pen p{0, 0, s.blink, s.underline};
  switch (depth_) {
    case ColorDepth::kTrue: p.fg = s.fg; p.bg = s.bg; break;
    case ColorDepth::k256: p.fg = uint32_t(Nearest256(s.fg)); p.bg = uint32_t(Nearest256(s.bg)); break;
    case ColorDepth::k16:
      // A bright foreground is also bold: the terminal's light grey and
      // white are hardly apart, so a lit frame or a hot letter is told by
      // its strokes.  Not one drawn in its normal form for contrast: many
      // terminals show bold in the bright form again.
      p.fg = AnsiForeground(s.fg_index, s.bg_index);
      p.bg = AnsiOf(s.bg_index);
      p.bold = s.bright_fg && p.fg >= 8;
      break;
  }
  return p;
}

void Renderer::UpdatePens(const pc::Display& d) {
  int kind = int(d.monochrome) | int(d.mda_attributes) << 1 | int(d.blink) << 2;
  if (kind == pens_for_) return;
  for (int attr = 0; attr < 256; ++attr) pens_[size_t(attr)] = PenOf(uint8_t(attr), d);
  pens_for_ = kind;
}

// A blank shows only its background: any foreground and blink will do, so
// it can be erased or written over in another pen.
bool Renderer::Blank(const Shown& s) { return s.ch == ' ' && !s.pen.underline; }

bool Renderer::Same(const Shown& want, const Shown& shown) {
  if (Blank(want)) return Blank(shown) && shown.pen.bg == want.pen.bg;
  return want.ch == shown.ch && want.pen == shown.pen;
}

// The cell comes out right written in the current pen.
bool Renderer::Fits(const Shown& want) const {
  if (!pen_known_) return false;
  if (Blank(want)) return pen_.bg == want.pen.bg && !pen_.underline;
  return pen_ == want.pen;
}

std::string Renderer::ColorParam(bool fg, uint32_t c) const {
  char buf[24];
  int n;
  if (c == kDefault) {
    n = std::snprintf(buf, sizeof buf, fg ? "39" : "49");
  } else if (depth_ == ColorDepth::k16) {
    n = std::snprintf(buf, sizeof buf, "%u", (c < 8 ? (fg ? 30 : 40) : (fg ? 90 : 100) - 8) + c);
  } else if (depth_ == ColorDepth::k256) {
    n = std::snprintf(buf, sizeof buf, fg ? "38;5;%u" : "48;5;%u", c);
  } else {
    n = std::snprintf(buf, sizeof buf, fg ? "38;2;%u;%u;%u" : "48;2;%u;%u;%u", c >> 16, (c >> 8) & 0xFF, c & 0xFF);
  }
  return std::string(buf, size_t(n));
}

// Brings the pen to `want` with the shorter of changing what differs and a
// reset with everything set; for a blank only the background counts.
void Renderer::SetPen(std::string& out, const Pen& want, bool blank) {
  if (blank ? Fits(Shown{' ', want}) : (pen_known_ && pen_ == want)) return;
  auto join = [](std::string& list, const std::string& p) {
    if (!list.empty()) list += ';';
    list += p;
  };
  std::string reset = "0";
  Pen after_reset{blank ? kDefault : want.fg, want.bg, !blank && want.blink, false, !blank && want.bold};
  if (after_reset.bold) join(reset, "1");
  if (!blank) join(reset, ColorParam(true, want.fg));
  join(reset, ColorParam(false, want.bg));
  if (after_reset.blink) join(reset, "5");
  if (!blank && want.underline) join(reset, "4"), after_reset.underline = true;

  std::string change;
  Pen after_change = pen_;
  if (pen_known_) {
    if (!blank && pen_.bold != want.bold) join(change, want.bold ? "1" : "22"), after_change.bold = want.bold;
    if (!blank && pen_.fg != want.fg) join(change, ColorParam(true, want.fg)), after_change.fg = want.fg;
    if (pen_.bg != want.bg) join(change, ColorParam(false, want.bg)), after_change.bg = want.bg;
    if (!blank && pen_.blink != want.blink) join(change, want.blink ? "5" : "25"), after_change.blink = want.blink;
    bool underline = !blank && want.underline;
    if (pen_.underline != underline) join(change, underline ? "4" : "24"), after_change.underline = underline;
  }
  bool use_change = pen_known_ && change.size() <= reset.size();
  out += "\x1b[";
  out += use_change ? change : reset;
  out += 'm';
  pen_ = use_change ? after_change : after_reset;
  pen_known_ = true;
}

// The cheapest bytes that take the cursor from where it is to (row, col):
// an absolute move, moves relative to the row and column it is at, or the
// cells in between written again when the pen fits them all.
std::string Renderer::MoveTo(int row, int col, const Shown* line) const {
  // Columns of the terminal from here on; `line` is indexed by the screen's.
  col += left_;
  char buf[24];
  int n = col == 0 ? (row == 0 ? std::snprintf(buf, sizeof buf, "\x1b[H") : std::snprintf(buf, sizeof buf, "\x1b[%dH", row + 1))
                   : std::snprintf(buf, sizeof buf, "\x1b[%d;%dH", row + 1, col + 1);
  std::string best(buf, size_t(n));
  if (at_row_ < 0) return best;
  if (at_row_ == row && at_col_ == col) return "";

  std::string vertical;
  int dr = row - at_row_;
  if (dr == 1) vertical = "\n";  // no output processing: a line feed keeps the column
  else if (dr > 1) vertical = Csi(dr, 'B');
  else if (dr < 0) vertical = Csi(-dr, 'A');

  std::string horizontal = col == 0 ? "\r" : Csi(col + 1, 'G');
  if (col > 0) Shortest(horizontal, std::string("\r").append(Csi(col, 'C')));
  if (at_col_ >= 0) {
    int dc = col - at_col_;
    if (dc == 0) horizontal.clear();
    else if (dc > 0) Shortest(horizontal, Csi(dc, 'C'));
    else Shortest(horizontal, -dc <= 3 ? std::string(size_t(-dc), '\b') : Csi(-dc, 'D'));
    if (dr == 0 && dc > 0 && line) {
      std::string over;
      bool fits = true;
      for (int c = at_col_; c < col && fits && over.size() < best.size(); ++c) {
        fits = c >= left_ && Fits(line[c - left_]);
        if (fits) over += Cp437ToUtf8(line[c - left_].ch);
      }
      if (fits) Shortest(best, over);
    }
  }
  Shortest(best, vertical + horizontal);
  return best;
}

void Renderer::Glyph(std::string& out, const Shown& cell, int row, int col) {
  out += Cp437ToUtf8(cell.ch);
  shown_[size_t(row) * cols_ + col] = Shown{cell.ch, pen_};
  at_row_ = row;
  // At the terminal's last column the cursor stays put or waits to wrap,
  // depending on the terminal: where it is, is not known.
  at_col_ = left_ + col + 1 < term_cols_ ? left_ + col + 1 : -1;
}

void Renderer::Draw(std::string& out, const std::vector<Shown>& want, int row) {
  Shown* shown = &shown_[size_t(row) * cols_];
  const Shown* line = &want[size_t(row) * cols_];
  for (int col = 0; col < cols_;) {
    if (Same(line[col], shown[col])) {
      ++col;
      continue;
    }
    out += MoveTo(row, col, line);
    at_row_ = row;
    at_col_ = left_ + col;
    if (!Blank(line[col])) {
      SetPen(out, line[col].pen, false);
      Glyph(out, line[col], row, col);
      ++col;
      continue;
    }
    // A run of blanks on one background: spaces, erase characters (ECH)
    // or erase to the end of the line (EL), whichever is shortest, where
    // the erases take the background colour (bce); spaces where they do
    // not.
    uint32_t bg = line[col].pen.bg;
    int end = col, last = col;
    while (end + 1 < cols_ && Blank(line[end + 1]) && line[end + 1].pen.bg == bg) {
      ++end;
      if (!Same(line[end], shown[end])) last = end;
    }
    int count = last - col + 1;
    SetPen(out, line[col].pen, true);
    std::string erase = Csi(count, 'X');
    bool to_end = end == cols_ - 1 && term_cols_ == left_ + cols_;
    if (to_end && erase.size() > 3) erase = "\x1b[K", last = end;
    if (!bce_ || size_t(count) <= erase.size()) {
      for (int c = col; c <= last; ++c) Glyph(out, Shown{' ', pen_}, row, c);
    } else {
      out += erase;
      for (int c = col; c <= last; ++c) shown[c] = Shown{' ', pen_};
    }
    col = last + 1;
  }
}

std::string Renderer::Frame(const pc::Display& d, int term_cols, int term_rows) {
  std::string out;
  bool geometry_changed = d.columns != cols_ || d.rows != rows_ || d.mode != mode_ ||
                          d.monochrome != mono_ || d.blink != blink_ || term_cols != term_cols_ ||
                          term_rows != term_rows_;
  if (geometry_changed) valid_ = false;
  bool first = !valid_;
  if (first) {
    cols_ = d.columns;
    rows_ = d.rows;
    mode_ = d.mode;
    mono_ = d.monochrome;
    blink_ = d.blink;
    term_cols_ = term_cols;
    term_rows_ = term_rows;
    left_ = LeftColumn(cols_, term_cols);
    pen_known_ = false;
    at_row_ = at_col_ = -1;
    cursor_visible_ = -1;
    cursor_row_ = cursor_col_ = -1;
    too_small_shown_ = false;
  }

  if (term_cols < d.columns || term_rows < d.rows) {
    if (!too_small_shown_ || first) {
      char msg[256];
      std::snprintf(msg, sizeof msg,
                    "The screen is %dx%d; this terminal is %dx%d.\r\n"
                    "Please enlarge it: the program goes on, and the\r\n"
                    "whole screen comes back once it fits. Until then\r\n"
                    "keys and clicks are ignored.",
                    int(d.columns), int(d.rows), term_cols, term_rows);
      out += "\x1b[0m\x1b[2J\x1b[?25l\x1b[H";
      out += msg;
      too_small_shown_ = true;
      pen_ = Pen{kDefault, kDefault, false, false};
      pen_known_ = true;
      at_row_ = at_col_ = -1;
      cursor_visible_ = 0;
    }
    valid_ = true;
    return out;
  }

  UpdatePens(d);
  std::vector<Shown> want(size_t(cols_) * rows_);
  for (size_t i = 0; i < want.size(); ++i) {
    uint8_t ch = d.cells[i * 2];
    want[i] = Shown{ch == 0 ? uint8_t(' ') : ch, pens_[d.cells[i * 2 + 1]]};
  }

  if (first) {
    // The screen is cleared in the background most blanks have, where the
    // terminal is the screen's size (outside it stays the terminal's own)
    // and erases keep the colour.
    uint32_t bg = kDefault;
    if (bce_ && term_cols == cols_ && term_rows == rows_ && left_ == 0) {
      std::vector<std::pair<uint32_t, int>> counts;
      for (const Shown& s : want) {
        if (!Blank(s)) continue;
        auto it = std::find_if(counts.begin(), counts.end(), [&](auto& c) { return c.first == s.pen.bg; });
        if (it == counts.end()) counts.emplace_back(s.pen.bg, 1);
        else ++it->second;
      }
      int most = 0;
      for (auto& [color, n] : counts)
        if (n > most) bg = color, most = n;
    }
    if (bg == kDefault) {
      out += "\x1b[0m";
      pen_ = Pen{kDefault, kDefault, false, false};
      pen_known_ = true;
    } else {
      SetPen(out, Pen{kDefault, bg, false, false}, true);
    }
    out += "\x1b[2J";
    shown_.assign(want.size(), Shown{' ', pen_});
    valid_ = true;
  }

  for (int row = 0; row < rows_; ++row) Draw(out, want, row);

  bool visible = d.cursor != pc::CursorKind::kHidden;
  if (visible) {
    if (at_row_ != d.cursor_row || at_col_ != left_ + d.cursor_col) {
      out += MoveTo(d.cursor_row, d.cursor_col, nullptr);
      at_row_ = d.cursor_row;
      at_col_ = left_ + d.cursor_col;
    }
    if (d.cursor != cursor_shape_ || cursor_visible_ < 0)
      out += d.cursor == pc::CursorKind::kBlock ? "\x1b[1 q" : "\x1b[3 q";
    cursor_shape_ = d.cursor;
  }
  if (int(visible) != cursor_visible_) out += visible ? "\x1b[?25h" : "\x1b[?25l";
  cursor_visible_ = visible;
  cursor_row_ = d.cursor_row;
  cursor_col_ = d.cursor_col;
  return out;
}

}  // namespace tazu::host
