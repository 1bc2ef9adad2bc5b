// A left press put straight into the mouse event words at (col, row), as
// the driver's event routine leaves it, the button still down.
#pragma once

#include <cstdint>

#include "tazu.h"

namespace tazu::test {

inline void Press(int16_t col, int16_t row) {
  MSE_LpX.Store(col);
  MSE_LpY.Store(row);
  MSE_LPress.Store(1);
}

}  // namespace tazu::test
