// Expanded and extended memory.
#pragma once

#include <cstdint>
