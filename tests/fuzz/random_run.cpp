// Where libFuzzer is not there: the target on inputs made from a fixed seed,
// mostly of its tokens and partly of any bytes, so that every run tries the
// same inputs.  The argument is how many.
#include <cstdlib>
#include <random>

#include "fuzz/fuzz_target.h"

int main(int argc, char** argv) {
  long runs = argc > 1 ? std::atol(argv[1]) : 10000;
  std::vector<std::string> tokens = tazu::test::FuzzTokens();
  std::mt19937 rng(20261223);
  for (long run = 0; run < runs; ++run) {
    std::string input;
    size_t pieces = rng() % 40;
    for (size_t k = 0; k < pieces; ++k) {
      if (rng() % 3) input += tokens[rng() % tokens.size()];
      else input += char(rng() % 256);
    }
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
  }
  return 0;
}
