#include "terminal/terminfo.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tazu::host {
namespace {

// The compiled entry: a header of six little-endian 16-bit numbers (the
// magic number, the sizes of the names and of the booleans ...), the names,
// then one byte per boolean capability in terminfo's own order.
constexpr uint16_t kMagic16 = 0432, kMagic32 = 01036;  // 16- and 32-bit numbers
constexpr size_t kHeaderSize = 12;
constexpr size_t kBackColorErase = 28;  // bce's place among the booleans
constexpr std::streamsize kLongestEntry = 1 << 16;

const char* const kSystemFolders[] = {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"};

void AddSystemFolders(std::vector<std::string>& out) {
  for (const char* f : kSystemFolders) out.emplace_back(f);
}

// The entry of `term` in a folder: under its first letter, or (as some
// systems keep them) under that letter's code in hexadecimal.
std::optional<std::string> ReadEntry(const std::string& folder, std::string_view term) {
  static constexpr char kHex[] = "0123456789abcdef";
  const uint8_t first = uint8_t(term[0]);
  for (std::string sub : {std::string(1, char(first)), std::string{kHex[first >> 4], kHex[first & 15]}}) {
    std::ifstream in(folder + "/" + sub + "/" + std::string(term), std::ios::binary);
    if (!in) continue;
    std::string bytes(size_t(kLongestEntry), '\0');
    in.read(bytes.data(), kLongestEntry);
    bytes.resize(size_t(in.gcount()));
    return bytes;
  }
  return std::nullopt;
}

std::optional<bool> Boolean(const std::string& entry, size_t index) {
  if (entry.size() < kHeaderSize) return std::nullopt;
  auto number = [&](size_t i) { return uint16_t(uint8_t(entry[2 * i]) | uint8_t(entry[2 * i + 1]) << 8); };
  if (number(0) != kMagic16 && number(0) != kMagic32) return std::nullopt;
  const size_t names = number(1), booleans = number(2);
  if (index >= booleans) return false;  // older entries stop before the last ones
  const size_t at = kHeaderSize + names + index;
  if (at >= entry.size()) return std::nullopt;
  return entry[at] == 1;
}

// The folders a description is looked for in, in order: $TERMINFO,
// ~/.terminfo, $TERMINFO_DIRS (an empty entry: the system's), then the
// system's own.
std::vector<std::string> TerminfoFolders() {
  std::vector<std::string> out;
  if (const char* t = std::getenv("TERMINFO"); t && *t) out.emplace_back(t);
  if (const char* home = std::getenv("HOME"); home && *home) out.push_back(std::string(home) + "/.terminfo");
  if (const char* dirs = std::getenv("TERMINFO_DIRS"); dirs && *dirs) {
    std::string_view rest = dirs;
    for (;;) {
      size_t colon = rest.find(':');
      std::string_view dir = rest.substr(0, colon);
      if (dir.empty()) AddSystemFolders(out);
      else out.emplace_back(dir);
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  AddSystemFolders(out);
  return out;
}

}  // namespace

bool BackgroundColorErase(const char* term) {
  // A name is a file name, never a path.
  if (!term || !*term || std::string_view(term).find('/') != std::string_view::npos || term[0] == '.') return false;
  for (const std::string& folder : TerminfoFolders()) {
    if (std::optional<std::string> entry = ReadEntry(folder, term)) return Boolean(*entry, kBackColorErase).value_or(false);
  }
  return false;
}

}  // namespace tazu::host
