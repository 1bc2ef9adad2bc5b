#pragma once

// Keyboard / Key Status: the shift and toggle keys, live, on a drawing of
// a keyboard.
void KeyStatusDemo();
