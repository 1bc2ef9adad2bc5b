// The sort behind ShellSort and SortPointers, and SortPointers' order of
// names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tazu::util {

// Sorts count elements of size bytes at base; scratch holds one element.
// Compare is called as compare(a, b) with pointers to two elements (or to
// the element held in scratch).
//
// A Shell sort over the gaps 1, 4, 13, 40, ... (h = 3h + 1): each gap
// above 1 is a whole pass of insertion h apart, where an element moves
// down only past elements that compare greater than it; gap 1 is the
// insertion pass, where element k goes after the last element that does
// not compare greater than it, so equal elements keep their order there.
// O(n^1.5) comparisons at worst.  A comparison that never answers
// positive leaves every move to the insertion pass.
template <class Compare>
void SortElements(uint8_t* base, size_t count, size_t size, uint8_t* scratch, Compare compare) {
  auto at = [&](size_t i) { return base + i * size; };

  size_t h = 1;
  while (h < count) h = 3 * h + 1;
  while ((h /= 3) > 1) {
    for (size_t j = h; j < count; ++j) {
      if (compare(at(j - h), at(j)) <= 0) continue;
      std::memcpy(scratch, at(j), size);
      size_t i = j;
      do {
        std::memcpy(at(i), at(i - h), size);
        i -= h;
      } while (i >= h && compare(at(i - h), scratch) > 0);
      std::memcpy(at(i), scratch, size);
    }
  }

  for (size_t k = 1; k < count; ++k) {
    size_t place = k;
    while (place > 0 && compare(at(k), at(place - 1)) < 0) --place;
    if (place != k) {
      std::memcpy(scratch, at(k), size);
      std::memmove(at(place + 1), at(place), (k - place) * size);
      std::memcpy(at(place), scratch, size);
    }
  }
}

// Byte order with A-Z read as a-z; the terminating zero is below all
// bytes.  As a comparison of two elements that are string pointers.
int ComparePointedNames(const void* a, const void* b);

}  // namespace tazu::util
