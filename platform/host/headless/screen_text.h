// The screen as text: what the headless runner's `screen` prints and what
// its expectations compare with.
#pragma once

#include <string>

#include "display.h"

namespace tazu::host {

// One row of the display in UTF-8, trailing blanks removed.
std::string RowText(const pc::Display& d, int row);
// Every row, one per line, then "cursor ROW COL SHAPE".
std::string ScreenText(const pc::Display& d);
std::string CursorLine(const pc::Display& d);
const char* CursorKindName(pc::CursorKind kind);

}  // namespace tazu::host
