// The tune of the welcome screen, as the speaker plays it note by note.
#pragma once

#include <cstdint>

struct TuneNote {
  uint16_t Frequency;  // hertz; 0 ends the tune
  uint16_t Duration;   // hundredths of a second
};

extern const TuneNote WelcomeTune[];
