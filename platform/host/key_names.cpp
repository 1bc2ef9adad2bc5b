#include "key_names.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace tazu::host {
namespace {

// Scan codes of the US layout by ASCII code, 0x20-0x7E.
constexpr uint8_t kAsciiScan[95] = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28, 0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,  //  !"#$%&'()*+,-./
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35,  // 0-9:;<=>?
    0x03, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // @A-O
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x07, 0x0C,  // P-Z[\]^_
    0x29, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // `a-o
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x29,        // p-z{|}~
};

// The unshifted and shifted character of each US key that is not a letter.
constexpr std::pair<char, char> kShiftPairs[] = {
    {'1', '!'}, {'2', '@'}, {'3', '#'}, {'4', '$'}, {'5', '%'}, {'6', '^'}, {'7', '&'},
    {'8', '*'}, {'9', '('}, {'0', ')'}, {'-', '_'}, {'=', '+'}, {'[', '{'}, {']', '}'},
    {'\\', '|'}, {';', ':'}, {'\'', '"'}, {',', '<'}, {'.', '>'}, {'/', '?'}, {'`', '~'},
};

// Ctrl with a key that is not a letter: the control characters the PC gave.
constexpr std::pair<char, uint16_t> kCtrlKeys[] = {
    {'2', 0x0300}, {'6', 0x071E}, {'-', 0x0C1F}, {'[', 0x1A1B}, {']', 0x1B1D}, {'\\', 0x2B1C}, {' ', 0x3920},
};

// A named key: its plain word and the words with Shift, Ctrl and Alt
// (0 where the PC keyboard has no such combination, or where the name does
// not say: Shift with a cursor key).  The cursor-pad names without "Grey"
// give the words the grey keys and the keypad's (Num Lock off) have in
// common, for where the two cannot be told apart.
struct NamedKey {
  std::string_view name;
  uint16_t plain, shift, ctrl, alt;
};

constexpr NamedKey kNamedKeys[] = {
    {"Enter", 0x1C0D, 0x1C0D, 0x1C0A, 0x1C00},  {"Esc", 0x011B, 0x011B, 0x011B, 0x0100},
    {"Tab", 0x0F09, 0x0F00, 0x9400, 0xA500},    {"Backspace", 0x0E08, 0x0E08, 0x0E7F, 0x0E00},
    {"Space", 0x3920, 0x3920, 0x3920, 0x3920},  {"Up", 0x4800, 0, 0x8D00, 0x9800},
    {"Down", 0x5000, 0, 0x9100, 0xA000},        {"Left", 0x4B00, 0, 0x7300, 0x9B00},
    {"Right", 0x4D00, 0, 0x7400, 0x9D00},       {"Home", 0x4700, 0, 0x7700, 0x9700},
    {"End", 0x4F00, 0, 0x7500, 0x9F00},         {"PgUp", 0x4900, 0, 0x8400, 0x9900},
    {"PgDn", 0x5100, 0, 0x7600, 0xA100},        {"Ins", 0x5200, 0, 0x9200, 0xA200},
    {"Del", 0x5300, 0, 0x9300, 0xA300},         {"F11", 0x8500, 0x8700, 0x8900, 0x8B00},
    {"F12", 0x8600, 0x8800, 0x8A00, 0x8C00},
    // The grey cursor pad of the 101-key keyboard.
    {"GreyUp", 0x48E0, 0x48E0, 0x8DE0, 0x9800},     {"GreyDown", 0x50E0, 0x50E0, 0x91E0, 0xA000},
    {"GreyLeft", 0x4BE0, 0x4BE0, 0x73E0, 0x9B00},   {"GreyRight", 0x4DE0, 0x4DE0, 0x74E0, 0x9D00},
    {"GreyHome", 0x47E0, 0x47E0, 0x77E0, 0x9700},   {"GreyEnd", 0x4FE0, 0x4FE0, 0x75E0, 0x9F00},
    {"GreyPgUp", 0x49E0, 0x49E0, 0x84E0, 0x9900},   {"GreyPgDn", 0x51E0, 0x51E0, 0x76E0, 0xA100},
    {"GreyIns", 0x52E0, 0x52E0, 0x92E0, 0xA200},    {"GreyDel", 0x53E0, 0x53E0, 0x93E0, 0xA300},
    // The numeric keypad: operators, Enter, the centre key, the digits
    // with Num Lock on (Shift gives the cursor key, as Num Lock off).
    {"KpEnter", 0xE00D, 0xE00D, 0xE00A, 0xA600},    {"Kp/", 0xE02F, 0xE02F, 0x9500, 0xA400},
    {"Kp*", 0x372A, 0x372A, 0x9600, 0x3700},        {"Kp-", 0x4A2D, 0x4A2D, 0x8E00, 0x4A00},
    {"Kp+", 0x4E2B, 0x4E2B, 0x9000, 0x4E00},        {"KpBegin", 0x4C00, 0x4C35, 0x8F00, 0},
    {"Kp0", 0x5230, 0x5200, 0x9200, 0},             {"Kp1", 0x4F31, 0x4F00, 0x7500, 0},
    {"Kp2", 0x5032, 0x5000, 0x9100, 0},             {"Kp3", 0x5133, 0x5100, 0x7600, 0},
    {"Kp4", 0x4B34, 0x4B00, 0x7300, 0},             {"Kp5", 0x4C35, 0x4C00, 0x8F00, 0},
    {"Kp6", 0x4D36, 0x4D00, 0x7400, 0},             {"Kp7", 0x4737, 0x4700, 0x7700, 0},
    {"Kp8", 0x4838, 0x4800, 0x8D00, 0},             {"Kp9", 0x4939, 0x4900, 0x8400, 0},
    {"Kp.", 0x532E, 0x5300, 0x9300, 0},
};

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

