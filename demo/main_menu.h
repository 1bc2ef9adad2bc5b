// The main menu: the six titles of the menu bar, their pull-downs, the
// demonstration each item runs, and the check marks that record which
// demonstrations have been seen.  One table describes it all.
#pragma once

#include <cstdint>

#include "tazu.h"

extern MSData MainMenu;

inline constexpr int16_t kMainTitles = 6;
// The one save buffer all six pull-downs share (demonstrations may use it
// as scratch space while no menu is open).
inline constexpr int kMenuBufferSize = 1482;
extern uint8_t MenuBuffer[kMenuBufferSize];

// What an item runs; Quit Demo runs nothing.
using DemoRoutine = void (*)();
// The routine of title and item (1-based); nullptr outside the menu too.
DemoRoutine ItemRoutine(int16_t title, int16_t item);
// The title and item that run routine, or false when no item does.
bool FindItem(DemoRoutine routine, int16_t& title, int16_t& item);

// The first character of an item's text becomes a check mark once its
// demonstration has run.
inline constexpr uint8_t kVisitedMark = 0xFB;
void SetVisited(int16_t title, int16_t item);
bool Visited(int16_t title, int16_t item);
