// The renderer's bytes fed to a real terminal emulator (libvterm): after
// every frame of a changing screen the terminal shows exactly that screen,
// at every colour depth, with every kind of display, on a terminal of the
// screen's size and on a larger one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "cp437.h"
#include "demo/desktop.h"
#include "demo/main_menu.h"
#include "tazu.h"
#include "tazupc.h"
#include "terminal/renderer.h"
#include "video_bios.h"

#include "support/vterminal.h"

using tazu::host::ColorDepth;
using tazu::host::Renderer;
using tazu::pc::CursorKind;
using tazu::pc::Display;

namespace {

#ifdef TAZU_HAVE_LIBVTERM

using tazu::test::Utf8;
using tazu::test::VTerminal;

// The colour as this depth writes it, as the terminal stores it.
std::string Color(const VTermColor& c) {
  if (VTERM_COLOR_IS_DEFAULT_FG(&c) || VTERM_COLOR_IS_DEFAULT_BG(&c)) return "default";
  if (VTERM_COLOR_IS_INDEXED(&c)) return "index " + std::to_string(c.indexed.idx);
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.rgb.red, c.rgb.green, c.rgb.blue);
  return buf;
}

std::string Expected(uint32_t rgb, uint8_t pc_index, ColorDepth depth) {
  static constexpr uint8_t kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // PC order to ANSI order
  char buf[16];
  switch (depth) {
    case ColorDepth::k16: return "index " + std::to_string(kAnsi[pc_index & 7] + (pc_index & 8));
    case ColorDepth::k256: return "index " + std::to_string(tazu::host::Nearest256(rgb));
    case ColorDepth::kTrue: break;
  }
  std::snprintf(buf, sizeof buf, "#%06X", rgb);
  return buf;
}

// Every cell as the terminal shows it against the display: the glyph, the
// background, and for what is not blank the foreground, blink, underline.
void ExpectShows(const VTerminal& t, const Display& d, ColorDepth depth, int term_cols, const std::string& when) {
  const int left = tazu::host::LeftColumn(d.columns, term_cols);  // a 40-column screen is centred
  int wrong = 0;
  for (int row = 0; row < d.rows && wrong < 5; ++row) {
    for (int col = 0; col < d.columns && wrong < 5; ++col) {
      uint8_t ch = d.cells[(row * d.columns + col) * 2], attr = d.cells[(row * d.columns + col) * 2 + 1];
      tazu::host::CellStyle style = tazu::host::StyleOf(attr, d);
      std::string glyph(tazu::host::Cp437ToUtf8(ch));
      VTermScreenCell cell = t.Cell(row, left + col);
      std::string shown = Utf8(cell.chars[0] ? cell.chars[0] : ' ');
      bool blank = glyph == " " && !style.underline;
      std::string want = (blank ? "blank" : "glyph " + glyph) + " on " + Expected(style.bg, style.bg_index, depth);
      std::string got = (blank && shown == " " ? "blank" : "glyph " + shown) + " on " + Color(cell.bg);
      if (!blank) {
        // On 16 colours a foreground too close to its background may be
        // drawn in its other form, and one bright as drawn is bold as well.
        const uint8_t ansi = tazu::host::AnsiForeground(style.fg_index, style.bg_index);
        std::string fg = depth == ColorDepth::k16
                             ? "index " + std::to_string(ansi) + (style.bright_fg && ansi >= 8 ? " bold" : "")
                             : Expected(style.fg, style.fg_index, depth);
        want += " in " + fg + (style.blink ? " blink" : "") + (style.underline ? " underline" : "");
        got += " in " + Color(cell.fg) + (depth == ColorDepth::k16 && cell.attrs.bold ? " bold" : "") +
               (cell.attrs.blink ? " blink" : "") + (cell.attrs.underline ? " underline" : "");
      } else if (cell.attrs.underline) {
        got += " underline";
      }
      if (want != got) {
        ADD_FAILURE() << when << ": cell " << row << "," << col << ": want " << want << ", got " << got;
        ++wrong;
      }
    }
  }
  EXPECT_EQ(t.visible(), d.cursor != CursorKind::kHidden) << when;
  if (d.cursor != CursorKind::kHidden) {
    EXPECT_EQ(t.Cursor().row, d.cursor_row) << when;
    EXPECT_EQ(t.Cursor().col, left + d.cursor_col) << when;
    EXPECT_EQ(t.shape(), d.cursor == CursorKind::kBlock ? VTERM_PROP_CURSORSHAPE_BLOCK : VTERM_PROP_CURSORSHAPE_UNDERLINE)
        << when;
  }
}

