// A user who answers what the program shows: on every timer tick, once the
// text of the next step is on the screen (and the last key was taken), the
// step's key is pressed or its look at the screen is taken.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "machine.h"
#include "pc.h"
#include "tazupc.h"

struct Answer {
  std::string text;
  uint16_t key = 0;                      // 0: none, only the look
  std::function<void()> look = nullptr;  // runs when the text is seen
  int after = 0;                         // ticks to wait once it is seen
};

class Answers {
 public:
  Answers(tazu::HeadlessMachine& pc, std::vector<Answer> steps) : pc_(pc), steps_(std::move(steps)) {
    tazu::pc::SetVector(0x1C, tazu::pc::RegisterRoutine([this](tazu::pc::Regs&) { Tick(); }));
  }
  size_t Answered() const { return next_; }
  // Also run on every tick, before the steps.
  std::function<void()> each_tick;
  bool Done() const { return next_ == steps_.size(); }

 private:
  void Tick() {
    if (each_tick) each_tick();
    if (next_ == steps_.size() || tazu::pc::PendingKeyboardEvents() != 0) return;
    if (pc_.Bda16(0x1A) != pc_.Bda16(0x1C)) return;  // the last key is not read yet
    Answer& a = steps_[next_];
    if (pc_.Screen().find(a.text) == std::string::npos) return;
    if (waited_++ < a.after) return;
    waited_ = 0;
    ++next_;
    if (a.look) a.look();
    if (a.key) tazu::pc::QueueKey(a.key);
  }

  tazu::HeadlessMachine& pc_;
  std::vector<Answer> steps_;
  size_t next_ = 0;
  int waited_ = 0;
};

inline constexpr uint16_t kSpace = 0x3920, kEnter = 0x1C0D, kEsc = 0x011B, kYes = 0x1579, kNo = 0x316E;

// The welcome screen as a user who has seen it gets through it: a key
// during the music, YES to "Skip Music?", Enter on each "< OK >".
inline std::vector<Answer> ThroughTheWelcome() {
  return {
      {"Welcome to TAZU Library DEMO!", kSpace}, {"Skip Music?", kYes},
      {"objectives in mind:", kEnter},           {"50 lines video modes", kEnter},
      {"Keyboard macros and many more", kEnter}, {"to speed-up your work!", kEnter},
  };
}

// Then No to the tour question: the main screen with the menu.
inline std::vector<Answer> ToTheMainScreen(std::vector<Answer> then = {}) {
  std::vector<Answer> steps = ThroughTheWelcome();
  steps.push_back({"a Guided Tour?", kNo});
  for (Answer& a : then) steps.push_back(std::move(a));
  return steps;
}
