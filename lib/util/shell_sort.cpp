// Shell sort of fixed-size elements and of string pointers: a few gap
// passes bring far-out elements near their places, then one stable
// insertion pass puts the array in order.
#include <cstring>
#include <new>

#include "tazu.h"

namespace tazu::util {
namespace {

// Sorts count elements of size bytes at base; scratch holds one element.
// Compare is called as compare(a, b) with pointers to two elements.
template <class Compare>
void SortElements(uint8_t* base, size_t count, size_t size, uint8_t* scratch, Compare compare) {
  auto at = [&](size_t i) { return base + i * size; };

  size_t h = 0;
  while (h < count) h = 3 * h + 1;
  // One pass per distance, swapping neighbours d apart that are out of order.
  while ((h /= 3) != 0) {
    size_t d = h + 1;
    for (size_t j = d; j < count; ++j) {
      if (compare(at(j - d), at(j)) > 0) {
        std::memcpy(scratch, at(j - d), size);
        std::memcpy(at(j - d), at(j), size);
        std::memcpy(at(j), scratch, size);
      }
    }
  }

  // Insertion: element k goes after the last element that does not compare
  // greater than it, so equal elements keep their order.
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

// Byte order with A-Z read as a-z; the terminating zero is below all bytes.
int CompareNames(const char* a, const char* b) {
  auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; };
  for (;; ++a, ++b) {
    unsigned char x = fold(static_cast<unsigned char>(*a));
    unsigned char y = fold(static_cast<unsigned char>(*b));
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) return 0;
  }
}

}  // namespace
}  // namespace tazu::util

int16_t ShellSort(void* array, uint16_t count, uint16_t size, int (*compare)(const void*, const void*)) {
  if (count < 2) return -1;
  uint8_t* scratch = new (std::nothrow) uint8_t[size ? size : 1]();
  if (!scratch) return -1;
  tazu::util::SortElements(static_cast<uint8_t*>(array), count, size, scratch, compare);
  delete[] scratch;
  return 0;
}

int16_t SortPointers(char** array) {
  size_t count = 0;
  while (array[count]) ++count;
  if (count < 2) return 0;
  char* held = nullptr;  // the pointer set aside while the others move
  tazu::util::SortElements(reinterpret_cast<uint8_t*>(array), count, sizeof(char*),
                           reinterpret_cast<uint8_t*>(&held), [](const void* a, const void* b) {
                             return tazu::util::CompareNames(*static_cast<char* const*>(a),
                                                             *static_cast<char* const*>(b));
                           });
  return 0;
}
