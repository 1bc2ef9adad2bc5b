// What the window hands the machine when SDL hands over a press and its
// release together (a touchpad tap, a quick click, a quick tap on Alt):
// both reach the program, in order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "pc.h"
#include "runner.h"

#ifdef TAZU_HAVE_SDL2
#include <SDL.h>

namespace {

std::string g_seen;  // what the program saw change, in order

// The program in a window on SDL's dummy driver; 2 when there is none.
int RunInAWindow(int (*program)()) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  char arg0[] = "tazu", arg1[] = "--window", arg2[] = "--sound=none";
  char* argv[] = {arg0, arg1, arg2, nullptr};
  return tazu::host::RunProgram(3, argv, program);
}

SDL_Event Button(uint32_t type) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = 40;
  e.button.y = 20;
  return e;
}

// Puts a click into SDL's queue in one go, then polls the driver's buttons
// (INT 33h function 3) as a menu bar does, for about two seconds.
int PollButtonsAfterAQuickClick() {
  tazu::pc::Regs r;
  tazu::pc::Interrupt(0x33, r);
  SDL_Event down = Button(SDL_MOUSEBUTTONDOWN), up = Button(SDL_MOUSEBUTTONUP);
  SDL_PushEvent(&down);
  SDL_PushEvent(&up);
  uint16_t seen = 0;
  const uint16_t start = tazu::pc::Bda16(0x6C);
  while (uint16_t(tazu::pc::Bda16(0x6C) - start) < 36 && g_seen.size() < 2) {
    r = tazu::pc::Regs();
    r.ax = 3;
    tazu::pc::Interrupt(0x33, r);
    bool changed = r.bx != seen;
    if (changed) g_seen += char('0' + (seen = r.bx));
    tazu::pc::Polled(changed);
  }
  return 0;
}

TEST(WindowMouse, APressAndItsReleaseReadTogetherAreBothSeen) {
  int code = RunInAWindow(PollButtonsAfterAQuickClick);
  if (code == 2) GTEST_SKIP() << "no window on SDL's dummy driver";
  EXPECT_EQ(code, 0);
  EXPECT_EQ(g_seen, "10");  // pressed, then released
}

SDL_Event AltKey(uint32_t type) {
  SDL_Event e{};
  e.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = SDL_SCANCODE_LALT;
  e.key.keysym.sym = SDLK_LALT;
  e.key.keysym.mod = type == SDL_KEYDOWN ? KMOD_LALT : KMOD_NONE;
  return e;
}

// Puts a tap on Alt into SDL's queue in one go, then looks at the buffer
// a few times (each look may idle) and then at the shift flags, as a menu
// bar does, for about two seconds.
int LookForAltAfterAQuickTap() {
  SDL_Event down = AltKey(SDL_KEYDOWN), up = AltKey(SDL_KEYUP);
  SDL_PushEvent(&down);
  SDL_PushEvent(&up);
  bool held = false;
  const uint16_t start = tazu::pc::Bda16(0x6C);
  while (uint16_t(tazu::pc::Bda16(0x6C) - start) < 36 && g_seen.size() < 2) {
    for (int i = 0; i < 3; ++i) {
      tazu::pc::Regs r;
      r.ah = 0x11;
      tazu::pc::Interrupt(0x16, r);
    }
    tazu::pc::Regs r;
    r.ah = 0x12;
    tazu::pc::Interrupt(0x16, r);
    bool alt = r.al & 0x08;
    if (alt != held) g_seen += alt ? 'A' : 'a';
    held = alt;
  }
  return 0;
}

TEST(WindowKeys, AQuickTapOnAltIsSeenDownAndUp) {
  int code = RunInAWindow(LookForAltAfterAQuickTap);
  if (code == 2) GTEST_SKIP() << "no window on SDL's dummy driver";
  EXPECT_EQ(code, 0);
  EXPECT_EQ(g_seen, "Aa");  // held, then let go
}

}  // namespace
#endif
