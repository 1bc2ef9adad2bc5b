// Macros, trap keys and their place in the input chain.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "keyboard/read_keys.h"
#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"

namespace {

using Keys = std::vector<uint16_t>;

constexpr uint16_t kA = 0x1E61, kB = 0x3062, kC = 0x2E63, kX = 0x2D78, kY = 0x1579;

// A macro callback as a program writes one: START takes the hot key from
// the test, END and REPORT are logged.
struct Callback {
  uint16_t hot_key = K_ALT_A;
  uint16_t capacity = 99;
  int16_t start_answer = 0;
  bool no_keys = false;  // START gives no array
  std::vector<MacroDef> ended, reported;
  int report_ends = 0;
  MacroDef report_end{};
  bool read_hot_key = false;  // read the hot key with GetKey, as the demonstration does
  uint16_t next_hot_key = 0;  // non-zero: END waits for a key with KeyReady, then uses it
};
Callback g_cb;

int16_t TestCallback(int16_t message, MacroDef* m) {
  switch (message) {
    case MCR_START:
      if (g_cb.start_answer != 0) return g_cb.start_answer;
      m->HotKey = g_cb.read_hot_key ? GetKey() : g_cb.hot_key;
      // Exactly Count + 1 words: the sanitizer build catches a write past them.
      m->Keys = g_cb.no_keys ? nullptr : static_cast<uint16_t*>(std::calloc(g_cb.capacity + 1u, sizeof(uint16_t)));
      m->Count = g_cb.capacity;
      return 0;
    case MCR_END:
      g_cb.ended.push_back(*m);
      if (g_cb.next_hot_key != 0) {
        // "Press the hot key to test it": the key is left for the program.
        g_cb.hot_key = g_cb.next_hot_key;
        while (KeyReady() == 0) {
        }
      }
      return 0;
    case MCR_REPORT:
      g_cb.reported.push_back(*m);
      return 0;
    case MCR_REPORT_END:
      ++g_cb.report_ends;
      g_cb.report_end = *m;
      return 0;
  }
  return -1;
}

struct MacroTest : ::testing::Test {
  tazu::HeadlessMachine pc;
  void SetUp() override { MCR_Init(K_F10, TestCallback); }

