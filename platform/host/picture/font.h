// The glyphs of code page 437, taken when the program is built from GNU
// Unifont (16 rows) and from console fonts drawn for the EGA's 14 and the
// CGA's 8 rows: 8 dots wide, one byte a row with the leftmost dot in the
// high bit.
#pragma once

#include <cstdint>

namespace tazu::host {

// False when the build found no font; then there are no glyphs to draw.
bool HaveFont();
// Row `row` (0 .. height-1) of a code's glyph in a cell of `height` scan
// lines: the 16-row glyph, the one drawn for 14 or 8 rows, or where that
// font lacks it (or was not there) the 16 rows folded.  0 without a font.
uint8_t GlyphRow(uint8_t code, int height, int row);
// A console font drew glyphs for cells of `height` rows (8 or 14).
bool DrawnForHeight(int height);

}  // namespace tazu::host
