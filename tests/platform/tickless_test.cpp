// An idle machine that sleeps past the ticks nobody sees (as the terminal
// does) ends up where one woken on every tick would be, and wakes on every
// tick again as soon as something watches the timer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clock.h"
#include "headless/virtual_host.h"
#include "machine.h"
#include "memory.h"
#include "pc.h"
#include "tazu.h"

namespace pc = tazu::pc;
using tazu::host::VirtualHost;

namespace {

// A machine on a virtual host that counts the program's waits.
struct Machine {
  VirtualHost host;
  int waits = 0;
  Machine(bool tickless, const char* clock) {
    pc::MachineOptions opts;
    EXPECT_EQ(pc::ParseMachineOption(clock, opts), "");
    opts.sound = pc::SoundMode::kNone;
    host.SetTickless(tickless);
    host.SetWaitHandler([this](VirtualHost& h, uint64_t deadline) {
      ++waits;
      h.DefaultWait(deadline);
    });
    pc::Boot(opts, &host);
  }
  ~Machine() { pc::Shutdown(); }
  void KeyAt(uint64_t pit) {
    host.Schedule(pit, [] { pc::QueueKey(0x1C0D); });
  }
};

uint32_t TickCounter() { return pc::Peek32(0x40, 0x6C); }

struct AfterWait {
  uint32_t ticks;
  uint8_t midnight;
  std::string time;
  pc::DosDate date;
  int waits;
};

// Waits for a key that comes a little over five minutes later, across
// midnight, then reads what the ticks maintain.
AfterWait WaitAcrossMidnight(bool tickless) {
  Machine m(tickless, "--clock=1999-12-31T23:58:30");
  m.KeyAt(pc::PitFromHundredths(5 * 60 * 100 + 37));
  EXPECT_EQ(GetKey(), 0x1C0D);
  AfterWait r{TickCounter(), pc::Bda8(0x70), "", {}, m.waits};
  r.time = GetTime();
  r.date = pc::GetDosDate();
  return r;
}

TEST(Tickless, ALongWaitEndsWhereTickingWouldHave) {
  AfterWait ticked = WaitAcrossMidnight(false);
  AfterWait slept = WaitAcrossMidnight(true);
  EXPECT_EQ(slept.ticks, ticked.ticks);
  EXPECT_EQ(slept.midnight, 1);
  EXPECT_EQ(ticked.midnight, 1);
  EXPECT_EQ(slept.time, "00:03");
  EXPECT_EQ(ticked.time, "00:03");
  for (const AfterWait* r : {&ticked, &slept}) {
    EXPECT_EQ(r->date.year, 2000);
    EXPECT_EQ(r->date.month, 1);
    EXPECT_EQ(r->date.day, 1);
  }
  EXPECT_GT(ticked.waits, 5000);  // one per tick
  EXPECT_LE(slept.waits, 10);     // a few ticks, then about one a minute
}

TEST(Tickless, AWaitLongerThanADayWrapsTheCounterOnce) {
  Machine m(true, "--clock=2001-05-02T23:00:00");
  uint32_t start = TickCounter();
  uint64_t key_at = pc::PitFromHundredths(25ull * 3600 * 100);
  m.KeyAt(key_at);
  GetKey();
  uint64_t elapsed = key_at / pc::kPitPerTick;
  EXPECT_EQ(TickCounter(), uint32_t((start + elapsed) % pc::kTicksPerDay));
  EXPECT_EQ(pc::Bda8(0x70), 1);
  EXPECT_STREQ(GetTime(), "00:00");
}

int g_background_calls = 0;
void CountCall() { ++g_background_calls; }

TEST(Tickless, ATickRoutineInstalledDuringTheWaitRunsOnEveryTickAfter) {
  struct Install {
    const char* what;
    void (*install)();
  } const kInstalls[] = {
      {"BackgroundOn, through DOS", [] { BackgroundOn(CountCall); }},
      {"straight into the vector",
       [] { pc::SetVector(0x1C, pc::RegisterRoutine([](pc::Regs&) { CountCall(); })); }},
  };
  for (const Install& how : kInstalls) {
    SCOPED_TRACE(how.what);
    Machine m(true, "--clock=2001-05-02T10:00:00");
    g_background_calls = 0;
    // Installed less than two seconds into the sleep: fewer lost ticks than
    // the timer would count without calling INT 1Ch for them.
    const uint64_t install_at = pc::kPitHz + 12345, key_at = 3 * pc::kPitHz;
    m.host.Schedule(install_at, how.install);
    m.KeyAt(key_at);
    uint32_t start = TickCounter();
    GetKey();
    BackgroundOff();
    // The ticks after it was installed, and none before.
    uint64_t ticks_after = key_at / pc::kPitPerTick - install_at / pc::kPitPerTick;
    EXPECT_EQ(g_background_calls, int(ticks_after));
    EXPECT_EQ(TickCounter() - start, uint32_t(key_at / pc::kPitPerTick));
  }
}

// What keeps a waiting machine waking on every tick for one second.
struct Watcher {
  const char* what;
  bool every_tick;
  void (*set_up)();
  void (*poll)();  // one round of the program's wait loop
};

int g_frame = 0;
const Watcher kWatchers[] = {
    {"nothing: a pure key wait sleeps", false, [] {}, [] { KeyReady(); }},
    {"a routine on INT 1Ch", true, [] { pc::SetVector(0x1C, pc::RegisterRoutine([](pc::Regs&) {})); },
     [] { KeyReady(); }},
    {"a routine of its own on INT 08h", true, [] {
       pc::FarPtr bios = pc::GetVector(0x08);
       pc::SetVector(0x08, pc::RegisterRoutine([bios](pc::Regs& r) { pc::CallFar(bios, r); }));
     },
     [] { KeyReady(); }},
    {"the speaker sounding", true, [] { SoundOn(); Sound(440); }, [] { KeyReady(); }},
    {"a delay loop", true, [] {}, [] { KeyReady(); WaitTime(5); }},
    {"an animation between key checks", true, [] {},
     [] {
       KeyReady();
       WriteChar(0x07, 0, 0, 1, int16_t('0' + g_frame++ % 10));
     }},
    {"an idle function in the key chain", true, [] { MCR_RegisterBackF([] {}); }, [] { KeyReady(); }},
};

TEST(Tickless, AnythingThatWatchesTheTimerGetsEveryTick) {
  for (const Watcher& w : kWatchers) {
    SCOPED_TRACE(w.what);
    Machine m(true, "--clock=2001-05-02T10:00:00");
    w.set_up();
    m.KeyAt(pc::kPitHz);
    int start = m.waits;
    uint32_t ticks = TickCounter();
    while (!KeyReady()) w.poll();
    // A delay loop may run a tick past the key before it looks again.
    EXPECT_NEAR(TickCounter() - ticks, pc::kPitHz / pc::kPitPerTick, 1);
    if (w.every_tick) {
      EXPECT_GE(m.waits - start, 18);
    } else {
      EXPECT_LE(m.waits - start, 6);  // a few ticks to be sure, then one sleep
    }
    MCR_UnregisterBackF();
    SoundOff();
  }
}

}  // namespace

