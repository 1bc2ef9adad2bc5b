#include "headless/script_tokens.h"

#include <cctype>
#include <charconv>
#include <cstdio>

namespace tazu::host::script {

std::string Shown(std::string_view text) {
  constexpr size_t kShownChars = 40;
  std::string out;
  size_t chars = 0;
  for (size_t i = 0; i < text.size(); ++chars) {
    if (chars == kShownChars) return out + "...";
    uint8_t c = static_cast<uint8_t>(text[i]);
    size_t len = c >= 0x20 && c < 0x7F ? 1 : c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    bool valid = len > 0 && i + len <= text.size();
    for (size_t k = 1; valid && k < len; ++k) valid = (static_cast<uint8_t>(text[i + k]) & 0xC0) == 0x80;
    if (valid && len == 3) {
      // No overlong forms and no surrogates: what a terminal shows as one character.
      uint8_t d = static_cast<uint8_t>(text[i + 1]);
      valid = !(c == 0xE0 && d < 0xA0) && !(c == 0xED && d >= 0xA0);
    }
    if (valid && len == 4) {
      uint8_t d = static_cast<uint8_t>(text[i + 1]);
      valid = !(c == 0xF0 && d < 0x90) && !(c == 0xF4 && d >= 0x90);
    }
    if (valid) {
      out.append(text.substr(i, len));
      i += len;
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
      ++i;
    }
  }
  return out;
}

bool Tokenize(std::string_view line, std::vector<ScriptArg>* out, std::string* error) {
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') break;
    ScriptArg arg;
    if (c == '"') {
      arg.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\') {
          if (i >= line.size() || (line[i] != '"' && line[i] != '\\')) {
            *error = "only \\\" and \\\\ may follow a backslash";
            return false;
          }
          d = line[i++];
        }
        arg.text.push_back(d);
      }
      if (!closed) {
        *error = "text without its closing quote";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') arg.text.push_back(line[i++]);
    }
    out->push_back(std::move(arg));
  }
  return true;
}

bool ToInt(const ScriptArg& a, long& value, int base) {
  std::string_view s = a.text;
  if (base == 16 && s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) s.remove_prefix(2);
  if (a.quoted || s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), value, base);
  return ec == std::errc() && p == s.data() + s.size();
}


Number CheckNumber(const ScriptArg& a, const Range& r, std::string* error) {
  std::string_view s = a.text;
  bool hex_prefix = r.base == 16 && s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
  if (hex_prefix) s.remove_prefix(2);
  bool negative = !s.empty() && s[0] == '-';
  if (negative) s.remove_prefix(1);
  bool digits = !a.quoted && !s.empty();
  for (char c : s) digits = digits && (r.base == 16 ? std::isxdigit(static_cast<unsigned char>(c)) : std::isdigit(static_cast<unsigned char>(c)));
  if (!digits) return Number::kNotANumber;
  long value;
  if (ToInt(a, value, r.base) && value >= r.low && value <= r.high) return Number::kOk;
  char range[64];
  if (r.base == 16) std::snprintf(range, sizeof range, "%0*lX to %0*lX", r.high > 0xFF ? 4 : 2, r.low, r.high > 0xFF ? 4 : 2, r.high);
  else std::snprintf(range, sizeof range, "%ld to %ld", r.low, r.high);
  *error = std::string(r.what) + " " + Shown(a.text) + " is out of range (" + range + std::string(r.unit) + ")";
  return Number::kOutOfRange;
}

bool CheckNumbers(const ScriptCommand& c, std::initializer_list<std::pair<size_t, const Range*>> numbers,
                  const char* usage, std::string* error) {
  for (auto [index, range] : numbers) {
    if (index >= c.args.size()) continue;
    switch (CheckNumber(c.args[index], *range, error)) {
      case Number::kOk: break;
      case Number::kNotANumber: *error = usage; return false;
      case Number::kOutOfRange: return false;
    }
  }
  return true;
}

}  // namespace tazu::host::script
