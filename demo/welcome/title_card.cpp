// The title card, moved up to make room for the vendor's notice.
#include "demo/screen_colours.h"
#include "demo/welcome/stages.h"
#include "tazu.h"

namespace welcome {
namespace {

constexpr const char* kTitle =
    "TAZU C Function Library Demo\n"
    "\n"
    "        Version 3.0\n"
    "\n"
    "for Microsoft and Borland's\n"
    "\n"
    "        C Compilers";

constexpr const char* kNotice =
    "A demonstration of the TAZU library:\n"
    "copy it freely, unchanged and whole.";

constexpr int16_t kShade = 0xB0;

}  // namespace

void TitleCard() {
  if (!ColourScreen()) {
    C(1) = 0x0F;
    C(2) = 0x70;
    C(3) = 0x07;
  }
  FillBlock(C(1), 0, 0, 24, 79, kShade);
  GSSBox(C(2), 5, 6, 19, 18, 59, 1, 0, 1);  // blank frame, growing, silent, with shadow
  WriteScreen(C(2), 9, 26, kTitle);
  WaitTime(300);
  TSound(2637, 5);
  // Up by three rows: the old card and its shadow go back to the pattern.
  FillBlock(C(1), 6, 19, 19, 60, kShade);
  Cls(C(2), 3, 19, 15, 59);
  WriteScreen(C(2), 6, 26, kTitle);
  Shadow(0, 3, 19, 15, 59);
  FillBlock(C(3), 19, 15, 22, 64, kShade);
  Cls(C(3), 20, 20, 21, 59);
  WriteScreen(C(3), 20, 22, kNotice);
  WaitTime(300);
  Dissolve(0x70, 3, 5);
  ClearKeyBuf();  // keys pressed while the card was up do not skip the music
}

}  // namespace welcome
