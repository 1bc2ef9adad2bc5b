// The terminal front end on a pseudo-terminal, with the test playing the
// terminal: it answers the start-up query (as kitty does, or as a terminal
// without the kitty protocol), types, and reads what the program switches
// on and off.  The program runs in a child process and reports each key it
// reads, with the shift status, through a pipe.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "pc.h"
#include "runner.h"
#include "support/temp_dir.h"

namespace {

int g_report_fd = -1;

// Reads keys until '.', reporting "KKKK SSSS" (key word, INT 16h 12h).
int ReportKeys() {
  for (;;) {
    tazu::pc::Regs r;
    r.ah = 0x10;
    tazu::pc::Interrupt(0x16, r);
    uint16_t key = r.ax;
    r = tazu::pc::Regs();
    r.ah = 0x12;
    tazu::pc::Interrupt(0x16, r);
    char line[32];
    int n = std::snprintf(line, sizeof line, "%04X %04X\n", key, r.ax);
    if (write(g_report_fd, line, size_t(n)) != n) return 1;
    if ((key & 0xFF) == '.') return 0;
  }
}

// Polls the mouse driver's buttons (INT 33h function 3) as a dialog loop
// polls its button words, reporting "B n" for every change it sees, until
// the key '.'.
int ReportButtons() {
  tazu::pc::Regs r;
  tazu::pc::Interrupt(0x33, r);  // reset
  uint16_t seen = 0;
  for (;;) {
    r = tazu::pc::Regs();
    r.ax = 3;
    tazu::pc::Interrupt(0x33, r);
    bool changed = r.bx != seen;
    if (changed) {
      seen = r.bx;
      char line[16];
      int n = std::snprintf(line, sizeof line, "B %u\n", unsigned(seen));
      if (write(g_report_fd, line, size_t(n)) != n) return 1;
    }
    tazu::pc::Polled(changed);
    r = tazu::pc::Regs();
    r.ah = 0x11;
    tazu::pc::Interrupt(0x16, r);
    if (!r.zero() && (r.ax & 0xFF) == '.') return 0;
  }
}

// Reads no keys: waits for a Ctrl-Break, then for a left press, reporting
// each with the number of keys then in the BIOS buffer.
int g_breaks = 0;
int ReportBreakAndClick() {
  tazu::pc::SetVector(0x1B, tazu::pc::RegisterRoutine([](tazu::pc::Regs&) { ++g_breaks; }));
  auto buffered = [] { return (tazu::pc::Bda16(0x1C) - tazu::pc::Bda16(0x1A) + 32) % 32 / 2; };
  auto report = [&](const char* what) {
    char line[32];
    int n = std::snprintf(line, sizeof line, "%s %d\n", what, buffered());
    return write(g_report_fd, line, size_t(n)) == n;
  };
  while (!g_breaks) tazu::pc::Polled(false);
  if (!report("break")) return 1;
  for (;;) {
    tazu::pc::Regs r;
    r.ax = 3;
    tazu::pc::Interrupt(0x33, r);
    if (r.bx & 1) return report("click") ? 0 : 1;
    tazu::pc::Polled(false);
  }
}

// How the program is started: its option, what it runs, the TERM it sees,
// and whether a small shell runs it as a job (in the foreground, or in the
// background as with '&'), reporting each stop and continuing it on fg.
struct Launch {
  const char* option = nullptr;
  tazu::host::ProgramEntry entry = ReportKeys;
  const char* term = "xterm-256color";  // null: TERM unset
  enum Job { kNoShell, kForeground, kBackground } job = kNoShell;
  tazu::host::Frames frames = tazu::host::Frames::kCxx;
};

// Puts a word on the screen, then reports keys.
int DrawThenReportKeys() {
  uint8_t* screen = tazu::pc::RealPtr(0xB800, 0);
  for (char c : std::string("HELLO")) {
    *screen++ = uint8_t(c);
    *screen++ = 0x07;
  }
  return ReportKeys();
}

// Puts a word on the screen, waits for a key, then ends through DOS with
// code 7.
int DrawThenEnd() {
  uint8_t* screen = tazu::pc::RealPtr(0xB800, 0);
  for (char c : std::string("HELLO")) {
    *screen++ = uint8_t(c);
    *screen++ = 0x07;
  }
  tazu::pc::Regs r;
  tazu::pc::Interrupt(0x16, r);
  r.ax = 0x4C07;
  tazu::pc::Interrupt(0x21, r);
  return 1;
}

class FakeTerminal {
 public:
  explicit FakeTerminal(const char* option = nullptr, tazu::host::ProgramEntry entry = ReportKeys)
      : FakeTerminal(Launch{option, entry}) {}

