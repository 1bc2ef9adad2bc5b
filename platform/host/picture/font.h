// The glyphs of code page 437, taken from GNU Unifont when the program is
// built: 8 dots wide, 16 rows high, one byte a row with the leftmost dot in
// the high bit.
#pragma once

#include <cstdint>

namespace tazu::host {

// False when the build found no font; then there are no glyphs to draw.
bool HaveFont();
// Row `row` (0 .. height-1) of a code's glyph in a cell of `height` scan
// lines: the 16-row glyph as it stands, or folded to 14 or 8 rows for the
// EGA's and CGA's cells.  0 without a font.
uint8_t GlyphRow(uint8_t code, int height, int row);

}  // namespace tazu::host
