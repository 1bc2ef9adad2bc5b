// ListManager: adding, finding, removing and counting copies; a heap that
// runs short refuses an addition and the list keeps what it held; every
// byte taken is given back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "tazu.h"
#include "tazupc.h"

namespace {

// A heap with a budget of allocations, counting what is taken and given
// back, so that a test can run it short at any step.
struct CountingHeap {
  static inline int budget = 1 << 30;
  static inline std::map<void*, size_t> live;
  static void* Alloc(size_t n) {
    if (budget-- <= 0) return nullptr;
    void* p = std::malloc(n);
    live[p] = n;
    return p;
  }
  static void Free(void* p) {
    ASSERT_EQ(live.erase(p), 1u) << "freed what it did not give";
    std::free(p);
  }
};

struct ListManagerTest : ::testing::Test {
  LMData lm;
  void SetUp() override {
    CountingHeap::budget = 1 << 30;
    CountingHeap::live.clear();
    ListManager(INIT, &lm);
    lm.Alloc = CountingHeap::Alloc;
    lm.Free = CountingHeap::Free;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (char* const* p = lm.Items; p != nullptr && *p != nullptr; ++p) out.push_back(*p);
    EXPECT_EQ(out.size(), lm.Count) << "the null pointer ends the list after Count";
    return out;
  }
};

TEST_F(ListManagerTest, KeepsCopiesInOrderFindsAndRemovesThem) {
  char word[8] = "alpha";
  EXPECT_EQ(ListManager(LM_ADD, &lm, word), 0);
  std::strcpy(word, "beta");
  EXPECT_EQ(ListManager(LM_ADD, &lm, word), 1);
  EXPECT_EQ(ListManager(LM_ADD, &lm, "gamma"), 2);
  EXPECT_EQ(ListManager(LM_ADD, &lm, "beta"), 3) << "duplicates are kept";
  std::strcpy(word, "XXXX");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"alpha", "beta", "gamma", "beta"})) << "copies, not the caller's";
  EXPECT_EQ(ListManager(LM_COUNT, &lm), 4);
  EXPECT_EQ(ListManager(LM_FIND, &lm, "beta"), 1) << "the first";
  EXPECT_EQ(ListManager(LM_FIND, &lm, "delta"), -1);
  EXPECT_EQ(ListManager(LM_FIND, &lm, nullptr), -1);
  EXPECT_EQ(ListManager(LM_REMOVE, &lm, nullptr, 1), OK);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"alpha", "gamma", "beta"}));
  EXPECT_EQ(ListManager(LM_REMOVE, &lm, nullptr, 2), OK) << "the last";
  EXPECT_EQ(ListManager(LM_REMOVE, &lm, nullptr, 0), OK) << "the first";
  EXPECT_EQ(Texts(), (std::vector<std::string>{"gamma"}));
  for (int16_t bad : {int16_t(1), int16_t(-1), int16_t(300)})
    EXPECT_EQ(ListManager(LM_REMOVE, &lm, nullptr, bad), ILLEGAL_POSITION) << bad;
  EXPECT_EQ(ListManager(LM_ADD, &lm, nullptr), NO_ITEMS);
  EXPECT_EQ(ListManager(LM_CLEAR, &lm), OK);
  EXPECT_EQ(lm.Count, 0);
  EXPECT_EQ(lm.Items, nullptr);
  EXPECT_TRUE(CountingHeap::live.empty()) << "every byte given back";
  EXPECT_EQ(ListManager(LM_COUNT, nullptr), NO_ITEMS);
}

TEST_F(ListManagerTest, GrowsPastItsTablesAndAScrollWindowCanShowIt) {
  for (int i = 0; i < 100; ++i) ASSERT_EQ(ListManager(LM_ADD, &lm, std::to_string(i).c_str()), i);
  EXPECT_GE(lm.Capacity, 101);
  EXPECT_EQ(ListManager(LM_FIND, &lm, "77"), 77);
  tazu::HeadlessMachine pc;
  SWData sw;
  ScrollWindow(INIT, &sw);
  sw.Items = lm.Items;
  sw.UpperRow = 0, sw.LowerRow = 5, sw.LeftCol = 0, sw.RightCol = 10;
  ScrollWindow(DRAW, &sw);
  EXPECT_EQ(sw.ItemCount, 100);
  ListManager(LM_CLEAR, &lm);
  EXPECT_TRUE(CountingHeap::live.empty());
}

TEST_F(ListManagerTest, HoldsAtMost32767StringsSoThatEveryIndexIsAnAnswer) {
  for (int i = 0; i < 32767; ++i) ASSERT_EQ(ListManager(LM_ADD, &lm, "x"), i);
  EXPECT_EQ(ListManager(LM_ADD, &lm, "one more"), -1);
  EXPECT_EQ(lm.Count, 32767);
  EXPECT_EQ(lm.Items[32767], nullptr);
  ListManager(LM_CLEAR, &lm);
}

// Running out at every allocation in turn: the addition is refused and
// the list holds exactly what it held before.
TEST_F(ListManagerTest, RefusesWhenMemoryIsShortAndLosesNothing) {
  std::vector<std::string> expected;
  for (int i = 0; i < 40; ++i) {
    const std::string text = "item " + std::to_string(i);
    CountingHeap::budget = 0;
    EXPECT_EQ(ListManager(LM_ADD, &lm, text.c_str()), -1) << i << ": no memory for the copy";
    CountingHeap::budget = 1;  // the copy, but not a bigger table when one is needed
    int16_t answer = ListManager(LM_ADD, &lm, text.c_str());
    if (answer == -1) {
      EXPECT_EQ(Texts(), expected) << i << ": a refused growth";
      CountingHeap::budget = 2;
      answer = ListManager(LM_ADD, &lm, text.c_str());
    }
    ASSERT_EQ(answer, i);
    expected.push_back(text);
    EXPECT_EQ(Texts(), expected);
  }
  // 40 strings and one table, no more.
  EXPECT_EQ(CountingHeap::live.size(), 41u);
  ListManager(LM_CLEAR, &lm);
  EXPECT_TRUE(CountingHeap::live.empty());
}

}  // namespace
