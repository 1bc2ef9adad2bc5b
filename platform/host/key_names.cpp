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

// A named key: its plain word and the words with Shift, Ctrl and Alt
// (0 where the PC keyboard has no such combination).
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
};

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

enum Modifier { kNone, kShift, kCtrl, kAlt };

std::optional<uint16_t> Combine(std::string_view base, Modifier mod) {
  for (const NamedKey& k : kNamedKeys) {
    if (!EqualsNoCase(k.name, base)) continue;
    uint16_t w = mod == kNone ? k.plain : mod == kShift ? k.shift : mod == kCtrl ? k.ctrl : k.alt;
    if (w == 0) return std::nullopt;
    return w;
  }
  // F1-F10: scan 3Bh-44h; with Shift 54h-5Dh, Ctrl 5Eh-67h, Alt 68h-71h.
  if (base.size() >= 2 && (base[0] == 'F' || base[0] == 'f')) {
    int n = 0;
    auto [p, ec] = std::from_chars(base.data() + 1, base.data() + base.size(), n);
    if (ec == std::errc() && p == base.data() + base.size() && n >= 1 && n <= 10) {
      static constexpr uint8_t kFirst[] = {0x3B, 0x54, 0x5E, 0x68};
      return uint16_t((kFirst[mod] + n - 1) << 8);
    }
  }
  if (base.size() != 1) return std::nullopt;
  uint8_t ch = static_cast<uint8_t>(base[0]);
  if (ch < 0x20 || ch > 0x7E) return std::nullopt;
  switch (mod) {
    case kNone:
      return KeyWordForChar(ch);
    case kShift:
      if (std::isalpha(ch)) return KeyWordForChar(uint8_t(std::toupper(ch)));
      return std::nullopt;
    case kCtrl:
      if (std::isalpha(ch)) return uint16_t(ScanCodeForAscii(ch) << 8 | (std::tolower(ch) - 'a' + 1));
      return std::nullopt;
    case kAlt:
      if (std::isalpha(ch)) return uint16_t(ScanCodeForAscii(ch) << 8);
      if (ch >= '1' && ch <= '9') return uint16_t((0x78 + ch - '1') << 8);
      if (ch == '0') return 0x8100;
      if (ch == '-') return 0x8200;
      if (ch == '=') return 0x8300;
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

uint8_t ScanCodeForAscii(uint8_t ch) { return ch >= 0x20 && ch <= 0x7E ? kAsciiScan[ch - 0x20] : 0; }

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

std::optional<uint16_t> KeyWordForName(std::string_view name) {
  if (name.size() > 2 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X')) {
    unsigned value = 0;
    auto [p, ec] = std::from_chars(name.data() + 2, name.data() + name.size(), value, 16);
    if (ec != std::errc() || p != name.data() + name.size() || value > 0xFFFF) return std::nullopt;
    return uint16_t(value);
  }
  Modifier mod = kNone;
  static constexpr std::pair<std::string_view, Modifier> kPrefixes[] = {
      {"Shift+", kShift}, {"Ctrl+", kCtrl}, {"Alt+", kAlt}};
  for (auto [prefix, m] : kPrefixes) {
    if (name.size() > prefix.size() && EqualsNoCase(name.substr(0, prefix.size()), prefix)) {
      mod = m;
      name.remove_prefix(prefix.size());
      break;
    }
  }
  return Combine(name, mod);
}

}  // namespace tazu::host
