// Terminal input bytes -> PC keyboard events.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tazu::host {

struct InputEvent {
  enum Kind { kKey, kCtrlBreak } kind;
  uint16_t word = 0;  // for kKey: the BIOS key word
};

class KeyDecoder {
 public:
  // Bytes as read from the terminal, at time now_ms.
  void Feed(std::string_view bytes, uint64_t now_ms);
  // When an incomplete sequence must be taken as it stands (a lone Esc).
  std::optional<uint64_t> Deadline() const;
  // Called once the deadline has passed.
  void Expire(uint64_t now_ms);
  std::vector<InputEvent> Take();

 private:
  void Decode(bool final);

  std::string pending_;
  uint64_t pending_since_ = 0;
  std::vector<InputEvent> events_;
};

// How long a lone Esc waits for the rest of an escape sequence.
inline constexpr uint64_t kEscTimeoutMs = 50;

}  // namespace tazu::host
