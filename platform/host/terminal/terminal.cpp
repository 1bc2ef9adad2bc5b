#include "terminal/terminal.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "display.h"
#include "pc.h"
#include "stop_signals.h"
#include "terminal/terminal_tty.h"
#include "terminal/terminfo.h"

namespace tazu::host {
namespace {

// Input modes, each with what undoes it.  The kitty keyboard protocol is
// asked for first (its answer comes before the device attributes, which
// every terminal answers); where it answers, it is pushed with: tell Esc
// and Alt keys apart (1), report key releases (2), alternate keys (4),
// every key as an escape code (8) and the text of a key (16).
constexpr char kQueryKeyboard[] = "\x1b[?u\x1b[c";
// The terminal's kind and version (secondary device attributes), asked
// first: its answer can come before the others.
constexpr char kQueryVersion[] = "\x1b[>c";
constexpr char kKittyOn[] = "\x1b[>31u", kKittyOff[] = "\x1b[<u";
constexpr char kKittyQuery[] = "\x1b[?u";
// Buttons, drags and motion, in SGR coordinates.
constexpr char kMouseOn[] = "\x1b[?1000h\x1b[?1002h\x1b[?1003h\x1b[?1006h";
constexpr char kMouseOff[] = "\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l";
constexpr char kPasteOn[] = "\x1b[?2004h", kPasteOff[] = "\x1b[?2004l";
// The keypad in application mode, so that its keys are told from the main
// keyboard's.  Not on the Linux console: there the keypad's operators then
// send what xterm's F2-F4 send.
constexpr char kKeypadOn[] = "\x1b=", kKeypadOff[] = "\x1b>";
// xterm sends Alt+letter as an 8-bit character unless asked for Esc and the
// letter (metaSendsEscape, altSendsEscape).  The user's own setting is saved
// first and restored on the way out (XTSAVE, XTRESTORE).  Inside GNU screen
// the request goes to the terminal outside it in screen's device control
// string, which screen passes on as it stands.
constexpr char kAltEscOn[] = "\x1b[?1036s\x1b[?1039s\x1b[?1036h\x1b[?1039h";
constexpr char kAltEscOff[] = "\x1b[?1039r\x1b[?1036r";
constexpr char kScreenAltEscOn[] = "\x1bP\x1b[?1036s\x1b[?1039s\x1b[?1036h\x1b[?1039h\x1b\\";
constexpr char kScreenAltEscOff[] = "\x1bP\x1b[?1039r\x1b[?1036r\x1b\\";

// TERM names the Linux console (linux, linux-16color ...).
bool LinuxConsole() {
  const char* term = std::getenv("TERM");
  return term && std::string_view(term).substr(0, 5) == "linux";
}

// Said once where Alt+letter may have come as an accented letter.
constexpr char kAltAdvice[] = "If Alt+letter typed an accented letter: set xterm's metaSendsEscape: true";
constexpr uint64_t kNoteMs = 8000;

bool InTmux() { return std::getenv("TMUX") != nullptr; }
bool InScreen() { return !InTmux() && std::getenv("STY") != nullptr; }

}  // namespace

std::unique_ptr<TerminalHost> TerminalHost::Open(std::string* error) {
  std::unique_ptr<TerminalHost> host(new TerminalHost());
  if (!host->Setup(error)) return nullptr;
  return host;
}

bool TerminalHost::Setup(std::string* error) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    *error = "needs a terminal; without one, run it with --headless --script FILE";
    return false;
  }
  // The screen is drawn with cursor addressing: a terminal known to lack
  // it, or of no known type, is left untouched.
  const char* term = std::getenv("TERM");
  if (!term || !*term || std::string_view(term) == "dumb") {
    *error = std::string(term && *term ? "TERM=dumb" : "TERM is not set") +
             ": the screen needs cursor addressing (set TERM, e.g. TERM=xterm-256color)";
    return false;
  }
  if (!tty::Open(error)) return false;

  depth_ = DetectColorDepth(std::getenv("COLORTERM"), std::getenv("TERM"));
  bce_ = BackgroundColorErase(term);
  renderer_ = Renderer(depth_, bce_);
  decoder_.SetLinuxConsole(LinuxConsole());
  // tmux keeps the Alt request from the terminal outside it (unless its
  // allow-passthrough is on).  Started from xterm (which leaves its
  // version in the environment), Alt+letter then comes as the letter with
  // the top bit set.
  decoder_.SetEightBitAlt(InTmux() && std::getenv("XTERM_VERSION"));
  // Otherwise (tmux reached over ssh, say) xterm may be outside or not.
  decoder_.SetMaybeEightBitAlt(InTmux() && !std::getenv("XTERM_VERSION"));

  tty::TakeOver();
  active_ = true;
  tty::Size(cols_, rows_);
  QueryKeyboardProtocol();
  return true;
}

void TerminalHost::QueryKeyboardProtocol() {
  // The answers come with the input; the first frame does not wait for
  // them (a terminal that never answers costs nothing).
  decoder_.ExpectKittyFlags();
  tty::Write(kQueryVersion, sizeof kQueryVersion - 1);
  tty::Write(kQueryKeyboard, sizeof kQueryKeyboard - 1);
  query_ = Query::kAsked;
}

void TerminalHost::OnQueryAnswer(bool device_attributes) {
  if (query_ == Query::kAsked && !device_attributes) {
    query_ = Query::kKitty;  // the device attributes come next
  } else if (query_ == Query::kKitty && device_attributes) {
    // The terminal has the protocol: pushed, then asked which of the flags
    // it took (the decoder takes the shift state as true once it says).
    query_ = Query::kPushed;
    tty::Mode(kKittyOn, kKittyOff);
    decoder_.ExpectKittyFlags();
    tty::Write(kKittyQuery, sizeof kKittyQuery - 1);
  } else if (query_ == Query::kAsked) {
    query_ = Query::kDone;
  }
}

