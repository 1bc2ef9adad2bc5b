// The terminal front end: the machine runs on the host's monotonic clock,
// its display is drawn on this terminal, its keyboard is this terminal's
// input.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "input_queue.h"
#include "machine_face.h"
#include "real_time.h"
#include "terminal/key_decoder.h"
#include "terminal/renderer.h"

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
  bool Tickless() const override { return true; }
  int64_t WallClock() override { return WallClockNow(); }

  // Puts the terminal back as it was and shows what went to standard error
  // meanwhile.  Safe to call more than once.
  void Restore();
  // Draws the display now if it changed.
  void Present();
  // The kitty keyboard protocol is on, with key releases reported.
  bool KittyKeyboard() const { return kitty_; }

 private:
  TerminalHost() = default;
  bool Setup(std::string* error);
  void QueryKeyboardProtocol();
  // An answer to the start-up query: the kitty flags, or the device
  // attributes that every terminal sends last.
  void OnQueryAnswer(bool device_attributes);
  void EnableInputModes();
  void ReadInput(short revents);
  void Handle(const std::vector<InputEvent>& events);
  // The terminal is too small to show the screen: only the message is up.
  bool ScreenHidden() const;
  // Hands the machine what it can take now; true when something went.
  bool Deliver();
  void CheckSignals();
  // SIGTSTP and SIGCONT: the terminal given back for the stop, and taken
  // again, with the whole screen drawn anew, once the program goes on.
  void CheckJobControl();
  uint64_t NowMs();

  ColorDepth depth_ = ColorDepth::k16;
  bool bce_ = true;  // its erases keep the background colour (terminfo)
  Renderer renderer_{ColorDepth::k16};
  KeyDecoder decoder_;
  // What goes to the machine, in the order it happened.  Keys wait while
  // the BIOS buffer is full, so that pasted text is not lost.
  InputQueue input_;
  RealClock clock_;
  uint64_t last_present_ms_ = 0;
  bool presented_ = false;  // the first frame goes out at the first chance
  // Where the start-up query stands: asked; the kitty flags answered; the
  // protocol pushed and its flags asked again; or answered without it.
  enum class Query : uint8_t { kAsked, kKitty, kPushed, kDone } query_ = Query::kAsked;
  int cols_ = 80, rows_ = 25;  // the terminal's size, read on SIGWINCH
  bool active_ = false;
  bool kitty_ = false;
  bool modes_set_ = false;
};

}  // namespace tazu::host
