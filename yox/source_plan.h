// The drawing of a screen's function, found by trying it on the screen.
#pragma once

#include <string>
#include <vector>

#include "design.h"
#include "source_calls.h"

namespace yox {

struct ScreenPlan {
  std::vector<Call> mode;     // the call that sets the design's mode, for a mode other than 25 rows of 80
  std::vector<Call> calls;    // the drawing, in order, up to the object that takes input
  std::vector<Call> windows;  // the windows' calls, which give them back after it, the last first
};

// The calls that draw the design; "" or, when the menu or the form would
// not draw its cells as the design has them, why not.  Draws on the
// screen, which must be in the design's mode; the caller gives it back.
std::string PlanScreen(const Design& design, ScreenPlan* plan);

}  // namespace yox
