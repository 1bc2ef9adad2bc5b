// Boot, the interrupt controller and the safe points at which hardware
// events reach the program.
#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>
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
// A key or the mouse interrupted since the last idle: the program has news
// to work on, though what it polls may not show it (a position changed, a
// flag it checks stayed set), so the idles after it stay short.
bool g_input_since_idle = false;

// The pace of the main line: what the program did since its last poll and
// which polls that found nothing it has made since it last worked.  A poll
// made a second time with only empty polls between is a loop that does
// nothing but poll: only then does the machine idle.  An interrupt routine
// keeps a pace of its own (Deliver).
constexpr size_t kRoundPolls = 16;
// Empty polls without an idle, however much work came between them: a loop
// that works between its polls without ever waiting still lets time pass
// (and the CPU rest) now and then.
constexpr uint32_t kMostEmptyPolls = 1024;
struct Pace {
  bool worked = false;             // since the last poll
  bool worked_since_idle = false;  // time must go on one tick at a time
  int services = 0;                // depth of services the program called
  bool service_polled = false;     // the outermost of them was a poll (or no work)
  size_t round_size = 0;
  const void* round[kRoundPolls] = {};
  uint32_t empty_polls = 0;        // since the last idle
};
Pace g_pace;

void StartRound() { g_pace.round_size = 0; }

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
  // What the routine does is not the main line's work, nor its polls.
  struct OwnPace {
    Pace main_line = std::exchange(g_pace, Pace{});
    ~OwnPace() { g_pace = main_line; }
  } own_pace;
  Regs regs;
  CallFar(GetVector(src.vector), regs);
  g_if = was;  // IRET restores the flags
  if (src.line != 0) g_input_since_idle = true;  // not the timer's tick
}

// The screen changed since this was last asked: the program drew, or an
// interrupt routine did.
bool DisplayChanged() {
  // Never destroyed: a program that ends by exit() from any depth may still
  // run its exit list after the statics have gone.
  static std::vector<uint8_t>& last = *new std::vector<uint8_t>;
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
  g_input_since_idle = false;
  g_pace = Pace{};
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
  DisplayChanged();  // the screen as it booted is no work of the program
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
  observed = std::exchange(g_input_since_idle, false) || observed;
  observed = DisplayChanged() || g_pace.worked_since_idle || observed || !g_host->Tickless();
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
  // What interrupt routines drew meanwhile is not the program's work.
  DisplayChanged();
  g_pace.worked = false;
  g_pace.worked_since_idle = false;
  g_pace.empty_polls = 0;
  StartRound();
}

void Worked() {
  g_pace.worked = true;
  g_pace.worked_since_idle = true;
}

void EnterService(uint8_t vector) {
  if (g_pace.services++ == 0) g_pace.service_polled = vector == 0x10 || vector == 0x33;
}

void LeaveService() {
  if (--g_pace.services == 0 && !g_pace.service_polled) Worked();
}

void Polled(bool found_something, const void* which) {
  if (g_pace.services > 0) g_pace.service_polled = true;
  if (found_something) {
    // The program has something to work on: a check or two before it
    // draws the result are not a quiet wait, so none of them sleeps long.
    g_pace.worked = false;
    StartRound();
    g_quiet_idles = 0;
    return;
  }
  if (g_pace.worked) {
    g_pace.worked = false;
    StartRound();
  }
  const void* const* first = g_pace.round;
  const void* const* end = first + g_pace.round_size;
  bool again = std::find(first, end, which) != end;
  bool busy = ++g_pace.empty_polls >= kMostEmptyPolls;
  if (!again && !busy && g_pace.round_size < kRoundPolls) {
    g_pace.round[g_pace.round_size++] = which;
    return;
  }
  // Round a loop of polls; a screen written straight into video memory is
  // work all the same.
  if (!busy && DisplayChanged()) {
    g_pace.worked_since_idle = true;
    StartRound();
    g_pace.round[g_pace.round_size++] = which;
    return;
  }
  Idle();
}

namespace {
void (*g_end_in_place)(int) = nullptr;
void (*g_exit_list_routine)() = nullptr;
}  // namespace

void SetEndInPlace(void (*end)(int)) { g_end_in_place = end; }
bool EndsInPlace() { return g_end_in_place != nullptr; }
void SetExitListRoutine(void (*routine)()) { g_exit_list_routine = routine; }

void RunExitListRoutine() {
  if (void (*routine)() = std::exchange(g_exit_list_routine, nullptr)) routine();
}

[[noreturn]] void Terminate(int exit_code) {
  if (g_end_in_place) g_end_in_place(exit_code);
  throw ProgramEnd{exit_code};
}

}  // namespace tazu::pc
