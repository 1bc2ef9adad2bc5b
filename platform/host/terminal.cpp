#include "terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "video_bios.h"

namespace tazu::host {
namespace {

// What a signal handler needs to put the terminal back: plain globals, used
// with async-signal-safe calls only.
struct SavedTerminal {
  bool active = false;
  // Undoes the input modes switched on (kitty protocol, mouse, paste ...).
  char undo_modes[160] = {};
  size_t undo_length = 0;
  // Switches them on again, in their order, when the program continues.
  char redo_modes[160] = {};
  size_t redo_length = 0;
  termios original{};
  termios raw{};
  int saved_stderr = -1;  // the real standard error while ours is captured
  int capture_fd = -1;    // what was written to standard error meanwhile
};
SavedTerminal g_saved;

volatile sig_atomic_t g_stop_signal = 0;
volatile sig_atomic_t g_resized = 0;
volatile sig_atomic_t g_suspend = 0;    // SIGTSTP: give the terminal back, then stop
volatile sig_atomic_t g_continued = 0;  // SIGCONT: take the terminal again

constexpr char kLeave[] = "\x1b[0m\x1b[?7h\x1b[0 q\x1b[?25h\x1b[?1049l";
constexpr char kEnter[] = "\x1b[?1049h\x1b[?7l\x1b[?25l\x1b[0m\x1b[2J";

// Input modes, each with what undoes it.  The kitty keyboard protocol is
// asked for first (its answer comes before the device attributes, which
// every terminal answers); where it answers, it is pushed with: tell Esc
// and Alt keys apart (1), report key releases (2), alternate keys (4),
// every key as an escape code (8) and the text of a key (16).
constexpr char kQueryKeyboard[] = "\x1b[?u\x1b[c";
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

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction g_old_actions[NSIG];

void WriteAll(int fd, const char* data, size_t n) {
  while (n > 0) {
    ssize_t w = write(fd, data, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return;
    }
    data += w;
    n -= size_t(w);
  }
}

// The terminal as it was before the program: its modes undone, the screen
// given back, the settings put back.  Async-signal-safe.
void LeaveTerminal() {
  WriteAll(STDOUT_FILENO, g_saved.undo_modes, g_saved.undo_length);
  WriteAll(STDOUT_FILENO, kLeave, sizeof kLeave - 1);
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved.original);
}

// The terminal as the program keeps it: raw, its own screen, its modes.
void EnterTerminal() {
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved.raw);
  WriteAll(STDOUT_FILENO, kEnter, sizeof kEnter - 1);
  WriteAll(STDOUT_FILENO, g_saved.redo_modes, g_saved.redo_length);
}

// Async-signal-safe: the escape sequences, the termios, the captured stderr.
void RestoreTerminalRaw() {
  if (!g_saved.active) return;
  g_saved.active = false;
  LeaveTerminal();
  if (g_saved.saved_stderr >= 0) {
    dup2(g_saved.saved_stderr, STDERR_FILENO);
    close(g_saved.saved_stderr);
    g_saved.saved_stderr = -1;
  }
  if (g_saved.capture_fd >= 0) {
    char buf[4096];
    lseek(g_saved.capture_fd, 0, SEEK_SET);
    ssize_t n;
    while ((n = read(g_saved.capture_fd, buf, sizeof buf)) > 0) WriteAll(STDERR_FILENO, buf, size_t(n));
    close(g_saved.capture_fd);
    g_saved.capture_fd = -1;
  }
}

void OnCrash(int sig) {
  RestoreTerminalRaw();
  // Let the previous handler (the default, or a sanitizer's) report it.
  sigaction(sig, &g_old_actions[sig], nullptr);
  raise(sig);
}

void OnStop(int sig) {
  if (g_stop_signal) {
    // The program did not reach a safe point since the first request.
    RestoreTerminalRaw();
    _exit(128 + sig);
  }
  g_stop_signal = sig;
}

void OnResize(int) { g_resized = 1; }
void OnSuspend(int) { g_suspend = 1; }
void OnContinue(int) { g_continued = 1; }

