// The headless script language: parsing and errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script.h"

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
                    BadLine{"wait -5", "hundredths"}, BadLine{"until \"x\" later", "optional time"},
                    BadLine{"expect-at 1 \"x\"", "wrong number of arguments"},
                    BadLine{"expect-at one 2 \"x\"", "ROW COL TEXT"}, BadLine{"expect-attr 1 2 1FF", "ROW COL HEX"},
                    BadLine{"screen now", "wrong number"}, BadLine{"\"key\" Enter", "unknown command"}));

}  // namespace
