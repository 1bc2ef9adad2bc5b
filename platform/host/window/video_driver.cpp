#include "window/video_driver.h"

#include <strings.h>

namespace tazu::host {

bool DriverShowsNothing(std::string_view name) {
  for (const char* none : {"offscreen", "dummy", "evdev"})
    if (name.size() == std::char_traits<char>::length(none) && strncasecmp(name.data(), none, name.size()) == 0)
      return true;
  return false;
}

std::string StartVideo(VideoDrivers& sdl) {
  std::string error;
  // A driver asked for by name is the user's choice, whatever it shows.
  if (const char* asked = sdl.Env("SDL_VIDEODRIVER"); asked && *asked) {
    if (!sdl.Start("", &error)) return "no display for a window: " + error;
    return "";
  }
  // Nothing to connect to: said at once, before the display libraries
  // print their own complaints.
  auto set = [&](const char* name) {
    const char* v = sdl.Env(name);
    return v && *v;
  };
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY"))
    return "no display for a window (neither DISPLAY nor WAYLAND_DISPLAY is "
           "set)";
  std::string tried, reasons;
  for (const std::string& driver : sdl.Available()) {
    if (DriverShowsNothing(driver)) continue;
    std::string why;
    if (sdl.Start(driver, &why)) {
      // SDL is trusted only as far as the driver it says it took.
      std::string current = sdl.Current();
      if (!DriverShowsNothing(current)) return "";
      sdl.Stop();
      why = "started " + current + ", which shows nothing";
    }
    tried += (tried.empty() ? "" : ", ") + driver;
    if (why != driver + " not available") reasons += "; " + driver + ": " + why;
  }
  if (tried.empty()) return "no display for a window (SDL has only drivers that show nothing)";
  return "no display for a window (tried " + tried + reasons + ")";
}

}  // namespace tazu::host
