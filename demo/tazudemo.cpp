// The process entry: the demonstration runs on the virtual PC, on this
// terminal, in a window or headless, as any program that uses the library.
#include "tazupc.h"

int TazuMain();

int main(int argc, char** argv) { return tazu::RunProgram(argc, argv, TazuMain); }