// A screen that changes the way programs change it: a desktop, boxes and
// text, highlight bars, single cells, runs of blanks in other colours, the
// cursor moving, changing shape and hiding.
class ChangingScreen {
 public:
  ChangingScreen(int cols, int rows) : cols_(cols), rows_(rows), cells_(size_t(cols * rows * 2)) {
    Fill(0, 0, cols * rows, ' ', 0x17);
    Fill(0, 0, cols, ' ', 0x70);
    for (int r = 3; r < 20 && r < rows; ++r) Text(r, 4, std::string(size_t(cols / 2), char(r == 3 ? 0xCD : 0xB3)), 0x1E);
    Text(5, 6, "You will now be able to see for yourself", 0x1F);
  }

  // The next frame: a handful of random changes.
  void Step() {
    int changes = 1 + int(Next() % 6);
    for (int i = 0; i < changes; ++i) {
      int at = int(Next() % uint32_t(cols_ * rows_));
      uint8_t attr = uint8_t(Next());
      static const uint8_t kChars[] = {' ', 0x00, 0xFF, 'A', 'z', 0xC4, 0xDB, 0x10, 0xB0, '7'};
      uint8_t ch = kChars[Next() % sizeof kChars];
      switch (Next() % 6) {
        case 0: Fill(at, 0, 1, ch, attr); break;
        case 1: Fill(at, 0, int(Next() % 30), ' ', attr); break;                    // blanks
        case 2: Fill(at - at % cols_, 0, cols_ - 1 - at % cols_, ' ', attr); break;  // blanks up to the last column
        case 3: {  // a bar: the same text in a new attribute
          int row = at / cols_;
          for (int c = 2; c < cols_ - 2; ++c) cells_[size_t((row * cols_ + c) * 2 + 1)] = attr;
          break;
        }
        case 4: Text(at / cols_, at % cols_, "Video Modes", attr); break;
        case 5:
          cursor_row_ = at / cols_;
          cursor_col_ = at % cols_;
          cursor_ = CursorKind(Next() % 3);
          break;
      }
    }
  }

  Display display(uint8_t mode, bool mono, bool mda, bool blink) const {
    return Display{cells_.data(), uint16_t(cols_), uint16_t(rows_), mode, mono, mda, blink,
                   cursor_row_, cursor_col_, cursor_};
  }

 private:
  uint32_t Next() {
    seed_ = seed_ * 1103515245u + 12345u;
    return seed_ >> 8;
  }
  void Fill(int at, int, int count, uint8_t ch, uint8_t attr) {
    for (int i = at; i < at + count && i < cols_ * rows_; ++i) {
      cells_[size_t(i * 2)] = ch;
      cells_[size_t(i * 2 + 1)] = attr;
    }
  }
  void Text(int row, int col, const std::string& s, uint8_t attr) {
    for (size_t i = 0; i < s.size() && col + int(i) < cols_; ++i) Fill(row * cols_ + col + int(i), 0, 1, uint8_t(s[i]), attr);
  }

  int cols_, rows_;
  std::vector<uint8_t> cells_;
  uint32_t seed_ = 19;
  int cursor_row_ = 0, cursor_col_ = 0;
  CursorKind cursor_ = CursorKind::kHidden;
};

struct Kind {
  const char* name;
  uint8_t mode;
  int cols, rows;
  bool mono, mda, blink;
};
constexpr Kind kKinds[] = {
    {"colour, blinking", 3, 80, 25, false, false, true},
    {"colour, bright backgrounds", 3, 80, 25, false, false, false},
    {"monochrome in a colour mode", 3, 80, 25, true, false, true},
    {"mode 7 attributes", 7, 80, 25, true, true, true},
    {"mode 7, bright backgrounds", 7, 80, 25, true, true, false},
    {"forty columns", 1, 40, 25, false, false, true},
    {"fifty rows", 3, 80, 50, false, false, true},
};

