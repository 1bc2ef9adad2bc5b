// Starting a program on the virtual PC from the command line: the terminal
// by default, or headless with a script.
#pragma once

namespace tazu::host {

using ProgramEntry = int (*)();

// What the program's frames are: C++ ones are unwound by its ends from
// inside, C ones never are (run_end.h).
enum class Frames { kCxx, kC };

// Parses the options, boots the machine on the chosen front end, runs the
// program and returns the process's exit code.
int RunProgram(int argc, char** argv, ProgramEntry entry, Frames frames = Frames::kCxx);

}  // namespace tazu::host
