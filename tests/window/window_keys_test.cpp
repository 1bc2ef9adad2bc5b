// The window's key events as the PC keyboard's: key words, and the shift
// state kept true from the modifier and lock keys' own presses and
// releases.
#include <gtest/gtest.h>

#ifdef TAZU_HAVE_SDL2
#include <SDL.h>

#include "shift_state.h"
#include "window/window_keys.h"

namespace tazu::host {
namespace {

SDL_Event KeyEvent(uint32_t type, SDL_Scancode code, SDL_Keycode sym, uint16_t mods) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mods;
  return e;
}

uint16_t WordOf(SDL_Scancode code, SDL_Keycode sym, uint16_t mods) {
  std::vector<InputEvent> events = WindowKeyEvents(KeyEvent(SDL_KEYDOWN, code, sym, mods));
  return events.size() == 1 && events[0].kind == InputEvent::kKey ? events[0].word : 0xFFFF;
}

TEST(WindowKeys, KeysGiveThePcKeyWords) {
  struct Case {
    SDL_Scancode code;
    SDL_Keycode sym;
    uint16_t mods;
    uint16_t word;
  };
  const Case cases[] = {
      {SDL_SCANCODE_RETURN, SDLK_RETURN, 0, 0x1C0D},
      {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, 0x011B},
      {SDL_SCANCODE_UP, SDLK_UP, 0, 0x48E0},             // the grey cursor pad
      {SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, 0x4838},  // the keypad: Num Lock on
      {SDL_SCANCODE_KP_8, SDLK_KP_8, 0, 0x4800},         // and off
      {SDL_SCANCODE_F1, SDLK_F1, 0, 0x3B00},
      {SDL_SCANCODE_F10, SDLK_F10, KMOD_LALT, 0x7100},
      {SDL_SCANCODE_X, SDLK_x, KMOD_LALT, 0x2D00},       // Alt+X
      {SDL_SCANCODE_X, SDLK_x, KMOD_RALT, 0x2D00},
      {SDL_SCANCODE_A, SDLK_a, KMOD_RCTRL, 0x1E01},      // Ctrl+A
      {SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT, 0x0F00}, // Shift+Tab
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetScancodeName(c.code));
    EXPECT_EQ(WordOf(c.code, c.sym, c.mods), c.word);
  }
  // A key that types comes as text; its key press alone makes nothing.
  EXPECT_TRUE(WindowKeyEvents(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT)).empty());
}

TEST(WindowKeys, CtrlCAndCtrlPauseAreCtrlBreak) {
  for (SDL_Scancode code : {SDL_SCANCODE_C, SDL_SCANCODE_PAUSE}) {
    std::vector<InputEvent> events =
        WindowKeyEvents(KeyEvent(SDL_KEYDOWN, code, code == SDL_SCANCODE_C ? SDLK_c : SDLK_PAUSE, KMOD_LCTRL));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, InputEvent::kCtrlBreak);
  }
}

TEST(WindowKeys, LeftAndRightModifiersAndLocksReachTheShiftFlags) {
  ShiftState shift;
  auto feed = [&](uint32_t type, SDL_Scancode code, uint16_t mods) {
    for (const InputEvent& e : WindowKeyEvents(KeyEvent(type, code, 0, mods))) shift.OnInput(e, 0);
  };
  feed(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT, 0);
  feed(SDL_KEYDOWN, SDL_SCANCODE_LCTRL, KMOD_RSHIFT);
  feed(SDL_KEYDOWN, SDL_SCANCODE_RALT, KMOD_RSHIFT | KMOD_LCTRL);
  ShiftBytes b = shift.Bytes();
  EXPECT_EQ(b.f17 & 0x0F, 0x01 | 0x04 | 0x08) << "right Shift, Ctrl, Alt";
  EXPECT_EQ(b.f18 & 0x03, 0x01) << "left Ctrl";
  EXPECT_EQ(b.f96 & 0x0C, 0x08) << "right Alt";
  feed(SDL_KEYUP, SDL_SCANCODE_RSHIFT, 0);
  feed(SDL_KEYUP, SDL_SCANCODE_LCTRL, 0);
  feed(SDL_KEYUP, SDL_SCANCODE_RALT, 0);
  EXPECT_EQ(shift.Bytes().f17 & 0x0F, 0);

  // A lock toggles on its press, not on a repeat or its release.
  feed(SDL_KEYDOWN, SDL_SCANCODE_SCROLLLOCK, 0);
  SDL_Event repeat = KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SCROLLLOCK, 0, 0);
  repeat.key.repeat = 1;
  for (const InputEvent& e : WindowKeyEvents(repeat)) shift.OnInput(e, 0);
  EXPECT_EQ(shift.Bytes().f17 & 0x10, 0x10);
  EXPECT_EQ(shift.Bytes().f18 & 0x10, 0x10) << "held down";
  feed(SDL_KEYUP, SDL_SCANCODE_SCROLLLOCK, 0);
  EXPECT_EQ(shift.Bytes().f17 & 0x10, 0x10);
  EXPECT_EQ(shift.Bytes().f18 & 0x10, 0);
}

TEST(WindowKeys, TextTypesCodePage437) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::snprintf(e.text.text, sizeof e.text.text, "%s", "aé");
  std::vector<InputEvent> events = WindowKeyEvents(e);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].word, 0x1E61);
  EXPECT_EQ(events[1].word, 0x0082);  // é is 82h, typed with Alt and the keypad
}

}  // namespace
}  // namespace tazu::host

#else
TEST(WindowKeys, NeedSdl2) { GTEST_SKIP() << "built without SDL2 (Debian: libsdl2-dev)"; }
#endif
