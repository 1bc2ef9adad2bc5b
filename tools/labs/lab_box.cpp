// Boxes on the virtual PC: a box that grows with a rising tone and casts a
// shadow, the frame types, a message box over them, and a dissolve.  Run
// it in the terminal or headless with a script:
//
//   build/tools/lab_box [--adapter=mda] [--headless --script FILE]
//
// Each key moves on to the next screen.
#include <cstdio>

#include "tazu.h"
#include "tazupc.h"

namespace {

struct Colours {
  int16_t desk, box, frames, message;
};

Colours Pick() {
  if (Video() == 0xB800) return {0x17, 0x1F, 0x70, 0x4F};
  return {0x07, 0x70, 0x07, 0x70};
}

void FrameTypes(const Colours& c) {
  for (int16_t type = 0; type <= 12; ++type) {
    int16_t row = int16_t(15 + (type / 7) * 5), col = int16_t(2 + (type % 7) * 11);
    Box(c.frames, type, row, col, int16_t(row + 3), int16_t(col + 8));
    char label[8];
    std::snprintf(label, sizeof label, "%2d", type);
    WriteScreen(c.frames, int16_t(row + 1), int16_t(col + 3), label);
  }
}

int BoxDemo() {
  InitVideo();
  CursorOff();
  Colours c = Pick();
  Cls(c.desk, 0, 0, 24, 79);
  WriteScreen(c.desk, 0, 2, "TAZU boxes");
  SetShadowColor(0x08);
  GSSBox(c.box, 0, 2, 10, 12, 69, 1, 1, 1);
  WriteScreen(c.box, 4, 14, "A box that grew from its centre,");
  WriteScreen(c.box, 5, 14, "with a rising tone and a shadow.");
  DrawBoxLine(c.box, 0, 7, 10, 7, 69);
  WriteScreen(c.box, 9, 14, "Press a key for the message box.");
  FrameTypes(c);
  GetKey();

  MessageShadowOn();
  MessageOn(c.message, "This ends our Guided Tour!\n");
  GetKey();
  MessageOn(c.message, "A second message\nreplaces only the text.");
  GetKey();
  MessageOff();
  GetKey();

  Dissolve(0x07, 0, 2);
  InitVideo();
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return tazu::RunProgram(argc, argv, BoxDemo); }
