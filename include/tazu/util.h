// Number formatting and sorting.
#pragma once

#include <cstdint>
