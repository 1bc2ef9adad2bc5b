// The library's ways to start a program on the virtual PC (tazupc.h).
#include "runner.h"
#include "tazupc.h"

int PC_RunProgram(int argc, char** argv, int (*program)(void)) {
  return tazu::host::RunProgram(argc, argv, program, tazu::host::Frames::kC);
}

int tazu::RunProgram(int argc, char** argv, int (*program)()) {
  return tazu::host::RunProgram(argc, argv, program, tazu::host::Frames::kCxx);
}
