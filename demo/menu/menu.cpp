// Menu: three moving-bar menus, one with Menu and two with MouseMenu, each
// choice reported in a box of its own.
#include <cstdio>
#include <initializer_list>
#include <iterator>

#include "demo/menu/menu_demos.h"
#include "demo/pacing.h"
#include "demo/screen_colours.h"
#include "demo/text_lines.h"
#include "tazu.h"

namespace {

// Written at (8, 17) inside the opening box.
constexpr const char* kIntroText[] = {
    "TAZU has very flexible MENU functions.",
    "A menu can take any size and shape: its",
    "items may stand in a column, in a row or",
    "anywhere on the screen.  Choose an item with",
    "the arrow keys and ENTER, or type its",
    "highlighted hot-key; ESC aborts the menu",
    "without a choice.",
};

// Written at (7, 6) inside the box beside the first MouseMenu.
constexpr const char* kMouseMenuText[] = {
    "This is a demo of  the  MouseMenu", "function.  Point at an item with",  "the mouse and click the left",
    "button to choose it; a click",      "outside the menu leaves it.",       "The keyboard works just as in",
    "the Menu function: arrows, ENTER,", "hot letters and ESC.",
};

// Written at (7, 42) beside the file commands.
constexpr const char* kAnotherExampleText[] = {
    "This is  another example of", "the MouseMenu function. See", "how different menu configu-",
    "rations  can be  made using", "the   Menu  and   MouseMenu", "functions.",
};

const MenuItem kProjects[] = {
    {7, 19, "1. Start Working on a New Project        ", '1'},
    {9, 19, "2. Continue Working on a Selected Project", '2'},
    {11, 19, "3. Select a Different Project            ", '3'},
    {13, 19, "4. Display a List of Available Projects  ", '4'},
    {15, 19, "5. Conclude Project Analysis Session     ", '5'},
};

// The square in front of each option is character 0xFE.
const MenuItem kOptions[] = {
    {7, 47, " \xFE  First Option   ", 'F'},  {9, 47, " \xFE  Second Option  ", 'S'},
    {11, 47, " \xFE  Third Option   ", 'T'}, {13, 47, " \xFE  Fourth Option  ", 'o'},
    {15, 47, " \xFE  Fifth Option   ", 'i'}, {17, 47, " \xFE  Sixth Option   ", 'x'},
    {19, 47, " \xFE  Next Menu      ", 'N'},
};

const MenuItem kFileCommands[] = {
    {8, 12, "Delete File          ", 'D'},  {9, 12, "Create File          ", 'C'},
    {11, 12, "Print File to Disk   ", 'F'}, {12, 12, "Print File to Printer", 'P'},
    {13, 12, "Print File to Screen ", 'S'}, {15, 12, "Create Directory     ", 'r'},
    {16, 12, "Delete Directory     ", 'e'}, {17, 12, "Change Directory     ", 'h'},
    {19, 12, "Quit to Previous Menu", 'Q'},
};

// Reports a menu's answer: the item's number, or CANCEL for -1.
void ShowSelection(int16_t attr, int16_t result) {
  GSSBox(attr, 1, 18, 22, 21, 54, 1, 0, 1);
  if (result == -1) {
    WriteScreen(attr, 19, 28, "You selected CANCEL");
  } else {
    WriteScreen(attr, 19, 25, "You have selected item #");
    char number[8];
    std::snprintf(number, sizeof number, "%d", result);
    WriteScreen(attr, 19, 50, number);
  }
  DemoContinue(attr, 20, 35, 1);
}

void ProjectsMenu(int16_t a, int16_t hot) {
  HideMouse();
  Cls(a, 0, 0, 24, 79);
  GSSBox(0x70, 0, 2, 19, 4, 59, 0, 0, 0);
  WriteScreen(0x70, 3, 30, " M A I N   M E N U ");
  GSSBox(0x70, 1, 21, 1, 24, 79, 0, 0, 0);
  WriteScreen(0x70, 22, 2,
              " Use the arrow keys to highlight your choice.  Press <ENTER> or the option \n"
              " number to make a selection.  Press <ESC> to exit the Main Menu.           ");
  int16_t result = Menu(a, 0x70, hot, int16_t(std::size(kProjects)), kProjects);
  ShowMouse();
  ShowSelection(0x70, result);
}

void OptionsMenu(int16_t a) {
  const bool colour = ColourScreen();
  FillBlock(a, 0, 0, 24, 79, 0xB0);
  const int16_t second_box = ScreenColour(0x30, 0x70);
  GSSBox(second_box, 1, 6, 4, 15, 40, 1, 0, 1);
  WriteLines(second_box, 7, 6, kMouseMenuText);

  Cls(0x0F, 3, 45, 5, 67);
  DrawLine(0x0F, 5, 45, 23, 0, 0xC4);
  Shadow(0, 3, 45, 20, 67);
  WriteScreen(0x0F, 4, 52, "MAIN MENU");
  Cls(colour ? 0x70 : a, 6, 45, 20, 67);
  int16_t result = colour ? MouseMenu(0x70, a, 0x7F, int16_t(std::size(kOptions)), kOptions, 46, 66, 7, 19)
                          : MouseMenu(a, 0x70, 0x0F, int16_t(std::size(kOptions)), kOptions, 46, 66, 7, 19);
  ShowSelection(0x70, result);
}

void FileCommandsMenu(int16_t a, int16_t hot) {
  Cls(0x70, 0, 0, 24, 79);
  GSSBox(a, 1, 6, 40, 13, 70, 1, 0, 1);
  WriteLines(a, 7, 42, kAnotherExampleText);
  GSSBox(a, 0, 4, 9, 20, 35, 1, 0, 1);
  DrawBoxLine(a, 0, 6, 9, 6, 35);
  for (int16_t row : {10, 14, 18}) DrawBoxLine(a, 2, row, 9, row, 35);
  WriteScreen(a, 5, 19, "OPTIONS");
  ShowSelection(hot, MouseMenu(a, 0x70, hot, int16_t(std::size(kFileCommands)), kFileCommands, 13, 33, 8, 19));
}

}  // namespace

void MenuDemo() {
  const int16_t a = ScreenColour(0x17, 0x07), hot = ScreenColour(0x1F, 0x0F), intro = ScreenColour(0x47, 0x07);
  GSSBox(intro, 0, 7, 15, 17, 63, 1, 0, 1);
  WriteLines(intro, 8, 17, kIntroText);
  DemoContinue(intro, 16, 37, 1);

  ProjectsMenu(a, hot);
  OptionsMenu(a);
  FileCommandsMenu(a, hot);
}
