// Mouse driver interface, event variables, MouseButton.
#pragma once

#include <cstdint>
