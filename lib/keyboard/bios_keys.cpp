// The BIOS keyboard service: reading and peeking keys, emptying the
// type-ahead buffer, the shift status and the enhanced-keyboard test.
#include "keyboard_internal.h"
#include "pc.h"
#include "tazu/keyboard.h"

using tazu::pc::Regs;

int16_t EnhancedKbd = 0;

namespace tazu::keyboard {
namespace {

constexpr uint16_t kKbdStatus96 = 0x96;
constexpr uint8_t kEnhancedPresent = 0x10;

uint16_t Service(uint8_t standard, uint8_t enhanced, Regs* out = nullptr) {
  Regs r;
  r.ah = EnhancedKbd ? enhanced : standard;
  pc::Interrupt(0x16, r);
  if (out) *out = r;
  return r.ax;
}

}  // namespace

uint16_t BiosReadKey() { return Service(0x00, 0x10); }

uint16_t BiosPeekKey() {
  Regs r;
  Service(0x01, 0x11, &r);
  if (r.zero()) return 0;
  if (r.ax == 0) {
    BiosReadKey();  // the 0000h word Ctrl-Break leaves: removed, never delivered
    return 0;
  }
  return r.ax;
}

}  // namespace tazu::keyboard

int16_t ClearKeyBuf() {
  using namespace tazu::keyboard;
  while (BiosPeekKey() != 0) BiosReadKey();
  return 0;
}

uint16_t KeyStatus() { return tazu::keyboard::Service(0x02, 0x12); }

int16_t EnhancedKeyboard() {
  EnhancedKbd = 0;
  uint16_t standard = KeyStatus();
  Regs r;
  r.ah = 0x12;
  tazu::pc::Interrupt(0x16, r);
  if (r.ax == standard && (tazu::pc::Bda8(tazu::keyboard::kKbdStatus96) & tazu::keyboard::kEnhancedPresent))
    EnhancedKbd = 1;
  return EnhancedKbd;
}
