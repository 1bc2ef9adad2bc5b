#ifdef TAZU_HAVE_SDL2
#include "sdl_library.h"

#include <cstdlib>

namespace tazu::host {

const SdlFunctions* LoadSdl(std::string* why_not) {
  static SharedLibrary lib("libSDL2-2.0.so.0", "libsdl2-2.0-0");
  static SdlFunctions table;
  static const bool loaded = true TAZU_SDL_FUNCTIONS(TAZU_LIBRARY_FIND);
  if (!loaded && why_not) *why_not = lib.Error();
  return loaded ? &table : nullptr;
}

const SdlFunctions& Sdl2() {
  const SdlFunctions* sdl = LoadSdl(nullptr);
  if (!sdl) std::abort();  // only reached where SDL is already in use
  return *sdl;
}

}  // namespace tazu::host
#endif