// Once the machine runs: what the input modes depend on is known.
void TerminalHost::EnableInputModes() {
  modes_set_ = true;
  if (pc::Options().mouse) tty::Mode(kMouseOn, kMouseOff);
  tty::Mode(kPasteOn, kPasteOff);
  if (!LinuxConsole()) {
    tty::Mode(kKeypadOn, kKeypadOff);
    tty::Mode(kAltEscOn, kAltEscOff);
    if (InScreen()) tty::Mode(kScreenAltEscOn, kScreenAltEscOff);
  }
}

TerminalHost::~TerminalHost() { Restore(); }

void TerminalHost::Restore() {
  if (!active_) return;
  active_ = false;
  tty::GiveBack();
}

void TerminalHost::CheckJobControl() {
  if (!active_) return;
  switch (tty::TakeJobSignal()) {
    case tty::JobSignal::kNone: return;
    case tty::JobSignal::kSuspend: {
      // What was typed before the stop is the program's: read it now, so
      // the shell does not get it and it is not lost.
      pollfd pfd{STDIN_FILENO, POLLIN, 0};
      if (poll(&pfd, 1, 0) > 0 && (pfd.revents & POLLIN)) Read(pfd.revents);
      tty::Suspend();
      break;
    }
    case tty::JobSignal::kContinued: tty::Resume(); break;
  }
  tty::Size(cols_, rows_);  // it may have been resized while stopped
  renderer_.Invalidate();
  Present();
}

void TerminalHost::Draw() {
  if (!active_) return;
  // The size is asked for only when the terminal says it changed.
  if (tty::TakeResized()) {
    renderer_.Invalidate();
    tty::Size(cols_, rows_);
  }
  if (!note_.empty() && NowMs() >= note_until_ms_) {
    note_.clear();
    renderer_.Invalidate();  // the line under the note comes back
  }
  std::string bytes = renderer_.Frame(pc::CurrentDisplay(), cols_, rows_);
  if (!bytes.empty()) tty::Write(bytes.data(), bytes.size());
  if (!bytes.empty() && !note_.empty()) DrawNote();
}

std::optional<uint64_t> TerminalHost::WakeAt(uint64_t) const {
  std::optional<uint64_t> at = decoder_.Deadline();
  if (!note_.empty() && (!at || note_until_ms_ < *at)) at = note_until_ms_;
  return at;
}

void TerminalHost::ShowNote(std::string text) {
  note_ = std::move(text);
  note_until_ms_ = NowMs() + kNoteMs;
  DrawNote();
}

// Reverse video on the bottom line, the cursor put back where it was.
// Drawn again after every frame while it is up, since a frame may have
// changed cells of that line.
void TerminalHost::DrawNote() {
  std::string line = note_.substr(0, size_t(std::max(cols_, 1)));
  std::string out = "\x1b" "7\x1b[" + std::to_string(rows_) + ";1H\x1b[0;7m" + line + "\x1b[K\x1b[0m\x1b" "8";
  tty::Write(out.data(), out.size());
}

void TerminalHost::Read(short revents) {
  // The terminal has gone (its window closed): end as on SIGHUP, instead
  // of waking up for ever on a dead descriptor.
  if ((revents & (POLLHUP | POLLERR | POLLNVAL)) && !(revents & POLLIN)) {
    AskToStop(SIGHUP);
    return;
  }
  char buf[512];
  for (;;) {
    ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
    if (n > 0) {
      decoder_.Feed(std::string_view(buf, size_t(n)), NowMs());
      if (size_t(n) < sizeof buf) break;
      continue;
    }
    break;
  }
}

// While the terminal is too small for the screen the user sees only the
// message asking for room: keys, clicks and Ctrl-Break would act on a
// screen nobody sees, so they are dropped.
bool TerminalHost::ScreenHidden() const {
  const pc::Display d = pc::CurrentDisplay();
  return cols_ < d.columns || rows_ < d.rows;
}

void TerminalHost::Handle(const std::vector<InputEvent>& events) {
  const bool hidden = active_ && pc::Booted() && ScreenHidden();
  for (const InputEvent& e : events) {
    if (hidden && (e.kind == InputEvent::kKey || e.kind == InputEvent::kCtrlBreak || e.kind == InputEvent::kMouse))
      continue;
    switch (e.kind) {
      case InputEvent::kKittyFlags:
        OnQueryAnswer(false);
        break;
      case InputEvent::kDeviceAttributes:
        // Every terminal answers this, after the kitty query if it knows it.
        OnQueryAnswer(true);
        break;
      case InputEvent::kTerminalVersion: {
        // More colours than TERM promised: the screen is drawn anew in them.
        ColorDepth depth = DepthForVersion(depth_, e.word, int(e.flags));
        if (depth != depth_) {
          depth_ = depth;
          renderer_ = Renderer(depth, bce_);
        }
        break;
      }
      default: Queue(e); break;
    }
  }
}

void TerminalHost::CheckStop() {
  CheckJobControl();
  if (int sig = StopSignal()) {
    ClearStopSignal();
    pc::Terminate(128 + sig);
  }
}

void TerminalHost::ReadInput(uint64_t wait_ms) {
  if (!modes_set_) EnableInputModes();
  CheckJobControl();
  pollfd pfd{STDIN_FILENO, POLLIN, 0};
  if (poll(&pfd, 1, int(wait_ms)) > 0) Read(pfd.revents);
  decoder_.Expire(NowMs());
  Handle(decoder_.Take());
  if (decoder_.TakeAltAdvice()) ShowNote(kAltAdvice);
}

}  // namespace tazu::host
