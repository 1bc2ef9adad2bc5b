#include "terminal/terminal_tty.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "stop_signals.h"

namespace tazu::host::tty {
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
  bool suspendable = false;  // SIGTSTP was not ignored when the program started
};
SavedTerminal g_saved;

volatile sig_atomic_t g_resized = 0;
volatile sig_atomic_t g_suspend = 0;    // SIGTSTP: give the terminal back, then stop
volatile sig_atomic_t g_continued = 0;  // SIGCONT: take the terminal again

constexpr char kLeave[] = "\x1b[0m\x1b[?7h\x1b[0 q\x1b[?25h\x1b[?1049l";
constexpr char kEnter[] = "\x1b[?1049h\x1b[?7l\x1b[?25l\x1b[0m\x1b[2J";

// Those that end the program at once, with a core: the terminal is put
// back first.  The others that end it are stop signals (stop_signals.h).
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS, SIGXCPU};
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

void Install(int sig, void (*handler)(int)) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;
  sigaction(sig, &sa, &g_old_actions[sig]);
}

}  // namespace

void Write(const char* data, size_t n) { WriteAll(STDOUT_FILENO, data, n); }

// Notes how to undo a mode before switching it on, so that every way out
// puts the terminal back.  The undo steps run in reverse order.
void Mode(const char* on, const char* off) {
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

void Size(int& cols, int& rows) {
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
    cols = ws.ws_col;
    rows = ws.ws_row;
  } else {
    cols = 80;
    rows = 25;
  }
}

bool Open(std::string* error) {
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
  return true;
}

void TakeOver() {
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
  CatchStopSignals(RestoreTerminalRaw);
  Install(SIGWINCH, OnResize);
  // Job control: a shell that runs us without it has SIGTSTP ignored.
  struct sigaction tstp {};
  sigaction(SIGTSTP, nullptr, &tstp);
  g_saved.suspendable = tstp.sa_handler != SIG_IGN;
  if (g_saved.suspendable) Install(SIGTSTP, OnSuspend);
  g_suspend = 0;
  g_continued = 0;

  tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw);
  g_saved.undo_length = 0;
  g_saved.redo_length = 0;
  g_saved.active = true;
  WriteAll(STDOUT_FILENO, kEnter, sizeof kEnter - 1);
}

void GiveBack() {
  RestoreTerminalRaw();
  for (int sig : kCrashSignals) sigaction(sig, &g_old_actions[sig], nullptr);
  ReleaseStopSignals();
  sigaction(SIGWINCH, &g_old_actions[SIGWINCH], nullptr);
  sigaction(SIGCONT, &g_old_actions[SIGCONT], nullptr);
  if (g_saved.suspendable) sigaction(SIGTSTP, &g_old_actions[SIGTSTP], nullptr);
}

JobSignal TakeJobSignal() {
  if (g_suspend) {
    g_suspend = 0;
    return JobSignal::kSuspend;
  }
  return g_continued ? JobSignal::kContinued : JobSignal::kNone;
}

void Suspend() {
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
  g_continued = 0;
  WaitForForeground();
  EnterTerminal();
}

void Resume() {
  // Stopped by another signal: the shell may have changed the terminal
  // meanwhile; put the modes back from the start.
  LeaveTerminal();
  g_continued = 0;
  WaitForForeground();
  EnterTerminal();
}

bool TakeResized() {
  if (!g_resized) return false;
  g_resized = 0;
  return true;
}

}  // namespace tazu::host::tty
