// The screen as a box shows it while it waits, taken from the idle
// function of the keyboard chain the first time the box waits for a key.
// Tests point g_snap_pc at their machine and register SeeOnce.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tazu.h"
#include "tazupc.h"

namespace tazu::test {

struct Snapshot {
  std::vector<uint8_t> chars, attrs;
  int columns = 80;
  int cursor_row = 0, cursor_col = 0;
  std::string cursor;  // its shape
  uint8_t Char(int r, int c) const { return chars[size_t(r * columns + c)]; }
  uint8_t Attr(int r, int c) const { return attrs[size_t(r * columns + c)]; }
  std::string Text(int r, int c, int len) const {
    std::string s;
    for (int i = 0; i < len; ++i) s += char(Char(r, c + i));
    return s;
  }
  // Columns c1 to c2 of a row with the blanks at both ends removed.
  std::string Trimmed(int r, int c1, int c2) const {
    std::string s = Text(r, c1, c2 - c1 + 1);
    size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
  }
  bool operator==(const Snapshot&) const = default;
};

inline HeadlessMachine* g_snap_pc = nullptr;
inline std::optional<Snapshot> g_seen;

inline Snapshot Take() {
  Snapshot s;
  s.columns = g_snap_pc->Columns();
  for (int r = 0; r < g_snap_pc->Rows(); ++r)
    for (int c = 0; c < s.columns; ++c) {
      s.chars.push_back(g_snap_pc->Char(r, c));
      s.attrs.push_back(g_snap_pc->Attr(r, c));
    }
  s.cursor_row = g_snap_pc->CursorRow();
  s.cursor_col = g_snap_pc->CursorCol();
  s.cursor = g_snap_pc->CursorShape();
  return s;
}

inline void SeeOnce() {
  if (!g_seen) g_seen = Take();
}

// Fills the screen with a pattern that every box must put back.
inline void PatternScreen(HeadlessMachine& pc) {
  for (int r = 0; r < pc.Rows(); ++r) {
    std::string line;
    for (int c = 0; c < pc.Columns(); ++c) line += char('a' + (r * 3 + c) % 26);
    WriteScreen(int16_t(0x01 + r % 15), int16_t(r), 0, line.c_str());
  }
}

}  // namespace tazu::test