// A key that ends a quiet wait is worked on at once: the last empty peek of
// clearing the buffer and a check of a flag before the program draws are
// not a wait, so they do not put the machine to sleep.
TEST(Tickless, TheChecksAfterAKeyEndedTheWaitDoNotSleep) {
  struct Check {
    const char* what;
    bool (*check)();
  } const kChecks[] = {
      {"Ctrl-Break count", [] { return BreakCount != 0; }},
      {"left press flag", [] { return MSE_LPress != 0; }},
      {"another peek", [] { return KeyReady() != 0; }},
  };
  for (const Check& c : kChecks) {
    SCOPED_TRACE(c.what);
    Machine m(true, "--clock=2001-05-02T10:00:00");
    const uint64_t key_at = 2 * pc::kPitHz;
    m.KeyAt(key_at);
    while (KeyReady() == 0 && BreakCount == 0) {
    }
    ClearKeyBuf();
    EXPECT_FALSE(c.check());
    // At most the tick that was due, not the long sleep of a quiet wait.
    EXPECT_LE(pc::Now(), key_at + 2 * pc::kPitPerTick);
  }
}

// Moves a second apart, each one cell on, as a hand moves a mouse slowly:
// a loop shaped like a mouse demonstration's (it checks the press flag
// twice a round, once in its menu and once where it shows the variables,
// and reads the position only there) sees each of them within a tick,
// the last one too, with nothing after it to wake the machine.
TEST(Tickless, EachOfSlowMouseMovesIsSeenWithinATick) {
  Machine m(true, "--clock=2001-05-02T10:00:00");
  ASSERT_EQ(InitMouse(0), 1);
  constexpr int kMoves = 4, kFirstCol = 10;
  for (int i = 0; i < kMoves; ++i)
    m.host.Schedule(uint64_t(i + 1) * pc::kPitHz, [i] { pc::QueueMouse(kFirstCol + i, 3, 0); });
  std::vector<uint64_t> seen_at;
  int16_t shown = MSE_MoveX;
  while (pc::Now() < uint64_t(kMoves + 2) * pc::kPitHz) {
    (void)int16_t(MSE_LPress);  // the variables' display
    if (int16_t x = MSE_MoveX; x != shown) {
      shown = x;
      EXPECT_EQ(x, kFirstCol + int(seen_at.size()));
      seen_at.push_back(pc::Now());
    }
    KeyReady();
    (void)int16_t(MSE_LPress);  // the menu's look for a press on its bar
    KeyReady();
  }
  ASSERT_EQ(seen_at.size(), size_t(kMoves));
  for (int i = 0; i < kMoves; ++i) EXPECT_LE(seen_at[size_t(i)], uint64_t(i + 1) * pc::kPitHz + pc::kPitPerTick) << "move " << i;
}
