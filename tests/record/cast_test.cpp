// Recordings: the asciicast format, virtual time, and that replaying the
// output in a terminal emulator gives the screen the program left.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "headless/screen_text.h"
#include "pc.h"
#include "record/cast_recorder.h"
#include "runner.h"
#include "support/cast_events.h"
#include "support/temp_dir.h"
#include "tazu.h"
#include "video_bios.h"

#include "support/vterminal.h"

using tazu::host::JsonString;
using tazu::test::Event;
using tazu::test::ParseEvent;

namespace {

TEST(CastJson, EscapesWhatJsonMustAndKeepsUtf8) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"plain", "\"plain\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"\x1b[2J\r\n", "\"\\u001b[2J\\r\\n\""},
      {std::string("\0\x7f", 2), "\"\\u0000\\u007f\""},
      {"\xe2\x95\x94\xe2\x95\x90", "\"\xe2\x95\x94\xe2\x95\x90\""},  // box corner and line
      {"\xff", "\"\\ufffd\""},                                        // never valid
      {"\xe2\x95", "\"\\ufffd\\ufffd\""},                             // cut short
      {"\xc0\xaf", "\"\\ufffd\\ufffd\""},                             // overlong
      {"\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},                  // a surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(JsonString(c.in), c.out) << c.in;
}

// What the program under test shows last, as the headless runner reads it.
std::vector<std::string> g_last_rows;

// Two screens a key apart, the second in 50 rows; remembers the last.
int TwoScreens() {
  InitVideo();
  Cls(0x17, 0, 0, 24, 79);
  WriteScreen(0x1F, 2, 10, "first screen");
  GetKey();
  SetVideo4350();
  Cls(0x4E, 0, 0, 49, 79);
  WriteScreen(0x4E, 10, 20, "after the key \xC9\xCD\xBB");
  WriteScreen(0x70, 47, 5, "row 47");
  SetCurPos(47, 12);
  GetKey();
  WriteScreen(0x4E, 11, 20, "drawn last, with no wait after it");
  tazu::pc::Display d = tazu::pc::CurrentDisplay();
  for (int row = 0; row < d.rows; ++row) g_last_rows.push_back(tazu::host::RowText(d, row));
  return 0;
}

struct Recorded {
  int exit_code = -1;
  std::vector<std::string> lines;
};

Recorded RunRecorded(const tazu::test::TempDir& dir, const std::string& script) {
  dir.File("s.tzs", script);
  std::string script_path = dir / "s.tzs", record = "--record=" + (dir / "out.cast");
  char arg0[] = "tazu", arg1[] = "--headless", arg2[] = "--script", arg4[] = "--adapter=vga";
  char* argv[] = {arg0, arg1, arg2, script_path.data(), record.data(), arg4, nullptr};
  Recorded r;
  r.exit_code = tazu::host::RunProgram(6, argv, TwoScreens);
  std::ifstream in(dir / "out.cast");
  for (std::string line; std::getline(in, line);) r.lines.push_back(line);
  return r;
}

TEST(CastRecording, HeaderThenTimedEventsInVirtualTime) {
  tazu::test::TempDir dir;
  Recorded r = RunRecorded(dir, "wait 250\nkey a\nwait 100\nkey b\n");
  ASSERT_EQ(r.exit_code, 0);
  ASSERT_GE(r.lines.size(), 4u);
  EXPECT_EQ(r.lines[0].rfind("{\"version\": 2, \"width\": 80, \"height\": 25, ", 0), 0u) << r.lines[0];
  EXPECT_EQ(r.lines[0].back(), '}');
  EXPECT_EQ(r.lines[0].find("timestamp"), std::string::npos);  // no wall clock in virtual time

  std::vector<Event> events;
  for (size_t i = 1; i < r.lines.size(); ++i) {
    Event e;
    ASSERT_TRUE(ParseEvent(r.lines[i], &e)) << "line " << i + 1 << ": " << r.lines[i];
    if (!events.empty()) {
      EXPECT_GE(e.time, events.back().time) << "line " << i + 1;
    }
    events.push_back(e);
  }
  auto first_with = [&](const std::string& text) -> const Event* {
    for (const Event& e : events)
      if (e.text.find(text) != std::string::npos) return &e;
    return nullptr;
  };
  const Event* first = first_with("first");
  const Event* resize = first_with("80x50");
  const Event* second = first_with("after");
  const Event* last = first_with("drawn");
  ASSERT_TRUE(first && resize && second && last);
  EXPECT_EQ(first->kind, "o");
  EXPECT_LT(first->time, 0.1);
  // The key came after 2.5 s of virtual time, the next after one more.
  EXPECT_EQ(resize->kind, "r");
  EXPECT_NEAR(resize->time, 2.5, 0.06);
  EXPECT_NEAR(second->time, 2.5, 0.06);
  EXPECT_NEAR(last->time, 3.5, 0.06);
  EXPECT_LT(resize, second);
  // The player's terminal gets its colours and cursor back at the end,
  // for the prompt that follows.
  EXPECT_EQ(events.back().kind, "o");
  EXPECT_EQ(events.back().text, "\x1b[0m\x1b[0 q\x1b[?25h");
  EXPECT_GE(events.back().time, last->time);
}

TEST(CastRecording, AFileThatCannotBeWrittenIsAUsageError) {
  char arg0[] = "tazu", arg1[] = "--headless", arg2[] = "--script=/dev/null",
       arg3[] = "--record=/nonexistent-dir/x.cast";
  char* argv[] = {arg0, arg1, arg2, arg3, nullptr};
  testing::internal::CaptureStderr();
  EXPECT_EQ(tazu::host::RunProgram(4, argv, TwoScreens), 2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot write the recording /nonexistent-dir/x.cast"),
            std::string::npos);
}

TEST(CastRecording, AFailedWriteFailsARunThatHadSucceeded) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  tazu::test::TempDir dir;
  dir.File("s.tzs", "key a\nkey b\n");
  std::string script = "--script=" + (dir / "s.tzs");
  char arg0[] = "tazu", arg1[] = "--headless", arg3[] = "--record=/dev/full";
  char* argv[] = {arg0, arg1, script.data(), arg3, nullptr};
  testing::internal::CaptureStderr();
  EXPECT_EQ(tazu::host::RunProgram(4, argv, TwoScreens), 74);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("could not write the recording /dev/full"), std::string::npos);
}