  explicit FakeTerminal(const Launch& launch) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;  // no pseudo-terminals here
    tcgetattr(master_, &initial_);
    std::string slave = ptsname(master_);
    int report[2], job[2], command[2];
    EXPECT_EQ(pipe(report), 0);
    EXPECT_EQ(pipe(job), 0);
    EXPECT_EQ(pipe(command), 0);
    child_ = fork();
    if (child_ == 0) {
      setsid();
      int fd = open(slave.c_str(), O_RDWR);
      dup2(fd, 0);
      dup2(fd, 1);
      dup2(fd, 2);
      close(master_);
      close(report[0]);
      close(job[0]);
      close(command[1]);
      g_report_fd = report[1];
      if (launch.term) setenv("TERM", launch.term, 1);
      else unsetenv("TERM");
      char arg0[] = "tazu";
      std::string arg1 = launch.option ? launch.option : "";
      char* argv[] = {arg0, arg1.data(), nullptr};
      int argc = launch.option ? 2 : 1;
      auto run = [&] { return tazu::host::RunProgram(argc, argv, launch.entry, launch.frames); };
      if (launch.job == Launch::kNoShell) _exit(run());
      _exit(Shell(launch, job[1], command[0], run));
    }
    close(report[1]);
    close(job[1]);
    close(command[0]);
    report_ = report[0];
    job_ = job[0];
    command_ = command[1];
  }  bool ok() const { return child_ > 0; }

  ~FakeTerminal() {
    if (job_pid_ > 0) kill(job_pid_, SIGKILL);
    if (child_ > 0 && waitpid(child_, nullptr, WNOHANG) == 0) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    for (int fd : {master_, report_, job_, command_})
      if (fd >= 0) close(fd);
  }

  // The shell's next line about its job: "pid N", "stopped SIG".
  std::string JobReport() {
    std::string line;
    char c;
    pollfd p{job_, POLLIN, 0};
    while (poll(&p, 1, 5000) > 0 && read(job_, &c, 1) == 1 && c != '\n') line += c;
    if (line.rfind("pid ", 0) == 0) job_pid_ = std::atoi(line.c_str() + 4);
    return line;
  }
  pid_t job_pid() const { return job_pid_; }
  // The shell's fg: the terminal to the job, and SIGCONT.
  void Foreground() { ASSERT_EQ(write(command_, "f", 1), 1); }
  // The terminal's settings now (those of the slave side).
  termios Settings() const {
    termios t{};
    tcgetattr(master_, &t);
    return t;
  }
  const termios& initial() const { return initial_; }
  // Forgets the output so far: SawOutput looks at what comes next.
  void ClearOutput() {
    Pump(master_, output_, 0);
    output_.clear();
  }

  // Reads the program's output until it contains `text` (or 5 s pass).
  bool SawOutput(const std::string& text) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (output_.find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > until) return false;
      Pump(master_, output_, 20);
    }
    return true;
  }

  void Type(const std::string& bytes) { ASSERT_EQ(write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size())); }

  // The next report line of the program.
  std::string Report() {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (reports_.find('\n') == std::string::npos) {
      if (std::chrono::steady_clock::now() > until) return "(no report)";
      Pump(report_, reports_, 20);
      Pump(master_, output_, 0);  // the program must never block on its output
    }
    std::string line = reports_.substr(0, reports_.find('\n'));
    reports_.erase(0, line.size() + 1);
    return line;
  }

  int ExitCode() {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until) {
      Pump(master_, output_, 10);
      int status = 0;
      if (waitpid(child_, &status, WNOHANG) == child_) {
        child_ = -1;
        Pump(master_, output_, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      usleep(2000);  // the terminal may have closed before the process ends
    }
    return -2;
  }

  const std::string& output() const { return output_; }
  // A signal to the program (run without the shell).
  void Signal(int sig) { ASSERT_EQ(kill(child_, sig), 0); }

  // Answers the start-up query as kitty does (the protocol there, pushed,
  // all flags taken), then waits for the machine to run.
  void StartAsKitty() {
    ASSERT_TRUE(SawOutput("\x1b[?u\x1b[c"));
    Type("\x1b[?0u\x1b[?62;22c");
    ASSERT_TRUE(SawOutput("\x1b[>31u\x1b[?u"));  // pushed, and asked what it took
    Type("\x1b[?31u");
    ASSERT_TRUE(SawOutput("\x1b[?2004h"));
  }

  // The terminal window closes.
  void Hangup() {
    close(master_);
    master_ = -1;
  }

 private:
  static void Pump(int fd, std::string& into, int timeout_ms) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, timeout_ms) <= 0) return;
    char buf[4096];
    ssize_t n = read(fd, buf, sizeof buf);
    if (n > 0) into.append(buf, size_t(n));
  }

  // A shell with job control, reduced to what the tests need: the program
  // runs as a job in a process group of its own; when it stops, the shell
  // takes the terminal back and reports it, and "f" on the command pipe
  // brings the job back to the foreground.
  static int Shell(const Launch& launch, int job_fd, int command_fd, const std::function<int()>& program) {
    pid_t job = fork();
    if (job == 0) {
      setpgid(0, 0);
      if (launch.job == Launch::kForeground) {
        signal(SIGTTOU, SIG_IGN);
        tcsetpgrp(0, getpgrp());
        signal(SIGTTOU, SIG_DFL);
      }
      _exit(program());
    }
    setpgid(job, job);
    signal(SIGTTOU, SIG_IGN);
    if (launch.job == Launch::kForeground) tcsetpgrp(0, job);
    dprintf(job_fd, "pid %d\n", int(job));
    for (;;) {
      int status = 0;
      if (waitpid(job, &status, WUNTRACED) != job) return 99;
      if (WIFEXITED(status)) return WEXITSTATUS(status);
      if (!WIFSTOPPED(status)) return 98;
      tcsetpgrp(0, getpgrp());
      dprintf(job_fd, "stopped %d\n", WSTOPSIG(status));
      char c;
      if (read(command_fd, &c, 1) != 1) return 97;
      tcsetpgrp(0, job);
      kill(-job, SIGCONT);
    }
  }

  int master_ = -1, report_ = -1, job_ = -1, command_ = -1;
  pid_t child_ = -1, job_pid_ = -1;
  termios initial_{};
  std::string output_, reports_;
};