uint8_t Unshifted(uint8_t ch) {
  if (ch >= 'A' && ch <= 'Z') return uint8_t(ch - 'A' + 'a');
  for (auto [plain, shifted] : kShiftPairs)
    if (ch == uint8_t(shifted)) return uint8_t(plain);
  return ch;
}

}  // namespace

uint8_t ScanCodeForAscii(uint8_t ch) { return ch >= 0x20 && ch <= 0x7E ? kAsciiScan[ch - 0x20] : 0; }

bool NeedsShift(uint8_t ascii) { return ascii != Unshifted(ascii); }

uint16_t KeyWordForChar(uint8_t ch) {
  switch (ch) {
    case 0x08: return 0x0E08;
    case 0x09: return 0x0F09;
    case 0x0D: return 0x1C0D;
    case 0x1B: return 0x011B;
    default: break;
  }
  if (ch >= 0x01 && ch <= 0x1A) return uint16_t(ScanCodeForAscii(uint8_t('a' + ch - 1)) << 8 | ch);
  if (ch >= 0x20 && ch <= 0x7E) return uint16_t(ScanCodeForAscii(ch) << 8 | ch);
  return ch;  // Alt + keypad digits: scan code 0
}

std::optional<uint16_t> NamedKeyWord(std::string_view name, KeyMod mod) {
  for (const NamedKey& k : kNamedKeys) {
    if (!EqualsNoCase(k.name, name)) continue;
    uint16_t w = mod == KeyMod::kNone    ? k.plain
                 : mod == KeyMod::kShift ? k.shift
                 : mod == KeyMod::kCtrl  ? k.ctrl
                                         : k.alt;
    if (w == 0) return std::nullopt;
    return w;
  }
  // F1-F10: scan 3Bh-44h; with Shift 54h-5Dh, Ctrl 5Eh-67h, Alt 68h-71h.
  if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
    int n = 0;
    auto [p, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    if (ec == std::errc() && p == name.data() + name.size() && n >= 1 && n <= 10) {
      static constexpr uint8_t kFirst[] = {0x3B, 0x54, 0x5E, 0x68};
      return uint16_t((kFirst[int(mod)] + n - 1) << 8);
    }
  }
  return std::nullopt;
}

std::optional<uint16_t> CharKeyWord(uint8_t ch, KeyMod mod) {
  if (ch < 0x20 || ch > 0x7E) return std::nullopt;
  uint8_t base = Unshifted(ch);
  switch (mod) {
    case KeyMod::kNone:
      return KeyWordForChar(ch);
    case KeyMod::kShift:
      if (ch != base || ch == ' ') return KeyWordForChar(ch);
      if (ch >= 'a' && ch <= 'z') return KeyWordForChar(uint8_t(ch - 'a' + 'A'));
      for (auto [plain, shifted] : kShiftPairs)
        if (ch == uint8_t(plain)) return KeyWordForChar(uint8_t(shifted));
      return std::nullopt;
    case KeyMod::kCtrl:
      if (base >= 'a' && base <= 'z') return uint16_t(ScanCodeForAscii(base) << 8 | (base - 'a' + 1));
      for (auto [key, word] : kCtrlKeys)
        if (base == uint8_t(key)) return word;
      return std::nullopt;
    case KeyMod::kAlt:
      if (base == ' ') return 0x3920;
      if (base >= '1' && base <= '9') return uint16_t((0x78 + base - '1') << 8);
      if (base == '0') return 0x8100;
      if (base == '-') return 0x8200;
      if (base == '=') return 0x8300;
      return uint16_t(ScanCodeForAscii(base) << 8);  // letters and the punctuation keys
  }
  return std::nullopt;
}

namespace {

std::optional<uint16_t> Lookup(std::string_view name, KeyMod held) {
  if (name.size() > 2 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X')) {
    unsigned value = 0;
    auto [p, ec] = std::from_chars(name.data() + 2, name.data() + name.size(), value, 16);
    if (ec != std::errc() || p != name.data() + name.size() || value > 0xFFFF) return std::nullopt;
    return uint16_t(value);
  }
  KeyMod mod = KeyMod::kNone;
  static constexpr std::pair<std::string_view, KeyMod> kPrefixes[] = {
      {"Shift+", KeyMod::kShift}, {"Ctrl+", KeyMod::kCtrl}, {"Alt+", KeyMod::kAlt}};
  for (auto [prefix, m] : kPrefixes) {
    if (name.size() > prefix.size() && EqualsNoCase(name.substr(0, prefix.size()), prefix)) {
      mod = m;
      name.remove_prefix(prefix.size());
      break;
    }
  }
  if (name.size() == 1) {
    // A script names the keys plainly: Shift and Ctrl with letters, Alt with
    // letters, digits, '-' and '='.
    uint8_t ch = static_cast<uint8_t>(name[0]);
    bool named = mod == KeyMod::kNone || std::isalpha(ch) ||
                 (mod == KeyMod::kAlt && (std::isdigit(ch) || ch == '-' || ch == '='));
    if (!named) return std::nullopt;
    // A key held down with it: the first of Alt, Ctrl, Shift decides.
    return CharKeyWord(ch, std::max(mod, held));
  }
  return NamedKeyWord(name, std::max(mod, held));
}

}  // namespace

std::optional<uint16_t> KeyWordForName(std::string_view name) { return Lookup(name, KeyMod::kNone); }

std::optional<uint16_t> KeyWordForNameHeld(std::string_view name, KeyMod held) { return Lookup(name, held); }

}  // namespace tazu::host
