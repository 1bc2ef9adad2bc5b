// Plays a short tune on the speaker while a background function draws on
// the screen at every timer tick: to hear that sound works on this machine
// (or record it with --sound=FILE.wav) and to see the tick-driven updates
// keep pace with the notes.  Takes the machine options of the demo.
#include <cstdio>

#include "tazu.h"
#include "tazupc.h"

namespace {

struct Note {
  uint16_t hz, hundredths;
};
constexpr Note kTune[] = {
    {659, 10}, {622, 10}, {659, 20}, {494, 20}, {415, 20}, {494, 20}, {330, 10}, {370, 10},
    {330, 10}, {311, 10}, {330, 20}, {247, 20}, {440, 10}, {2637, 5},
};

uint16_t g_ticks = 0;

void CountTicks() {
  char text[15];
  WriteScreen(0x0E, 3, 2, "Background calls:");
  WriteScreen(0x0F, 3, 20, Bin2Ascii(++g_ticks, text));
  WriteChar(0x0E, 5, 2 + g_ticks % 76, 1, 0x0E);
}

int SoundCheck() {
  InitVideo();
  CursorOff();
  Cls(0x07, 0, 0, 24, 79);
  WriteScreen(0x0F, 1, 2, "Sound check: a tune on the speaker, a counter in the background");
  BackgroundOn(CountTicks);
  StopWatch(0);
  for (const Note& n : kTune) {
    char text[15];
    WriteScreen(0x07, 7, 2, "Note:        ");
    WriteScreen(0x0F, 7, 8, Bin2Ascii(n.hz, text));
    TSound(n.hz, n.hundredths);
  }
  int32_t elapsed = StopWatch(1);
  BackgroundOff();
  char line[80];
  std::snprintf(line, sizeof line, "Played in %ld hundredths, %u background calls.", static_cast<long>(elapsed), g_ticks);
  WriteScreen(0x0F, 9, 2, line);
  WaitTime(100);
  InitVideo();
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return tazu::RunProgram(argc, argv, SoundCheck); }
