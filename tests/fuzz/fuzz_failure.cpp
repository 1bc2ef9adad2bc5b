#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_target.h"

namespace tazu::test {

void FuzzFailure(const char* what, const uint8_t* data, size_t size) {
  std::fprintf(stderr, "fuzz: %s; the input (%zu bytes):", what, size);
  for (size_t i = 0; i < size; ++i) std::fprintf(stderr, "%s%02X", i % 32 ? " " : "\n  ", data[i]);
  std::fprintf(stderr, "\n");
  std::abort();
}

}  // namespace tazu::test
