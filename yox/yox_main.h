// What the process entry and the program on the virtual PC share: the
// design given on the command line and the line to say when it cannot be
// opened.
#pragma once

#include <cstdint>
#include <string>

#include "design.h"
#include "design_file.h"

namespace yox {

// The DOS path of the design to open, or empty for a new one.
extern std::string g_start_path;
// Said in one line once the terminal is back: why YoxMain ended with 1, or
// where the changes went when it was ended from outside.
extern std::string g_exit_message;

// The text mode and YOX's colours for the screen the adapter starts in.
void StartScreen();

// What the message says for a ReadDesignFile result and a missing mode.
std::string ReadFault(int16_t result);
std::string ModeFault(const TextMode& mode);

}  // namespace yox

// The program YOX runs on the virtual PC (through tazu::RunProgram).
int YoxMain();
