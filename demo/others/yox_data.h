// The stored pieces of the YOX show: the status box's symbol groups, the
// colour chart as a screen-dump array, and the two generated listings.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace yox {

// The symbols typed with Alt and a letter: upper[i] under 'A' + i, lower[i]
// under 'a' + i.  26 characters each, written with WriteScreen.
struct SymbolGroup {
  const char* name;  // "Symbol Group I" ...
  const char* upper;
  const char* lower;
};
extern const SymbolGroup kSymbolGroups[3];

// 25 rows of 80 (character, attribute) pairs, a 0x0A after each row but the
// last, and the 0 that ends the array.
inline constexpr int kChartRows = 25, kChartColumns = 80;
inline constexpr size_t kChartBytes = kChartRows * kChartColumns * 2 + (kChartRows - 1) + 1;
extern const std::array<uint8_t, kChartBytes> kColourChart;

// Source text as YOX writes it for the menu screen and the form screen.
extern const std::span<const char* const> kMenuListing;
extern const std::span<const char* const> kFormListing;

}  // namespace yox