  // Types the keys and reads what arrives, as a program's loop does:
  // KeyReady, then GetKey for a key it reports.
  Keys Type(const Keys& typed) {
    Keys got;
    for (uint16_t k : typed) {
      pc.Key(k);
      Drain(got);
    }
    return got;
  }
  void Drain(Keys& got) { keyboard_test::DrainKeys(got); }
  Keys Recorded(uint16_t hot_key) {
    Keys keys;
    MCR_Report();
    for (const MacroDef& m : g_cb.reported)
      if (m.HotKey == hot_key) keys.assign(m.Keys, m.Keys + m.Count);
    g_cb.reported.clear();
    return keys;
  }
};

TEST_F(MacroTest, RecordsTypedKeysAndPlaysThemWithTheHotKey) {
  EXPECT_EQ(Type({K_F10, kA, kB, K_ENTER, K_F10}), (Keys{kA, kB, K_ENTER}));
  ASSERT_EQ(g_cb.ended.size(), 1u);
  EXPECT_EQ(g_cb.ended[0].HotKey, K_ALT_A);
  EXPECT_EQ(g_cb.ended[0].Count, 4);
  EXPECT_EQ(MCR_MacroExist(K_ALT_A), 1);
  EXPECT_EQ(Type({K_ALT_A}), (Keys{kA, kB, K_ENTER}));
  EXPECT_EQ(Type({K_ALT_A, kC}), (Keys{kA, kB, K_ENTER, kC}));
}

// A capacity of 99 keys (100 words with the 0): the 100th key ends the
// recording by itself and reaches the program as an ordinary key.
TEST_F(MacroTest, TheHundredthKeyEndsARecordingOfNinetyNineKeys) {
  g_cb.capacity = 99;
  pc.Key(K_F10);
  EXPECT_EQ(GetKey(), 0);
  Keys typed, got;
  for (int i = 0; i < 100; ++i) typed.push_back(i % 2 ? kA : kB);
  for (uint16_t k : typed) got.push_back(Type({k}).at(0));
  EXPECT_EQ(got, typed);  // the recorder delivers every key, the 100th too
  ASSERT_EQ(g_cb.ended.size(), 1u);
  EXPECT_EQ(g_cb.ended[0].Count, 100);
  Keys macro = Recorded(K_ALT_A);
  ASSERT_EQ(macro.size(), 100u);
  EXPECT_EQ(macro.back(), 0);
  EXPECT_EQ(Keys(macro.begin(), macro.end() - 1), Keys(typed.begin(), typed.end() - 1));
  EXPECT_EQ(Type({K_ALT_A}).size(), 99u);
}

// Keys typed ahead while a recording fills up: the recording stops inside
// its Count + 1 words, and every key typed reaches the program, in order,
// read either way.
TEST_F(MacroTest, KeysTypedPastAFullRecordingAllReachTheProgram) {
  const Keys typed = {kA, kB, kC, kX, kY, kA, kB};
  for (bool peek : {true, false}) {
    SCOPED_TRACE(peek ? "KeyReady and GetKey" : "GetKey alone");
    std::free(MCR_UnregisterMacro(K_ALT_A));
    g_cb.ended.clear();
    g_cb.capacity = 3;
    Type({K_F10});
    for (uint16_t k : typed) pc.Key(k);
    Keys got;
    if (peek) {
      Drain(got);
    } else {
      for (size_t i = 0; i < typed.size(); ++i) got.push_back(GetKey());
      EXPECT_EQ(KeyReady(), 0);
    }
    EXPECT_EQ(got, typed);
    ASSERT_EQ(g_cb.ended.size(), 1u);
    EXPECT_EQ(g_cb.ended[0].Count, 4);
    EXPECT_EQ(Recorded(K_ALT_A), (Keys{kA, kB, kC, 0}));
  }
}

TEST_F(MacroTest, ACallbackGivingNoArrayStartsNoRecording) {
  g_cb.no_keys = true;
  EXPECT_EQ(MCR_Record(), -1);
  EXPECT_EQ(Type({kA, K_F10, kB}), (Keys{kA, kB}));
  EXPECT_TRUE(g_cb.ended.empty());
  g_cb.no_keys = false;
  g_cb.capacity = 0;  // room for the 0 only: the first key ends it
  EXPECT_EQ(Type({K_F10, kA, kB}), (Keys{kA, kB}));
  ASSERT_EQ(g_cb.ended.size(), 1u);
  EXPECT_EQ(Recorded(K_ALT_A), (Keys{0}));
}

TEST_F(MacroTest, StartStopTwiceRecordsAnEmptyMacroThatYieldsNothing) {
  EXPECT_EQ(Type({K_F10, K_F10}), Keys{});
  ASSERT_EQ(g_cb.ended.size(), 1u);
  EXPECT_EQ(g_cb.ended[0].Count, 1);
  pc.Key(K_ALT_A);
  EXPECT_EQ(KeyReady(), 0);
  pc.Key(K_ALT_A);
  pc.Key(kC);
  EXPECT_EQ(GetKey(), 0);
  EXPECT_EQ(GetKey(), kC) << "the key typed after it is the program's";
}

TEST_F(MacroTest, NeitherStartStopNorTheOwnHotKeyIsRecorded) {
  EXPECT_EQ(Type({K_F10, kA, K_ALT_A, kB, K_F10}), (Keys{kA, K_ALT_A, kB}));
  EXPECT_EQ(Recorded(K_ALT_A), (Keys{kA, kB, 0}));
}

TEST_F(MacroTest, KeysSeenOnlyByAPeekAreNotRecorded) {
  Type({K_F10});
  pc.Key(kA);
  EXPECT_EQ(KeyReady(), kA);
  EXPECT_EQ(KeyReady(), kA);
  ClearKeyBuf();
  Type({kB, K_F10});
  EXPECT_EQ(Recorded(K_ALT_A), (Keys{kB, 0}));
}

// START/STOP pressed while the callback handles END starts the next
// recording; the one that ended is registered as it was.
TEST_F(MacroTest, ARecordingStartedWhileEndIsHandledIsAnotherOne) {
  Type({K_F10, kA});
  g_cb.next_hot_key = K_ALT_B;
  pc.KeyAfter(10, K_F10);
  pc.KeyAfter(20, kC);
  pc.Key(K_F10);
  EXPECT_EQ(GetKey(), 0);
  g_cb.next_hot_key = 0;
  EXPECT_EQ(Type({K_F10}), (Keys{kC}));
  ASSERT_EQ(g_cb.ended.size(), 2u);
  EXPECT_EQ(Recorded(K_ALT_A), (Keys{kA, 0}));
  EXPECT_EQ(Recorded(K_ALT_B), (Keys{kC, 0}));
}

TEST_F(MacroTest, TheCallbackRefusingStartsNoRecording) {
  g_cb.start_answer = 5;
  EXPECT_EQ(MCR_Record(), 5);
  EXPECT_EQ(Type({kA, K_F10, kB}), (Keys{kA, kB}));
  EXPECT_TRUE(g_cb.ended.empty());
}

TEST(MacroInit, WithoutACallbackNothingIsRecorded) {
  tazu::HeadlessMachine pc;
  EXPECT_EQ(MCR_Record(), -1);
  MCR_Init(K_F10, nullptr);
  pc.Key(K_F10);
  EXPECT_EQ(GetKey(), 0);  // still the START/STOP key, refused
  EXPECT_EQ(MCR_Record(), -1);
}

TEST_F(MacroTest, TheCallbackReadsTheHotKeyWithMacrosOff) {
  static uint16_t b_keys[] = {kB, 0};
  MCR_RegisterMacro(K_ALT_B, 2, b_keys);
  MCR_RegisterTrapKey(K_ALT_C, [] { ADD_FAILURE() << "trap ran inside MCR_START"; });
  g_cb.read_hot_key = true;
  pc.Key(K_F10);
  pc.KeyAfter(10, K_ALT_B);  // the callback's GetKey gets the hot key itself
  EXPECT_EQ(GetKey(), 0);
  Type({kA, K_F10});
  ASSERT_EQ(g_cb.ended.size(), 1u);
  EXPECT_EQ(g_cb.ended[0].HotKey, K_ALT_B);
}

int g_trap_calls = 0;

TEST_F(MacroTest, ATrapKeyInsideAMacroRunsOnReplay) {
  MCR_RegisterTrapKey(K_F1, [] { ++g_trap_calls; });
  EXPECT_EQ(Type({K_F10, kA, K_F1, kB, K_F10}), (Keys{kA, kB}));
  EXPECT_EQ(g_trap_calls, 1);
  EXPECT_EQ(Recorded(K_ALT_A), (Keys{kA, K_F1, kB, 0}));
  EXPECT_EQ(Type({K_ALT_A}), (Keys{kA, kB}));
  EXPECT_EQ(g_trap_calls, 2);
  // Read with GetKey alone, the trap key is taken once too.
  pc.Key(K_ALT_A);
  EXPECT_EQ(GetKey(), kA);
  EXPECT_EQ(GetKey(), 0);
  EXPECT_EQ(GetKey(), kB);
  EXPECT_EQ(g_trap_calls, 3);
}

TEST_F(MacroTest, AMacroInsideAMacroPlaysThenTheOuterGoesOn) {
  static uint16_t inner[] = {kX, kY, 0};
  static uint16_t outer[] = {kA, K_ALT_X, kB, 0};
  MCR_RegisterMacro(K_ALT_X, 3, inner);
  MCR_RegisterMacro(K_ALT_M, 4, outer);
  EXPECT_EQ(Type({K_ALT_M}), (Keys{kA, kX, kY, kB}));
  pc.Key(K_ALT_M);
  Keys got;
  for (int i = 0; i < 4; ++i) got.push_back(GetKey());
  EXPECT_EQ(got, (Keys{kA, kX, kY, kB}));
  EXPECT_EQ(KeyReady(), 0);
}

// A recording holds the keys as they reached the program, whether it reads
// with KeyReady and GetKey or with GetKey alone: a macro's hot key typed
// while recording stands for the keys it played, once.
TEST_F(MacroTest, AHotKeyTypedWhileRecordingIsRecordedAsItsKeys) {
  static uint16_t inner[] = {kX, kY, 0};
  MCR_RegisterMacro(K_ALT_X, 3, inner);
  for (bool peek : {true, false}) {
    SCOPED_TRACE(peek ? "KeyReady and GetKey" : "GetKey alone");
    std::free(MCR_UnregisterMacro(K_ALT_A));
    Keys got;
    auto type = [&](uint16_t k) {
      pc.Key(k);
      if (peek) {
        Drain(got);
        return;
      }
      for (uint16_t key = GetKey(); key != 0; key = KeyReady() != 0 ? GetKey() : 0) got.push_back(key);
    };
    for (uint16_t k : {K_F10, kA, K_ALT_X, kB, K_F10}) type(k);
    EXPECT_EQ(got, (Keys{kA, kX, kY, kB}));
    EXPECT_EQ(Recorded(K_ALT_A), (Keys{kA, kX, kY, kB, 0}));
    EXPECT_EQ(Type({K_ALT_A}), (Keys{kA, kX, kY, kB}));
  }
}

TEST_F(MacroTest, AMacroStartingWithAHotKeyChainsIntoIt) {
  static uint16_t inner[] = {kX, 0};
  static uint16_t outer[] = {K_ALT_X, kB, 0};
  MCR_RegisterMacro(K_ALT_X, 2, inner);
  MCR_RegisterMacro(K_ALT_M, 3, outer);
  EXPECT_EQ(Type({K_ALT_M}), (Keys{kX, kB}));
  pc.Key(K_ALT_M);
  EXPECT_EQ(GetKey(), kX);
  EXPECT_EQ(GetKey(), kB);
}

// An empty macro's hot key met in a playing macro is taken once, also by a
// peek: the rest of the macro plays and typing works again afterwards.
TEST_F(MacroTest, AnEmptyMacrosHotKeyInsideAMacroIsTakenOnce) {
  static uint16_t empty[] = {0};
  static uint16_t inside[] = {kX, K_ALT_E, kY, 0};
  static uint16_t first[] = {K_ALT_E, kB, 0};
  MCR_RegisterMacro(K_ALT_E, 1, empty);
  MCR_RegisterMacro(K_ALT_M, 4, inside);
  MCR_RegisterMacro(K_ALT_F, 3, first);
  EXPECT_EQ(Type({K_ALT_M}), (Keys{kX, kY}));
  EXPECT_EQ(Type({K_ALT_F}), (Keys{kB}));
  EXPECT_EQ(Type({kC}), (Keys{kC}));
}

// The same for the START/STOP key in a registered macro: it starts one
// recording, which the keys after it go into.
TEST_F(MacroTest, TheStartStopKeyInsideAMacroActsOnce) {
  static uint16_t keys[] = {kA, K_F10, kB, 0};
  MCR_RegisterMacro(K_ALT_M, 4, keys);
  EXPECT_EQ(Type({K_ALT_M}), (Keys{kA, kB}));
  EXPECT_TRUE(g_cb.ended.empty());
  EXPECT_EQ(Type({kC, K_F10}), (Keys{kC}));
  ASSERT_EQ(g_cb.ended.size(), 1u);
  EXPECT_EQ(Recorded(K_ALT_A), (Keys{kB, kC, 0}));
}

constexpr uint16_t kDot = 0x342E;

// Reads with GetKey alone up to the Esc typed a second later, so that a
// lost key shows as a short list instead of a wait for ever.
Keys ReadUpToEsc(tazu::HeadlessMachine& pc) {
  pc.KeyAfter(100, K_ESC);
  Keys got;
  for (uint16_t k = GetKey(); k != K_ESC && got.size() < 100; k = GetKey()) got.push_back(k);
  return got;
}

// Keys typed behind a macro's hot key reach the program after the macro's
// keys, also when the macro plays a trap key.
TEST_F(MacroTest, KeysWaitingBehindAHotKeyComeAfterTheMacro) {
  static uint16_t keys[] = {kX, K_F1, kY, 0};
  MCR_RegisterMacro(K_ALT_B, 4, keys);
  MCR_RegisterTrapKey(K_F1, [] { ++g_trap_calls; });
  for (uint16_t k : {K_ALT_B, kDot, kDot}) pc.Key(k);
  Keys got;
  Drain(got);
  EXPECT_EQ(got, (Keys{kX, kY, kDot, kDot}));
  for (uint16_t k : {K_ALT_B, kDot, kDot}) pc.Key(k);
  EXPECT_EQ(ReadUpToEsc(pc), (Keys{kX, 0, kY, kDot, kDot})) << "GetKey alone: the trap key reads as 0";
  EXPECT_EQ(g_trap_calls, 2);
}

// A macro that holds its own hot key, first or last, or two whose first
// keys are each other's hot keys: inside the macro that plays, the hot key
// is a plain key, and what the user types after it gets through.
TEST_F(MacroTest, AHotKeyInsideItsOwnMacroIsAPlainKey) {
  static uint16_t first[] = {K_ALT_F, kA, 0};
  static uint16_t last[] = {kB, K_ALT_L, 0};
  static uint16_t one[] = {K_ALT_Y, kX, 0};
  static uint16_t other[] = {K_ALT_X, kY, 0};
  MCR_RegisterMacro(K_ALT_F, 3, first);
  MCR_RegisterMacro(K_ALT_L, 3, last);
  MCR_RegisterMacro(K_ALT_X, 3, one);
  MCR_RegisterMacro(K_ALT_Y, 3, other);
  struct Case {
    uint16_t hot_key;
    Keys played;
  } cases[] = {
      {K_ALT_F, {K_ALT_F, kA}},
      {K_ALT_L, {kB, K_ALT_L}},
      {K_ALT_X, {K_ALT_X, kY, kX}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hot_key);
    Keys want = c.played;
    want.push_back(K_ESC);
    EXPECT_EQ(Type({c.hot_key, K_ESC}), want) << "KeyReady and GetKey";
    pc.Key(c.hot_key);
    EXPECT_EQ(ReadUpToEsc(pc), c.played) << "GetKey alone";
  }
}

// A macro inside a macro that is itself inside it plays once too: the
// inner macro's copy of the outer hot key is plain.
TEST_F(MacroTest, AMacroMetAgainDeeperDownIsAPlainKey) {
  static uint16_t outer[] = {kA, K_ALT_X, kB, 0};
  static uint16_t inner[] = {kX, K_ALT_M, kY, 0};
  MCR_RegisterMacro(K_ALT_M, 4, outer);
  MCR_RegisterMacro(K_ALT_X, 4, inner);
  EXPECT_EQ(Type({K_ALT_M, kC}), (Keys{kA, kX, K_ALT_M, kY, kB, kC}));
  EXPECT_EQ(Type({K_ALT_X}), (Keys{kX, kA, K_ALT_X, kB, kY}));
}

TEST_F(MacroTest, MCR_PlayFromATrapSuspendsThePlayingMacro) {
  static uint16_t outer[] = {kA, K_F2, kB, 0};
  MCR_RegisterMacro(K_ALT_M, 4, outer);
  MCR_RegisterTrapKey(K_F2, [] {
    static const uint16_t played[] = {kX, kY, 0};
    MCR_Play(played);
  });
  EXPECT_EQ(Type({K_ALT_M}), (Keys{kA, kX, kY, kB}));
}

TEST_F(MacroTest, WithMacrosDisabledHotAndTrapKeysAreOrdinaryKeys) {
  static uint16_t keys[] = {kX, 0};
  MCR_RegisterMacro(K_ALT_X, 2, keys);
  MCR_RegisterTrapKey(K_F1, [] { ++g_trap_calls; });
  MCR_MacroDisable();
  EXPECT_EQ(Type({K_ALT_X, K_F1, K_F10}), (Keys{K_ALT_X, K_F1, K_F10}));
  EXPECT_EQ(g_trap_calls, 0);
  MCR_MacroEnable();
  EXPECT_EQ(Type({K_ALT_X, K_F1}), (Keys{kX}));
  EXPECT_EQ(g_trap_calls, 1);
}

uint16_t g_inner_key = 0xFFFF;

TEST_F(MacroTest, ATrapKeyTypedWhileItsFunctionRunsIsSwallowed) {
  MCR_RegisterTrapKey(K_F1, [] {
    EXPECT_EQ(TrapRunning, 1);
    ++g_trap_calls;
    g_inner_key = GetKey();
  });
  pc.KeyAfter(10, K_F1);
  pc.Key(K_F1);
  EXPECT_EQ(GetKey(), 0);
  EXPECT_EQ(g_trap_calls, 1);
  EXPECT_EQ(g_inner_key, 0);
  EXPECT_EQ(TrapRunning, 0);
}

TEST_F(MacroTest, UnregisteringAnUnknownKeyChangesNothing) {
  static uint16_t keys[] = {kX, 0};
  MCR_RegisterMacro(K_ALT_X, 2, keys);
  EXPECT_EQ(MCR_UnregisterMacro(K_ALT_Y), nullptr);
  EXPECT_EQ(MCR_MacroExist(K_ALT_X), 1);
  EXPECT_EQ(MCR_UnregisterMacro(K_ALT_X), keys);
  EXPECT_EQ(MCR_MacroExist(K_ALT_X), 0);
  MCR_UnregisterTrapKey(K_F5);  // none registered
}

TEST_F(MacroTest, ReportOnAnEmptyListOnlyEnds) {
  MCR_Report();
  EXPECT_TRUE(g_cb.reported.empty());
  EXPECT_EQ(g_cb.report_ends, 1);
  EXPECT_EQ(g_cb.report_end.HotKey, 0);
  EXPECT_EQ(g_cb.report_end.Keys, nullptr);
}

TEST_F(MacroTest, ReportInRegistrationOrderAndTheCallbackMayUnregister) {
  static uint16_t keys[] = {kX, 0};
  MCR_RegisterMacro(K_ALT_X, 2, keys);
  MCR_RegisterMacro(K_ALT_Y, 2, keys);
  MCR_RegisterMacro(K_ALT_X, 2, keys);  // registered again
  // The keys are static here: do not let the callback free them.
  MCR_Init(K_F10, [](int16_t message, MacroDef* m) -> int16_t {
    if (message == MCR_REPORT) {
      g_cb.reported.push_back(*m);
      MCR_UnregisterMacro(m->HotKey);
    }
    if (message == MCR_REPORT_END) ++g_cb.report_ends;
    return 0;
  });
  MCR_Report();
  ASSERT_EQ(g_cb.reported.size(), 3u);
  EXPECT_EQ(g_cb.reported[0].HotKey, K_ALT_X);
  EXPECT_EQ(g_cb.reported[1].HotKey, K_ALT_Y);
  EXPECT_EQ(g_cb.reported[2].HotKey, K_ALT_X);
  EXPECT_EQ(g_cb.report_ends, 1);
  EXPECT_EQ(MCR_MacroExist(K_ALT_X) + MCR_MacroExist(K_ALT_Y), 0);
}

}  // namespace
