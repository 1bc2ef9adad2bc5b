// The name the host side's messages start with: the running program's own
// (tazudemo, keyecho ...), so that a message says who prints it.
#pragma once

#include <string>

namespace tazu::host {

const std::string& ProgramName();
// From argv[0]: its last path component.
void SetProgramName(const char* argv0);

}  // namespace tazu::host
