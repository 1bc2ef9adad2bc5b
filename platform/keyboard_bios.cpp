// The keyboard: the hardware events of IRQ 1, the BIOS's INT 09h routine
// that turns them into the type-ahead buffer and shift flags, and the
// keyboard service INT 16h (standard 00h-02h, enhanced 05h and 10h-12h).
#include <deque>

#include "machine.h"

namespace tazu::pc {
namespace {

constexpr uint16_t kFlags17 = 0x17, kFlags18 = 0x18, kHead = 0x1A, kTail = 0x1C;
constexpr uint16_t kBreakFlag = 0x71, kBufferStart = 0x80, kBufferEnd = 0x82, kStatus96 = 0x96;
constexpr uint8_t kEnhancedPresent = 0x10;

struct KeyboardEvent {
  enum Kind { kKey, kBreak, kShift } kind;
  uint16_t word;
  uint8_t f17, f18, f96;
};

std::deque<KeyboardEvent> g_events;
bool g_enhanced_bios = true;
uint32_t g_shift_reads = 0;  // INT 16h 02h and 12h served

bool EventPending() { return !g_events.empty(); }

uint16_t NextSlot(uint16_t slot) {
  slot = uint16_t(slot + 2);
  return slot >= Bda16(kBufferEnd) ? Bda16(kBufferStart) : slot;
}

bool BufferEmpty() { return Bda16(kHead) == Bda16(kTail); }

bool StoreKey(uint16_t word) {
  uint16_t tail = Bda16(kTail);
  uint16_t next = NextSlot(tail);
  if (next == Bda16(kHead)) return false;  // full: the PC beeps and drops it
  SetBda16(tail, word);
  SetBda16(kTail, next);
  return true;
}

uint16_t FrontKey() { return Bda16(Bda16(kHead)); }
void DropFront() { SetBda16(kHead, NextSlot(Bda16(kHead))); }

// What the standard functions (00h/01h) make of a stored word, as an
// enhanced BIOS did for programs that predate the 101-key keyboard.
// Returns false for keys an 84-key keyboard could not produce.
bool StandardForm(uint16_t& word) {
  uint8_t scan = uint8_t(word >> 8), ch = uint8_t(word);
  if (scan == 0xE0) {  // keypad Enter and keypad '/'
    word = ch == '/' ? 0x352F : uint16_t(0x1C00 | ch);
    return true;
  }
  if (scan > 0x84) return false;   // F11, F12 and the new Ctrl/Alt combinations
  if (ch == 0xF0) return scan == 0;  // an Alt combination the old keyboard lacked
  if (ch == 0xE0 && scan != 0) word = uint16_t(scan << 8);  // grey keys
  return true;
}

void EnhancedForm(uint16_t& word) {
  if (uint8_t(word) == 0xF0 && (word >> 8) != 0) word &= 0xFF00;
}

uint8_t ExtendedShiftByte() {
  uint8_t f18 = Bda8(kFlags18), f96 = Bda8(kStatus96);
  return uint8_t((f18 & 0x01) | (f18 & 0x02) | (f96 & 0x0C) | (f18 & 0x70) | ((f18 & 0x04) << 5));
}

// Waits for (remove) or looks at (peek) the next key in the form the
// function number asks for.
bool NextKey(bool enhanced, bool remove, uint16_t& out) {
  for (;;) {
    if (BufferEmpty()) {
      if (!remove) {
        static const char peek = 0;
        Polled(false, &peek);
        if (BufferEmpty()) return false;
        continue;
      }
      Idle();
      continue;
    }
    uint16_t word = FrontKey();
    if (enhanced) {
      EnhancedForm(word);
    } else if (!StandardForm(word)) {
      DropFront();  // the standard functions never see these keys
      continue;
    }
    if (remove) DropFront();
    Polled(true);
    out = word;
    return true;
  }
}

// A look at the shift flags is a poll: it finds something when the answer
// differs from the one this function gave last.
void ShiftFlags(Regs& r, bool extended, uint16_t& seen) {
  auto answer = [&] {
    r.al = Bda8(kFlags17);
    if (extended) r.ah = ExtendedShiftByte();
  };
  answer();
  Polled(r.ax != seen, &seen);
  answer();  // an idle may have brought a change
  seen = r.ax;
  ++g_shift_reads;  // the program has seen the flags as they now are
}

void KeyboardService(Regs& r) {
  Sti();
  bool enhanced = r.ah >= 0x10;
  if ((enhanced || r.ah == 0x05) && !g_enhanced_bios) return;  // an older BIOS: unchanged
  switch (r.ah) {
    case 0x00:
    case 0x10: {
      uint16_t word = 0;
      NextKey(enhanced, true, word);
      r.ax = word;
      break;
    }
    case 0x01:
    case 0x11: {
      uint16_t word = 0;
      bool have = NextKey(enhanced, false, word);
      r.set_zero(!have);
      if (have) r.ax = word;
      break;
    }
    case 0x02: {
      static uint16_t seen = 0;
      ShiftFlags(r, g_enhanced_bios, seen);
      break;
    }
    case 0x12: {
      static uint16_t seen = 0;
      ShiftFlags(r, true, seen);
      break;
    }
    case 0x05:
      r.al = StoreKey(r.cx) ? 0 : 1;
      break;
    default:
      break;
  }
}

void KeyboardInterrupt(Regs&) {
  if (!g_events.empty()) {
    KeyboardEvent e = g_events.front();
    g_events.pop_front();
    switch (e.kind) {
      case KeyboardEvent::kKey:
        StoreKey(e.word);
        break;
      case KeyboardEvent::kBreak: {
        SetBda16(kHead, Bda16(kBufferStart));
        SetBda16(kTail, Bda16(kBufferStart));
        StoreKey(0x0000);
        SetBda8(kBreakFlag, uint8_t(Bda8(kBreakFlag) | 0x80));
        Regs regs;
        Interrupt(0x1B, regs);
        break;
      }
      case KeyboardEvent::kShift:
        SetBda8(kFlags17, e.f17);
        SetBda8(kFlags18, e.f18);
        SetBda8(kStatus96, uint8_t((Bda8(kStatus96) & ~0x0C) | (e.f96 & 0x0C)));
        break;
    }
  }
  EndOfInterrupt();
}

}  // namespace

void BootKeyboard(const MachineOptions& opts) {
  g_events.clear();
  g_enhanced_bios = opts.enhanced_keyboard;
  SetBda16(kBufferStart, 0x1E);
  SetBda16(kBufferEnd, 0x3E);
  SetBda16(kHead, 0x1E);
  SetBda16(kTail, 0x1E);
  SetBda8(kFlags17, 0);
  SetBda8(kFlags18, 0);
  SetBda8(kStatus96, opts.enhanced_keyboard ? kEnhancedPresent : 0);
  SetVector(0x09, RegisterRoutineAt(FarPtr{0xE987, kBiosSeg}, KeyboardInterrupt));
  SetVector(0x16, RegisterRoutineAt(FarPtr{0xE82E, kBiosSeg}, KeyboardService));
  AddIrqSource({1, 0x09, EventPending});
}

void QueueKey(uint16_t word) { g_events.push_back({KeyboardEvent::kKey, word, 0, 0, 0}); }
void QueueCtrlBreak() { g_events.push_back({KeyboardEvent::kBreak, 0, 0, 0, 0}); }
void QueueShiftState(uint8_t f17, uint8_t f18, uint8_t f96) {
  g_events.push_back({KeyboardEvent::kShift, 0, f17, f18, f96});
}
size_t PendingKeyboardEvents() { return g_events.size(); }
uint32_t ShiftFlagsReads() { return g_shift_reads; }

}  // namespace tazu::pc
