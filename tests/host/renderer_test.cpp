// Terminal output: diffing, colours, cursor, small terminals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal/renderer.h"
#include "video_bios.h"

using tazu::host::ColorDepth;
using tazu::host::Renderer;
using tazu::pc::CursorKind;
using tazu::pc::Display;

namespace {

// Cells are pairs of bytes, character then attribute, row by row. A Display from display() points
// into this vector, so the Screen must outlive it, and a later Put shows through a Display already
// taken.
struct Screen {
  std::vector<uint8_t> cells = std::vector<uint8_t>(80 * 25 * 2);
  Screen() {
    for (size_t i = 0; i < cells.size(); i += 2) {
      cells[i] = ' ';
      cells[i + 1] = 0x07;
    }
  }
  Display display(CursorKind cursor = CursorKind::kHidden) const {
    // The fields go by position: mode 3, neither monochrome nor MDA attributes, blinking on, and
    // the cursor at row 0, column 0.
    return Display{cells.data(), 80, 25, 3, false, false, true, 0, 0, cursor};
  }
  void Put(int row, int col, uint8_t ch, uint8_t attr) {
    // Row 10, column 20 is cell 820, so its character is at byte 1640 and its attribute at 1641.
    // Nothing checks the range; callers keep to 80 by 25.
    cells[(row * 80 + col) * 2] = ch;
    cells[(row * 80 + col) * 2 + 1] = attr;
  }
};

TEST(Renderer, ARedrawClearsInTheCommonBackgroundAndWritesOnlyTheRest) {
  Screen s;
  Renderer r(ColorDepth::k16);
  // A blank screen is one erase in its colour (grey on black: black).
  EXPECT_EQ(r.Frame(s.display(), 80, 25), "\x1b[0;40m\x1b[2J\x1b[?25l");
  EXPECT_EQ(r.Frame(s.display(), 80, 25), "");
  r.Invalidate();
  s.Put(0, 0, 'A', 0x1E);
  // On a larger terminal the outside keeps the terminal's own colours.
  std::string larger = r.Frame(s.display(), 100, 30);
  EXPECT_EQ(larger.substr(0, 8), "\x1b[0m\x1b[2J");
  EXPECT_NE(larger.find("\x1b[H\x1b[1;93;44mA"), std::string::npos);  // bright: bold too
}

TEST(Renderer, OneChangedCellIsAMoveAColourAndTheGlyph) {
  Screen s;
  Renderer r(ColorDepth::k16);
  r.Frame(s.display(), 80, 25);
  struct Case {
    const char* what;
    int row, col;
    uint8_t ch, attr;
    const char* bytes;
  } const cases[] = {
      {"fresh: an absolute move, both colours", 10, 20, 'X', 0x1F, "\x1b[11;21H\x1b[1;97;44mX"},
      {"the next cell: no move, no colour", 10, 21, 'Y', 0x1F, "Y"},
      {"one cell on: a move past it", 10, 23, 'Z', 0x1F, "\x1b[CZ"},
      {"the cell between in this colour: written again", 10, 25, 'z', 0x1F, "Yz"},
      {"the foreground alone", 10, 26, 'W', 0x1E, "\x1b[93mW"},
      {"the background alone", 10, 27, 'V', 0x2E, "\x1b[42mV"},
      {"a line down, back: relative moves", 11, 26, 'U', 0x2E, "\n\b\bU"},
      {"blink on", 11, 27, 'T', 0xAE, "\x1b[5mT"},
  };
  for (const Case& c : cases) {
    s.Put(c.row, c.col, c.ch, c.attr);
    if (c.ch == 'z') s.Put(10, 24, 'Y', 0x1F);  // the same as the terminal shows
    EXPECT_EQ(r.Frame(s.display(), 80, 25), c.bytes) << c.what;
  }
}

TEST(Renderer, BlankRunsAreErasedInTheirBackground) {
  Screen s;
  Renderer r(ColorDepth::k16);
  r.Frame(s.display(), 80, 25);
  for (int c = 10; c < 40; ++c) s.Put(3, c, ' ', 0x17);  // blue blanks
  // Columns 10 to 39 are 30 cells, erased by one ECH. No foreground is sent, since blanks do not
  // show it.
  EXPECT_EQ(r.Frame(s.display(), 80, 25), "\x1b[4;11H\x1b[44m\x1b[30X");
  for (int c = 50; c < 80; ++c) s.Put(3, c, 0, 0x47);  // red to the end of the line
  // ECH left the cursor on the same row, so a column move is enough. Character 0 counts as a blank
  // like the space, and the run reaches column 79, so EL can finish the line.
  EXPECT_EQ(r.Frame(s.display(), 80, 25), "\x1b[51G\x1b[41m\x1b[K");
  // On a wider terminal the line's end is not the screen's: ECH, not EL.
  Renderer wide(ColorDepth::k16);
  // The temporary Screen lives until the end of this statement, so its cells are still there while
  // Frame reads them.
  wide.Frame(Screen().display(), 90, 25);
  // EL would also paint terminal columns 81 to 90, which lie outside the screen.
  EXPECT_NE(wide.Frame(s.display(), 90, 25).find("\x1b[30X"), std::string::npos);
}

TEST(Renderer, ColourDepths) {
  Screen s;
  s.Put(0, 0, 'A', 0x1E);  // yellow on blue
  std::string t = Renderer(ColorDepth::kTrue).Frame(s.display(), 80, 25);
  EXPECT_NE(t.find("38;2;255;255;85;48;2;0;0;170m"), std::string::npos);
  std::string c256 = Renderer(ColorDepth::k256).Frame(s.display(), 80, 25);
  // In the 6x6x6 colour cube 227 is 16 + 36*5 + 6*5 + 1, or 255,255,95, the nearest to 255,255,85;
  // 19 is 16 + 3, or 0,0,175, the nearest to 0,0,170.
  EXPECT_NE(c256.find("38;5;227;48;5;19m"), std::string::npos);
  std::string c16 = Renderer(ColorDepth::k16).Frame(s.display(), 80, 25);
  EXPECT_NE(c16.find("93;44m"), std::string::npos);  // bright yellow on blue
}

TEST(Renderer, BlinkBitAndMonochromeAttributes) {
  Screen s;
  s.Put(0, 0, 'B', 0x87);
  s.Put(0, 1, 'U', 0x01);
  Display d = s.display();
  // With MDA attributes 0x01 means underlined text and not blue, which is why the second cell
  // below gets a 4 and no new colour.
  d.mda_attributes = true;
  d.monochrome = true;
  std::string out = Renderer(ColorDepth::k16).Frame(d, 80, 25);
  EXPECT_NE(out.find("\x1b[37;5mB"), std::string::npos);  // blinking normal, on the black already set
  EXPECT_NE(out.find("\x1b[25;4mU"), std::string::npos);  // then underlined, not blinking
}

TEST(Renderer, CursorShapeAndVisibilityOnlyWhenTheyChange) {
  Screen s;
  Renderer r(ColorDepth::k16);
  Display d = s.display(CursorKind::kUnderline);
  d.cursor_row = 5;
  d.cursor_col = 7;
  std::string out = r.Frame(d, 80, 25);
  // Row 5, column 7 becomes 6;8. The shape is set before the cursor is shown.
  EXPECT_NE(out.find("\x1b[6;8H\x1b[3 q\x1b[?25h"), std::string::npos);
  d.cursor = CursorKind::kBlock;
  EXPECT_EQ(r.Frame(d, 80, 25), "\x1b[1 q");
  d.cursor_col = 9;
  // From column 7 to 9 on the same row is a relative move of 2; shape and visibility are not sent
  // again.
  EXPECT_EQ(r.Frame(d, 80, 25), "\x1b[2C");
  d.cursor = CursorKind::kHidden;
  EXPECT_EQ(r.Frame(d, 80, 25), "\x1b[?25l");
  s.Put(0, 0, 'Q', 0x07);
  // s.display() has a hidden cursor, as the last frame did, so neither the show nor the hide
  // sequence may appear while 'Q' is drawn.
  EXPECT_EQ(r.Frame(s.display(), 80, 25).find("25"), std::string::npos) << "drawing leaves the cursor alone";
}

TEST(Renderer, ASmallTerminalGetsAMessageNotGarbage) {
  Screen s;
  Renderer r(ColorDepth::k16);
  std::string out = r.Frame(s.display(), 70, 20);
  EXPECT_NE(out.find("80x25"), std::string::npos);
  EXPECT_NE(out.find("70x20"), std::string::npos);
  // The message is remembered like a screen and is not written again while the size stays the
  // same.
  EXPECT_EQ(r.Frame(s.display(), 70, 20), "");
  std::string grown = r.Frame(s.display(), 100, 30);
  // The terminal holds the message and not the cells, so growing must start with a clear.
  EXPECT_NE(grown.find("\x1b[2J"), std::string::npos);  // redrawn whole
}

TEST(Renderer, ColourDepthFromTheEnvironment) {
  EXPECT_EQ(tazu::host::DetectColorDepth("truecolor", "xterm"), ColorDepth::kTrue);
  // Either argument may be null, which is what getenv returns for an unset variable.
  EXPECT_EQ(tazu::host::DetectColorDepth("24bit", nullptr), ColorDepth::kTrue);
  EXPECT_EQ(tazu::host::DetectColorDepth(nullptr, "xterm-256color"), ColorDepth::k256);
  EXPECT_EQ(tazu::host::DetectColorDepth(nullptr, "linux"), ColorDepth::k16);
}

TEST(Renderer, SixteenColoursKeepEveryHue) {
  // Every attribute, blinking or with bright backgrounds: a foreground is
  // drawn in its own ANSI colour or in its hue's other form, bright or
  // normal, never in another hue.
  using tazu::host::AnsiForeground;
  static constexpr uint8_t kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // PC order to ANSI order
  for (int attr = 0; attr < 256; ++attr) {
    const uint8_t fg = attr & 15, bg = uint8_t(attr >> 4);
    const uint8_t own = uint8_t(kAnsi[fg & 7] + (fg & 8)), shown = AnsiForeground(fg, bg);
    EXPECT_TRUE(shown == own || shown == (own ^ 8)) << std::hex << attr << ": " << int(shown);
  }
  // xterm's light grey is nearly white and its brown a yellow: pairs that
  // lose their contrast there take the other form where it reads better;
  // those that read well, and those whose other form reads worse, keep
  // their own.
  struct Case {
    uint8_t attr, ansi;
  } const kCases[] = {
      {0x70, 0},  {0x74, 1},  {0x17, 7},  {0x1F, 15}, {0x1E, 11}, {0x0F, 15},  // read well
      {0x1C, 9},   // light red on blue: the red reads worse
      {0x76, 3},   // brown on grey: the bright yellow reads worse
      {0x7F, 15},  // white on grey: the grey is the background itself
      {0x7E, 3},   // yellow on grey: dark yellow
      {0x6B, 6},   // light cyan on brown: cyan
      {0x67, 15},  // grey on brown: white
  };
  for (const Case& c : kCases)
    EXPECT_EQ(AnsiForeground(c.attr & 15, c.attr >> 4), c.ansi) << std::hex << int(c.attr);
  // Bright foregrounds are bold, so grey and white frames differ; not one
  // drawn in its normal form, which bold would brighten again.
  Screen s;
  s.Put(0, 0, 'a', 0x17);
  s.Put(0, 1, 'b', 0x1F);
  s.Put(0, 2, 'c', 0x7E);
  std::string out = Renderer(ColorDepth::k16).Frame(s.display(), 80, 25);
  EXPECT_NE(out.find("37;44ma\x1b[1;97mb\x1b[0;33;47mc"), std::string::npos) << out;
}

TEST(Renderer, ColourDepthFromTheTerminalsVersion) {
  using tazu::host::DepthForVersion;
  EXPECT_EQ(DepthForVersion(ColorDepth::k16, 41, 379), ColorDepth::kTrue);  // xterm with TERM=xterm
  EXPECT_EQ(DepthForVersion(ColorDepth::k256, 41, 331), ColorDepth::kTrue);
  EXPECT_EQ(DepthForVersion(ColorDepth::k16, 41, 330), ColorDepth::k16);    // before direct colour
  EXPECT_EQ(DepthForVersion(ColorDepth::k16, 24, 279), ColorDepth::kTrue);  // mlterm with TERM=mlterm
  EXPECT_EQ(DepthForVersion(ColorDepth::k16, 24, 17), ColorDepth::k16);     // some other VT320
  EXPECT_EQ(DepthForVersion(ColorDepth::k16, 84, 0), ColorDepth::k16);      // tmux speaks for itself
  EXPECT_EQ(DepthForVersion(ColorDepth::k256, 1, 4000), ColorDepth::k256);  // others: TERM and COLORTERM
}

}  // namespace

