// The guided tour: opens the menus by itself and runs the demonstrations
// one after another.
#pragma once

#include <cstdint>

// Runs one item of a title, as the main menu does when it is chosen.
using ItemDispatch = void (*)(int16_t title, int16_t item);

void GuidedTour();

// Shows items first to last of the title in its open pull-down, one after
// the other, and runs each with routine; the main screen is drawn anew
// after each.  Items past the end of the pull-down are left out.
void TourSection(int16_t title, int16_t first, int16_t last, ItemDispatch routine);
