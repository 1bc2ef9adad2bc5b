// The stored pieces of the YOX show: the designer's own parts (its symbol
// groups, status box and colour chart), and the two listings it generates.
#pragma once

#include <span>

#include "yox_parts.h"

namespace yox {

// Source text as YOX writes it for the menu screen and the form screen.
extern const std::span<const char* const> kMenuListing;
extern const std::span<const char* const> kFormListing;

}  // namespace yox
