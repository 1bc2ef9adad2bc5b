/* A first program with the TAZU library, in C: a framed window with a
 * menu, a key loop that shows the BIOS word of each key, and a YES/NO
 * question before it ends.  It runs on the virtual PC exactly as tazudemo
 * does:
 *
 *   ./first_program                       in this terminal
 *   ./first_program --adapter=mda         on a monochrome adapter
 *   ./first_program --headless --script ../first_program/first_program.tzs
 *
 * The same program in C++ is ../first_program/first_program.cpp.
 */
#include <stdio.h>

#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"

typedef struct Colours {
  int16_t desk, window, selected, hot;
} Colours;

/* Colour text memory is at B800h; the monochrome adapter's at B000h. */
static Colours Pick(void) {
  Colours colour = {0x17, 0x1F, 0x70, 0x1E};
  Colours mono = {0x07, 0x07, 0x70, 0x0F};
  return Video() == 0xB800 ? colour : mono;
}

static const MenuItem kChoices[] = {
    {8, 31, " Show keys      ", 'S'},
    {9, 31, " About          ", 'A'},
    {10, 31, " Quit           ", 'Q'},
};

static void DrawDesk(const Colours* c) {
  Cls(c->desk, 0, 0, 24, 79);
  WriteScreen(c->desk, 1, Center("My first TAZU program"), "My first TAZU program");
  Box(c->window, 0, 6, 29, 12, 48); /* frame type 0: double lines */
  WriteScreen(c->window, 6, 33, " Choose ");
  WriteScreen(c->desk, 23, Center("Arrows and Enter, or the letter; Esc ends"),
              "Arrows and Enter, or the letter; Esc ends");
}

/* Shows each key until Esc. */
static void ShowKeys(const Colours* c) {
  Box(c->window, 1, 14, 20, 18, 59);
  WriteScreen(c->window, 15, 22, "Press keys; Esc goes back.");
  for (;;) {
    uint16_t key = GetKey();
    char line[40];
    char ch = (char)(key & 0xFF);
    if (key == K_ESC) break;
    snprintf(line, sizeof line, "Key word %04Xh  character %c ", (unsigned)key, ch >= ' ' && ch < 127 ? ch : ' ');
    WriteScreen(c->window, 16, 22, line);
  }
  Cls(c->desk, 14, 20, 18, 59);
}

static int FirstProgram(void) {
  Colours c;
  InitVideo();
  CursorOff();
  c = Pick();
  DrawDesk(&c);
  for (;;) {
    int16_t choice = Menu(c.window, c.selected, c.hot, 3, kChoices);
    if (choice == 1) {
      ShowKeys(&c);
    } else if (choice == 2) {
      MessageOn(c.selected, "Written with the TAZU\nfunction library 3.0.");
      GetKey();
      MessageOff();
    } else if (YesNo(c.selected, c.hot, 1, "Quit the program?")) {
      break;
    }
  }
  InitVideo(); /* leave a clean screen, as a DOS program did */
  return 0;
}

int main(int argc, char** argv) { return PC_RunProgram(argc, argv, FirstProgram); }
