#include "export.h"

#include <cstdio>

#include "yox_parts.h"

namespace yox {

std::vector<uint8_t> DumpImage(const Design& d) {
  std::vector<uint8_t> dump(DumpBytes(d.rows, d.columns));
  WriteDump(d.cells.data(), d.rows, d.columns, dump.data());
  return dump;
}

std::string ArrayName(const std::string& file_name) {
  size_t start = file_name.find_last_of("\\/:");
  start = start == std::string::npos ? 0 : start + 1;
  std::string base = file_name.substr(start);
  base = base.substr(0, base.find('.'));
  for (char& c : base)
    if (!(c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) c = '_';
  if (base.empty() || (base[0] >= '0' && base[0] <= '9')) base = "Screen" + base;
  return base;
}

std::string DumpSource(const Design& d, const std::string& name) {
  const std::vector<uint8_t> dump = DumpImage(d);
  const TextMode* mode = FindMode(d.bios_mode, d.rows, d.columns);
  char line[160];
  std::string out;
  std::snprintf(line, sizeof line,
                "/* A screen designed with YOX, %s, as a screen-dump array:\n"
                "   ScreenDump(0, 0, %s) draws it. */\n",
                mode ? mode->name : "?", name.c_str());
  out += line;
  std::snprintf(line, sizeof line, "const unsigned char %s[%zu] = {\n", name.c_str(), dump.size());
  out += line;
  // Each screen row on lines of eight cells, its row end on the last.
  constexpr int kCellsPerLine = 8;
  const uint8_t* p = dump.data();
  for (int r = 0; r < d.rows; ++r) {
    std::snprintf(line, sizeof line, "  /* row %d */\n", r);
    out += line;
    for (int c = 0; c < d.columns; c += kCellsPerLine) {
      out += " ";
      for (int i = c; i < c + kCellsPerLine && i < d.columns; ++i, p += 2) {
        std::snprintf(line, sizeof line, " 0x%02X,0x%02X,", p[0], p[1]);
        out += line;
      }
      if (c + kCellsPerLine >= d.columns && r + 1 < d.rows) out += " 0x0A,", ++p;
      out += "\n";
    }
  }
  out += "  0x00\n};\n";
  return out;
}

}  // namespace yox
