// What the library offers: four boxes, the middle two filled a line at a
// time, each waiting for its "< OK >".
#include <span>

#include "demo/pacing.h"
#include "demo/screen_colours.h"
#include "demo/welcome/stages.h"
#include "tazu.h"

namespace welcome {
namespace {

constexpr const char* kObjectives =
    "TAZU C function library has been designed with two main\n"
    "objectives in mind:\n"
    "\n"
    " \xF9 Help you in the creation of a modern user interface.\n"
    "\n"
    " \xF9 Give access to PC's resources that are not available\n"
    "   in standard libraries or are not supported by DOS.";

struct ListLine {
  int16_t row;
  const char* text;
};

constexpr ListLine kDosAdditions[] = {
    {12, "\xF9 Mouse support"},
    {13, "\xF9 Expanded Memory"},
    {14, "\xF9 Extended Memory"},
    {15, "\xF9 Fast direct screen write"},
    {16, "\xF9 Critical error handling"},
    {17, "\xF9 Extended Keyboard"},
    {18, "\xF9 28, 43 and 50 lines video modes"},
};

constexpr ListLine kUserInterface[] = {
    {10, "\xF9 Unlimited number of windows"},
    {11, "\xF9 Pull-down menus and other types of menus"},
    {12, "\xF9 File selection boxes"},
    {13, "\xF9 Scroll, list windows"},
    {14, "\xF9 Data-entry fields with mouse-buttons,\n  radio-buttons, scroll windows, etc."},
    {16, "\xF9 Keyboard macros and many more..."},
};

constexpr const char* kGenerator =
    "And TAZU has a screen\n"
    "generator program (YOX)\n"
    "to speed-up your work!";

// One line at a time, a short pause (or a key) before each but the first.
void ShowList(int16_t attr, int16_t col, std::span<const ListLine> lines) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) DemoPause(75);
    WriteScreen(attr, lines[i].row, col, lines[i].text);
  }
}

}  // namespace

void LibraryOffers() {
  if (!ColourScreen()) {
    C(1) = 0x0F;
    C(2) = C(4) = 0x70;
    C(3) = C(5) = 0x07;
  } else {
    C(1) = 0x1F;
    C(2) = 0x30;
    C(3) = 0x1E;
    C(4) = 0x6B;
    C(5) = 0x0E;
  }
  Dissolve(C(1), 2, 1);
  FillBlock(C(1), 0, 0, 24, 79, 0xB0);

  GSSBox(C(2), 1, 2, 4, 12, 64, 1, 0, 1);
  WriteScreen(C(2), 3, 7, kObjectives);
  ShowMouse();
  DemoContinue(C(2), 11, 30, 1);

  GSSBox(C(3), 1, 10, 8, 21, 50, 0, 0, 1);
  WriteScreen(C(3), 10, 11, "TAZU DOS Additions:");
  ShowList(C(3), 12, kDosAdditions);
  DemoContinue(C(3), 20, 27, 1);

  GSSBox(C(4), 1, 8, 25, 19, 70, 0, 0, 1);
  WriteScreen(C(4), 8, 29, "User Interface:");
  ShowList(C(4), 27, kUserInterface);
  DemoContinue(C(4), 18, 45, 1);

  GSSBox(C(5), 1, 6, 22, 12, 48, 1, 0, 1);
  WriteScreen(C(5), 7, 24, kGenerator);
  DemoContinue(C(5), 11, 33, 1);
}

}  // namespace welcome
