// The script's commands: one row each (name, arity, a check at parse
// time, a step at run time).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "headless/script.h"

namespace tazu::host::script {

using Check = bool (*)(const ScriptCommand&, std::string*);
using Run = ScriptRunner::Step (*)(ScriptRunner::Context&);

struct CommandSpec {
  std::string_view name;
  size_t min_args, max_args;
  Check check;
  Run run;
};

// The row of a command, or null.
const CommandSpec* FindCommand(std::string_view name);

}  // namespace tazu::host::script
