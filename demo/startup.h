// What the start-up code keeps for the demonstrations.
#pragma once

#include <cstdint>

// Whether an enhanced (101/102-key) keyboard was found at start-up.
extern int16_t EnhancedFlag;