// A job started or continued in the background stops until the shell
// brings it to the foreground, as a job that reads the terminal does,
// instead of fighting the shell for the terminal.  False when it cannot
// stop (SIGTTIN ignored, or no shell left to continue it).
bool WaitForForeground() {
  for (;;) {
    pid_t foreground = tcgetpgrp(STDIN_FILENO);
    if (foreground < 0 || foreground == getpgrp()) return true;
    g_continued = 0;
    kill(0, SIGTTIN);
    if (!g_continued) return false;
  }
}

// Notes how to undo a mode before switching it on, so that every way out
// puts the terminal back.  The undo steps run in reverse order.
void SwitchOn(const char* on, const char* off) {
  size_t n = std::strlen(off);
  size_t m = std::strlen(on);
  if (g_saved.undo_length + n > sizeof g_saved.undo_modes || g_saved.redo_length + m > sizeof g_saved.redo_modes)
    return;
  std::memmove(g_saved.undo_modes + n, g_saved.undo_modes, g_saved.undo_length);
  std::memcpy(g_saved.undo_modes, off, n);
  g_saved.undo_length += n;
  std::memcpy(g_saved.redo_modes + g_saved.redo_length, on, m);
  g_saved.redo_length += m;
  WriteAll(STDOUT_FILENO, on, m);
}

void Install(int sig, void (*handler)(int)) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;
  sigaction(sig, &sa, &g_old_actions[sig]);
}

void TerminalSize(int& cols, int& rows) {
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
    cols = ws.ws_col;
    rows = ws.ws_row;
  } else {
    cols = 80;
    rows = 25;
  }
}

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
  Install(SIGCONT, OnContinue);
  if (!WaitForForeground()) {
    sigaction(SIGCONT, &g_old_actions[SIGCONT], nullptr);
    *error = "cannot take the terminal from the background (bring it to the foreground with fg)";
    return false;
  }
  if (tcgetattr(STDIN_FILENO, &g_saved.original) != 0) {
    *error = std::string("cannot read the terminal settings: ") + std::strerror(errno);
    sigaction(SIGCONT, &g_old_actions[SIGCONT], nullptr);
    return false;
  }
  clock_ = RealClock();

  renderer_ = Renderer(DetectColorDepth(std::getenv("COLORTERM"), std::getenv("TERM")));

  termios& raw = g_saved.raw;
  raw = g_saved.original;
  raw.c_iflag &= ~tcflag_t(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
  raw.c_oflag &= ~tcflag_t(OPOST);
  raw.c_cflag |= CS8;
  raw.c_lflag &= ~tcflag_t(ECHO | ICANON | IEXTEN | ISIG);
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;

  // Standard error goes to a file while the screen is ours; it is shown
  // after the terminal is restored.
  int capture = memfd_create("tazu-stderr", MFD_CLOEXEC);
  if (capture < 0) {
    char path[] = "/tmp/tazu-stderr-XXXXXX";
    capture = mkstemp(path);
    if (capture >= 0) unlink(path);
  }
  if (capture >= 0) {
    fflush(stderr);
    g_saved.saved_stderr = dup(STDERR_FILENO);
    dup2(capture, STDERR_FILENO);
    g_saved.capture_fd = capture;
  }

  for (int sig : kCrashSignals) Install(sig, OnCrash);
  for (int sig : kStopSignals) Install(sig, OnStop);
  Install(SIGWINCH, OnResize);
  // Job control: a shell that runs us without it has SIGTSTP ignored.
  struct sigaction tstp {};
  sigaction(SIGTSTP, nullptr, &tstp);
  suspendable_ = tstp.sa_handler != SIG_IGN;
  if (suspendable_) Install(SIGTSTP, OnSuspend);
  g_stop_signal = 0;
  g_suspend = 0;
  g_continued = 0;

  tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw);
  g_saved.undo_length = 0;
  g_saved.redo_length = 0;
  g_saved.active = true;
  active_ = true;
  WriteAll(STDOUT_FILENO, kEnter, sizeof kEnter - 1);
  TerminalSize(cols_, rows_);
  QueryKeyboardProtocol();
  return true;
}

