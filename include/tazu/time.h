// Clock, delays, stop-watch, sound, background functions.
#pragma once

#include <cstdint>
