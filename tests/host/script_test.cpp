// The headless script language: parsing and errors.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "headless/script.h"
#include "support/temp_dir.h"

using tazu::host::ParseScript;
using tazu::host::ScriptCommand;

namespace {

TEST(ScriptParse, CommandsArgumentsCommentsAndQuotes) {
  std::vector<ScriptCommand> cmds;
  std::string error;
  ASSERT_TRUE(ParseScript("# a comment\n"
                          "key Alt+X   # trailing comment\n"
                          "\n"
                          "type \"say \\\"hi\\\" \\\\ # not a comment\"\n"
                          "until \"Ready\" 500\n"
                          "expect-at 4 6 \"You ─ │\"\n"
                          "expect-attr 1 0 0x17\n"
                          "screen\r\n",
                          &cmds, &error))
      << error;
  ASSERT_EQ(cmds.size(), 6u);
  EXPECT_EQ(cmds[0].name, "key");
  EXPECT_EQ(cmds[0].line, 2);
  EXPECT_EQ(cmds[1].args[0].text, "say \"hi\" \\ # not a comment");
  EXPECT_TRUE(cmds[1].args[0].quoted);
  EXPECT_EQ(cmds[2].args[1].text, "500");
  EXPECT_EQ(cmds[3].args[2].text, "You ─ │");
  EXPECT_EQ(cmds[5].name, "screen");
}

// `include FILE` puts another script's commands in its place, FILE found
// beside the including script; its commands keep their own file and line.
TEST(ScriptInclude, CommandsOfTheIncludedFileInPlaceFoundBesideTheScript) {
  tazu::test::TempDir dir;
  dir.File("common/inner.tzs", "# the inner one\nwait 5\ninclude last.tzs\n");
  dir.File("common/last.tzs", "key a\n");
  std::vector<ScriptCommand> cmds;
  std::string error;
  ASSERT_TRUE(ParseScript("screen\ninclude common/inner.tzs\nkey b\n", &cmds, &error, dir / "top.tzs")) << error;
  ASSERT_EQ(cmds.size(), 4u);
  const struct {
    const char* name;
    std::string file;
    int line;
  } expected[] = {{"screen", "", 1}, {"wait", dir / "common/inner.tzs", 2}, {"key", dir / "common/last.tzs", 1},
                  {"key", "", 3}};
  for (size_t i = 0; i < cmds.size(); ++i) {
    EXPECT_EQ(cmds[i].name, expected[i].name) << i;
    EXPECT_EQ(cmds[i].file, expected[i].file) << i;
    EXPECT_EQ(cmds[i].line, expected[i].line) << i;
  }
}

TEST(ScriptInclude, AFaultInsideNamesBothLinesAMissingFileOrEndlessNestingFails) {
  tazu::test::TempDir dir;
  dir.File("bad.tzs", "wait 1\njump\n");
  dir.File("self.tzs", "include self.tzs\n");
  ASSERT_EQ(mkfifo((dir / "pipe.tzs").c_str(), 0644), 0);
  const struct {
    std::string script, message;
  } cases[] = {
      {"screen\ninclude bad.tzs\n", "2: in " + (dir / "bad.tzs") + ":2: unknown command 'jump'"},
      {"include none.tzs\n", "1: cannot read the script " + (dir / "none.tzs")},
      {"include bad\x02name\n", "bad\\x02name: No such file"},  // shown printable
      {"include\n", "1: wrong number of arguments for include"},
      {"include self.tzs\n", "includes nested more than 8 deep"},
      // Not waited for: a FIFO nobody writes to, a device that never ends.
      {"include pipe.tzs\n", "1: cannot read the script " + (dir / "pipe.tzs") + ": not a regular file"},
      {"include /dev/zero\n", "1: cannot read the script /dev/zero: not a regular file"},
  };
  for (const auto& c : cases) {
    std::vector<ScriptCommand> cmds;
    std::string error;
    EXPECT_FALSE(ParseScript(c.script, &cmds, &error, dir / "top.tzs")) << c.script;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

// Every included text counts against the one limit of a script, each time
// it is included: 8 files of 20 includes of the next would be 20^8 copies.
TEST(ScriptInclude, IncludesThatFanOutAreRefusedAtTheScriptsLimit) {
  tazu::test::TempDir dir;
  for (int i = 1; i <= 8; ++i) {
    std::string lines;
    for (int j = 0; j < 20; ++j) lines += "include f" + std::to_string(i + 1) + ".tzs\n";
    dir.File("f" + std::to_string(i) + ".tzs", lines);
  }
  dir.File("f9.tzs", "wait 1\n");
  std::vector<ScriptCommand> cmds;
  std::string error;
  EXPECT_FALSE(ParseScript(dir.Read("f1.tzs"), &cmds, &error, dir / "f1.tzs"));
  EXPECT_NE(error.find("the script and what it includes are longer than 16 MB"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
  EXPECT_LT(cmds.size(), tazu::host::kMaxScriptBytes / 7) << "no more commands than 16 MB of text holds";

  // The limit itself: the script's own text and an include of what is
  // left are taken, one byte more is not.
  const std::string inner = "wait 1\n";
  dir.File("inner.tzs", inner);
  const std::string include = "include inner.tzs\n";
  const size_t room = tazu::host::kMaxScriptBytes - include.size() - inner.size();
  std::string padding;  // comment lines
  while (padding.size() + 60000 < room) padding += std::string(59999, '#') + "\n";
  padding += std::string(room - padding.size(), '#');
  cmds.clear();
  EXPECT_TRUE(ParseScript(include + padding, &cmds, &error, dir / "top.tzs")) << error.substr(0, 200);
  ASSERT_EQ(cmds.size(), 1u);
  EXPECT_FALSE(ParseScript(include + padding + " ", &cmds, &error, dir / "top.tzs"));
  EXPECT_NE(error.find("with " + (dir / "inner.tzs") + " the script"), std::string::npos) << error.substr(0, 200);
}

struct BadLine {
  const char* script;
  const char* message;  // part of the error
};

class ScriptErrors : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptErrors, NameTheLineAndTheFault) {
  std::vector<ScriptCommand> cmds;
  std::string error;
  EXPECT_FALSE(ParseScript(GetParam().script, &cmds, &error));
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptErrors,
    testing::Values(BadLine{"screen\njump 3", "2: unknown command 'jump'"},
                    BadLine{"key Hyper+Q", "unknown key 'Hyper+Q'"}, BadLine{"key Shift+5", "unknown key"},
                    BadLine{"type hello", "double quotes"}, BadLine{"type \"open", "closing quote"},
                    BadLine{"type \"a\\nb\"", "backslash"}, BadLine{"wait soon", "hundredths"},
                    BadLine{"until \"x\" later", "optional time"},
                    BadLine{"expect-at 1 \"x\"", "wrong number of arguments"},
                    BadLine{"expect-at one 2 \"x\"", "ROW COL TEXT"}, BadLine{"expect-attr 1 2 1FF", "the attribute 1FF is out of range"},
                    BadLine{"expect-attr 1 2 red", "ROW COL HEX"},
                    BadLine{"screen now", "wrong number"}, BadLine{"\"key\" Enter", "unknown command"}));

// Numbers out of their range are refused with the line and the range,
// before anything narrows or converts them.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ScriptErrors,
    testing::Values(BadLine{"screen\nwait 15460126010709", "2: the time 15460126010709 is out of range (0 to 8640000"},
                    BadLine{"wait 8640001", "1: the time 8640001 is out of range"},
                    BadLine{"wait -5", "the time -5 is out of range (0 to 8640000 hundredths)"},
                    BadLine{"until \"x\" 9223372036854775807", "the time 9223372036854775807 is out of range"},
                    BadLine{"until \"x\" 99999999999999999999999", "out of range"},
                    BadLine{"expect-at 4294967296 0 \"  TAZU  Video\"", "the row 4294967296 is out of range (0 to 255)"},
                    BadLine{"expect-at 0 -1 \"x\"", "the column -1 is out of range"},
                    BadLine{"expect-attr 4294967296 0 17", "the row 4294967296 is out of range"},
                    BadLine{"expect-attr 0 0 100", "the attribute 100 is out of range (00 to FF)"},
                    BadLine{"click 4294967296 0", "the column 4294967296 is out of range"},
                    BadLine{"move 0 256", "the row 256 is out of range"},
                    BadLine{"key 0x10000", "the key word 0x10000 is out of range (0000 to FFFF)"}));

TEST(ScriptParse, LimitsHold) {
  std::vector<ScriptCommand> cmds;
  std::string error;
  // The largest numbers in range are taken.
  EXPECT_TRUE(ParseScript("wait 8640000\nuntil \"x\" 8640000\nexpect-attr 255 255 FF\nkey 0xFFFF\n", &cmds, &error))
      << error;
  // A line of the longest length is taken, one byte more is refused with its number.
  std::string longest = "type \"" + std::string(tazu::host::kMaxScriptLine - 7, 'a') + "\"";
  ASSERT_EQ(longest.size(), tazu::host::kMaxScriptLine);
  EXPECT_TRUE(ParseScript(longest, &cmds, &error)) << error;
  EXPECT_FALSE(ParseScript("screen\n" + longest + " ", &cmds, &error));
  EXPECT_EQ(error.find("2: the line is longer than 65536 bytes"), 0u) << error.substr(0, 80);
  EXPECT_LT(error.size(), 200u);
}

TEST(ScriptParse, BinaryBytesAreShownEscapedAndCutShort) {
  std::vector<ScriptCommand> cmds;
  std::string error;
  std::string binary("\x7f" "ELF\x02\x01\x01\x00\x00\x1b[2J", 13);
  EXPECT_FALSE(ParseScript(binary + std::string(5000, '\xff') + "\n", &cmds, &error));
  EXPECT_EQ(error.rfind("1: unknown command '\\x7FELF\\x02\\x01\\x01\\x00\\x00\\x1B[2J\\xFF\\xFF", 0), 0u) << error;
  EXPECT_EQ(error.substr(error.size() - 4), "...'");
  EXPECT_LT(error.size(), 200u);
  for (char c : error) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "control byte in the message";
  // Text the screen can show stays as it is.
  EXPECT_FALSE(ParseScript("key \"╔═╗\"\n", &cmds, &error));
  EXPECT_NE(error.find("'╔═╗'"), std::string::npos) << error;
}

}  // namespace