void TerminalHost::QueryKeyboardProtocol() {
  // The answers come with the input; the first frame does not wait for
  // them (a terminal that never answers costs nothing).
  decoder_.ExpectKittyFlags();
  WriteAll(STDOUT_FILENO, kQueryKeyboard, sizeof kQueryKeyboard - 1);
  query_ = Query::kAsked;
}

void TerminalHost::OnQueryAnswer(bool device_attributes) {
  if (query_ == Query::kAsked && !device_attributes) {
    query_ = Query::kKitty;  // the device attributes come next
  } else if (query_ == Query::kKitty && device_attributes) {
    // The terminal has the protocol: pushed, then asked which of the flags
    // it took; the shift state is taken as true once it says.
    query_ = Query::kPushed;
    SwitchOn(kKittyOn, kKittyOff);
    decoder_.ExpectKittyFlags();
    WriteAll(STDOUT_FILENO, kKittyQuery, sizeof kKittyQuery - 1);
  } else if (query_ == Query::kPushed && !device_attributes) {
    kitty_ = decoder_.ExactModifiers();
  } else if (query_ == Query::kAsked) {
    query_ = Query::kDone;
  }
}

// Once the machine runs: what the input modes depend on is known.
void TerminalHost::EnableInputModes() {
  modes_set_ = true;
  if (pc::Options().mouse) SwitchOn(kMouseOn, kMouseOff);
  SwitchOn(kPasteOn, kPasteOff);
  const char* term = std::getenv("TERM");
  if (!term || std::string_view(term).substr(0, 5) != "linux") SwitchOn(kKeypadOn, kKeypadOff);
}

TerminalHost::~TerminalHost() { Restore(); }

void TerminalHost::Restore() {
  if (!active_) return;
  active_ = false;
  RestoreTerminalRaw();
  for (int sig : kCrashSignals) sigaction(sig, &g_old_actions[sig], nullptr);
  for (int sig : kStopSignals) sigaction(sig, &g_old_actions[sig], nullptr);
  sigaction(SIGWINCH, &g_old_actions[SIGWINCH], nullptr);
  sigaction(SIGCONT, &g_old_actions[SIGCONT], nullptr);
  if (suspendable_) sigaction(SIGTSTP, &g_old_actions[SIGTSTP], nullptr);
}

void TerminalHost::CheckJobControl() {
  if (!active_ || (!g_suspend && !g_continued)) return;
  if (g_suspend) {
    g_suspend = 0;
    // What was typed before the stop is the program's: read it now, so the
    // shell does not get it and it is not lost.
    pollfd pfd{STDIN_FILENO, POLLIN, 0};
    if (poll(&pfd, 1, 0) > 0 && (pfd.revents & POLLIN)) ReadInput(pfd.revents);
    LeaveTerminal();
    // Stop as the default action would, so that the shell sees a job
    // stopped by SIGTSTP; SIGCONT goes on from here.
    g_continued = 0;
    signal(SIGTSTP, SIG_DFL);
    raise(SIGTSTP);
    struct sigaction sa {};
    sa.sa_handler = OnSuspend;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTSTP, &sa, nullptr);
  } else {
    // Stopped by another signal: the shell may have changed the terminal
    // meanwhile; put the modes back from the start.
    LeaveTerminal();
  }
  g_continued = 0;
  WaitForForeground();
  EnterTerminal();
  TerminalSize(cols_, rows_);  // it may have been resized while stopped
  renderer_.Invalidate();
  Present();
}

uint64_t TerminalHost::Now() { return clock_.Now(); }

uint64_t TerminalHost::NowMs() { return clock_.NowMs(); }

void TerminalHost::Present() {
  if (!active_) return;
  // The size is asked for only when the terminal says it changed.
  if (g_resized) {
    g_resized = 0;
    renderer_.Invalidate();
    TerminalSize(cols_, rows_);
  }
  std::string bytes = renderer_.Frame(pc::CurrentDisplay(), cols_, rows_);
  if (!bytes.empty()) WriteAll(STDOUT_FILENO, bytes.data(), bytes.size());
  last_present_ms_ = NowMs();
  presented_ = true;
}

