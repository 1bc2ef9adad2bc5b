// ShellSort of fixed-size elements and SortPointers of string pointers,
// both the Shell sort of util/shell_sort.h.
#include <new>

#include "util/shell_sort.h"
#include "tazu/util.h"

namespace tazu::util {
namespace {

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

int ComparePointedNames(const void* a, const void* b) {
  return CompareNames(*static_cast<char* const*>(a), *static_cast<char* const*>(b));
}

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
                           reinterpret_cast<uint8_t*>(&held), tazu::util::ComparePointedNames);
  return 0;
}
