#include "headless/screen_text.h"

#include "cp437.h"

namespace tazu::host {

std::string RowText(const pc::Display& d, int row) {
  std::string text;
  const uint8_t* cell = d.cells + row * d.columns * 2;
  for (int col = 0; col < d.columns; ++col) text += Cp437ToUtf8(cell[col * 2]);
  while (!text.empty() && text.back() == ' ') text.pop_back();  // NUL shows as a space too
  return text;
}

const char* CursorKindName(pc::CursorKind kind) {
  switch (kind) {
    case pc::CursorKind::kHidden: return "hidden";
    case pc::CursorKind::kUnderline: return "underline";
    case pc::CursorKind::kBlock: return "block";
  }
  return "hidden";
}

std::string CursorLine(const pc::Display& d) {
  return "cursor " + std::to_string(d.cursor_row) + " " + std::to_string(d.cursor_col) + " " +
         CursorKindName(d.cursor);
}

std::string ScreenText(const pc::Display& d) {
  std::string out;
  for (int row = 0; row < d.rows; ++row) out += RowText(d, row) + "\n";
  return out + CursorLine(d) + "\n";
}

}  // namespace tazu::host
