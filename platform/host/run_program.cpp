// The library's way to start a program on the virtual PC (tazupc.h).
#include "runner.h"
#include "tazupc.h"

int tazu::RunProgram(int argc, char** argv, int (*program)()) { return host::RunProgram(argc, argv, program); }
