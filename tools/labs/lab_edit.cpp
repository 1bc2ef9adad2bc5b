// A small program for trying LineEditor on the virtual PC, in the terminal
// or headless with a script:
//
//   build/tools/lab_edit [--adapter=mda] [--headless --script FILE]
//
// Three fields: a plain name that scrolls sideways, a telephone number and
// a date with fixed characters.  Tab, Shift-Tab, Enter, Up and Down move
// between them, a click picks one, Esc leaves.  The fields start in the
// insert state the BIOS keeps (off at power-on), so that Ins toggles the
// keyboard flag and the editors together; the lines under the form show
// the last result, both states and the texts.
#include <cstdio>
#include <cstring>

#include "dialog_program.h"
#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"

namespace {

struct FieldSpec {
  const char* prompt;
  int16_t row;
  uint16_t width, max_len, classes;
  const char* text;  // the template of a formatted field
  const char* literals;
};

constexpr FieldSpec kFields[] = {
    {"Name:", 5, 30, 60, CC_ANY, "", nullptr},
    {"Telephone:", 7, 13, 13, CC_DIGIT, "(   )   -    ", "-()"},
    {"Date:", 9, 8, 8, CC_DIGIT, "  /  /  ", "/"},
};
constexpr int kCount = sizeof kFields / sizeof kFields[0];

constexpr int16_t kPromptCol = 13, kFieldCol = 25;
constexpr int16_t kStatusRow = 14;

int EditDemo() {
  bool colour = Video() == 0xB800;
  int16_t desk = colour ? 0x17 : 0x07;
  int16_t form = colour ? 0x1F : 0x07;
  int16_t input = colour ? 0x30 : 0x70;
  int16_t title = colour ? 0x4F : 0x70;
  InitMouse(1);
  FillBlock(desk, 0, 0, int16_t(VideoInfo.Rows - 1), int16_t(VideoInfo.Columns - 1), 0xB1);
  WriteScreenLen(title, 0, 0, VideoInfo.Columns, " LineEditor  -  Tab moves, Ins toggles insert, Esc leaves");
  GSSBox(form, 1, 3, 10, 11, 69, 0, 0, 0);

  static char buffers[kCount][61];
  LEData fields[kCount];
  for (int i = 0; i < kCount; ++i) {
    const FieldSpec& f = kFields[i];
    LEData& le = fields[i];
    LineEditor(INIT, &le);
    le.Prompt = f.prompt;
    le.PromptColor = form;
    le.PromptRow = le.Row = f.row;
    le.PromptCol = kPromptCol;
    le.Col = kFieldCol;
    le.TextColor = input;
    le.Width = f.width;
    le.MaxLen = f.max_len;
    le.CharClass = f.classes;
    le.Buffer = buffers[i];
    le.Literals = f.literals;
    LineEditor(CLEAR_BUFFER, &le);
    std::memcpy(buffers[i], f.text, std::strlen(f.text));
    LineEditor(DRAW, &le);
  }

  int current = 0;
  int16_t insert = (KeyStatus() & 0x80) != 0 ? 1 : 0;
  for (;;) {
    LEData& le = fields[current];
    le.InsertMode = insert;
    int16_t result = LineEditor(ACTIVE, &le);
    insert = le.InsertMode;

    char line[81];
    std::snprintf(line, sizeof line, " %-17s Cursor %2u  ColOffset %2u  Changed %d", ResultName(result), le.Cursor,
                  le.ColOffset, le.Changed);
    WriteScreenLen(desk, kStatusRow, 10, 60, line);
    std::snprintf(line, sizeof line, " Insert %-3s  keyboard flag %-3s", le.InsertMode ? "on" : "off",
                  (KeyStatus() & 0x80) != 0 ? "on" : "off");
    WriteScreenLen(desk, kStatusRow + 1, 10, 60, line);
    for (int i = 0; i < kCount; ++i) {
      std::snprintf(line, sizeof line, " %-10s \"%.45s\"", kFields[i].prompt, buffers[i]);
      WriteScreenLen(desk, int16_t(kStatusRow + 3 + i), 10, 60, line);
    }

    uint16_t key = le.Key;
    if (result == EXIT_KEY && key == K_ESC) break;
    if ((result == EXIT_KEY && key != K_SHIFT_TAB) || (result == ILLEGAL_KEY && key == K_DOWN) ||
        result == BUFFER_END) {
      current = (current + 1) % kCount;  // a full field passes on to the next
    } else if ((result == EXIT_KEY && key == K_SHIFT_TAB) || (result == ILLEGAL_KEY && key == K_UP)) {
      current = (current + kCount - 1) % kCount;
    } else if (result == MOUSE_EVENT) {
      // The field under the press gets the next turn and the press with it;
      // a press anywhere else is dropped.
      int hit = -1;
      for (int i = 0; i < kCount; ++i)
        if (LineEditor(MOUSE_CHECK, &fields[i]) == MOUSE_INSIDE) hit = i;
      if (hit < 0 || hit == current) MSE_LPress = 0;
      if (hit >= 0) current = hit;
    }
  }
  CursorOff();
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return tazu::RunProgram(argc, argv, EditDemo); }