// A row redrawn at every tick, for ever, with box characters (UTF-8 of
// several bytes in the file).
int EveryTick() {
  InitVideo();
  for (unsigned n = 0;; ++n) {
    char text[96];
    std::snprintf(text, sizeof text, "tick %-8u \xC9\xCD\xBB%*s", n, int(n % 60), "");
    WriteScreen(0x1F, int16_t(n % 25), 0, text);
    uint16_t tick = tazu::pc::Bda16(0x6C);
    while (tazu::pc::Bda16(0x6C) == tick) tazu::pc::Polled(false);
  }
}

// Runs EveryTick headless in a child process recording to dir/out.cast,
// its standard error in dir/err.txt, for as long as the script says.
pid_t StartRecording(const tazu::test::TempDir& dir, const std::string& script, rlim_t file_limit = RLIM_INFINITY) {
  dir.File("s.tzs", script);
  pid_t child = fork();
  if (child == 0) {
    if (file_limit != RLIM_INFINITY) {
      rlimit limit{file_limit, file_limit};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    freopen((dir / "err.txt").c_str(), "w", stderr);
    std::string script_path = "--script=" + (dir / "s.tzs"), record = "--record=" + (dir / "out.cast");
    char arg0[] = "tazu", arg1[] = "--headless", arg4[] = "--sound=none";
    char* argv[] = {arg0, arg1, script_path.data(), record.data(), arg4, nullptr};
    _exit(tazu::host::RunProgram(5, argv, EveryTick));
  }
  return child;
}

// The child's exit code, -1 if a signal ended it, -2 if it did not end.
int ExitCode(pid_t child) {
  int status = 0;
  for (int i = 0; i < 1000; ++i) {
    if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    usleep(10000);
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return -2;
}

// Every line of the file is whole: the header, then events that parse.
void ExpectWholeLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.back(), '\n') << "the last line is cut";
  std::istringstream lines(all);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line.rfind("{\"version\": 2, ", 0), 0u) << line;
  EXPECT_EQ(line.back(), '}');
  for (int n = 2; std::getline(lines, line); ++n) {
    Event e;
    ASSERT_TRUE(ParseEvent(line, &e)) << "line " << n << ": " << line.substr(0, 200);
  }
}

