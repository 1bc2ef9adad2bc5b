// Build-time converter: takes the glyphs of code page 437 from a GNU
// Unifont .hex file (one "CODEPOINT:HEXBITS" line per glyph), and from
// console fonts drawn for fewer rows (PSF 1 or 2 with a Unicode table,
// gzipped or not: the 8-row fonts for the CGA's cells, the 14-row ones for
// the EGA's), and writes them as C++ tables, one byte a row, high bit
// leftmost.  Where a console font lacks a glyph the table marks it missing
// and the 16-row one is folded instead.
// usage: cp437_font UNIFONT.hex OUTPUT.inc [CONSOLEFONT.psf[.gz] ...]
#ifdef TAZU_HAVE_ZLIB
#include <zlib.h>
#endif

#include <cstdio>
#include <fstream>
#include <iterator>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "cp437.h"

namespace {

char32_t FirstCodePoint(std::string_view s) {
  auto b = [&](size_t i) { return char32_t(static_cast<unsigned char>(s[i])); };
  if (b(0) < 0x80) return b(0);
  if ((b(0) & 0xE0) == 0xC0) return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
  if ((b(0) & 0xF0) == 0xE0) return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
  return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
}

char32_t CodePointOf(int code) { return FirstCodePoint(tazu::host::Cp437ToUtf8(uint8_t(code))); }

// A console font 8 dots wide: its height and each code point's rows.
struct ConsoleFont {
  int height = 0;
  std::map<char32_t, std::vector<uint8_t>> glyphs;
};

uint32_t Le32(const std::string& d, size_t at) {
  return uint32_t(uint8_t(d[at])) | uint32_t(uint8_t(d[at + 1])) << 8 | uint32_t(uint8_t(d[at + 2])) << 16 |
         uint32_t(uint8_t(d[at + 3])) << 24;
}

// Reads PSF 1 or 2; false, with the reason, if it is neither or not 8 wide.
bool ReadPsf(const char* path, ConsoleFont* font, std::string* why) {
  std::string d;
#ifdef TAZU_HAVE_ZLIB
  gzFile f = gzopen(path, "rb");  // gzipped or not
  if (!f) return *why = "cannot read it", false;
  char buf[16384];
  for (int n; (n = gzread(f, buf, sizeof buf)) > 0;) d.append(buf, size_t(n));
  gzclose(f);
#else
  std::ifstream f(path, std::ios::binary);
  if (!f) return *why = "cannot read it", false;
  d.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
#endif
  size_t count = 0, size = 0, start = 0, table = 0;
  bool psf2 = d.size() >= 32 && Le32(d, 0) == 0x864AB572;
  if (psf2) {
    if (Le32(d, 28) != 8) return *why = "not 8 dots wide", false;
    if (!(Le32(d, 12) & 1)) return *why = "no Unicode table", false;
    start = Le32(d, 8), count = Le32(d, 16), size = Le32(d, 20), font->height = int(Le32(d, 24));
  } else if (d.size() >= 4 && uint8_t(d[0]) == 0x36 && uint8_t(d[1]) == 0x04) {
    if (!(uint8_t(d[2]) & 0x02)) return *why = "no Unicode table", false;
    start = 4, count = uint8_t(d[2]) & 1 ? 512 : 256, size = uint8_t(d[3]), font->height = int(size);
  } else {
    return *why = "not a PSF font", false;
  }
  table = start + count * size;
  if (font->height <= 0 || size != size_t(font->height) || table > d.size()) return *why = "cut short", false;
  size_t at = table;
  for (size_t glyph = 0; glyph < count && at < d.size(); ++glyph) {
    std::vector<uint8_t> rows(d.begin() + long(start + glyph * size), d.begin() + long(start + (glyph + 1) * size));
    bool sequences = false;  // after the marker come sequences of code points: not single characters
    while (at < d.size()) {
      if (psf2) {
        uint8_t c = uint8_t(d[at]);
        if (c == 0xFF) { ++at; break; }
        if (c == 0xFE) { sequences = true, ++at; continue; }
        size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
        if (!sequences) font->glyphs.emplace(FirstCodePoint(std::string_view(d).substr(at, len)), rows);
        at += len;
      } else {
        if (at + 1 >= d.size()) break;
        uint16_t u = uint16_t(uint8_t(d[at]) | uint8_t(d[at + 1]) << 8);
        at += 2;
        if (u == 0xFFFF) break;
        if (u == 0xFFFE) { sequences = true; continue; }
        if (!sequences) font->glyphs.emplace(char32_t(u), rows);
      }
    }
  }
  return true;
}

// One table of 256 glyphs of `height` rows, and which of them it has.
void WriteTable(std::string& out, const std::string& name, int height, const ConsoleFont* font) {
  std::string have = "constexpr bool kHave" + name + "[256] = {";
  out += "constexpr uint8_t kGlyphs" + name + "[256][" + std::to_string(height) + "] = {\n";
  for (int code = 0; code < 256; ++code) {
    const std::vector<uint8_t>* rows = nullptr;
    if (font) {
      auto it = font->glyphs.find(CodePointOf(code));
      if (it != font->glyphs.end()) rows = &it->second;
    }
    out += "{";
    for (int row = 0; row < height; ++row) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", rows ? (*rows)[size_t(row)] : 0);
      out += std::string(hex) + (row + 1 < height ? "," : "");
    }
    out += "},\n";
    have += rows ? "1," : "0,";
  }
  out += "};\n" + have + "};\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: cp437_font UNIFONT.hex OUTPUT.inc [CONSOLEFONT.psf[.gz] ...]\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "cp437_font: cannot read " << argv[1] << "\n";
    return 1;
  }
  // Only the code points code page 437 needs are kept.
  std::map<char32_t, std::string> wanted;
  for (int code = 0; code < 256; ++code) wanted[CodePointOf(code)];
  std::string line;
  while (std::getline(in, line)) {
    size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    char32_t cp = char32_t(std::stoul(line.substr(0, colon), nullptr, 16));
    auto it = wanted.find(cp);
    if (it != wanted.end()) it->second = line.substr(colon + 1);
  }
  std::string out = "// Generated by cp437_font from " + std::string(argv[1]);
  for (int i = 3; i < argc; ++i) out += std::string(", ") + argv[i];
  out += "; do not edit.\nconstexpr uint8_t kGlyphs16[256][16] = {\n";
  for (int code = 0; code < 256; ++code) {
    char32_t cp = CodePointOf(code);
    const std::string& bits = wanted[cp];
    // 32 hex digits: 8 dots by 16 rows.  A double-width glyph has no place
    // in a text-mode cell.
    if (bits.size() != 32) {
      std::fprintf(stderr, "cp437_font: U+%04X (code %d) is %s in %s\n", unsigned(cp), code,
                   bits.empty() ? "missing" : "not an 8x16 glyph", argv[1]);
      return 1;
    }
    out += "{";
    for (int row = 0; row < 16; ++row) out += "0x" + bits.substr(size_t(row) * 2, 2) + (row < 15 ? "," : "");
    out += "},\n";
  }
  out += "};\n";
  std::map<int, ConsoleFont> fonts;  // by height
  for (int i = 3; i < argc; ++i) {
    ConsoleFont f;
    std::string why;
    if (!ReadPsf(argv[i], &f, &why)) {
      std::fprintf(stderr, "cp437_font: %s: %s\n", argv[i], why.c_str());
      return 1;
    }
    fonts[f.height] = std::move(f);
  }
  for (int height : {8, 14}) {
    auto it = fonts.find(height);
    WriteTable(out, std::to_string(height), height, it == fonts.end() ? nullptr : &it->second);
  }
  std::ofstream(argv[2]) << out;
  return 0;
}
