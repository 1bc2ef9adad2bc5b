// The example of docs/headless.md, built and run by the tests.
#include "tazu.h"
#include "tazupc.h"

int main() {
  tazu::HeadlessMachine pc({"--adapter=mda"});
  WriteScreen(0x07, 2, 10, "Hello");
  pc.KeyAfter(50, 0x1C0D);  // Enter, half a second from now
  uint16_t key = GetKey();  // waits in virtual time
  return pc.Row(2) == "          Hello" && key == 0x1C0D && pc.Hundredths() >= 50 ? 0 : 1;
}
