#pragma once

// Keyboard / Mouse: the mouse event variables live, a menu bar, a paint
// tool and a QUIT button.
void MouseDemo();
