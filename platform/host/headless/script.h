// The headless script: a timeline of inputs and checks in virtual time.
//
// One command a line, '#' starts a comment, TEXT is written in double
// quotes (with \" and \\) and compared with the screen as `screen` prints
// it.  Commands are taken at the program's waits: an input command hands
// control back to the program, checks run at once, `wait` and `until` let
// virtual time pass.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "headless/virtual_host.h"
#include "shift_state.h"

namespace tazu::host {

struct ScriptArg {
  std::string text;
  bool quoted = false;
};

struct ScriptCommand {
  int line = 0;
  std::string file;  // the included script it comes from; empty: the script itself
  std::string name;
  std::vector<ScriptArg> args;
};

// The longest line a script may have, and the most a script may hold,
// counting the text of every script it includes each time it is included
// (so that includes that fan out cannot multiply it without bound).
inline constexpr size_t kMaxScriptLine = 64 * 1024;
inline constexpr size_t kMaxScriptBytes = 16 * 1024 * 1024;

// Splits a script into commands; on a malformed line returns false with
// "LINE: message" in *error.  Every command is checked against the table
// of commands, and every number against its range, so a script fails
// before it runs.  `include FILE` puts the commands of another script in
// its place: a relative FILE is found beside path, the script's own file
// (in the current directory when path is empty or "-").
bool ParseScript(const std::string& source, std::vector<ScriptCommand>* out, std::string* error,
                 const std::string& path = {});
// How deep includes may nest (a script that includes itself stops there).
inline constexpr int kMaxIncludeDepth = 8;

// Reads a script from a file, or standard input for "-".  Reading stops
// at a line longer than kMaxScriptLine (which ParseScript then refuses with
// its number), so a file without line ends is never read whole.  False,
// with a one-line reason in *error, when the file cannot be read or holds
// more than kMaxScriptBytes.  An included script (included) is a path,
// never standard input, and must be a regular file: a FIFO or a device is
// refused without waiting for it.
bool ReadScript(const std::string& path, std::string* source, std::string* error, bool included = false);

class ScriptRunner {
 public:
  ScriptRunner(std::vector<ScriptCommand> commands, std::string name, std::ostream& out, std::ostream& err);

  // The program waits: run commands until one hands control back.  Throws
  // StopProgram when the script has ended (exit 0) or a check failed (1).
  void OnWait(VirtualHost& host, uint64_t deadline);
  // The program ended with `exit_code`: run what is left that needs no
  // program (checks, screen) and return the runner's exit code.
  int Finish(int exit_code);

  bool Done() const { return pc_ >= commands_.size(); }

  // How a command runs.  kNext: done, go on; kYield: done, let the program
  // run; kPending: not done yet, let the program run and come back.
  enum class Step { kNext, kYield, kPending };
  struct Context {
    ScriptRunner& runner;
    VirtualHost* host;   // null once the program has ended
    uint64_t deadline;   // the program's next own event (its next tick)
    const ScriptCommand& command;
  };

  [[noreturn]] void Fail(const ScriptCommand& c, const std::string& message);
  std::ostream& out() { return out_; }
  // Per-command progress (characters typed, the time a wait ends ...).
  uint64_t& state() { return state_; }
  std::string& text() { return text_; }
  bool& started() { return started_; }
  // What the script holds down: modifier keys, locks, mouse buttons.
  ShiftState& shift() { return shift_; }
  uint8_t& buttons() { return buttons_; }

 private:
  std::vector<ScriptCommand> commands_;
  std::string name_;
  std::ostream& out_;
  std::ostream& err_;
  size_t pc_ = 0;
  uint64_t state_ = 0;
  std::string text_;
  bool started_ = false;
  ShiftState shift_;
  uint8_t buttons_ = 0;
};

}  // namespace tazu::host
