#include "picture/font.h"

#include <algorithm>

namespace tazu::host {
namespace {

#ifdef TAZU_HAVE_FONT
#include "cp437_glyphs.inc"
#else
constexpr uint8_t kGlyphs16[256][16] = {}, kGlyphs14[256][14] = {}, kGlyphs8[256][8] = {};
constexpr bool kHave14[256] = {}, kHave8[256] = {};
#endif

uint8_t Row16(uint8_t code, int row) { return row >= 0 && row < 16 ? kGlyphs16[code][row] : 0; }

}  // namespace

bool HaveFont() {
#ifdef TAZU_HAVE_FONT
  return true;
#else
  return false;
#endif
}

bool DrawnForHeight(int height) {
  const bool* have = height == 14 ? kHave14 : height == 8 ? kHave8 : nullptr;
  for (int code = 0; have && code < 256; ++code)
    if (have[code]) return true;
  return false;
}

uint8_t GlyphRow(uint8_t code, int height, int row) {
  if (row < 0 || row >= height) return 0;
  if (height >= 16) return Row16(code, row);
  if (height == 14 && kHave14[code]) return kGlyphs14[code][row];
  if (height == 8 && kHave8[code]) return kGlyphs8[code][row];
  // Glyphs no font drew for these heights: folded from the 16 rows.
  if (height == 14) {
    // The outer two rows on each side are merged: the half blocks stay
    // half, the double lines (rows 6 and 8) stay apart, descenders stay.
    if (row == 0) return uint8_t(Row16(code, 0) | Row16(code, 1));
    if (row == 13) return uint8_t(Row16(code, 14) | Row16(code, 15));
    return Row16(code, row + 1);
  }
  if (height == 8) {
    // A glyph whose strokes span no more than 8 rows (≡, ∞, a dash) keeps
    // them as drawn, centred where they were: merging its rows would run
    // its lines together.
    int top = 0, bottom = 15;
    while (top < 16 && !Row16(code, top)) ++top;
    while (bottom > top && !Row16(code, bottom)) --bottom;
    if (top == 16) return 0;
    const int span = bottom - top + 1;
    if (span <= height) {
      const int start = std::clamp((top + bottom + 1) / 4 - (span - 1) / 2, 0, height - span);
      return Row16(code, top + row - start);  // outside the strokes: blank, or off the glyph
    }
    // Pairs of rows merged, so one-row lines survive; the shades alternate
    // by row and would merge into a solid block, so they take one row.
    if (code >= 0xB0 && code <= 0xB2) return Row16(code, row * 2);
    return uint8_t(Row16(code, row * 2) | Row16(code, row * 2 + 1));
  }
  return Row16(code, row * 16 / height);  // any other cell: nearest row
}

}  // namespace tazu::host