TEST(RendererOnATerminal, EveryFrameIsShownExactly) {
  for (ColorDepth depth : {ColorDepth::k16, ColorDepth::k256, ColorDepth::kTrue}) {
    for (const Kind& kind : kKinds) {
      for (int extra : {0, 7}) {  // the screen's size, and a larger terminal
        SCOPED_TRACE(std::string(kind.name) + ", depth " + std::to_string(int(depth)) + ", terminal larger by " +
                     std::to_string(extra));
        ChangingScreen screen(kind.cols, kind.rows);
        const int term_cols = kind.cols + extra, term_rows = kind.rows + extra;
        VTerminal term(term_rows, term_cols);
        Renderer r(depth);
        for (int frame = 0; frame < 60; ++frame) {
          Display d = screen.display(kind.mode, kind.mono, kind.mda, kind.blink);
          term.Feed(r.Frame(d, term_cols, term_rows));
          ExpectShows(term, d, depth, term_cols, "frame " + std::to_string(frame));
          if (HasFailure()) return;
          EXPECT_EQ(r.Frame(d, term_cols, term_rows), "") << "an unchanged frame writes nothing";
          screen.Step();
        }
        // A resize redraws it all.
        r.Invalidate();
        Display d = screen.display(kind.mode, kind.mono, kind.mda, kind.blink);
        term.Feed(r.Frame(d, term_cols, term_rows));
        ExpectShows(term, d, depth, term_cols, "after a redraw");
      }
    }
  }
}

// A terminal whose erases leave its own background (GNU screen's, whose
// description has no bce): the renderer writes coloured blanks as spaces,
// so the desktop and the boxes keep their colours frame after frame, on a
// terminal of the screen's size and on a larger one.
TEST(RendererOnATerminal, WithoutBackgroundColourEraseTheDesktopKeepsItsColours) {
  for (ColorDepth depth : {ColorDepth::k16, ColorDepth::k256, ColorDepth::kTrue}) {
    for (int extra : {0, 7}) {
      SCOPED_TRACE("depth " + std::to_string(int(depth)) + ", terminal larger by " + std::to_string(extra));
      ChangingScreen screen(80, 25);
      VTerminal term(25 + extra, 80 + extra, true, false);
      Renderer r(depth, false);
      for (int frame = 0; frame < 40; ++frame) {
        Display d = screen.display(3, false, false, true);
        term.Feed(r.Frame(d, 80 + extra, 25 + extra));
        ExpectShows(term, d, depth, 80 + extra, "frame " + std::to_string(frame));
        if (HasFailure()) return;
        screen.Step();
      }
    }
  }
  // A renderer that erases there leaves the desktop in the terminal's own
  // colour: the terminal above is one without bce.
  ChangingScreen screen(80, 25);
  VTerminal term(25, 80, true, false);
  term.Feed(Renderer(ColorDepth::kTrue).Frame(screen.display(3, false, false, true), 80, 25));
  VTermScreenCell desktop = term.Cell(12, 79);
  EXPECT_TRUE(VTERM_COLOR_IS_DEFAULT_BG(&desktop.bg));
}