namespace {

// A blank display of any size.
struct SizedScreen {
  int cols, rows;
  std::vector<uint8_t> cells;
  // Widening c first makes the whole product a size_t; 80 by 50 gives 8000 bytes.
  SizedScreen(int c, int r) : cols(c), rows(r), cells(size_t(c) * r * 2) {
    for (size_t i = 0; i < cells.size(); i += 2) {
      cells[i] = ' ';
      cells[i + 1] = 0x07;
    }
  }
  Display display(CursorKind cursor = CursorKind::kHidden, uint8_t crow = 0, uint8_t ccol = 0) const {
    return Display{cells.data(), uint16_t(cols), uint16_t(rows), uint8_t(cols == 40 ? 1 : 3), false, false,
                   true, crow, ccol, cursor};
  }
};

}  // namespace

TEST(Renderer, FortyColumnsAreCentredInTheEightyColumnArea) {
  SizedScreen s(40, 25);
  Renderer r(ColorDepth::k16);
  std::string out = r.Frame(s.display(CursorKind::kUnderline, 11, 19), 80, 25);
  // Half of the 40 spare columns is 20, so column 0 lands on 21 counted from 1, and the cursor's
  // column 19 on 40.
  EXPECT_NE(out.find("\x1b[1;21H"), std::string::npos) << "column 0 at terminal column 21";
  EXPECT_NE(out.find("\x1b[12;40H"), std::string::npos) << "the cursor moves with the cells";
  EXPECT_EQ(tazu::host::LeftColumn(40, 120), 20) << "a wide terminal: the same area as 80 columns";
  // Below 80 columns the terminal's own width is used: (60 - 40) / 2 is 10.
  EXPECT_EQ(tazu::host::LeftColumn(40, 60), 10);
  EXPECT_EQ(tazu::host::LeftColumn(80, 120), 0);
}

TEST(Renderer, TallModesInFullOrAMessageAndBackTo25Whole) {
  struct Step {
    int cols, rows, term_rows;
    bool message;
  };
  // One renderer goes through all the steps, so each is a change from the one before: 43 rows do
  // not fit in 30 and give the message, and the next step must recover from it.
  const Step steps[] = {{80, 28, 30, false}, {80, 43, 30, true}, {80, 50, 50, false}, {80, 25, 30, false}};
  Renderer r(ColorDepth::k16);
  for (const Step& st : steps) {
    SizedScreen s(st.cols, st.rows);
    // The longest pen expected before the clear, ESC[0;40m, is 7 bytes, hence the limit of 7
    // below. A missing clear fails too, as npos is the largest size_t.
    std::string out = r.Frame(s.display(), 80, st.term_rows);
    // A pen for the clear, then the clear.
    EXPECT_LE(out.find("\x1b[2J"), 7u) << st.rows << ": a new size starts on a cleared terminal";
    EXPECT_EQ(out.find("Please enlarge it") != std::string::npos, st.message) << st.rows << " rows";
  }
}