TEST(CastRecording, AStopSignalEndsTheRecordingWithWholeLines) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(sig));
    tazu::test::TempDir dir;
    std::string script;
    for (int i = 0; i < 10; ++i) script += "wait 8640000\n";
    pid_t child = StartRecording(dir, script);
    // Well past the first buffer's worth, while the program runs.
    struct stat st {};
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((stat((dir / "out.cast").c_str(), &st) != 0 || st.st_size < 100000) &&
           std::chrono::steady_clock::now() < until)
      usleep(2000);
    ASSERT_GE(st.st_size, 100000);
    kill(child, sig);
    EXPECT_EQ(ExitCode(child), 128 + sig) << "ended through the program's way out";
    ExpectWholeLines(dir / "out.cast");
  }
}

TEST(CastRecording, TheFileSizeLimitIsAFailedWrite) {
  tazu::test::TempDir dir;
  pid_t child = StartRecording(dir, "wait 3000\n", 20000);
  EXPECT_EQ(ExitCode(child), 74) << "not killed by SIGXFSZ";
  std::ifstream err(dir / "err.txt");
  std::string message((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
  EXPECT_NE(message.find("could not write the recording " + (dir / "out.cast") + ": File too large"), std::string::npos)
      << message;
  struct stat st {};
  ASSERT_EQ(stat((dir / "out.cast").c_str(), &st), 0);
  EXPECT_LE(st.st_size, 20000);
  EXPECT_GT(st.st_size, 10000);
  ExpectWholeLines(dir / "out.cast");
}

TEST(CastRecording, ReplayingTheOutputGivesTheLastScreen) {
#ifndef TAZU_HAVE_LIBVTERM
  GTEST_SKIP() << "libvterm not found (Debian: libvterm-dev): no terminal emulator to replay in";
#else
  tazu::test::TempDir dir;
  Recorded r = RunRecorded(dir, "key a\nkey b\n");
  ASSERT_EQ(r.exit_code, 0);
  ASSERT_EQ(g_last_rows.size(), 50u);
  tazu::test::VTerminal vt(25, 80, false);
  for (size_t i = 1; i < r.lines.size(); ++i) {
    Event e;
    ASSERT_TRUE(ParseEvent(r.lines[i], &e)) << r.lines[i];
    int cols = 0, rows = 0;
    if (e.kind == "r" && std::sscanf(e.text.c_str(), "%dx%d", &cols, &rows) == 2) vt.Resize(rows, cols);
    if (e.kind == "o") vt.Feed(e.text);
  }
  const int rows = vt.Rows();
  ASSERT_EQ(rows, 50);
  for (int row = 0; row < rows; ++row) EXPECT_EQ(vt.Row(row), g_last_rows[size_t(row)]) << "row " << row;
  const VTermScreenCell cell = vt.Cell(10, 20);
  ASSERT_TRUE(VTERM_COLOR_IS_RGB(&cell.fg) && VTERM_COLOR_IS_RGB(&cell.bg));
  EXPECT_EQ((cell.fg.rgb.red << 16) | (cell.fg.rgb.green << 8) | cell.fg.rgb.blue, 0xFFFF55);  // yellow on red
  EXPECT_EQ((cell.bg.rgb.red << 16) | (cell.bg.rgb.green << 8) | cell.bg.rgb.blue, 0xAA0000);
  const VTermPos cursor = vt.Cursor();
  EXPECT_EQ(cursor.row, 47);
  EXPECT_EQ(cursor.col, 12);
#endif
}

}  // namespace
