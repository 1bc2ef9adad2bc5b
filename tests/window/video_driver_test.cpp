// The window's choice of SDL video driver, with a stand-in for SDL: a
// driver that shows nothing is never taken unless the user names one.
#include "window/video_driver.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tazu::host {
namespace {

// SDL as a case describes it: its environment, its drivers, those that
// start here, and which driver it then says it runs on.
class FakeSdl : public VideoDrivers {
 public:
  std::map<std::string, std::string> env;
  std::vector<std::string> available;
  std::set<std::string> works;                 // "" for SDL's own choice
  std::map<std::string, std::string> runs_on;  // driver started -> what Current says
  std::vector<std::string> started;            // every Start, in order
  bool running = false;

  const char* Env(const char* name) override {
    auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  }
  std::vector<std::string> Available() override { return available; }
  bool Start(const std::string& driver, std::string* error) override {
    started.push_back(driver);
    if (!works.count(driver)) {
      *error = (driver.empty() ? env["SDL_VIDEODRIVER"] : driver) + " not available";
      return false;
    }
    running = true;
    current_ = runs_on.count(driver) ? runs_on[driver] : driver.empty() ? env["SDL_VIDEODRIVER"] : driver;
    return true;
  }
  std::string Current() override { return current_; }
  void Stop() override { running = false; }

 private:
  std::string current_;
};

TEST(VideoDriver, NothingThatShowsNothingIsTakenUnlessTheUserAsks) {
  const std::vector<std::string> all = {"x11", "wayland", "KMSDRM", "Offscreen", "dummy", "EVDEV"};
  struct Case {
    const char* name;
    std::map<std::string, std::string> env;
    std::vector<std::string> available;
    std::set<std::string> works;
    std::map<std::string, std::string> runs_on;
    std::string error;  // "" when the window opens
    std::vector<std::string> started;
  } const cases[] = {
      {"no display at all",
       {},
       all,
       {"Offscreen", "dummy"},
       {},
       "no display for a window (neither DISPLAY nor WAYLAND_DISPLAY is set)",
       {}},
      {"DISPLAY empty",
       {{"DISPLAY", ""}},
       all,
       {"Offscreen"},
       {},
       "no display for a window (neither DISPLAY nor WAYLAND_DISPLAY is set)",
       {}},
      {"a display nobody answers, off-screen drivers there",
       {{"DISPLAY", ":9"}},
       all,
       {"Offscreen", "dummy", "EVDEV"},
       {},
       "no display for a window (tried x11, wayland, KMSDRM)",
       {"x11", "wayland", "KMSDRM"}},
      {"X answers", {{"DISPLAY", ":0"}}, all, {"x11", "Offscreen"}, {}, "", {"x11"}},
      {"Wayland answers after X", {{"WAYLAND_DISPLAY", "wayland-0"}}, all, {"wayland"}, {}, "", {"x11", "wayland"}},
      {"only drivers that show nothing",
       {{"DISPLAY", ":0"}},
       {"offscreen", "dummy"},
       {"offscreen"},
       {},
       "no display for a window (SDL has only drivers that show nothing)",
       {}},
      {"SDL says it took another driver than asked",
       {{"DISPLAY", ":0"}},
       {"x11", "offscreen"},
       {"x11"},
       {{"x11", "offscreen"}},
       "no display for a window (tried x11; x11: started offscreen, which "
       "shows nothing)",
       {"x11"}},
      {"the user names the dummy driver", {{"SDL_VIDEODRIVER", "dummy"}}, all, {""}, {}, "", {""}},
      {"the user names a driver that fails",
       {{"SDL_VIDEODRIVER", "kmsdrm"}, {"DISPLAY", ":0"}},
       all,
       {},
       {},
       "no display for a window: kmsdrm not available",
       {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeSdl sdl;
    sdl.env = c.env;
    sdl.available = c.available;
    sdl.works = c.works;
    sdl.runs_on = c.runs_on;
    EXPECT_EQ(StartVideo(sdl), c.error);
    EXPECT_EQ(sdl.started, c.started);
    EXPECT_EQ(sdl.running, c.error.empty()) << "video left running after a refusal";
  }
}

}  // namespace
}  // namespace tazu::host
