// A first decoder: printable characters, control characters, Enter, Tab,
// Backspace, Esc and Ctrl+C (as Ctrl-Break).  Escape sequences are taken
// whole and, where not known, dropped.
#include "key_decoder.h"

#include "cp437.h"
#include "key_names.h"

namespace tazu::host {

void KeyDecoder::Feed(std::string_view bytes, uint64_t now_ms) {
  if (pending_.empty()) pending_since_ = now_ms;
  pending_.append(bytes);
  Decode(false);
}

std::optional<uint64_t> KeyDecoder::Deadline() const {
  if (pending_.empty()) return std::nullopt;
  return pending_since_ + kEscTimeoutMs;
}

void KeyDecoder::Expire(uint64_t now_ms) {
  if (Deadline() && now_ms >= *Deadline()) Decode(true);
}

std::vector<InputEvent> KeyDecoder::Take() {
  std::vector<InputEvent> out;
  out.swap(events_);
  return out;
}

void KeyDecoder::Decode(bool final) {
  size_t i = 0;
  while (i < pending_.size()) {
    unsigned char c = static_cast<unsigned char>(pending_[i]);
    if (c == 0x1B) {
      if (i + 1 >= pending_.size()) {
        if (!final) break;  // maybe the start of a sequence
        events_.push_back({InputEvent::kKey, 0x011B});
        ++i;
        continue;
      }
      unsigned char next = static_cast<unsigned char>(pending_[i + 1]);
      if (next == '[' || next == 'O') {
        // CSI or SS3: parameters, then one final byte 0x40-0x7E.
        size_t j = i + 2;
        while (j < pending_.size() && (pending_[j] < 0x40 || pending_[j] > 0x7E)) ++j;
        if (j >= pending_.size() && !final) break;
        i = j + 1;
        continue;
      }
      events_.push_back({InputEvent::kKey, 0x011B});
      ++i;
      continue;
    }
    if (c == 0x03) {
      events_.push_back({InputEvent::kCtrlBreak});
      ++i;
      continue;
    }
    if (c == 0x7F) {
      events_.push_back({InputEvent::kKey, 0x0E08});
      ++i;
      continue;
    }
    if (c < 0x80) {
      events_.push_back({InputEvent::kKey, KeyWordForChar(c)});
      ++i;
      continue;
    }
    // UTF-8: one character, kept when CP437 has it.
    size_t n = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
    if (i + n > pending_.size() && !final) break;
    std::string cp = Utf8ToCp437(std::string_view(pending_).substr(i, n));
    if (!cp.empty()) events_.push_back({InputEvent::kKey, KeyWordForChar(static_cast<uint8_t>(cp[0]))});
    i += n;
  }
  pending_.erase(0, i);
}

}  // namespace tazu::host