void TerminalHost::ReadInput(short revents) {
  // The terminal has gone (its window closed): end as on SIGHUP, instead
  // of waking up for ever on a dead descriptor.
  if ((revents & (POLLHUP | POLLERR | POLLNVAL)) && !(revents & POLLIN)) {
    if (!g_stop_signal) g_stop_signal = SIGHUP;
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
  decoder_.Expire(NowMs());
}

// While the terminal is too small for the screen the user sees only the
// message asking for room: keys, clicks and Ctrl-Break would act on a
// screen nobody sees, so they are dropped.
bool TerminalHost::ScreenHidden() const {
  const pc::Display d = pc::CurrentDisplay();
  return cols_ < d.columns || rows_ < d.rows;
}

void TerminalHost::Handle(const std::vector<InputEvent>& events) {
  uint64_t now = NowMs();
  const bool hidden = active_ && pc::Booted() && ScreenHidden();
  for (const InputEvent& e : events) {
    if (hidden && (e.kind == InputEvent::kKey || e.kind == InputEvent::kCtrlBreak || e.kind == InputEvent::kMouse))
      continue;
    switch (e.kind) {
      case InputEvent::kMouse:
        // A 40-column screen is drawn centred: its cells start further in.
        input_.Mouse(e.col - LeftColumn(pc::CurrentDisplay().columns, cols_), e.row, e.buttons);
        break;
      case InputEvent::kKittyFlags:
        OnQueryAnswer(false);
        break;
      case InputEvent::kDeviceAttributes:
        // Every terminal answers this, after the kitty query if it knows it.
        OnQueryAnswer(true);
        break;
      default: input_.Add(e, now); break;
    }
  }
}

bool TerminalHost::Deliver() {
  Handle(decoder_.Take());
  return input_.Deliver(NowMs());
}

void TerminalHost::CheckSignals() {
  CheckJobControl();
  if (int sig = g_stop_signal) {
    g_stop_signal = 0;
    pc::Terminate(128 + sig);
  }
}

void TerminalHost::Poll() {
  // Cheap when nothing happened: one poll() without waiting, at most every
  // couple of milliseconds, and a frame at most about 60 times a second.
  static uint64_t last_check_ms = 0;
  if (!modes_set_) EnableInputModes();
  CheckJobControl();
  uint64_t now = NowMs();
  if (now - last_check_ms >= 2) {
    last_check_ms = now;
    pollfd pfd{STDIN_FILENO, POLLIN, 0};
    if (poll(&pfd, 1, 0) > 0) ReadInput(pfd.revents);
    decoder_.Expire(now);
    Deliver();
  } else if (!input_.Empty()) {
    Deliver();  // keys waiting for room in the BIOS buffer
  }
  if (!presented_ || now - last_present_ms_ >= 16) Present();
}

void TerminalHost::Wait(uint64_t deadline) {
  CheckSignals();
  // Events that waited for the machine to take the one before them go now,
  // rather than after the next input.
  if (Deliver()) return;
  Present();  // the screen is up to date before the program waits
  uint64_t now = Now();
  if (deadline > now) {
    uint64_t ms = (deadline - now) * 1000 / pc::kPitHz + 1;
    // A lone Esc and guessed modifiers end on their own.
    uint64_t now_ms = NowMs();
    for (std::optional<uint64_t> at : {decoder_.Deadline(), input_.Deadline(now_ms)})
      if (at) ms = std::min<uint64_t>(ms, *at > now_ms ? *at - now_ms : 0);
    pollfd pfd{STDIN_FILENO, POLLIN, 0};
    int r = poll(&pfd, 1, int(ms));
    if (r > 0) ReadInput(pfd.revents);
  }
  decoder_.Expire(NowMs());
  Deliver();
  CheckSignals();
}

}  // namespace tazu::host
