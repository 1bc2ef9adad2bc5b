#include "terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <termios.h>
#include <unistd.h>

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
  termios original{};
  int saved_stderr = -1;  // the real standard error while ours is captured
  int capture_fd = -1;    // what was written to standard error meanwhile
};
SavedTerminal g_saved;

volatile sig_atomic_t g_stop_signal = 0;
volatile sig_atomic_t g_resized = 0;

constexpr char kLeave[] = "\x1b[0m\x1b[?7h\x1b[0 q\x1b[?25h\x1b[?1049l";
constexpr char kEnter[] = "\x1b[?1049h\x1b[?7l\x1b[?25l\x1b[0m\x1b[2J";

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

// Async-signal-safe: the escape sequences, the termios, the captured stderr.
void RestoreTerminalRaw() {
  if (!g_saved.active) return;
  g_saved.active = false;
  WriteAll(STDOUT_FILENO, kLeave, sizeof kLeave - 1);
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved.original);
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
    *error = "tazudemo needs a terminal; without one, run it with --headless --script FILE";
    return false;
  }
  if (tcgetattr(STDIN_FILENO, &g_saved.original) != 0) {
    *error = std::string("cannot read the terminal settings: ") + std::strerror(errno);
    return false;
  }
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  start_ns_ = uint64_t(ts.tv_sec) * 1000000000ull + uint64_t(ts.tv_nsec);

  renderer_ = Renderer(DetectColorDepth(std::getenv("COLORTERM"), std::getenv("TERM")));

  termios raw = g_saved.original;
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
  g_stop_signal = 0;

  tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw);
  g_saved.active = true;
  active_ = true;
  WriteAll(STDOUT_FILENO, kEnter, sizeof kEnter - 1);
  return true;
}

TerminalHost::~TerminalHost() { Restore(); }

void TerminalHost::Restore() {
  if (!active_) return;
  active_ = false;
  RestoreTerminalRaw();
  for (int sig : kCrashSignals) sigaction(sig, &g_old_actions[sig], nullptr);
  for (int sig : kStopSignals) sigaction(sig, &g_old_actions[sig], nullptr);
  sigaction(SIGWINCH, &g_old_actions[SIGWINCH], nullptr);
}

uint64_t TerminalHost::Now() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  uint64_t ns = uint64_t(ts.tv_sec) * 1000000000ull + uint64_t(ts.tv_nsec) - start_ns_;
  // ns * 1193182 / 1e9 without overflow for centuries of uptime.
  return ns / 1000000000ull * pc::kPitHz + (ns % 1000000000ull) * pc::kPitHz / 1000000000ull;
}

uint64_t TerminalHost::NowMs() { return pc::HundredthsFromPit(Now()) * 10; }

void TerminalHost::Present() {
  if (!active_) return;
  if (g_resized) {
    g_resized = 0;
    renderer_.Invalidate();
  }
  int cols, rows;
  TerminalSize(cols, rows);
  std::string bytes = renderer_.Frame(pc::CurrentDisplay(), cols, rows);
  if (!bytes.empty()) WriteAll(STDOUT_FILENO, bytes.data(), bytes.size());
  last_present_ms_ = NowMs();
}

void TerminalHost::ReadInput() {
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

void TerminalHost::Deliver() {
  for (const InputEvent& e : decoder_.Take()) {
    switch (e.kind) {
      case InputEvent::kKey: pc::QueueKey(e.word); break;
      case InputEvent::kCtrlBreak: pc::QueueCtrlBreak(); break;
    }
  }
}

void TerminalHost::CheckSignals() {
  if (int sig = g_stop_signal) {
    g_stop_signal = 0;
    pc::Terminate(128 + sig);
  }
}

void TerminalHost::Poll() {
  // Cheap when nothing happened: one poll() without waiting, at most every
  // couple of milliseconds, and a frame at most about 60 times a second.
  static uint64_t last_check_ms = 0;
  uint64_t now = NowMs();
  if (now - last_check_ms >= 2) {
    last_check_ms = now;
    pollfd pfd{STDIN_FILENO, POLLIN, 0};
    if (poll(&pfd, 1, 0) > 0) ReadInput();
    decoder_.Expire(now);
    Deliver();
  }
  if (now - last_present_ms_ >= 16) Present();
}

void TerminalHost::Wait(uint64_t deadline) {
  CheckSignals();
  Present();  // the screen is up to date before the program waits
  uint64_t now = Now();
  if (deadline > now) {
    uint64_t ms = (deadline - now) * 1000 / pc::kPitHz + 1;
    if (auto esc = decoder_.Deadline()) {
      uint64_t now_ms = NowMs();
      ms = std::min<uint64_t>(ms, *esc > now_ms ? *esc - now_ms : 0);
    }
    pollfd pfd{STDIN_FILENO, POLLIN, 0};
    int r = poll(&pfd, 1, int(ms));
    if (r > 0) ReadInput();
  }
  decoder_.Expire(NowMs());
  Deliver();
  CheckSignals();
}

}  // namespace tazu::host
