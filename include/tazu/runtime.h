// The run-time's exit list.
#pragma once

#include <cstdint>
