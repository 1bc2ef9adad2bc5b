// The three stages of the welcome screen and the colour words they share.
#pragma once

#include <cstdint>

namespace welcome {

// C1 to C13: each stage sets the ones it uses for a colour or a
// monochrome screen before it draws.
int16_t& C(int n);

void TitleCard();
void Music();
void LibraryOffers();

}  // namespace welcome

// Calls of the background updater so far (never reset), and the column of
// its next music notes.
extern uint16_t UpdaterTicks;
extern uint16_t NoteCol;
