// Reading an asciicast v2 recording back, for the tests: one event line is
// [seconds, "kind", "text"], its text in the JSON the recorder writes.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>

namespace tazu::test {

// One event line, read back: [seconds, "kind", "text"].
struct Event {
  double time;
  std::string kind, text;
};

// Reads a JSON string starting at s[i] (the quote); false if malformed.
inline bool ReadString(const std::string& s, size_t& i, std::string* out) {
  if (i >= s.size() || s[i] != '"') return false;
  for (++i; i < s.size(); ++i) {
    char c = s[i];
    if (c == '"') return ++i, true;
    if (uint8_t(c) < 0x20) return false;
    if (c != '\\') {
      *out += c;
      continue;
    }
    if (++i == s.size()) return false;
    switch (s[i]) {
      case 'n': *out += '\n'; break;
      case 'r': *out += '\r'; break;
      case '"': case '\\': case '/': *out += s[i]; break;
      case 'u': {
        if (i + 4 >= s.size()) return false;
        unsigned code = std::stoul(s.substr(i + 1, 4), nullptr, 16);
        i += 4;
        if (code < 0x80) {
          *out += char(code);
        } else {  // only U+FFFD is written above ASCII
          if (code != 0xFFFD) return false;
          *out += "\xef\xbf\xbd";
        }
        break;
      }
      default: return false;
    }
  }
  return false;
}

inline bool ParseEvent(const std::string& line, Event* e) {
  std::istringstream in(line);
  char open = 0, comma = 0;
  if (!(in >> open >> e->time >> comma) || open != '[' || comma != ',') return false;
  size_t i = size_t(in.tellg());
  while (i < line.size() && line[i] == ' ') ++i;
  if (!ReadString(line, i, &e->kind) || line.compare(i, 2, ", ") != 0) return false;
  i += 2;
  return ReadString(line, i, &e->text) && line.substr(i) == "]";
}

}  // namespace tazu::test
