// The welcome screen the program opens with: a title card, a tune played
// while the screen is redrawn in the background, and what the library
// offers.
#pragma once

void WelcomeScreen();
