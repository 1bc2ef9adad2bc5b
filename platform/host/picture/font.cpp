#include "picture/font.h"

namespace tazu::host {
namespace {

#ifdef TAZU_HAVE_FONT
constexpr uint8_t kGlyphs[256][16] = {
#include "cp437_glyphs.inc"
};
#endif

uint8_t Row16(uint8_t code, int row) {
#ifdef TAZU_HAVE_FONT
  return row >= 0 && row < 16 ? kGlyphs[code][row] : 0;
#else
  (void)code, (void)row;
  return 0;
#endif
}

}  // namespace

bool HaveFont() {
#ifdef TAZU_HAVE_FONT
  return true;
#else
  return false;
#endif
}

uint8_t GlyphRow(uint8_t code, int height, int row) {
  if (row < 0 || row >= height) return 0;
  if (height >= 16) return Row16(code, row);
  if (height == 14) {
    // The outer two rows on each side are merged: the half blocks stay
    // half, the double lines (rows 6 and 8) stay apart, descenders stay.
    if (row == 0) return uint8_t(Row16(code, 0) | Row16(code, 1));
    if (row == 13) return uint8_t(Row16(code, 14) | Row16(code, 15));
    return Row16(code, row + 1);
  }
  if (height == 8) {
    // Pairs of rows merged, so one-row lines survive; the shades alternate
    // by row and would merge into a solid block, so they take one row.
    if (code >= 0xB0 && code <= 0xB2) return Row16(code, row * 2);
    return uint8_t(Row16(code, row * 2) | Row16(code, row * 2 + 1));
  }
  return Row16(code, row * 16 / height);  // any other cell: nearest row
}

}  // namespace tazu::host
