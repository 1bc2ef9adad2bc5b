// ShellSort and SortPointers against the C and C++ libraries' sorts:
// ShellSort's comparisons (and n^1.5 for scale) and times on 4-byte
// integers, random, sorted, reversed and two-valued, next to qsort's;
// SortPointers on 200,000 names next to std::sort.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <strings.h>
#include <vector>

#include "tazu.h"

namespace {

long g_comparisons = 0;
int CountedInts(const void* a, const void* b) {
  ++g_comparisons;
  int32_t x = *static_cast<const int32_t*>(a), y = *static_cast<const int32_t*>(b);
  return (x > y) - (x < y);
}

template <class F>
double Millis(F f) {
  auto start = std::chrono::steady_clock::now();
  f();
  std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  return took.count();
}

}  // namespace

int main() {
  std::printf("%-10s %6s %12s %10s %10s %10s %8s\n", "input", "n", "comparisons", "n^1.5", "ShellSort", "qsort",
              "ratio");
  const char* kinds[] = {"random", "sorted", "reversed", "two values"};
  for (size_t n : {size_t(1000), size_t(65535)}) {
    for (int kind = 0; kind < 4; ++kind) {
      std::mt19937 rng(77);
      std::vector<int32_t> v(n);
      for (size_t i = 0; i < n; ++i)
        v[i] = kind == 0 ? int32_t(rng()) : kind == 1 ? int32_t(i) : kind == 2 ? int32_t(n - i) : int32_t(rng() % 2);
      std::vector<int32_t> w = v;
      g_comparisons = 0;
      double shell = Millis([&] { ShellSort(v.data(), uint16_t(n), sizeof(int32_t), CountedInts); });
      long comparisons = g_comparisons;
      double q = Millis([&] { std::qsort(w.data(), n, sizeof(int32_t), CountedInts); });
      if (v != w) return 1;
      std::printf("%-10s %6zu %12ld %10.0f %8.2fms %8.2fms %7.1fx\n", kinds[kind], n, comparisons,
                  std::pow(double(n), 1.5), shell, q, shell / q);
    }
  }

  std::vector<std::string> names;
  std::mt19937 rng(5);
  for (int i = 0; i < 200000; ++i) names.push_back("name" + std::to_string(rng() % 10000000) + ".dat");
  std::vector<char*> pointers;
  for (std::string& s : names) pointers.push_back(s.data());
  std::vector<char*> copy = pointers;
  pointers.push_back(nullptr);
  double ours = Millis([&] { SortPointers(pointers.data()); });
  double theirs = Millis([&] {
    std::sort(copy.begin(), copy.end(), [](const char* a, const char* b) { return strcasecmp(a, b) < 0; });
  });
  std::printf("SortPointers, %zu names: %.1f ms, std::sort %.1f ms (%.1fx)\n", names.size(), ours, theirs,
              ours / theirs);
}
