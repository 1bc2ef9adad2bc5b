// The process entry: the program (the demonstration) runs on the virtual
// PC, on this terminal or headless.
#include "runner.h"

int TazuMain();

int main(int argc, char** argv) { return tazu::host::RunProgram(argc, argv, TazuMain); }
