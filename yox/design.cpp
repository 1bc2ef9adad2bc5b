#include "design.h"

namespace yox {

const TextMode* FindMode(int bios_mode, int rows, int columns) {
  for (const TextMode& m : kTextModes)
    if (m.bios_mode == bios_mode && m.rows == rows && m.columns == columns) return &m;
  return nullptr;
}

Design EmptyDesign(const TextMode& mode, uint8_t background) {
  Design d;
  d.bios_mode = mode.bios_mode;
  d.rows = mode.rows;
  d.columns = mode.columns;
  d.background = background;
  d.cells.resize(size_t(d.rows) * d.columns * 2);
  for (size_t i = 0; i < d.cells.size(); i += 2) {
    d.cells[i] = ' ';
    d.cells[i + 1] = background;
  }
  return d;
}

}  // namespace yox
