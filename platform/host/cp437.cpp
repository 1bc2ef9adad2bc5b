#include "cp437.h"

#include <array>

namespace tazu::host {
namespace {

// One row of sixteen glyphs per line, as the code page is usually printed.
constexpr std::string_view kGlyphs[16] = {
    " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼", "►◄↕‼¶§▬↨↑↓→←∟↔▲▼", " !\"#$%&'()*+,-./", "0123456789:;<=>?",
    "@ABCDEFGHIJKLMNO", "PQRSTUVWXYZ[\\]^_", "`abcdefghijklmno", "pqrstuvwxyz{|}~⌂",
    "ÇüéâäàåçêëèïîìÄÅ", "ÉæÆôöòûùÿÖÜ¢£¥₧ƒ", "áíóúñÑªº¿⌐¬½¼¡«»", "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐",
    "└┴┬├─┼╞╟╚╔╩╦╠═╬╧", "╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀", "αßΓπΣσµτΦΘΩδ∞φε∩", "≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0",
};

size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

char32_t DecodeOne(std::string_view s, size_t& i) {
  unsigned char lead = static_cast<unsigned char>(s[i]);
  size_t n = Utf8Length(lead);
  if (i + n > s.size()) {
    i = s.size();
    return 0xFFFD;
  }
  char32_t cp = n == 1 ? lead : n == 2 ? (lead & 0x1F) : n == 3 ? (lead & 0x0F) : (lead & 0x07);
  for (size_t k = 1; k < n; ++k) {
    unsigned char c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) {
      i += k;
      return 0xFFFD;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  i += n;
  return cp;
}

struct Table {
  std::array<std::string_view, 256> utf8;
  std::array<char32_t, 256> code_point;
  Table() {
    for (int row = 0; row < 16; ++row) {
      std::string_view line = kGlyphs[row];
      size_t i = 0;
      for (int col = 0; col < 16; ++col) {
        size_t start = i;
        char32_t cp = DecodeOne(line, i);
        utf8[row * 16 + col] = line.substr(start, i - start);
        code_point[row * 16 + col] = cp;
      }
    }
  }
};

// Never destroyed: the finishing of a run that ends by exit() (a C
// program's) still writes screens.
const Table& TheTable() {
  static const Table& table = *new Table;
  return table;
}

}  // namespace

std::string_view Cp437ToUtf8(uint8_t code) { return TheTable().utf8[code]; }

int Cp437FromCodePoint(char32_t cp) {
  if (cp >= 0x20 && cp < 0x7F) return int(cp);
  const Table& t = TheTable();
  for (int i = 0; i < 256; ++i)
    if (t.code_point[i] == cp && i != 0) return i;
  return -1;
}

std::string Utf8ToCp437(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    int code = Cp437FromCodePoint(DecodeOne(utf8, i));
    if (code > 0) out.push_back(static_cast<char>(code));
  }
  return out;
}

}  // namespace tazu::host
