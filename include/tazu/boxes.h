// YesNo, ErrorBox, the interrupt traps.
#pragma once

#include <cstdint>
