// SDL2 for the window and the sound, opened the first time either is
// used: a run in a terminal without sound, or headless, loads none of it.
#pragma once

#include <SDL.h>

#include <string>

#include "shared_library.h"

namespace tazu::host {

// Every SDL function the program calls.
#define TAZU_SDL_FUNCTIONS(X)                                                                                   \
  X(SDL_GetError) X(SDL_SetHint) X(SDL_getenv) X(SDL_InitSubSystem) X(SDL_QuitSubSystem) X(SDL_WasInit)        \
  X(SDL_Quit) X(SDL_OpenAudioDevice) X(SDL_PauseAudioDevice) X(SDL_CloseAudioDevice) X(SDL_GetNumVideoDrivers) \
  X(SDL_GetVideoDriver) X(SDL_GetCurrentVideoDriver) X(SDL_GetDesktopDisplayMode) X(SDL_CreateWindow)           \
  X(SDL_DestroyWindow) X(SDL_SetWindowMinimumSize) X(SDL_GetWindowSize) X(SDL_CreateRenderer)                   \
  X(SDL_DestroyRenderer) X(SDL_GetRendererOutputSize) X(SDL_SetRenderDrawColor) X(SDL_RenderClear)             \
  X(SDL_RenderCopy) X(SDL_RenderPresent) X(SDL_CreateTexture) X(SDL_DestroyTexture) X(SDL_UpdateTexture)       \
  X(SDL_StartTextInput) X(SDL_WaitEventTimeout) X(SDL_PollEvent) X(SDL_GetModState)

struct SdlFunctions {
  TAZU_SDL_FUNCTIONS(TAZU_LIBRARY_POINTER)
};

// Loads SDL2 on the first call: null when it cannot be loaded, with the
// one-line reason in *why_not.
const SdlFunctions* LoadSdl(std::string* why_not);
// Its functions, for code that runs once LoadSdl has succeeded (an open
// window or audio device, the events they give).
const SdlFunctions& Sdl2();

}  // namespace tazu::host
