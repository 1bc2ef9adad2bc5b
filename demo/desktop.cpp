// The main screen: the menu bar, the blue (or black) desktop, the box with
// the explanation of the menus, and its two headings.
#include "demo/desktop.h"

#include "demo/main_menu.h"
#include "tazu.h"

int16_t DeskColor = 0x17;
int16_t WinColor = 0x70;

namespace {

// Row 4 on; the two headings are written over rows 6 and 11.
constexpr const char* kMainText =
    "You will now be able to see for yourself some of TAZU's capabilties.\n"
    "\n"
    "\n"
    "\n"
    "   Click on the category you want with the mouse, or press its first\n"
    "   letter together with the ALT key.\n"
    "\n"
    "\n"
    "\n"
    "   Press the highlighted letter of the item you want;\n"
    "   or move the highlight with the arrow keys and press ENTER;\n"
    "   or click on the item with the mouse.\n"
    "\n"
    "LEFT and RIGHT move from one open menu to the next;\n"
    "ESC closes a menu.\n"
    "\n"
    "   CTRL+BREAK returns to this screen from a running demonstration,\n"
    "   and any other key speeds the demonstration up.";

}  // namespace

void DrawMainScreen() {
  HideMouse();
  const bool colour = Video() == 0xB800;
  DeskColor = colour ? 0x17 : 0x07;
  WinColor = 0x70;
  // The bar on row 0; the pull-down frames in the hot-letter colour.
  MainMenu.BarSel = 0;
  MenuSystem(MS_FRAME_COLOR, &MainMenu, MainMenu.HotColor);
  MenuSystem(DRAW, &MainMenu);
  Cls(DeskColor, 1, 0, 24, 79);
  GSSBox(WinColor, 1, 3, 4, 22, 75, 1, 0, 1);  // single frame, growing, silent, with shadow
  WriteScreen(WinColor, 4, 6, kMainText);
  int16_t heading = colour ? 0x7F : WinColor;
  WriteScreen(heading, 6, 6, "To open the pull-down menus:");
  WriteScreen(heading, 11, 6, "To select from the pull-down menu:");
  ShowMouse();
}
