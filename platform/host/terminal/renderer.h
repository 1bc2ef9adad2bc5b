// Turns the display into the bytes that bring a terminal from its last
// frame to this one: only changed cells are written, an unchanged frame
// writes nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cell_style.h"
#include "display.h"

namespace tazu::host {

enum class ColorDepth { k16, k256, kTrue };

// From COLORTERM and TERM, as terminals announce themselves.
ColorDepth DetectColorDepth(const char* colorterm, const char* term);
// What the terminal's answer to the secondary device attributes query (its
// kind and version) shows it can do beyond `depth`: xterm has direct
// colour from patch 331 on, and mlterm, whatever TERM says.
ColorDepth DepthForVersion(ColorDepth depth, int kind, int version);

// The ANSI colour (0-15) a PC foreground is drawn in on a terminal of 16
// colours, over the background's: its own, unless on that terminal's usual
// palette (xterm's) it loses the contrast it had on the PC, then its hue's
// other form, bright or normal, where that keeps more (yellow on light
// grey is drawn dark yellow).  Never another hue.
uint8_t AnsiForeground(uint8_t fg, uint8_t bg);

// The nearest of the xterm 256-colour palette's cube and greys.
int Nearest256(uint32_t rgb);

class Renderer {
 public:
  // `erase_keeps_colour`: the terminal erases in the background colour set
  // (bce); without it, blanks in a colour are written as spaces.
  explicit Renderer(ColorDepth depth, bool erase_keeps_colour = true) : depth_(depth), bce_(erase_keeps_colour) {}
  // The bytes for this frame on a terminal of the given size.
  std::string Frame(const pc::Display& d, int term_cols, int term_rows);
  // The next frame is written whole (after a resize or a foreign write).
  void Invalidate() { valid_ = false; }

 private:
  // The terminal's drawing state: colours as this depth writes them
  // (kDefault after a reset), blink and underline.
  struct Pen {
    uint32_t fg, bg;
    bool blink, underline;
    bool bold = false;  // 16 colours: the foreground is a bright one
    bool operator==(const Pen&) const = default;
  };
  // What a cell of the terminal shows: the CP437 code and its pen.
  struct Shown {
    uint8_t ch;
    Pen pen;
  };

  Pen PenOf(uint8_t attr, const pc::Display& d) const;
  // The pen of every attribute on this kind of display, worked out once:
  // the nearest of 256 colours is a search too slow for every cell.
  void UpdatePens(const pc::Display& d);
  static bool Blank(const Shown& s);
  static bool Same(const Shown& want, const Shown& shown);
  bool Fits(const Shown& want) const;
  std::string ColorParam(bool fg, uint32_t color) const;
  void SetPen(std::string& out, const Pen& want, bool blank);
  std::string MoveTo(int row, int col, const Shown* line) const;
  void Draw(std::string& out, const std::vector<Shown>& want, int row);
  void Glyph(std::string& out, const Shown& cell, int row, int col);

  ColorDepth depth_;
  bool bce_;
  bool valid_ = false;
  bool too_small_shown_ = false;
  std::vector<Shown> shown_;
  std::array<Pen, 256> pens_{};
  int pens_for_ = -1;  // the display's monochrome, mode 7 and blink bits the pens are for
  uint16_t cols_ = 0, rows_ = 0;
  uint8_t mode_ = 0xFF;
  bool mono_ = false, blink_ = true;
  int term_cols_ = 0, term_rows_ = 0;
  int left_ = 0;  // the terminal column of the screen's first (LeftColumn)
  // Where our writes left the terminal's cursor, in terminal columns (-1:
  // not known), and its pen.
  int at_row_ = -1, at_col_ = -1;
  Pen pen_{};
  bool pen_known_ = false;
  // The hardware cursor as last shown; visibility -1 until first set.
  int cursor_row_ = -1, cursor_col_ = -1;
  int cursor_visible_ = -1;
  pc::CursorKind cursor_shape_ = pc::CursorKind::kHidden;
};

}  // namespace tazu::host
