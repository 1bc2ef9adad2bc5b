// Reading the script named on the command line: each way it cannot be read
// has its own one-line reason, and nothing is read without limit.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "runner.h"
#include "script.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace tazu::host {
namespace {

// The tests pass command lines to RunProgram in this process and check the exit code and the text
// on stderr. Headless puts the program name and --headless in front of the arguments, runs with an
// entry that does nothing, and returns both results in an Outcome. Refusals are expected to exit
// with 2 and one line that names the script or the option.
int NoProgram() { return 0; }

struct Outcome {
  int code;
  std::string err;
};

Outcome Headless(std::vector<std::string> args) {
  args.insert(args.begin(), {"tazudemo", "--headless"});
  std::vector<char*> argv;
  // The pointers lead into the strings of args, so args must not change from here until RunProgram
  // returns. The closing null is not counted: one extra argument gives a count of 3 and four
  // pointers.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  testing::internal::CaptureStderr();
  int code = RunProgram(int(args.size()), argv.data(), NoProgram);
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
      {"--script=", "tazudemo: --script= needs a file name (- for standard input)\n"},
  };
  for (const Case& c : cases) {
    Outcome r = Headless({c.arg});
    EXPECT_EQ(r.code, 2) << c.arg;
    EXPECT_EQ(r.err, c.message) << c.arg;
  }
}

TEST(ScriptFile, AnUnreadableFileSaysPermissionDenied) {
  test::TempDir tmp;
  // Mode 0755 lets another user pass through the directory, so the refusal comes from the file's
  // own mode 0.
  chmod(tmp.path().c_str(), 0755);
  tmp.File("secret.tzs", "screen\n");
  chmod((tmp / "secret.tzs").c_str(), 0);
  test::ChildResult r = test::AsUnprivileged([&] {
    Outcome o = Headless({"--script", tmp / "secret.tzs"});
    // Headless has captured the message, so it is written again to reach r.err.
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
  // The first newline must be the last character, which rules out a second line.
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line";
  EXPECT_LT(r.err.size(), 300u);
}

TEST(ScriptFile, AScriptBeyondItsSizeIsRefused) {
  test::TempDir tmp;
  // Each added line is a valid command, so only the total size can be at fault. The loop stops
  // with the first line that passes the limit, at most 7 bytes over it.
  std::string lines;
  while (lines.size() <= kMaxScriptBytes) lines += "screen\n";
  tmp.File("huge.tzs", lines);
  Outcome r = Headless({"--script", tmp / "huge.tzs"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.err, "tazudemo: the script " + (tmp / "huge.tzs") + " is longer than 16 MB\n");
}

}  // namespace
}  // namespace tazu::host