// The main screen with " Video " open, in 16 colours: every hot letter of
// the bar and the pull-down and every letter of the two headings is drawn
// in a hue apart from the letters near it on its background, not in a
// form of their black (a bright black is black on some palettes).
TEST(RendererOnATerminal, SixteenColoursKeepHotLettersAndHeadingsApart) {
  tazu::HeadlessMachine pc;
  DrawMainScreen();
  MainMenu.BarSel = 2;
  MainMenu.ItemSel = 1;
  MenuSystem(MS_SHOW, &MainMenu);
  const Display d = tazu::pc::CurrentDisplay();
  VTerminal term(25, 80);
  term.Feed(Renderer(ColorDepth::k16).Frame(d, 80, 25));
  auto letter = [&](int row, int col) { return std::isalnum(d.cells[(row * 80 + col) * 2]) != 0; };
  auto attr = [&](int row, int col) { return d.cells[(row * 80 + col) * 2 + 1]; };
  auto hot = [&](int row, int col) { return attr(row, col) == MainMenu.HotColor; };
  int hot_letters = 0;
  for (int row = 0; row < 25; ++row) {
    for (int col = 0; col < 80; ++col) {
      if (!letter(row, col) || !hot(row, col)) continue;
      ++hot_letters;
      const VTermScreenCell shown = term.Cell(row, col);
      ASSERT_TRUE(VTERM_COLOR_IS_INDEXED(&shown.fg));
      int near = 0;
      for (int r = std::max(row - 2, 0); r <= std::min(row + 2, 24); ++r) {
        for (int c = std::max(col - 4, 0); c <= std::min(col + 4, 79); ++c) {
          if (!letter(r, c) || hot(r, c) || attr(r, c) >> 4 != MainMenu.HotColor >> 4) continue;
          ++near;
          const VTermScreenCell text = term.Cell(r, c);
          ASSERT_TRUE(VTERM_COLOR_IS_INDEXED(&text.fg));
          EXPECT_NE(shown.fg.indexed.idx & 7, text.fg.indexed.idx & 7)
              << "row " << row << ", column " << col << ": index " << int(shown.fg.indexed.idx) << " near "
              << int(text.fg.indexed.idx) << " at " << r << "," << c;
        }
      }
      EXPECT_GT(near, 0) << "row " << row << ", column " << col << " has no text near it";
    }
  }
  // The six titles, the four items and the letters of the heading the
  // pull-down leaves whole.
  EXPECT_GE(hot_letters, 6 + 4 + 25);
}

// A 40-column screen on an 80-column terminal sits in its middle, and the
// terminal's columns either side stay blank.
TEST(RendererOnATerminal, FortyColumnsAreCentred) {
  ChangingScreen screen(40, 25);
  VTerminal term(25, 80);
  Renderer r(ColorDepth::k16);
  for (int frame = 0; frame < 30; ++frame) {
    Display d = screen.display(1, false, false, true);
    term.Feed(r.Frame(d, 80, 25));
    ExpectShows(term, d, ColorDepth::k16, 80, "frame " + std::to_string(frame));
    for (int row = 0; row < 25; ++row)
      for (int col : {0, 19, 60, 79}) {
        VTermScreenCell cell = term.Cell(row, col);
        ASSERT_TRUE(cell.chars[0] == 0 && VTERM_COLOR_IS_DEFAULT_BG(&cell.bg)) << row << "," << col;
      }
    screen.Step();
  }
}

// One renderer while the display changes kind under it (monochrome, mode 7,
// blinking on and off): each kind is shown in its own colours, not in the
// ones worked out for the kind before.
TEST(RendererOnATerminal, OneRendererFollowsTheKindOfDisplay) {
  for (ColorDepth depth : {ColorDepth::k16, ColorDepth::k256, ColorDepth::kTrue}) {
    ChangingScreen screen(80, 25);
    VTerminal term(25, 80);
    Renderer r(depth);
    for (int round = 0; round < 2; ++round) {
      for (const Kind& kind : kKinds) {
        if (kind.cols != 80 || kind.rows != 25) continue;
        SCOPED_TRACE(std::string(kind.name) + ", depth " + std::to_string(int(depth)));
        for (int frame = 0; frame < 5; ++frame) {
          Display d = screen.display(kind.mode, kind.mono, kind.mda, kind.blink);
          term.Feed(r.Frame(d, 80, 25));
          ExpectShows(term, d, depth, 80, "frame " + std::to_string(frame));
          if (HasFailure()) return;
          screen.Step();
        }
      }
    }
  }
}

#else

TEST(RendererOnATerminal, EveryFrameIsShownExactly) {
  GTEST_SKIP() << "libvterm is not installed (Debian package libvterm-dev): the terminal emulator check is skipped";
}

#endif

}  // namespace
