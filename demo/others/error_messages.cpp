// Error Messages: four of the library's own messages and one of the
// program's, each box waiting for a key or a click.
#include "demo/others/error_messages.h"

#include "demo/pacing.h"
#include "demo/screen_colours.h"
#include "tazu.h"

namespace {

constexpr int16_t kBurnError = 256;
constexpr ErrorEntry kErrors[] = {
    {kBurnError, "You are about to burn your computer"},
    {0, nullptr},
};

// File not found, memory control blocks destroyed, insufficient memory,
// a DOS critical error, then the program's own message.
constexpr int16_t kShown[] = {2, 7, 8, -1, kBurnError};

}  // namespace

void ErrorMessagesDemo() {
  HideMouse();
  MSE_LPress = 0;
  InitUserError(kErrors);
  Cls(ScreenColour(0x17, 0x07), 0, 0, 24, 79);
  GSSBox(ScreenColour(0x71, 0x70), 0, 15, 5, 18, 74, 1, 0, 1);
  WriteScreen(ScreenColour(0x71, 0x70), 16, 7,
              "TAZU include a function to display Error Messages.  Various sample\n"
              "error messages will be displayed now.");
  DemoPause(100);
  ErrorShadowOn();
  SetErrorBoxColor(ScreenColour(0x47, 0x70));
  for (int16_t code : kShown) ErrorBox(code);
  ShowMouse();
}
