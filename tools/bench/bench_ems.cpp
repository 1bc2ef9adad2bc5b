// EMS_Move and EMS_Exchange against memcpy of the same size: 1 MB between
// two handles, and 64 KB between conventional memory and a handle with
// some of its pages mapped in the frame.  Prints microseconds a call and
// the ratio to memcpy.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "tazu.h"
#include "tazupc.h"

namespace {

template <class F>
double MicrosPerCall(F f) {
  f();  // once before timing: pages touched, caches warm
  int calls = 0;
  auto start = std::chrono::steady_clock::now();
  std::chrono::duration<double, std::micro> took{};
  do {
    f();
    ++calls;
    took = std::chrono::steady_clock::now() - start;
  } while (took.count() < 200000);
  return took.count() / calls;
}

EMSMoveData Between(uint32_t length, uint8_t src_type, int16_t src_handle, uint16_t src_seg_page, uint8_t dst_type,
                    int16_t dst_handle, uint16_t dst_seg_page) {
  EMSMoveData m{};
  m.Length = length;
  m.SourceType = src_type;
  m.SourceHandle = uint16_t(src_handle);
  m.SourceSegPage = src_seg_page;
  m.DestType = dst_type;
  m.DestHandle = uint16_t(dst_handle);
  m.DestSegPage = dst_seg_page;
  return m;
}

void Row(const char* what, uint32_t length, EMSMoveData m) {
  if (int16_t status = EMS_Move(&m) | EMS_Exchange(&m)) {
    std::printf("%-34s refused: %02Xh\n", what, unsigned(status));
    return;
  }
  std::vector<uint8_t> a(length, 1), b(length, 2);
  // memcpy of the same size, its bytes kept from being optimised away.
  volatile uint8_t sink = 0;
  double copy = MicrosPerCall([&] {
    std::memcpy(b.data(), a.data(), length);
    sink = sink + b[length / 2];
    a[0] = uint8_t(a[0] + 1);
  });
  double move = MicrosPerCall([&] { EMS_Move(&m); });
  double exchange = MicrosPerCall([&] { EMS_Exchange(&m); });
  std::printf("%-34s %9.1f %9.1f %5.1fx %9.1f %5.1fx\n", what, copy, move, move / copy, exchange, exchange / copy);
}

}  // namespace

int main() {
  tazu::HeadlessMachine pc({"--ems=4096"});
  if (EMS_Init() != 0) return 1;
  int16_t one = 0, two = 0;
  if (EMS_Alloc(&one, 64) != 0 || EMS_Alloc(&two, 64) != 0) return 1;
  EMS_Map(two, 0, 0);  // a mapped page lives in the frame
  EMS_Map(two, 1, 1);
  std::printf("%-34s %9s %9s %6s %9s %6s\n", "microseconds a call", "memcpy", "EMS_Move", "", "Exchange", "");
  Row("1 MB, handle to handle", 0x100000, Between(0x100000, 1, one, 0, 1, two, 0));
  Row("64 KB, conventional to a handle", 0x10000, Between(0x10000, 0, 0, 0x2000, 1, two, 0));
  Row("16 KB, conventional to a handle", 0x4000, Between(0x4000, 0, 0, 0x2000, 1, two, 2));
  Row("16 bytes (the call itself)", 16, Between(16, 0, 0, 0x2000, 1, two, 2));
}
