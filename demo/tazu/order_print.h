// The order form on the printer (DOS handle 4).
#pragma once

#include <cstdint>

namespace ordering {

// What the user filled in: the items of kItemNames tagged, the media (0
// is 5 1/4 inch diskettes, 1 is 3 1/2), the name and the address lines.
struct Order {
  bool Items[3];
  uint16_t Media;
  const char* Name;
  const char* Address[4];
};

// Prints the order piece by piece and stops at the first piece the printer
// refused.  A DOS error is shown with ErrorBox; a critical error the user
// cancelled was shown by the critical-error box already.
void PrintOrder(const Order& order);

}  // namespace ordering