TEST(TerminalPty, KittyTerminalGivesTrueShiftState) {
  FakeTerminal t;
  if (!t.ok()) GTEST_SKIP() << "no pseudo-terminal";
  ASSERT_TRUE(t.SawOutput("\x1b[?u\x1b[c"));
  t.Type("\x1b[?0u\x1b[?62;22c");
  ASSERT_TRUE(t.SawOutput("\x1b[>31u\x1b[?u"));  // pushed, and asked what it took
  t.Type("\x1b[?31u");
  ASSERT_TRUE(t.SawOutput("\x1b[?1006h"));  // mouse reporting once the machine runs

  t.Type("\x1b[57441;2u\x1b[97;2;65u");  // left Shift down, A
  EXPECT_EQ(t.Report(), "1E41 0002");
  t.Type("\x1b[57441;1:3u\x1b[57448;5u\x1b[98;5u");  // Shift up, right Ctrl down, Ctrl+b
  EXPECT_EQ(t.Report(), "3002 0404");
  t.Type("\x1b[57448;1:3u\x1b[57414u");  // Ctrl up, keypad Enter
  EXPECT_EQ(t.Report(), "E00D 0000");
  t.Type("\x1b[46u");
  EXPECT_EQ(t.Report(), "342E 0000");
  EXPECT_EQ(t.ExitCode(), 0);
  // Every mode is undone, the kitty protocol popped, the screen given back.
  const std::string& out = t.output();
  size_t leave = out.find("\x1b[?1049l");
  ASSERT_NE(leave, std::string::npos);
  for (const char* undo : {"\x1b[<u", "\x1b[?1000l", "\x1b[?2004l", "\x1b>", "\x1b[?1036r"}) {
    size_t at = out.rfind(undo);
    EXPECT_NE(at, std::string::npos) << undo;
    EXPECT_LT(at, leave) << undo;
  }
}

