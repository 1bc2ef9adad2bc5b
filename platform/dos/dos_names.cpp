// DOS 8.3 names.  Host names are shown to the program as DOS names: one
// that fits 8.3 keeps its name in upper case, any other gets a short alias
// built as later DOS versions built them for long names.
#include "dos/dos_names.h"

#include <cctype>
#include <string_view>

namespace tazu::pc {
namespace {

constexpr std::string_view kDosPunctuation = "!#$%&'()-@^_`{}~";

struct DeviceName {
  std::string_view name;
  DosDevice device;
};
// The second and third parallel ports and the serial ports have nothing
// attached: like AUX they read nothing and take what is written.
constexpr DeviceName kDeviceNames[] = {
    {"CON", DosDevice::kConsole}, {"AUX", DosDevice::kAux},     {"COM1", DosDevice::kAux},
    {"COM2", DosDevice::kAux},    {"COM3", DosDevice::kAux},    {"COM4", DosDevice::kAux},
    {"PRN", DosDevice::kPrinter}, {"LPT1", DosDevice::kPrinter}, {"LPT2", DosDevice::kAux},
    {"LPT3", DosDevice::kAux},    {"NUL", DosDevice::kNul},
};

char Upper(char c) { return char(std::toupper(static_cast<unsigned char>(c))); }

std::string UpperAll(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = Upper(c);
  return out;
}

// Allowed characters of a host name part, upper-cased; blanks and periods
// are dropped and anything else DOS forbids becomes '_' (one for a whole
// multi-byte UTF-8 character).
std::string AliasChars(std::string_view part) {
  std::string out;
  for (char c : part) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 0x80 && u < 0xC0) continue;  // UTF-8 continuation byte
    if (c == ' ' || c == '.') continue;
    out.push_back(IsDosNameChar(c) ? Upper(c) : '_');
  }
  return out;
}

void FcbField(std::string_view part, size_t width, std::string& out) {
  size_t start = out.size();
  for (char c : part) {
    if (out.size() - start >= width) break;
    if (c == '*') {
      while (out.size() - start < width) out.push_back('?');
      break;
    }
    out.push_back(Upper(c));
  }
  while (out.size() - start < width) out.push_back(' ');
}

}  // namespace

std::optional<DosDevice> DeviceNamed(std::string_view name) {
  std::string base = UpperAll(name.substr(0, name.find('.')));
  for (const DeviceName& d : kDeviceNames)
    if (base == d.name) return d.device;
  return std::nullopt;
}

bool IsDosNameChar(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  // Bytes above 127 were legal on DOS but are not code page 437 on the host
  // side, so they are left to aliases.
  if (u >= 0x80) return false;
  return std::isalnum(u) || kDosPunctuation.find(c) != std::string_view::npos;
}

std::optional<std::string> FitDosName(std::string_view host) {
  size_t dot = host.find('.');
  std::string_view base = host.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? std::string_view() : host.substr(dot + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3) return std::nullopt;
  if (dot != std::string_view::npos && ext.empty()) return std::nullopt;  // "NAME." is not "NAME"
  for (char c : base)
    if (!IsDosNameChar(c)) return std::nullopt;
  for (char c : ext)
    if (!IsDosNameChar(c)) return std::nullopt;
  if (DeviceNamed(host)) return std::nullopt;  // the name opens the device
  return UpperAll(host);
}

std::string MakeDosAlias(std::string_view host, const std::set<std::string>& taken) {
  while (!host.empty() && host.front() == '.') host.remove_prefix(1);
  size_t dot = host.rfind('.');
  std::string base = AliasChars(host.substr(0, dot));
  std::string ext = dot == std::string_view::npos ? std::string() : AliasChars(host.substr(dot + 1));
  if (ext.size() > 3) ext.resize(3);
  if (base.empty()) base.push_back('_');
  for (unsigned n = 1;; ++n) {
    std::string suffix = "~";
    suffix += std::to_string(n);
    std::string name = base.substr(0, 8 - suffix.size()) + suffix;
    if (!ext.empty()) name.append(".").append(ext);
    if (!taken.count(name)) return name;
  }
}

std::optional<std::string> NormalizeComponent(std::string_view component, bool allow_wildcards) {
  size_t dot = component.find('.');
  std::string_view base = component.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? std::string_view() : component.substr(dot + 1);
  if (base.empty() || ext.find('.') != std::string_view::npos) return std::nullopt;
  auto valid = [&](char c) { return IsDosNameChar(c) || (allow_wildcards && (c == '*' || c == '?')); };
  for (char c : base)
    if (!valid(c)) return std::nullopt;
  for (char c : ext)
    if (!valid(c)) return std::nullopt;
  std::string out = UpperAll(base.substr(0, 8));
  if (!ext.empty()) out.append(".").append(UpperAll(ext.substr(0, 3)));
  return out;
}

std::string FcbName(std::string_view name) {
  if (name == "." || name == "..") return std::string(name) + std::string(11 - name.size(), ' ');
  size_t dot = name.find('.');
  std::string out;
  FcbField(name.substr(0, dot), 8, out);
  FcbField(dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1), 3, out);
  return out;
}

bool FcbMatch(std::string_view fcb_pattern, std::string_view name) {
  std::string fcb = FcbName(name);
  for (size_t i = 0; i < 11; ++i)
    if (fcb_pattern[i] != '?' && fcb_pattern[i] != fcb[i]) return false;
  return true;
}

}  // namespace tazu::pc
