#include "renderer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "cp437.h"

namespace tazu::host {
namespace {

constexpr uint32_t kPcColors[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// PC colour order (blue before red) to the ANSI order (red before blue).
constexpr uint8_t kAnsiOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

uint32_t Grey(uint32_t rgb) {
  // A monochrome display shows the luminance of each colour, as the VGA's
  // grey summing does.
  uint32_t r = rgb >> 16, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  uint32_t y = (r * 30 + g * 59 + b * 11) / 100;
  return y << 16 | y << 8 | y;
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

void Append(std::string& out, const char* fmt, int a, int b) {
  char buf[32];
  int n = std::snprintf(buf, sizeof buf, fmt, a, b);
  out.append(buf, size_t(n));
}

}  // namespace

ColorDepth DetectColorDepth(const char* colorterm, const char* term) {
  if (colorterm && (!std::strcmp(colorterm, "truecolor") || !std::strcmp(colorterm, "24bit")))
    return ColorDepth::kTrue;
  if (term && std::strstr(term, "256color")) return ColorDepth::k256;
  return ColorDepth::k16;
}

CellStyle StyleOf(uint8_t attr, const pc::Display& d) {
  CellStyle s{};
  s.blink = d.blink && (attr & 0x80);
  uint8_t fg = attr & 0x0F;
  uint8_t bg = d.blink ? (attr >> 4) & 0x07 : attr >> 4;
  if (d.mda_attributes) {
    // Mode 7: the attribute picks normal, bright, underlined, reverse or
    // invisible rather than colours.
    uint8_t fore = attr & 0x07, back = (attr >> 4) & 0x07;
    bool bright = attr & 0x08;
    if (fore == 0 && back == 7) {
      fg = 0;
      bg = 7;
    } else if (fore == 0 && back == 0) {
      fg = bg = 0;
    } else {
      fg = bright ? 15 : 7;
      bg = 0;
      s.underline = fore == 1;
    }
    if (!d.blink && (attr & 0x80)) bg = 7;
  }
  s.fg_index = fg;
  s.bg_index = bg;
  s.bright_fg = fg >= 8;
  s.fg = kPcColors[fg];
  s.bg = kPcColors[bg];
  if (d.monochrome && !d.mda_attributes) {
    s.fg = Grey(s.fg);
    s.bg = Grey(s.bg);
  }
  return s;
}

std::string Renderer::Sgr(const CellStyle& s) const {
  std::string out = "\x1b[0";
  switch (depth_) {
    case ColorDepth::kTrue:
      Append(out, ";38;2;%d;%d", int(s.fg >> 16), int((s.fg >> 8) & 0xFF));
      Append(out, ";%d;48;2;%d", int(s.fg & 0xFF), int(s.bg >> 16));
      Append(out, ";%d;%d", int((s.bg >> 8) & 0xFF), int(s.bg & 0xFF));
      break;
    case ColorDepth::k256:
      Append(out, ";38;5;%d;48;5;%d", Nearest256(s.fg), Nearest256(s.bg));
      break;
    case ColorDepth::k16: {
      int fg = kAnsiOf[s.fg_index & 7] + ((s.fg_index & 8) ? 90 : 30);
      int bg = kAnsiOf[s.bg_index & 7] + ((s.bg_index & 8) ? 100 : 40);
      Append(out, ";%d;%d", fg, bg);
      break;
    }
  }
  if (s.blink) out += ";5";
  if (s.underline) out += ";4";
  out += "m";
  return out;
}

int LeftColumn(int display_cols, int term_cols) {
  int area = std::min(term_cols, 80);
  return display_cols < area ? (area - display_cols) / 2 : 0;
}

std::string Renderer::Frame(const pc::Display& d, int term_cols, int term_rows) {
  std::string out;
  bool geometry_changed = d.columns != cols_ || d.rows != rows_ || d.mode != mode_ ||
                          d.monochrome != mono_ || d.blink != blink_ || term_cols != term_cols_ ||
                          term_rows != term_rows_;
  if (geometry_changed) valid_ = false;
  if (!valid_) {
    out += "\x1b[0m\x1b[2J";
    cols_ = d.columns;
    rows_ = d.rows;
    mode_ = d.mode;
    mono_ = d.monochrome;
    blink_ = d.blink;
    term_cols_ = term_cols;
    term_rows_ = term_rows;
    cells_.assign(size_t(cols_) * rows_, 0);
    cursor_row_ = cursor_col_ = -1;
    cursor_ = pc::CursorKind::kHidden;
    too_small_shown_ = false;
  }

  if (term_cols < d.columns || term_rows < d.rows) {
    if (!too_small_shown_ || !valid_) {
      char msg[256];
      std::snprintf(msg, sizeof msg,
                    "The screen is %dx%d; this terminal is %dx%d. Please enlarge it: the program goes on, "
                    "and the whole screen comes back once it fits.",
                    int(d.columns), int(d.rows), term_cols, term_rows);
      out += "\x1b[?25l\x1b[H";
      out += msg;
      too_small_shown_ = true;
    }
    valid_ = true;
    return out;
  }

  bool first = !valid_;
  valid_ = true;
  const int left = LeftColumn(d.columns, term_cols);
  int at_row = -1, at_col = -1;  // where the terminal's cursor is after our writes
  bool have_style = false;
  CellStyle current{};
  for (int row = 0; row < d.rows; ++row) {
    const uint8_t* src = d.cells + size_t(row) * d.columns * 2;
    for (int col = 0; col < d.columns; ++col) {
      uint16_t cell = uint16_t(src[col * 2] | src[col * 2 + 1] << 8);
      uint16_t& old = cells_[size_t(row) * d.columns + col];
      if (!first && cell == old) continue;
      old = cell;
      if (out.empty() || at_row < 0) out += "\x1b[?25l";  // no cursor flicker while drawing
      if (row != at_row || col != at_col) Append(out, "\x1b[%d;%dH", row + 1, left + col + 1);
      CellStyle style = StyleOf(uint8_t(cell >> 8), d);
      if (!have_style || !(style == current)) {
        out += Sgr(style);
        current = style;
        have_style = true;
      }
      out += Cp437ToUtf8(uint8_t(cell));
      at_row = row;
      at_col = col + 1;
    }
  }

  bool drew = at_row >= 0;
  bool cursor_moved = d.cursor_row != cursor_row_ || d.cursor_col != cursor_col_;
  if (drew || cursor_moved || d.cursor != cursor_) {
    if (d.cursor == pc::CursorKind::kHidden) {
      if (drew || cursor_ != pc::CursorKind::kHidden) out += "\x1b[?25l";
    } else {
      Append(out, "\x1b[%d;%dH", d.cursor_row + 1, left + d.cursor_col + 1);
      if (d.cursor != cursor_ || first) out += d.cursor == pc::CursorKind::kBlock ? "\x1b[1 q" : "\x1b[3 q";
      out += "\x1b[?25h";
    }
    cursor_row_ = d.cursor_row;
    cursor_col_ = d.cursor_col;
    cursor_ = d.cursor;
  }
  return out;
}

}  // namespace tazu::host
