// The same input through the terminal's decoder and through the window's
// key translation lands in the queue both front ends share, and a program
// that polls sees the same: the keys in order, and a press and its release
// that arrived together both.
#include <gtest/gtest.h>

#ifdef TAZU_HAVE_SDL2
#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "input_queue.h"
#include "machine.h"
#include "support/input_log.h"
#include "tazupc.h"
#include "terminal/key_decoder.h"
#include "window/window_keys.h"

namespace tazu::host {
namespace {

SDL_Event Text(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, text, sizeof e.text.text - 1);
  return e;
}

SDL_Event Enter() {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_RETURN;
  e.key.keysym.sym = SDLK_RETURN;
  return e;
}

// The release goes a spacing after the press, with "b" behind it; the
// keys are read before the buttons at each look.
const std::vector<std::string> kSeen = {"key 1E61", "key 1C0D", "buttons 1 at 10,5", "key 3062",
                                        "buttons 0 at 10,5"};

TEST(InputPaths, TheTerminalAndTheWindowHandTheSameSequenceOnAlike) {
  std::vector<std::string> terminal, window;
  {
    tazu::HeadlessMachine pc;
    KeyDecoder decoder;
    // "a", Enter, a click's press and release read at once, "b".
    decoder.Feed("a\r\x1b[<0;11;6M\x1b[<0;11;6mb", 0);
    InputQueue queue;
    for (const InputEvent& e : decoder.Take()) {
      if (e.kind == InputEvent::kMouse) queue.Mouse(e.col, e.row, e.buttons);
      else queue.Add(e, 0);
    }
    terminal = test::PolledInput(queue);
  }
  {
    tazu::HeadlessMachine pc;
    InputQueue queue;
    for (const SDL_Event& e : {Text("a"), Enter()})
      for (const InputEvent& k : WindowKeyEvents(e)) queue.Add(k, 0);
    // The window's button events, as cells of the screen.
    queue.Mouse(10, 5, pc::kMouseLeft);
    queue.Mouse(10, 5, 0);
    for (const InputEvent& k : WindowKeyEvents(Text("b"))) queue.Add(k, 0);
    window = test::PolledInput(queue);
  }
  EXPECT_EQ(terminal, kSeen);
  EXPECT_EQ(window, kSeen);
}

}  // namespace
}  // namespace tazu::host

#else

TEST(InputPaths, NeedSdl2) { GTEST_SKIP() << "built without SDL2 (Debian: libsdl2-dev)"; }

#endif
