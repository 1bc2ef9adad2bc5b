// A small program for the virtual PC that reads a drive: it sets the
// start-up traps as the demonstration does, lists the drive named on its
// screen (A: unless --probe=X: is given) and shows what the file functions
// answered.  On a drive without a diskette the critical-error box comes up.
//
//   build/tools/drive_probe --drive=A:                 (in the terminal)
//   build/tools/drive_probe --headless --script s.tzs --drive=A:
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tazu.h"
#include "tazupc.h"

namespace {

std::string g_drive = "A:";

int Probe() {
  InitVideo();
  CursorOff();
  TrapInt10();
  TrapInt23();
  TrapInt24();
  SetShadowColor(0x08);
  Int24ShadowOn();
  ErrorShadowOn();
  int16_t attr = Video() == 0xB800 ? 0x1F : 0x07;
  Cls(attr, 0, 0, 24, 79);
  std::string pattern = g_drive + "\\*.*";
  WriteScreen(attr, 1, 2, ("Reading " + pattern).c_str());

  FindData rec{};
  int16_t result = FindFirst(pattern.c_str(), &rec, FA_DIREC);
  int16_t row = 3;
  int found = 0;
  for (int16_t r = result; r == 0 && row < 20; r = FindNext(), ++found) {
    char line[40];
    std::snprintf(line, sizeof line, "%-13s %10lu", rec.Name, static_cast<unsigned long>(rec.Size));
    WriteScreen(attr, row++, 4, line);
  }
  char summary[80];
  std::snprintf(summary, sizeof summary, "FindFirst %s = %d, %d entries", pattern.c_str(), result, found);
  WriteScreen(attr, 22, 2, summary);
  if (result > 0) ErrorBox(result);
  WriteScreen(attr, 23, 2, "Press a key to end.");
  GetKey();
  InitVideo();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // --probe=X: is this program's own; everything else is the machine's.
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--probe=", 8) == 0) g_drive = argv[i] + 8;
    else args.push_back(argv[i]);
  }
  return tazu::RunProgram(int(args.size()), args.data(), [] { return RunWithExitList(Probe); });
}
