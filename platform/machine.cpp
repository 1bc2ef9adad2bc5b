// Boot, the interrupt controller and the safe points at which hardware
// events reach the program.
#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "clock.h"
#include "machine.h"
#include "video_bios.h"

namespace tazu::pc {
namespace {

MachineOptions g_options;
Host* g_host = nullptr;
bool g_if = true;                 // the processor's interrupt flag
uint16_t g_in_service = 0;        // 8259 in-service bits, one per IRQ line
std::vector<IrqSource> g_sources; // sorted by line
// The longest an idle machine sleeps without a tick routine to call.
constexpr uint64_t kLongestSleep = 60 * kPitHz;
constexpr int kQuietIdlesBeforeSleep = 3;
int g_quiet_idles = 0;

bool CanDeliver(uint8_t line) {
  if (!g_if) return false;
  // A line waits while it, or any line of higher priority, is in service.
  uint16_t blocking = uint16_t((2u << line) - 1);
  return (g_in_service & blocking) == 0;
}

void Deliver(const IrqSource& src) {
  g_in_service |= uint16_t(1u << src.line);
  bool was = g_if;
  g_if = false;  // the processor clears IF when it takes an interrupt
  Regs regs;
  CallFar(GetVector(src.vector), regs);
  g_if = was;  // IRET restores the flags
}

// The program changed the screen since the last idle: it works between its
// polls (an animation until a key, say), so time must go on for it.
bool DisplayChanged() {
  static std::vector<uint8_t> last;
  static int last_row = -1, last_col = -1;
  Display d = CurrentDisplay();
  size_t n = size_t(d.columns) * d.rows * 2;
  bool changed = last.size() != n || std::memcmp(last.data(), d.cells, n) != 0 || d.cursor_row != last_row ||
                 d.cursor_col != last_col;
  if (changed) {
    last.assign(d.cells, d.cells + n);
    last_row = d.cursor_row;
    last_col = d.cursor_col;
  }
  return changed;
}

}  // namespace

const MachineOptions& Options() { return g_options; }
bool Booted() { return g_host != nullptr; }

Host& CurrentHost() {
  if (!g_host) throw std::logic_error("the virtual PC has not been booted");
  return *g_host;
}

uint64_t Now() { return CurrentHost().Now(); }

void BootInterruptController() {
  g_if = true;
  g_in_service = 0;
  g_quiet_idles = 0;
  g_sources.clear();
}

void AddIrqSource(IrqSource source) {
  g_sources.push_back(source);
  std::stable_sort(g_sources.begin(), g_sources.end(),
                   [](const IrqSource& a, const IrqSource& b) { return a.line < b.line; });
}

void EndOfInterrupt() {
  for (int line = 0; line < 16; ++line) {
    if (g_in_service & (1u << line)) {
      g_in_service &= uint16_t(~(1u << line));
      return;
    }
  }
}

bool IrqInService(uint8_t line) { return g_in_service & (1u << line); }

void Cli() { g_if = false; }
void Sti() { g_if = true; }
bool InterruptsEnabled() { return g_if; }

void Boot(const MachineOptions& opts, Host* host) {
  g_options = opts;
  g_host = host;
  BootMemory();
  BootVectors();
  BootInterruptController();
  BootPorts();
  BootClock(opts);
  BootSpeaker();
  BootVideo(opts);
  BootKeyboard(opts);
  BootDos(opts);
  BootEms(opts);
  BootXms(opts);
  BootCtrlBreak();
  BootMouse(opts);
}

void Shutdown() { g_host = nullptr; }

void SafePoint() {
  if (!g_host) return;
  g_host->Poll();
  // Deliver every request that may be taken now, highest priority first; a
  // handler that ends its interrupt early lets further requests nest.
  bool delivered = true;
  while (delivered) {
    delivered = false;
    for (const IrqSource& src : g_sources) {
      if (CanDeliver(src.line) && src.pending()) {
        Deliver(src);
        delivered = true;
        break;
      }
    }
  }
}

void Idle() {
  if (!g_host) return;
  // The next thing that can happen by itself is the timer tick; input may
  // come earlier and ends the wait.  While no one can see the ticks the
  // machine sleeps until input comes (or a long while has passed) and then
  // counts the ticks it slept through.  A tick that cannot be taken now
  // (interrupts off, the timer's interrupt in service) is waited for.
  bool observed = TimerObserved();
  observed = DisplayChanged() || observed || !g_host->Tickless();
  // Only a wait that stays quiet for a few ticks sleeps: a loop may read the
  // time or draw only after a poll or two that idled.
  g_quiet_idles = observed ? 0 : g_quiet_idles + 1;
  if (g_quiet_idles <= kQuietIdlesBeforeSleep || !CanDeliver(0)) {
    g_host->Wait(NextTickAt());
  } else {
    g_host->Wait(std::max(NextTickAt(), g_host->Now() + kLongestSleep));
    CatchUpTicks();
  }
  SafePoint();
}

namespace {
int g_empty_polls = 0;
}  // namespace

void Polled(bool found_something) {
  if (found_something) {
    // The program has something to work on: a check or two before it
    // draws the result are not a quiet wait, so none of them sleeps long.
    g_empty_polls = 0;
    g_quiet_idles = 0;
  } else if (++g_empty_polls >= 2) {
    // Time passed and a tick came: the polls after it count afresh, so a
    // key check between two notes of a tune does not wait a tick.
    g_empty_polls = 0;
    Idle();
  }
}

[[noreturn]] void Terminate(int exit_code) { throw ProgramEnd{exit_code}; }

}  // namespace tazu::pc
