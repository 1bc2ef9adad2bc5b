// The terminal front end: the machine runs on the host's monotonic clock,
// its display is drawn on this terminal, its keyboard is this terminal's
// input.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "real_time_host.h"
#include "terminal/key_decoder.h"
#include "terminal/renderer.h"

namespace tazu::host {

class TerminalHost : public RealTimeHost {
 public:
  // Takes over the terminal on stdin/stdout.  Returns null, with a message
  // in *error, when there is no terminal.
  static std::unique_ptr<TerminalHost> Open(std::string* error);
  ~TerminalHost() override;

  // Puts the terminal back as it was and shows what went to standard error
  // meanwhile.  Safe to call more than once.
  void Restore();

 private:
  // The terminal is looked at every couple of milliseconds while the
  // program runs.
  TerminalHost() : RealTimeHost(2) {}
  void ReadInput(uint64_t wait_ms) override;
  void Draw() override;
  int Columns() const override { return cols_; }
  // A sequence cut short (a lone Esc) is taken as it stands; a note on
  // the bottom line goes when its time is up.
  std::optional<uint64_t> WakeAt(uint64_t) const override;
  // A stop signal ends the program; a job stop gives the terminal back.
  void CheckStop() override;
  bool Setup(std::string* error);
  void QueryKeyboardProtocol();
  // An answer to the start-up query: the kitty flags, or the device
  // attributes that every terminal sends last.
  void OnQueryAnswer(bool device_attributes);
  void EnableInputModes();
  // The bytes the terminal has sent, into the decoder.
  void Read(short revents);
  void Handle(const std::vector<InputEvent>& events);
  // The terminal is too small to show the screen: only the message is up.
  bool ScreenHidden() const;
  // SIGTSTP and SIGCONT: the terminal given back for the stop, and taken
  // again, with the whole screen drawn anew, once the program goes on.
  void CheckJobControl();
  // A line of advice on the terminal's bottom line, over the screen, for a
  // few seconds; the screen is drawn whole again when it goes.
  void ShowNote(std::string text);
  void DrawNote();

  ColorDepth depth_ = ColorDepth::k16;
  bool bce_ = true;  // its erases keep the background colour (terminfo)
  Renderer renderer_{ColorDepth::k16};
  KeyDecoder decoder_;
  // Where the start-up query stands: asked; the kitty flags answered; the
  // protocol pushed and its flags asked again; or answered without it.
  enum class Query : uint8_t { kAsked, kKitty, kPushed, kDone } query_ = Query::kAsked;
  int cols_ = 80, rows_ = 25;  // the terminal's size, read on SIGWINCH
  bool active_ = false;
  bool modes_set_ = false;
  std::string note_;
  uint64_t note_until_ms_ = 0;
};

}  // namespace tazu::host
