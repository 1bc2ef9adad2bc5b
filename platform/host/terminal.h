// The terminal front end: the machine runs on the host's monotonic clock,
// its display is drawn on this terminal, its keyboard is this terminal's
// input.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "key_decoder.h"
#include "machine.h"
#include "renderer.h"

namespace tazu::host {

class TerminalHost : public pc::Host {
 public:
  // Takes over the terminal on stdin/stdout.  Returns null, with a message
  // in *error, when there is no terminal.
  static std::unique_ptr<TerminalHost> Open(std::string* error);
  ~TerminalHost() override;

  uint64_t Now() override;
  void Poll() override;
  void Wait(uint64_t deadline) override;

  // Puts the terminal back as it was and shows what went to standard error
  // meanwhile.  Safe to call more than once.
  void Restore();
  // Draws the display now if it changed.
  void Present();

 private:
  TerminalHost() = default;
  bool Setup(std::string* error);
  void ReadInput();
  void Deliver();
  void CheckSignals();
  uint64_t NowMs();

  Renderer renderer_{ColorDepth::k16};
  KeyDecoder decoder_;
  uint64_t start_ns_ = 0;
  uint64_t last_present_ms_ = 0;
  bool active_ = false;
};

}  // namespace tazu::host