TEST(TerminalPty, KittyWithoutReleasesFallsBackToGuessing) {
  FakeTerminal t;
  if (!t.ok()) GTEST_SKIP() << "no pseudo-terminal";
  ASSERT_TRUE(t.SawOutput("\x1b[?u\x1b[c"));
  t.Type("\x1b[?0u\x1b[?62;22c");
  ASSERT_TRUE(t.SawOutput("\x1b[>31u\x1b[?u"));
  t.Type("\x1b[?1u");  // it took only "disambiguate"
  // A capital comes as a plain byte: Shift counts as held for a moment
  // only, and is gone by the next key.
  t.Type("A");
  EXPECT_EQ(t.Report(), "1E41 0002");
  usleep(700'000);
  t.Type("\x1b[98u");
  EXPECT_EQ(t.Report(), "3062 0000");
  t.Type(".");
  EXPECT_EQ(t.Report(), "342E 0000");
  EXPECT_EQ(t.ExitCode(), 0);
}

TEST(TerminalPty, OtherTerminalsKeepTheirKeysAndGuessModifiers) {
  FakeTerminal t;
  if (!t.ok()) GTEST_SKIP() << "no pseudo-terminal";
  ASSERT_TRUE(t.SawOutput("\x1b[?u\x1b[c"));
  t.Type("x\x1b[?62;22c");  // a key typed before the answer is not lost
  EXPECT_EQ(t.Report(), "2D78 0000");
  t.Type("\x1b[1;5P");  // Ctrl+F1
  EXPECT_EQ(t.Report(), "5E00 0104");
  t.Type(".");
  EXPECT_EQ(t.Report(), "342E 0000");
  EXPECT_EQ(t.ExitCode(), 0);
  EXPECT_EQ(t.output().find("\x1b[>31u"), std::string::npos);
  EXPECT_EQ(t.output().find("\x1b[<u"), std::string::npos);
}

TEST(TerminalPty, ClosedTerminalEndsTheProgram) {
  FakeTerminal t;
  if (!t.ok()) GTEST_SKIP() << "no pseudo-terminal";
  ASSERT_TRUE(t.SawOutput("\x1b[?u\x1b[c"));
  t.Type("\x1b[?62c");
  ASSERT_TRUE(t.SawOutput("\x1b[?2004h"));
  t.Hangup();
  EXPECT_EQ(t.ExitCode(), 128 + SIGHUP);
}

// In tmux with no sign of the xterm outside, a letter that may have been
// Alt+letter gets the advice on the bottom line, once and for a while;
// what the PC cannot type (ø, Alt+X from an xterm) is the Alt key.
TEST(TerminalPty, InTmuxAnAccentedLetterBringsTheAltAdviceOnce) {
  const char* xterm = std::getenv("XTERM_VERSION");
  std::string saved = xterm ? xterm : "";
  setenv("TMUX", "/tmp/tmux-test/default,1,0", 1);
  unsetenv("XTERM_VERSION");
  FakeTerminal t;
  unsetenv("TMUX");
  if (xterm) setenv("XTERM_VERSION", saved.c_str(), 1);
  if (!t.ok()) GTEST_SKIP() << "no pseudo-terminal";
  ASSERT_TRUE(t.SawOutput("\x1b[?u\x1b[c"));
  t.Type("\x1b[?62c");
  ASSERT_TRUE(t.SawOutput("\x1b[?1039h"));
  t.Type("\xc3\xb6");
  EXPECT_EQ(t.Report().substr(0, 4), "0094");
  const std::string advice = "metaSendsEscape";
  EXPECT_TRUE(t.SawOutput(advice));
  t.Type("\xc3\xb6");
  EXPECT_EQ(t.Report().substr(0, 4), "0094");
  t.Type("\xc3\xb8");
  EXPECT_EQ(t.Report().substr(0, 4), "2D00");
  t.Type(".");
  EXPECT_EQ(t.Report().substr(0, 4), "342E");
  EXPECT_EQ(t.ExitCode(), 0);
  size_t first = t.output().find(advice);
  EXPECT_EQ(t.output().find(advice, first + 1), std::string::npos) << "said once";
}

TEST(TerminalPty, NoMouseLeavesMouseReportingOff) {
  FakeTerminal t("--no-mouse");
  if (!t.ok()) GTEST_SKIP() << "no pseudo-terminal";
  ASSERT_TRUE(t.SawOutput("\x1b[?u\x1b[c"));
  t.Type("\x1b[?62c");
  ASSERT_TRUE(t.SawOutput("\x1b[?2004h"));  // the other input modes are on
  t.Type(".");
  EXPECT_EQ(t.Report(), "342E 0000");
  EXPECT_EQ(t.ExitCode(), 0);
  EXPECT_EQ(t.output().find("\x1b[?1000h"), std::string::npos);
}

TEST(TerminalPty, PastedTextWaitsForRoomInTheBiosBuffer) {
  FakeTerminal t;
  if (!t.ok()) GTEST_SKIP() << "no pseudo-terminal";
  ASSERT_TRUE(t.SawOutput("\x1b[?u\x1b[c"));
  t.Type("\x1b[?62c");
  // More keys than the 15 the BIOS buffer holds, in one paste.
  std::string text = "abcdefghijklmnopqrstuvwxyz0123456789";
  t.Type("\x1b[200~" + text + "\x1b[201~");
  for (char c : text) {
    std::string r = t.Report();
    ASSERT_EQ(std::strtol(r.substr(0, 4).c_str(), nullptr, 16) & 0xFF, c) << r;
  }
  t.Type(".");
  EXPECT_EQ(t.Report().substr(0, 4), "342E");
  EXPECT_EQ(t.ExitCode(), 0);
}

TEST(TerminalPty, CtrlBreakAndTheMouseDoNotWaitBehindAFullBuffer) {
  // A program that reads no keys: keys beyond the 15 the BIOS holds wait,
  // but a Ctrl-Break typed after them still reaches the program at once
  // (emptying the buffer, as the BIOS did), and so does a click.
  FakeTerminal t(nullptr, ReportBreakAndClick);
  if (!t.ok()) GTEST_SKIP() << "no pseudo-terminal";
  ASSERT_TRUE(t.SawOutput("\x1b[?u\x1b[c"));
  t.Type("\x1b[?62c");
  ASSERT_TRUE(t.SawOutput("\x1b[?2004h"));
  t.Type("abcdefghijklmnopqrst");
  t.Type("\x03");
  EXPECT_EQ(t.Report(), "break 1");  // only the Ctrl-Break word is left
  t.Type("uvwxyz0123456789ABCDEF");
  t.Type("\x1b[<0;11;6M");
  EXPECT_EQ(t.Report(), "click 15");
  EXPECT_EQ(t.ExitCode(), 0);
}

}  // namespace

