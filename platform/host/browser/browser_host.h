// The browser front end: the machine runs on the page's clock, its display
// is drawn in the page's terminal widget (the renderer's bytes, as to a
// terminal), the widget's keys and mouse are the PC's, and every wait
// gives control back to the browser until input arrives or the time is up.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "real_time_host.h"
#include "speaker_state.h"
#include "terminal/key_decoder.h"
#include "terminal/renderer.h"

namespace tazu::host {

class BrowserHost : public RealTimeHost {
 public:
  static std::unique_ptr<BrowserHost> Open(std::string* error);
  ~BrowserHost() override;

  // Switches the widget's input modes off.  Safe to call more than once.
  void Restore();

 private:
  // The browser gets its turn at least every kYieldMs while the program
  // works without waiting, so that the page keeps drawing and taking keys.
  static constexpr uint64_t kYieldMs = 50;

  BrowserHost() : RealTimeHost(kYieldMs) {}
  void EnableInputModes();
  // Gives the browser its turn (frames, events) for up to wait_ms, or
  // until input comes, and takes what was typed.
  void ReadInput(uint64_t wait_ms) override;
  void Draw() override;
  int Columns() const override { return cols_; }
  // A paste that falls silent before its end marker ends.
  std::optional<uint64_t> WakeAt(uint64_t) const override { return decoder_.Deadline(); }
  void NotePrinter();

  Renderer renderer_{ColorDepth::kTrue};
  KeyDecoder decoder_;
  bool modes_set_ = false;
  bool mouse_ = false;  // the widget reports the mouse
  bool active_ = true;
  int cols_ = 80, rows_ = 25;  // the widget's size
  long long printed_ = 0;      // the spool file's size the page was told of
};

// Tells the page that the program has ended, with its exit code.
void PageEnded(int code);

// The speaker on the page's Web Audio (a square wave at its frequency).
void PageSpeaker(const pc::SpeakerState& state);

}  // namespace tazu::host
