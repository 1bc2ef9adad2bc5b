// The browser front end: the machine runs on the page's clock, its display
// is drawn in the page's terminal widget (the renderer's bytes, as to a
// terminal), the widget's keys and mouse are the PC's, and every wait
// gives control back to the browser until input arrives or the time is up.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "input_queue.h"
#include "machine_face.h"
#include "real_time.h"
#include "speaker_state.h"
#include "terminal/key_decoder.h"
#include "terminal/renderer.h"

namespace tazu::host {

class BrowserHost : public pc::Host {
 public:
  static std::unique_ptr<BrowserHost> Open(std::string* error);
  ~BrowserHost() override;

  uint64_t Now() override;
  void Poll() override;
  void Wait(uint64_t deadline) override;
  bool Tickless() const override { return true; }
  int64_t WallClock() override { return WallClockNow(); }

  // Draws the display now if it changed.
  void Present();
  // Switches the widget's input modes off.  Safe to call more than once.
  void Restore();

 private:
  BrowserHost() = default;
  void EnableInputModes();
  void ReadInput();
  // The decoder's events into the queue, mouse cells as the display has them.
  void Handle(const std::vector<InputEvent>& events);
  // Gives the browser its turn (frames, events) and takes what was typed.
  void Yield(uint64_t ms);
  void NotePrinter();
  int Left() const;
  uint64_t NowMs() const { return clock_.NowMs(); }

  Renderer renderer_{ColorDepth::kTrue};
  KeyDecoder decoder_;
  InputQueue input_;
  RealClock clock_;
  uint64_t last_present_ms_ = 0;
  uint64_t last_yield_ms_ = 0;
  bool presented_ = false;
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
