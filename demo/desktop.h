// The demonstration's desktop: its colours and the main screen.
#pragma once

#include <cstdint>

extern int16_t DeskColor;
extern int16_t WinColor;

void DrawMainScreen();
