// ShellSort and SortPointers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tazu.h"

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
