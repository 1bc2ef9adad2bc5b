#include "window/x11_errors.h"

#ifdef TAZU_HAVE_SDL2
#include <SDL_syswm.h>  // Xlib's types, where SDL has its X11 driver

#include "shared_library.h"
#endif

namespace tazu::host {
namespace {
bool g_destroyed = false;
}  // namespace

bool WindowDestroyed() { return g_destroyed; }

#if defined(TAZU_HAVE_SDL2) && defined(SDL_VIDEO_DRIVER_X11)
namespace {

using XErrorHandlerFn = int (*)(Display*, XErrorEvent*);
XErrorHandlerFn g_previous = nullptr;

int OnXError(Display* display, XErrorEvent* e) {
  if (e->error_code == BadWindow || e->error_code == BadDrawable) {
    g_destroyed = true;
    return 0;
  }
  return g_previous ? g_previous(display, e) : 0;
}

}  // namespace

void CatchDestroyedWindowErrors() {
  static bool installed = false;
  if (installed) return;
  // The copy of Xlib SDL is about to load, loaded first and kept: no link
  // to Xlib of our own.
  static SharedLibrary xlib("libX11.so.6", "libx11-6");
  decltype(&XSetErrorHandler) set_handler;
  if (!xlib.Find("XSetErrorHandler", &set_handler)) return;
  g_previous = set_handler(OnXError);
  installed = true;
}
#else
void CatchDestroyedWindowErrors() {}
#endif

}  // namespace tazu::host
