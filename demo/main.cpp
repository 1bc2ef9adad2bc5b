// The demonstration program's entry: start-up, the return point of a
// confirmed Ctrl-Break, the main screen and the way out.
#include "demo/break_question.h"
#include "demo/desktop.h"
#include "demo/main_loop.h"
#include "demo/main_menu.h"
#include "demo/startup.h"
#include "demo/tazu/tour.h"
#include "demo/welcome/welcome.h"
#include "tazu.h"

int16_t EnhancedFlag = 0;

void RestartMouse() {
  if (!MousePresent) return;
  ResetMouse();
  SetMouseIsr();
  ShowMouse();
}

namespace {

// Brings the library into the state every demonstration expects.
void StartUp() {
  InitVideo();
  CursorOff();
  TrapInt10();
  TrapInt23();
  TrapInt24();
  SetShadowColor(0x08);
  YesNoShadowOn();
  Int24ShadowOn();
  MessageShadowOn();
  ErrorShadowOn();
  ScrollWindow(SET_BAR_CHARS, nullptr, 0xB0, 0xFE);
  ListWindow(SET_BAR_CHARS, nullptr, 0xB0, 0xFE);
  EnhancedFlag = EnhancedKeyboard();
  InitMouse(0);
  MenuSystem(MS_ALT_ON, &MainMenu);
  MenuSystem(MS_LINES_ON, &MainMenu);
  MenuSystem(MS_FRAME, &MainMenu, 4);
  MenuSystem(MS_SHADOW_ON, &MainMenu);
}

// After a confirmed Ctrl-Break: whatever the abandoned demonstration left
// behind, the cursor is hidden and the mouse is in a known state.
void AfterBreak() {
  CursorOff();
  RestartMouse();
}

// Everything from the return point on; returns when the user quits.
void Run(bool first_pass) {
  if (first_pass) {
    SelectBreakQuestion(0);
    WelcomeScreen();
    ShowMouse();
    SetMousePos(0, 0);
  } else {
    AfterBreak();
  }
  if (Video() == 0xB000) {
    MainMenu.ItemColor = 0x07;
    MainMenu.ItemSelColor = 0x70;
    MainMenu.HotColor = 0x0F;
  }
  SelectBreakQuestion(1);
  DrawMainScreen();
  // Offered once: after a Ctrl-Break the user is back at the menu at once.
  if (first_pass && YesNo(DeskColor, WinColor, 1, "Would you like\na Guided Tour?") == 1) GuidedTour();
  MainLoop();
}

// The return point: a confirmed Ctrl-Break comes back here from any depth
// and the program goes on from the main screen.
int Program() {
  StartUp();
  bool first_pass = true;
  for (;;) {
    try {
      Run(first_pass);
      break;
    } catch (const BreakReturn&) {
      first_pass = false;
    }
  }
  InitVideo();
  return 0;
}

}  // namespace

// The exit list undoes what start-up installed: the trapped vectors and the
// mouse driver's event routine.
int TazuMain() { return RunWithExitList(Program); }
