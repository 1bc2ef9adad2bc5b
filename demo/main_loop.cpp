// The loop around the main menu: keys go to the menu, keys it does not
// want beep (or, for Esc, ask whether to leave), and a choice runs its
// demonstration, after which the main screen is drawn anew.
#include "demo/main_loop.h"

#include "demo/desktop.h"
#include "demo/dispatch.h"
#include "demo/main_menu.h"
#include "tazu.h"
#include "tazukeys.h"

void MainLoop() {
  bool quit = false;
  while (!quit) {
    BreakCount = 0;  // a Ctrl-Break at the menu means nothing
    int16_t result;
    if (uint16_t key = KeyReady()) {
      result = MenuSystem(PUT_KEY, &MainMenu, int16_t(key));
      if (KeyReady()) {
        if (GetKey() == K_ESC) {
          quit = YesNo(DeskColor, WinColor, 0, "Exit Demo?") == 1;
        } else {
          Beep();
        }
      }
    } else {
      result = MenuSystem(ACTIVE, &MainMenu);
    }
    if (result == 1) {
      if (Dispatch(MainMenu.BarSel, MainMenu.ItemSel)) quit = true;
      if (!quit) DrawMainScreen();
    }
  }
}
