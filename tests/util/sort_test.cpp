// ShellSort and SortPointers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tazu.h"
#include "util/shell_sort.h"

namespace {

struct Item {
  int16_t key;
  int16_t tag;  // where it stood before sorting
};

int ByKey(const void* a, const void* b) {
  return static_cast<const Item*>(a)->key - static_cast<const Item*>(b)->key;
}
int Reversed(const void* a, const void* b) { return -ByKey(a, b); }

int g_positive_answers = 0;
int CountingByKey(const void* a, const void* b) {
  int r = ByKey(a, b);
  if (r > 0) ++g_positive_answers;
  return r;
}

std::vector<Item> Items(const std::vector<int16_t>& keys) {
  std::vector<Item> items;
  for (size_t i = 0; i < keys.size(); ++i) items.push_back({keys[i], int16_t(i)});
  return items;
}

std::vector<int16_t> Keys(const std::vector<Item>& items) {
  std::vector<int16_t> keys;
  for (const Item& i : items) keys.push_back(i.key);
  return keys;
}

TEST(ShellSort, FewerThanTwoElementsAreLeftAlone) {
  std::vector<Item> items = Items({5, 1});
  EXPECT_EQ(ShellSort(items.data(), 1, sizeof(Item), ByKey), -1);
  EXPECT_EQ(ShellSort(items.data(), 0, sizeof(Item), ByKey), -1);
  EXPECT_EQ(Keys(items), (std::vector<int16_t>{5, 1}));
}

TEST(ShellSort, SwapsTwoInTheWrongOrder) {
  std::vector<Item> items = Items({5, 1});
  EXPECT_EQ(ShellSort(items.data(), 2, sizeof(Item), ByKey), 0);
  EXPECT_EQ(Keys(items), (std::vector<int16_t>{1, 5}));
}

TEST(ShellSort, SortsRandomArrays) {
  std::mt19937 rng(1234);
  for (int size : {3, 10, 41, 122, 1000}) {
    SCOPED_TRACE(size);
    std::vector<int16_t> keys;
    for (int i = 0; i < size; ++i) keys.push_back(int16_t(rng() % 20));
    std::vector<Item> items = Items(keys);
    std::vector<Item> expected = items;
    std::sort(keys.begin(), keys.end());
    ASSERT_EQ(ShellSort(items.data(), uint16_t(size), sizeof(Item), ByKey), 0);
    EXPECT_EQ(Keys(items), keys);
    // Nothing was lost or doubled on the way.
    std::vector<int16_t> tags;
    for (const Item& i : items) tags.push_back(i.tag);
    std::sort(tags.begin(), tags.end());
    for (int i = 0; i < size; ++i) EXPECT_EQ(tags[i], i);
  }
}

TEST(ShellSort, ReversedComparisonSortsDescending) {
  std::vector<Item> items = Items({3, 9, 1, 9, 4, 0, 7});
  ASSERT_EQ(ShellSort(items.data(), uint16_t(items.size()), sizeof(Item), Reversed), 0);
  EXPECT_EQ(Keys(items), (std::vector<int16_t>{9, 9, 7, 4, 3, 1, 0}));
}

// A comparison that never answers "after" leaves all the work to the
// insertion pass, which still sorts.
int NeverAfter(const void* a, const void* b) { return std::min(ByKey(a, b), 0); }

TEST(ShellSort, AComparisonThatIsNeverPositiveStillSorts) {
  std::vector<Item> items = Items({4, 2, 8, 6, 1, 3});
  ASSERT_EQ(ShellSort(items.data(), uint16_t(items.size()), sizeof(Item), NeverAfter), 0);
  EXPECT_EQ(Keys(items), (std::vector<int16_t>{1, 2, 3, 4, 6, 8}));
}

TEST(ShellSort, ThousandEqualElementsStayWhereTheyAre) {
  std::vector<Item> items = Items(std::vector<int16_t>(1000, 42));
  g_positive_answers = 0;
  ASSERT_EQ(ShellSort(items.data(), 1000, sizeof(Item), CountingByKey), 0);
  EXPECT_EQ(g_positive_answers, 0);
  for (int i = 0; i < 1000; ++i) EXPECT_EQ(items[i].tag, i);
}

// The inputs the comparisons are counted on.
enum class Input { kRandom, kSorted, kReversed, kTwoValued };
const char* Name(Input in) {
  switch (in) {
    case Input::kRandom: return "random";
    case Input::kSorted: return "sorted";
    case Input::kReversed: return "reversed";
    default: return "two values";
  }
}
std::vector<int32_t> Values(Input in, size_t n) {
  std::mt19937 rng(77);
  std::vector<int32_t> v(n);
  for (size_t i = 0; i < n; ++i) {
    switch (in) {
      case Input::kRandom: v[i] = int32_t(rng()); break;
      case Input::kSorted: v[i] = int32_t(i); break;
      case Input::kReversed: v[i] = int32_t(n - i); break;
      case Input::kTwoValued: v[i] = int32_t(rng() % 2); break;
    }
  }
  return v;
}
constexpr Input kInputs[] = {Input::kRandom, Input::kSorted, Input::kReversed, Input::kTwoValued};

long g_comparisons = 0;
int CountedInts(const void* a, const void* b) {
  ++g_comparisons;
  int32_t x = *static_cast<const int32_t*>(a), y = *static_cast<const int32_t*>(b);
  return (x > y) - (x < y);
}

// A Shell sort makes O(n^1.5) comparisons at worst: at most 2 n^1.5 here.
TEST(ShellSort, ComparisonsStayWithinTwiceNToTheOneAndAHalf) {
  for (size_t n : {size_t(1000), size_t(65535)}) {
    for (Input in : kInputs) {
      SCOPED_TRACE(std::to_string(n) + " " + Name(in));
      std::vector<int32_t> v = Values(in, n);
      g_comparisons = 0;
      ASSERT_EQ(ShellSort(v.data(), uint16_t(n), sizeof(int32_t), CountedInts), 0);
      EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
      EXPECT_LE(g_comparisons, 2 * std::pow(double(n), 1.5));
    }
  }
}

// SortPointers is this sort over the pointers with the names' order; its
// comparisons counted the same way, and the function itself sorting
// beyond 65,535 names.
TEST(SortPointers, ComparisonsStayWithinTwiceNToTheOneAndAHalf) {
  for (size_t n : {size_t(1000), size_t(65535)}) {
    for (Input in : kInputs) {
      SCOPED_TRACE(std::to_string(n) + " " + Name(in));
      std::vector<std::string> names;
      for (int32_t value : Values(in, n)) {
        char text[16];
        std::snprintf(text, sizeof text, "N%010u", unsigned(value));
        names.push_back(text);
      }
      std::vector<char*> pointers;
      for (std::string& s : names) pointers.push_back(s.data());
      long comparisons = 0;
      char* held = nullptr;
      tazu::util::SortElements(reinterpret_cast<uint8_t*>(pointers.data()), n, sizeof(char*),
                               reinterpret_cast<uint8_t*>(&held), [&](const void* a, const void* b) {
                                 ++comparisons;
                                 return tazu::util::ComparePointedNames(a, b);
                               });
      EXPECT_TRUE(std::is_sorted(pointers.begin(), pointers.end(),
                                 [](const char* a, const char* b) { return std::strcmp(a, b) < 0; }));
      EXPECT_LE(comparisons, 2 * std::pow(double(n), 1.5));
    }
  }
  std::vector<std::string> names;
  std::mt19937 rng(5);
  for (int i = 0; i < 200000; ++i) names.push_back("f" + std::to_string(rng() % 1000000));
  std::vector<char*> pointers;
  for (std::string& s : names) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  ASSERT_EQ(SortPointers(pointers.data()), 0);
  EXPECT_TRUE(std::is_sorted(pointers.begin(), pointers.end() - 1,
                             [](const char* a, const char* b) { return std::strcmp(a, b) < 0; }));
}

// A comparison that never answers "after" (the reversed listing's, where
// equal reads as before) leaves the order to the final insertion pass:
// equal elements come out in the reverse of their order, as a reversed
// stable sort gives them, on any length.
int ReversedNeverAfter(const void* a, const void* b) {
  int r = ByKey(a, b);
  return ~((r > 0) - (r < 0));
}

TEST(ShellSort, ANeverPositiveComparisonLeavesTheOrderToTheLastPass) {
  std::mt19937 rng(9);
  std::vector<int16_t> keys;
  for (int i = 0; i < 3000; ++i) keys.push_back(int16_t(rng() % 7));
  std::vector<Item> items = Items(keys);
  ASSERT_EQ(ShellSort(items.data(), uint16_t(items.size()), sizeof(Item), ReversedNeverAfter), 0);
  for (size_t i = 1; i < items.size(); ++i) {
    ASSERT_GE(items[i - 1].key, items[i].key) << i;
    if (items[i - 1].key == items[i].key) {
      ASSERT_GT(items[i - 1].tag, items[i].tag) << i;
    }
  }
}

TEST(ShellSort, SortsElementsOfAnySize) {
  char names[5][7] = {"delta", "alpha", "echo", "charly", "bravo"};
  auto by_name = [](const void* a, const void* b) { return std::strcmp(static_cast<const char*>(a), static_cast<const char*>(b)); };
  ASSERT_EQ(ShellSort(names, 5, 7, by_name), 0);
  EXPECT_STREQ(names[0], "alpha");
  EXPECT_STREQ(names[2], "charly");
  EXPECT_STREQ(names[4], "echo");
}

std::vector<std::string> SortedNames(std::vector<std::string> names) {
  std::vector<char*> pointers;
  for (std::string& n : names) pointers.push_back(n.data());
  pointers.push_back(nullptr);
  EXPECT_EQ(SortPointers(pointers.data()), 0);
  EXPECT_EQ(pointers.back(), nullptr);
  std::vector<std::string> out;
  for (char* p : pointers)
    if (p) out.push_back(p);
  return out;
}

TEST(SortPointers, IgnoresCaseOfLettersOnly) {
  std::vector<std::string> sorted = SortedNames({"b", "A", "a"});
  EXPECT_EQ(sorted[2], "b");
  EXPECT_TRUE((sorted[0] == "A" && sorted[1] == "a") || (sorted[0] == "a" && sorted[1] == "A"));
  // '_' (5Fh) is below 'a' (61h) once B is read as b.
  EXPECT_EQ(SortedNames({"BA", "B_1"}), (std::vector<std::string>{"B_1", "BA"}));
  // A prefix comes first; bytes above 127 come after every letter.
  EXPECT_EQ(SortedNames({"\xFE" "DIR", "zeta", "ZET", "Alpha"}),
            (std::vector<std::string>{"Alpha", "ZET", "zeta", "\xFE" "DIR"}));
}

TEST(SortPointers, MovesOnlyThePointers) {
  char first[] = "pear", second[] = "apple";
  char* pointers[] = {first, second, nullptr};
  EXPECT_EQ(SortPointers(pointers), 0);
  EXPECT_EQ(pointers[0], second);
  EXPECT_EQ(pointers[1], first);
  EXPECT_STREQ(first, "pear");
}

TEST(SortPointers, ShortArraysAreLeftAlone) {
  char only[] = "x";
  char* one[] = {only, nullptr};
  EXPECT_EQ(SortPointers(one), 0);
  EXPECT_EQ(one[0], only);
  char* none[] = {nullptr};
  EXPECT_EQ(SortPointers(none), 0);
}

}  // namespace
