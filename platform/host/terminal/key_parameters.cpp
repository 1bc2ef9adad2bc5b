#include "terminal/key_parameters.h"

namespace tazu::host {

KeyFields ParseKeyFields(std::string_view s) {
  KeyFields out(1, std::vector<int>(1, -1));
  for (char c : s) {
    if (c == ';') {
      out.emplace_back(1, -1);
    } else if (c == ':') {
      out.back().push_back(-1);
    } else if (c >= '0' && c <= '9') {
      int& v = out.back().back();
      if (v < 0) v = 0;
      if (v < 10'000'000) v = v * 10 + (c - '0');
    } else {
      return {};  // not a parameter string of ours
    }
  }
  return out;
}

int Field(const KeyFields& f, size_t i, size_t sub, int fallback) {
  if (i >= f.size() || sub >= f[i].size() || f[i][sub] < 0) return fallback;
  return f[i][sub];
}

uint16_t ModsFromParameter(int param) {
  if (param < 1) return 0;
  unsigned bits = unsigned(param - 1);
  uint16_t m = 0;
  if (bits & 1) m |= kModLShift;
  if (bits & 2) m |= kModLAlt;
  if (bits & 4) m |= kModLCtrl;
  if (bits & 64) m |= kModCapsLock;
  if (bits & 128) m |= kModNumLock;
  return m;
}

}  // namespace tazu::host
