// The demonstration program's entry: start-up, the main screen, the way out.
#include "desktop.h"
#include "tazu.h"

int TazuMain() {
  InitVideo();
  CursorOff();
  DrawMainScreen();
  GetKey();
  InitVideo();
  return 0;
}
