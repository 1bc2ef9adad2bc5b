// A headless run from the command line: each way the script cannot be read
// has its own one-line reason, nothing is read without limit, and a run
// whose output could not be written does not end as a success.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "headless/script.h"
#include "pc.h"
#include "runner.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"
#include "tazu.h"
#include "tazupc.h"

namespace tazu::host {
namespace {

int NoProgram() { return 0; }

// Waits for a key: the script's end stops it.
int KeyReader() {
  pc::Regs r;
  pc::Interrupt(0x16, r);
  return 0;
}

struct Outcome {
  int code;
  std::string err;
};

Outcome Headless(std::vector<std::string> args, ProgramEntry entry = NoProgram) {
  args.insert(args.begin(), {"tazudemo", "--headless"});
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  testing::internal::CaptureStderr();
  int code = RunProgram(int(args.size()), argv.data(), entry);
  return Outcome{code, testing::internal::GetCapturedStderr()};
}

TEST(ScriptFile, EachUnreadableScriptHasItsReason) {
  test::TempDir tmp;
  tmp.Dir("dir");
  struct Case {
    std::string arg;
    std::string message;
  };
  const Case cases[] = {
      {"--script=" + (tmp / "dir"), "tazudemo: cannot read the script " + (tmp / "dir") + ": Is a directory\n"},
      {"--script=" + (tmp / "none.tzs"),
       "tazudemo: cannot read the script " + (tmp / "none.tzs") + ": No such file or directory\n"},
      {"--script=", "tazudemo: --script= needs a value: a script file, or - for standard input\n"},
  };
  for (const Case& c : cases) {
    Outcome r = Headless({c.arg});
    EXPECT_EQ(r.code, 2) << c.arg;
    EXPECT_EQ(r.err, c.message) << c.arg;
  }
}

TEST(ScriptFile, AnUnreadableFileSaysPermissionDenied) {
  test::TempDir tmp;
  chmod(tmp.path().c_str(), 0755);
  tmp.File("secret.tzs", "screen\n");
  chmod((tmp / "secret.tzs").c_str(), 0);
  test::ChildResult r = test::AsUnprivileged([&] {
    Outcome o = Headless({"--script", tmp / "secret.tzs"});
    std::fputs(o.err.c_str(), stderr);
    return o.code == 2 ? 0 : 1;
  });
  if (r.code == 77) GTEST_SKIP() << "cannot run as an ordinary user here";
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "tazudemo: cannot read the script " + (tmp / "secret.tzs") + ": Permission denied\n");
}

TEST(ScriptFile, ADeviceWithoutLineEndsIsRefusedAtItsFirstLine) {
  // /dev/zero never ends: reading stops at the first line that is too
  // long, and the message shows its bytes escaped and cut short.
  Outcome r = Headless({"--script", "/dev/zero"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.err.find("/dev/zero:1: the line is longer than 65536 bytes: \\x00\\x00"), 0u) << r.err.substr(0, 100);
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line";
  EXPECT_LT(r.err.size(), 300u);
}

TEST(ScriptFile, AScriptBeyondItsSizeIsRefused) {
  test::TempDir tmp;
  std::string lines;
  while (lines.size() <= kMaxScriptBytes) lines += "screen\n";
  tmp.File("huge.tzs", lines);
  Outcome r = Headless({"--script", tmp / "huge.tzs"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.err, "tazudemo: the script " + (tmp / "huge.tzs") + " is longer than 16 MB\n");
}

TEST(HeadlessRun, ARecordingThatCannotBeWrittenFailsTheRun) {
  test::TempDir tmp;
  tmp.File("ok.tzs", "wait 10\n");
  tmp.Link("full.wav", "/dev/full");  // a disk that is full
  Outcome r = Headless({"--sound=" + (tmp / "full.wav"), "--script", tmp / "ok.tzs"}, KeyReader);
  EXPECT_EQ(r.code, 74);
  EXPECT_EQ(r.err, "tazudemo: could not write " + (tmp / "full.wav") + ": No space left on device\n");
  // The same run with a file that can be written succeeds.
  r = Headless({"--sound=" + (tmp / "ok.wav"), "--script", tmp / "ok.tzs"}, KeyReader);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_GT(tmp.Read("ok.wav").size(), 44u);
}

// Standard output is a pipe nobody reads any more: the write fails as a
// write (SIGPIPE is ignored while the program runs) and fails the run.
TEST(HeadlessRun, OutputToAClosedPipeFailsTheRun) {
  test::TempDir tmp;
  tmp.File("screen.tzs", "wait 10\nscreen\n");
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  close(fds[0]);
  std::fflush(stdout);
  int saved = dup(STDOUT_FILENO);
  dup2(fds[1], STDOUT_FILENO);
  close(fds[1]);
  Outcome r = Headless({"--script", tmp / "screen.tzs"}, KeyReader);
  dup2(saved, STDOUT_FILENO);
  close(saved);
  std::cout.clear();
  EXPECT_EQ(r.code, 74);
  EXPECT_EQ(r.err, "tazudemo: could not write the standard output\n");
}

// Writes more than the file-size limit of the test below allows.
int WriteTooMuch() {
  std::vector<uint8_t> data(5000, 'x');
  return HBuf2Disk("FULL.DAT", data.data(), uint32_t(data.size()));
}

// Under a file-size limit (ulimit -f) the write fails as a write: the
// program gets 29 and the half-written file is removed, whether it runs
// under RunProgram or on a HeadlessMachine, and SIGXFSZ, which would have
// killed the process, is back to its default afterwards.
TEST(HeadlessRun, AFileBeyondTheSizeLimitAnswersAWriteFault) {
  test::TempDir tmp;
  tmp.File("empty.tzs", "");
  // SIGXFSZ left alone: the program's host is what must ignore it.
  test::FileSizeLimit limit(1000, test::FileSizeLimit::kLeaveSignal);
  ASSERT_TRUE(limit.ok());
  Outcome r = Headless({"--drive=C:" + tmp.path(), "--script", tmp / "empty.tzs"}, WriteTooMuch);
  EXPECT_EQ(r.code, 29) << r.err;
  EXPECT_FALSE(std::filesystem::exists(tmp / "full.dat"));
  {
    HeadlessMachine pc({"--drive=C:" + tmp.path()});
    EXPECT_EQ(WriteTooMuch(), 29);
    EXPECT_FALSE(std::filesystem::exists(tmp / "full.dat"));
  }
  limit.Lift();
  struct sigaction now {};
  sigaction(SIGXFSZ, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
}

}  // namespace
}  // namespace tazu::host
