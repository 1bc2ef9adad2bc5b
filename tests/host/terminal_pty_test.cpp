// The terminal front end on a pseudo-terminal, with the test playing the
// terminal: it answers the start-up query (as kitty does, or as a terminal
// without the kitty protocol), types, and reads what the program switches
// on and off.  The program runs in a child process and reports each key it
// reads, with the shift status, through a pipe.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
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

class FakeTerminal {
 public:
  explicit FakeTerminal(const char* option = nullptr, tazu::host::ProgramEntry entry = ReportKeys) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;  // no pseudo-terminals here
    std::string slave = ptsname(master_);
    int report[2];
    EXPECT_EQ(pipe(report), 0);
    child_ = fork();
    if (child_ == 0) {
      setsid();
      int fd = open(slave.c_str(), O_RDWR);
      dup2(fd, 0);
      dup2(fd, 1);
      dup2(fd, 2);
      close(master_);
      close(report[0]);
      g_report_fd = report[1];
      char arg0[] = "tazu";
      std::string arg1 = option ? option : "";
      char* argv[] = {arg0, arg1.data(), nullptr};
      _exit(tazu::host::RunProgram(option ? 2 : 1, argv, entry));
    }
    close(report[1]);
    report_ = report[0];
  }

  bool ok() const { return child_ > 0; }

  ~FakeTerminal() {
    if (child_ > 0 && waitpid(child_, nullptr, WNOHANG) == 0) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    if (report_ >= 0) close(report_);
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

  int master_ = -1, report_ = -1;
  pid_t child_ = -1;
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
  for (const char* undo : {"\x1b[<u", "\x1b[?1000l", "\x1b[?2004l", "\x1b>"}) {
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
