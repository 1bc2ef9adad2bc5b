// A critical-error routine that answers like the library's trap would,
// without its box: it records the flag outcome and tells DOS `answer`.
#pragma once

#include "pc.h"
#include "tazu.h"

namespace tazu::test {

inline uint8_t g_answer = 3;
inline int g_calls = 0;

inline void HookCritical(uint8_t answer) {
  g_answer = answer;
  g_calls = 0;
  tazu::pc::SetVector(0x24, tazu::pc::RegisterRoutine([](tazu::pc::Regs& r) {
    ++g_calls;
    Int24Failed = g_answer == 1 ? 0 : 1;
    r.al = g_answer;
  }));
}

}  // namespace tazu::test
