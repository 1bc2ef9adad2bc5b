// Each call of a generated screen, drawn with the library and written as C.
#include "source_calls.h"

#include <cstdio>
#include <vector>

#include "tazu.h"

namespace yox {

namespace {

std::string Join(const std::vector<std::string>& parts) {
  std::string s;
  for (size_t i = 0; i < parts.size(); ++i) s += (i ? ", " : "") + parts[i];
  return s;
}

std::string Numbers(const std::vector<int>& a, size_t from, size_t to) {
  std::vector<std::string> parts;
  for (size_t i = from; i < to && i < a.size(); ++i) parts.push_back(std::to_string(a[i]));
  return Join(parts);
}

}  // namespace

std::string Hex2(int value) {
  char s[8];
  std::snprintf(s, sizeof s, "0x%02X", unsigned(value) & 0xFFu);
  return s;
}

std::string CString(const std::string& text) {
  std::string out = "\"";
  bool after_hex = false;  // a hex escape runs on into a following hex digit
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const bool hex_digit = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    if (after_hex && hex_digit) out += "\" \"";
    after_hex = false;
    if (c == '"' || c == '\\') {
      out += '\\';
      out += char(c);
    } else if (c == '?' && i > 0 && text[i - 1] == '?') {
      out += "\\?";
    } else if (c >= 0x20 && c < 0x7F) {
      out += char(c);
    } else {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\x%02X", c);
      out += esc;
      after_hex = true;
    }
  }
  return out + "\"";
}

std::string CChar(uint8_t ch) {
  if (ch >= 0x20 && ch < 0x7F && ch != '\'' && ch != '\\') return std::string("'") + char(ch) + "'";
  return Hex2(ch);
}

void Call::Draw() const {
  const auto i16 = [&](size_t n) { return int16_t(a[n]); };
  switch (kind) {
    case Kind::kSetMode:
    case Kind::kCursorOff: return;
    case Kind::kCls: Cls(i16(0), i16(1), i16(2), i16(3), i16(4)); return;
    case Kind::kFillBlock: FillBlock(i16(0), i16(1), i16(2), i16(3), i16(4), i16(5)); return;
    case Kind::kBox: Box(i16(0), i16(1), i16(2), i16(3), i16(4), i16(5)); return;
    case Kind::kShadowColour: SetShadowColor(i16(0)); return;
    case Kind::kShadow: Shadow(0, i16(0), i16(1), i16(2), i16(3)); return;
    case Kind::kDrawLine: DrawLine(i16(0), i16(1), i16(2), i16(3), i16(4), i16(5)); return;
    case Kind::kDrawBoxLine: DrawBoxLine(i16(0), i16(1), i16(2), i16(3), i16(4), i16(5)); return;
    case Kind::kWriteScreen: WriteScreen(i16(0), i16(1), i16(2), text.c_str()); return;
    case Kind::kScreenDump: ScreenDump(i16(0), i16(1), dump.data()); return;
    case Kind::kWindow: {
      std::vector<uint8_t> saved(size_t(a[3] - a[1] + 1) * size_t(a[4] - a[2] + 1) * 2);
      uint8_t toggle = 0;  // saved and cleared, as the program opens it
      Window(i16(0), i16(1), i16(2), i16(3), i16(4), &toggle, saved.data());
      return;
    }
  }
}

std::string Call::Line() const {
  switch (kind) {
    case Kind::kSetMode:
      if (a[0] == 28) return "SetVideo28();";
      if (a[0] == 40) return "SetVideoMode(1);";
      return "SetVideo4350();";
    case Kind::kCursorOff: return "CursorOff();";
    case Kind::kCls: return "Cls(" + Hex2(a[0]) + ", " + Numbers(a, 1, 5) + ");";
    case Kind::kFillBlock:
      return "FillBlock(" + Hex2(a[0]) + ", " + Numbers(a, 1, 5) + ", " + CChar(uint8_t(a[5])) + ");";
    case Kind::kBox: return "Box(" + Hex2(a[0]) + ", " + Numbers(a, 1, 6) + ");";
    case Kind::kShadowColour: return "SetShadowColor(" + Hex2(a[0]) + ");";
    case Kind::kShadow: return "Shadow(0, " + Numbers(a, 0, 4) + ");";
    case Kind::kDrawLine:
      return "DrawLine(" + Hex2(a[0]) + ", " + Numbers(a, 1, 5) + ", " + CChar(uint8_t(a[5])) + ");";
    case Kind::kDrawBoxLine: return "DrawBoxLine(" + Hex2(a[0]) + ", " + Numbers(a, 1, 6) + ");";
    case Kind::kWriteScreen:
      return "WriteScreen(" + Hex2(a[0]) + ", " + Numbers(a, 1, 3) + ", " + (name.empty() ? CString(text) : name) +
             ");";
    case Kind::kScreenDump: return "ScreenDump(" + Numbers(a, 0, 2) + ", " + name + ");";
    case Kind::kWindow:
      return "Window(" + Hex2(a[0]) + ", " + Numbers(a, 1, 5) + ", &" + name + "Toggle, " + name + ");";
  }
  return "";
}

}  // namespace yox
