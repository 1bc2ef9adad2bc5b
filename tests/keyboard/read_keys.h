// Reading keys as a program's loop does: KeyReady, then GetKey for a key
// it reports, until the input chain has nothing more.
#pragma once

#include <cstdint>
#include <vector>

#include "tazu.h"

namespace keyboard_test {

// A 0 from KeyReady may be a keystroke a trap key took: a few empty peeks
// in a row end the reading.
inline void DrainKeys(std::vector<uint16_t>& got) {
  for (int empty = 0; empty < 3;) {
    if (KeyReady() != 0) {
      got.push_back(GetKey());
      empty = 0;
    } else {
      ++empty;
    }
  }
}

}  // namespace keyboard_test
