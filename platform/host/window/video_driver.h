// Which of SDL's video drivers the window starts on.  Where no display
// answers, SDL falls back to drivers that draw nowhere (offscreen, dummy,
// evdev) and the program would run in a window nobody sees; those are
// used only when the user names a driver with SDL_VIDEODRIVER.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tazu::host {

// A driver that shows nothing on any screen, by SDL's name for it.
bool DriverShowsNothing(std::string_view name);

// What is asked of SDL (and of the environment) to start its video: a
// stand-in takes its place in tests.
class VideoDrivers {
 public:
  virtual ~VideoDrivers() = default;
  // An environment variable, or null when it is not set.
  virtual const char* Env(const char* name) = 0;
  // The drivers built into SDL, in its order of preference.
  virtual std::vector<std::string> Available() = 0;
  // Starts video on the named driver, or on SDL's own choice for an empty
  // name; false, with SDL's reason in *error, when it cannot.
  virtual bool Start(const std::string& driver, std::string* error) = 0;
  // The driver video runs on.
  virtual std::string Current() = 0;
  virtual void Stop() = 0;
};

// Starts video on a driver that shows the window: "" when it runs, else
// the one-line reason why there is no window (and video is stopped).
std::string StartVideo(VideoDrivers& sdl);

}  // namespace tazu::host