namespace {

TEST(TerminalPty, APressAndItsReleaseReadTogetherAreBothSeen) {
  FakeTerminal t(nullptr, ReportButtons);
  if (!t.ok()) GTEST_SKIP() << "no pseudo-terminal";
  ASSERT_TRUE(t.SawOutput("\x1b[?u\x1b[c"));
  t.Type("\x1b[?62c");
  ASSERT_TRUE(t.SawOutput("\x1b[?1006h"));
  t.Type("\x1b[<0;10;5M\x1b[<0;10;5m");  // one read: press and release of the left button
  EXPECT_EQ(t.Report(), "B 1");
  EXPECT_EQ(t.Report(), "B 0");
  t.Type(".");
  EXPECT_EQ(t.ExitCode(), 0);
}

// A menu bar's loop: several looks at the key buffer (each of which may
// idle the machine), then one at the shift flags; reports "alt" each time
// it finds Alt held that was not held at its last look.  Keys are taken
// and dropped, until the key '.'.
int ReportAltPresses() {
  bool held = false;
  for (;;) {
    for (int i = 0; i < 3; ++i) {
      tazu::pc::Regs r;
      r.ah = 0x11;
      tazu::pc::Interrupt(0x16, r);
      if (r.zero()) continue;
      r.ah = 0x10;  // a key: taken
      tazu::pc::Interrupt(0x16, r);
      if ((r.ax & 0xFF) == '.') return 0;
    }
    tazu::pc::Regs r;
    r.ah = 0x12;
    tazu::pc::Interrupt(0x16, r);
    bool alt = r.al & 0x08;
    if (alt && !held && write(g_report_fd, "alt\n", 4) != 4) return 1;
    held = alt;
  }
}

TEST(TerminalPty, EveryTapOnAltAloneIsSeen) {
  // kitty's own bytes for a tap on the left Alt: the press (without the
  // modifier, as kitty sends it after other keys) and the release.  The
  // program sleeps between its looks; none of the taps may fall between.
  FakeTerminal t(nullptr, ReportAltPresses);
  if (!t.ok()) GTEST_SKIP() << "no pseudo-terminal";
  t.StartAsKitty();
  t.Type("\x1b[57443;3u\x1b[118;3u\x1b[118;3:3u\x1b[57443;3:3u\x1b[27u\x1b[27;1:3u");  // Alt+V, Esc
  for (int tap = 0; tap < 6; ++tap) {
    SCOPED_TRACE(tap);
    usleep(250'000);  // the machine goes to sleep until input
    if (tap % 3 == 2) {
      t.Type("\x1b[57443u\x1b[57443;3:3u");  // both in one read
    } else {
      t.Type("\x1b[57443u");
      usleep(7'000);
      t.Type("\x1b[57443;3:3u");
    }
    EXPECT_EQ(t.Report(), "alt");
  }
  t.Type("\x1b[46u");
  EXPECT_EQ(t.ExitCode(), 0);
}

// Waits for a key in a peek loop, takes it, then looks once more at the
// buffer and once at a flag before it reports, as a pause that clears the
// buffer and checks for Ctrl-Break does before the program draws on.
int ReportAfterAQuietWait() {
  auto peek = [] {
    tazu::pc::Regs r;
    r.ah = 0x11;
    tazu::pc::Interrupt(0x16, r);
    return !r.zero();
  };
  while (!peek()) {
  }
  tazu::pc::Regs r;
  r.ah = 0x10;
  tazu::pc::Interrupt(0x16, r);
  if (peek()) return 1;
  tazu::pc::Polled(false);  // the flag: nothing there
  return write(g_report_fd, "done\n", 5) == 5 ? 0 : 1;
}

TEST(TerminalPty, AKeyAfterAQuietWaitIsWorkedOnAtOnce) {
  FakeTerminal t(nullptr, ReportAfterAQuietWait);
  if (!t.ok()) GTEST_SKIP() << "no pseudo-terminal";
  ASSERT_TRUE(t.SawOutput("\x1b[?u\x1b[c"));
  t.Type("\x1b[?62c");
  ASSERT_TRUE(t.SawOutput("\x1b[?2004h"));
  // Long enough for the machine to stop waking on every tick.
  usleep(500000);
  t.Type("x");
  EXPECT_EQ(t.Report(), "done");
  EXPECT_EQ(t.ExitCode(), 0);
}

// Shows a word, reads a key, shows another below it.
int TwoWordsAKeyApart() {
  auto put = [](uint16_t off, const char* text) {
    for (; *text; ++text, off += 2) tazu::pc::Poke8(0xB800, off, uint8_t(*text));
  };
  put(0, "before");
  tazu::pc::Regs r;
  r.ah = 0x10;
  tazu::pc::Interrupt(0x16, r);
  put(160, "after");
  return 0;
}

TEST(TerminalPty, RecordsTheScreenInRealTime) {
  tazu::test::TempDir dir;
  std::string option = "--record=" + (dir / "t.cast");
  FakeTerminal t(option.c_str(), TwoWordsAKeyApart);
  if (!t.ok()) GTEST_SKIP() << "no pseudo-terminal";
  ASSERT_TRUE(t.SawOutput("\x1b[?u\x1b[c"));
  t.Type("\x1b[?62c");
  ASSERT_TRUE(t.SawOutput("before"));
  usleep(300000);
  t.Type("x");
  ASSERT_EQ(t.ExitCode(), 0);

  std::ifstream in(dir / "t.cast");
  std::string header, line;
  std::getline(in, header);
  EXPECT_NE(header.find("\"timestamp\": "), std::string::npos) << header;  // a real-time run
  double before = -1, after = -1;
  while (std::getline(in, line)) {
    double at = -1;
    ASSERT_EQ(std::sscanf(line.c_str(), "[%lf, \"o\", ", &at), 1) << line;
    if (before < 0 && line.find("before") != std::string::npos) before = at;
    if (after < 0 && line.find("after") != std::string::npos) after = at;
  }
  ASSERT_GE(before, 0);
  ASSERT_GE(after, 0);
  EXPECT_GE(after - before, 0.3);  // the pause before the key, as it happened
  EXPECT_LT(after - before, 5.0);
}

}  // namespace

namespace {

bool SameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_lflag == b.c_lflag && a.c_cflag == b.c_cflag;
}

TEST(TerminalPty, SuspendGivesTheTerminalBackAndContinueTakesItAgain) {
  FakeTerminal t(Launch{nullptr, DrawThenReportKeys, "xterm-256color", Launch::kForeground});
  if (!t.ok()) GTEST_SKIP() << "no pseudo-terminal";
  ASSERT_EQ(t.JobReport().substr(0, 4), "pid ");
  t.StartAsKitty();
  ASSERT_TRUE(t.SawOutput("HELLO"));
  t.Type("\x1b[97u");
  EXPECT_EQ(t.Report(), "1E61 0000");
  EXPECT_FALSE(t.Settings().c_lflag & (ICANON | ECHO));

  // Stopped: the terminal as on exit, every mode undone before the main
  // screen comes back, the shell's settings in force.
  t.ClearOutput();
  kill(t.job_pid(), SIGTSTP);
  EXPECT_EQ(t.JobReport(), "stopped " + std::to_string(SIGTSTP));
  ASSERT_TRUE(t.SawOutput("\x1b[?1049l"));
  size_t leave = t.output().find("\x1b[?1049l");
  for (const char* undo : {"\x1b[<u", "\x1b[?1000l", "\x1b[?1006l", "\x1b[?2004l", "\x1b>", "\x1b[?1036r", "\x1b[?25h"}) {
    size_t at = t.output().find(undo);
    EXPECT_NE(at, std::string::npos) << undo;
    EXPECT_LT(at, leave) << undo;
  }
  EXPECT_TRUE(SameModes(t.Settings(), t.initial()));

  // Continued: raw again, the same modes and keyboard flags, the whole
  // screen drawn anew, and keys work.
  t.ClearOutput();
  t.Foreground();
  for (const char* on : {"\x1b[?1049h", "\x1b[>31u", "\x1b[?1006h", "\x1b[?2004h", "\x1b=", "\x1b[?1036h", "HELLO"})
    EXPECT_TRUE(t.SawOutput(on)) << on;
  EXPECT_FALSE(t.Settings().c_lflag & (ICANON | ECHO));
  t.Type("\x1b[98u");
  EXPECT_EQ(t.Report(), "3062 0000");
  t.Type("\x1b[46u");
  EXPECT_EQ(t.Report(), "342E 0000");
  EXPECT_EQ(t.ExitCode(), 0);
}

// A program whose frames are not to be unwound (a C program's) is ended
// where it is, through exit(): the terminal is given back all the same.
TEST(TerminalPty, AProgramEndedInPlaceGivesTheTerminalBack) {
  Launch launch;
  launch.entry = DrawThenEnd;
  launch.frames = tazu::host::Frames::kC;
  FakeTerminal t(launch);
  if (!t.ok()) GTEST_SKIP() << "no pseudo-terminal";
  t.StartAsKitty();
  ASSERT_TRUE(t.SawOutput("HELLO"));
  t.ClearOutput();
  t.Type("\x1b[97u");
  ASSERT_TRUE(t.SawOutput("\x1b[?1049l"));
  EXPECT_EQ(t.ExitCode(), 7);
  for (const char* undo : {"\x1b[<u", "\x1b[?1000l", "\x1b[?2004l", "\x1b[?25h"})
    EXPECT_NE(t.output().find(undo), std::string::npos) << undo;
  EXPECT_TRUE(SameModes(t.Settings(), t.initial()));
}

TEST(TerminalPty, XtermWithDirectColourIsDrawnInItWhateverTermSays) {
  // TERM=xterm promises 16 colours; the version xterm answers tells more.
  struct Case {
    const char* version;
    bool direct;
  } cases[] = {{"\x1b[>41;379;0c", true}, {"\x1b[>41;330;0c", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    FakeTerminal t(Launch{nullptr, DrawThenReportKeys, "xterm"});
    if (!t.ok()) GTEST_SKIP() << "no pseudo-terminal";
    ASSERT_TRUE(t.SawOutput("\x1b[>c\x1b[?u\x1b[c"));
    t.Type(std::string(c.version) + "\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c");
    ASSERT_TRUE(t.SawOutput("\x1b[?2004h"));
    t.Type("x");
    EXPECT_EQ(t.Report(), "2D78 0000");
    t.Type(".");
    EXPECT_EQ(t.ExitCode(), 0);
    // HELLO is light grey: AAAAAA in direct colour.
    EXPECT_EQ(t.output().find("38;2;170;170;170") != std::string::npos, c.direct);
  }
}

// Reads a key, then fails as a stray pointer would.
int CrashAfterAKey() {
  tazu::pc::Regs r;
  r.ah = 0x10;
  tazu::pc::Interrupt(0x16, r);
  raise(SIGSEGV);
  return 0;
}

TEST(TerminalPty, AltSendsEscapeWhileTheProgramRunsAndIsGivenBackOnEveryWayOut) {
  // xterm's own setting is saved before Alt is switched to Esc-prefixed, and
  // restored (not merely switched off) before the main screen comes back.
  constexpr const char* kOn = "\x1b[?1036s\x1b[?1039s\x1b[?1036h\x1b[?1039h";
  constexpr const char* kRestore = "\x1b[?1039r\x1b[?1036r";
  struct Way {
    const char* name;
    tazu::host::ProgramEntry entry;
    const char* typed;  // after the machine runs
    int signal;         // sent after that, 0 for none
  } ways[] = {
      {"normal exit", ReportKeys, ".", 0},
      {"SIGTERM", ReportKeys, "", SIGTERM},
      {"SIGHUP", ReportKeys, "", SIGHUP},
      {"crash", CrashAfterAKey, "x", 0},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    FakeTerminal t(Launch{nullptr, w.entry, "xterm"});
    if (!t.ok()) GTEST_SKIP() << "no pseudo-terminal";
    ASSERT_TRUE(t.SawOutput("\x1b[?u\x1b[c"));
    t.Type("\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c");  // xterm: no kitty protocol
    ASSERT_TRUE(t.SawOutput(kOn));
    t.Type(w.typed);
    if (w.signal) t.Signal(w.signal);
    t.ExitCode();
    const std::string& out = t.output();
    size_t on = out.find(kOn), restore = out.rfind(kRestore), leave = out.rfind("\x1b[?1049l");
    ASSERT_NE(restore, std::string::npos);
    ASSERT_NE(leave, std::string::npos);
    EXPECT_LT(on, restore);
    EXPECT_LT(restore, leave);
    EXPECT_EQ(out.find("\x1b[?1036h", restore), std::string::npos) << "switched on again after the restore";
  }
}

TEST(TerminalPty, StartedInTheBackgroundWaitsForTheForeground) {
  FakeTerminal t(Launch{nullptr, ReportKeys, "xterm-256color", Launch::kBackground});
  if (!t.ok()) GTEST_SKIP() << "no pseudo-terminal";
  ASSERT_EQ(t.JobReport().substr(0, 4), "pid ");
  EXPECT_EQ(t.JobReport(), "stopped " + std::to_string(SIGTTIN));
  t.ClearOutput();
  EXPECT_EQ(t.output(), "") << "nothing written while in the background";
  EXPECT_TRUE(SameModes(t.Settings(), t.initial()));
  t.Foreground();
  ASSERT_TRUE(t.SawOutput("\x1b[?u\x1b[c"));
  t.Type("\x1b[?62c");
  t.Type(".");
  EXPECT_EQ(t.Report(), "342E 0000");
  EXPECT_EQ(t.ExitCode(), 0);
}

TEST(TerminalPty, ATerminalWithoutCursorAddressingIsLeftUntouched) {
  tazu::test::TempDir dir;
  dir.File("keep.cast", "an older recording\n");
  std::string record = "--record=" + (dir / "keep.cast");
  for (const char* term : {"dumb", static_cast<const char*>(nullptr)}) {
    FakeTerminal t(Launch{record.c_str(), ReportKeys, term});
    if (!t.ok()) GTEST_SKIP() << "no pseudo-terminal";
    EXPECT_EQ(t.ExitCode(), 2);
    std::string expected = std::string("tazu: ") + (term ? "TERM=dumb" : "TERM is not set") +
                           ": the screen needs cursor addressing (set TERM, e.g. TERM=xterm-256color)\r\n";
    EXPECT_EQ(t.output(), expected);
    EXPECT_TRUE(SameModes(t.Settings(), t.initial()));
    std::ifstream in(dir / "keep.cast");
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "an older recording\n") << "the refused run's recording";
  }
}

// Every signal that ends the program puts the terminal back first: those
// that ask it to end (it ends at its next wait, with their exit code) and
// those that end it at once; SIGPIPE and SIGXFSZ are ignored (the write
// they stand for fails instead), so the program goes on.
TEST(TerminalPty, SignalsThatEndTheProgramRestoreTheTerminalFirst) {
  rlimit no_core{0, 0};
  setrlimit(RLIMIT_CORE, &no_core);  // SIGTRAP's default action dumps one
  struct Case {
    int sig;
    int exit_code;  // -1: ended by the signal itself
  } const cases[] = {{SIGUSR1, 128 + SIGUSR1}, {SIGUSR2, 128 + SIGUSR2}, {SIGALRM, 128 + SIGALRM},
                     {SIGRTMIN + 1, 128 + SIGRTMIN + 1}, {SIGTRAP, -1}, {SIGPIPE, 0}, {SIGXFSZ, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(strsignal(c.sig));
    FakeTerminal t;
    if (!t.ok()) GTEST_SKIP() << "no pseudo-terminal";
    ASSERT_TRUE(t.SawOutput("\x1b[?u\x1b[c"));
    t.Type("\x1b[?62c");
    // The last of the input modes: a signal before it would find fewer to undo.
    ASSERT_TRUE(t.SawOutput("\x1b[?1039h"));
    t.ClearOutput();
    t.Signal(c.sig);
    if (c.exit_code == 0) {
      t.Type("a.");
      EXPECT_EQ(t.Report(), "1E61 0000") << "the program goes on";
      EXPECT_EQ(t.Report(), "342E 0000");
    }
    EXPECT_EQ(t.ExitCode(), c.exit_code);
    size_t leave = t.output().find("\x1b[?1049l");
    ASSERT_NE(leave, std::string::npos) << "the main screen given back";
    for (const char* undo : {"\x1b[?1000l", "\x1b[?1006l", "\x1b[?2004l", "\x1b>", "\x1b[?25h"}) {
      size_t at = t.output().find(undo);
      EXPECT_NE(at, std::string::npos) << undo;
      EXPECT_LT(at, leave) << undo;
    }
    EXPECT_TRUE(SameModes(t.Settings(), t.initial()));
  }
}

}  // namespace
