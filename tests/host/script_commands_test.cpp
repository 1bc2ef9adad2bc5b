// The script's input commands for the mouse, the shift keys and Ctrl-Break:
// what is accepted and what is refused before the script runs.
#include <gtest/gtest.h>

#include <string>

#include "headless/script.h"

namespace tazu::host {
namespace {

std::string ParseError(const std::string& line) {
  std::vector<ScriptCommand> commands;
  std::string error;
  return ParseScript(line + "\n", &commands, &error) ? "" : error;
}

TEST(ScriptCommands, InputCommandsParse) {
  for (const char* ok : {"click 10 5", "click 10 5 right", "press 0 0 left", "release 79 24 right", "move 3 4",
                         "break", "hold lshift", "free ralt", "hold rctrl", "toggle capslock", "toggle numlock",
                         "toggle scrolllock", "toggle insert", "key GreyLeft", "key KpEnter"})
    EXPECT_EQ(ParseError(ok), "") << ok;
}

TEST(ScriptCommands, BadInputCommandsAreRefused) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"click 10", "wrong number of arguments"},
      {"click ten 5", "click takes COL ROW"},
      {"press -1 5", "the column -1 is out of range (0 to 255)"},
      {"release 5 x", "release takes COL ROW"},
      {"click 1 2 middle", "click takes COL ROW and an optional right"},
      {"move 1 2 right", "wrong number of arguments"},
      {"break now", "wrong number of arguments"},
      {"hold shift", "hold takes lshift"},
      {"free \"lalt\"", "free takes lshift"},
      {"toggle capslockx", "toggle takes capslock"},
      {"hold capslock", "hold takes lshift"},
  };
  for (const Case& c : cases) {
    std::string error = ParseError(c.line);
    EXPECT_NE(error.find(c.message), std::string::npos) << c.line << " -> " << error;
  }
}

}  // namespace
}  // namespace tazu::host
