#include "tour.h"

// The place where the tour goes.  Until its steps are written it shows
// nothing and returns, so "Yes" to the tour question leads to the menu.
void GuidedTour() {}
