#pragma once

// Keyboard / Macros: recording and replaying macros, a trapped help key,
// a prerecorded macro and a message scrolled in the background.
void MacrosDemo();
