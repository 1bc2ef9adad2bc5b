// The guided tour: opens the menus by itself and runs the demonstrations
// one after another.
#pragma once

void GuidedTour();
