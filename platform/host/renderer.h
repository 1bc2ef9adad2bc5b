// Turns the display into the bytes that bring a terminal from its last
// frame to this one: only changed cells are written, an unchanged frame
// writes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "video_bios.h"

namespace tazu::host {

enum class ColorDepth { k16, k256, kTrue };

// From COLORTERM and TERM, as terminals announce themselves.
ColorDepth DetectColorDepth(const char* colorterm, const char* term);

// How one cell looks on a terminal.
struct CellStyle {
  uint32_t fg, bg;  // 0xRRGGBB
  uint8_t fg_index, bg_index;  // the nearest of the 16 PC colours
  bool bright_fg, blink, underline;
  bool operator==(const CellStyle&) const = default;
};
CellStyle StyleOf(uint8_t attr, const pc::Display& d);

// The terminal column (0-based) where the display's first column goes: a
// 40-column mode is centred in the 80 columns the other modes take, so
// both use the same part of the terminal.
int LeftColumn(int display_cols, int term_cols);

class Renderer {
 public:
  explicit Renderer(ColorDepth depth) : depth_(depth) {}
  // The bytes for this frame on a terminal of the given size.
  std::string Frame(const pc::Display& d, int term_cols, int term_rows);
  // The next frame is written whole (after a resize or a foreign write).
  void Invalidate() { valid_ = false; }

 private:
  std::string Sgr(const CellStyle& s) const;

  ColorDepth depth_;
  bool valid_ = false;
  bool too_small_shown_ = false;
  std::vector<uint16_t> cells_;  // last frame: character | attribute << 8
  uint16_t cols_ = 0, rows_ = 0;
  uint8_t mode_ = 0xFF;
  bool mono_ = false, blink_ = true;
  int term_cols_ = 0, term_rows_ = 0;
  int cursor_row_ = -1, cursor_col_ = -1;
  pc::CursorKind cursor_ = pc::CursorKind::kHidden;
};

}  // namespace tazu::host
