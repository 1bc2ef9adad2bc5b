// Time the directory listings take on a large host directory: GetFiles
// and FileBox3's detailed listing, each sorted by name and by size
// reversed with the directories first.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tazu.h"
#include "tazupc.h"

namespace {

template <class F>
double MicrosPerCall(int calls, F f) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < calls; ++i) f();
  std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
  return took.count() / calls;
}

}  // namespace

int main() {
  char pattern[] = "/tmp/tazu-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  std::string root = pattern;
  constexpr int kFiles = 2000, kDirs = 20;
  for (int i = 0; i < kFiles; ++i) std::ofstream(root + "/file" + std::to_string(i) + ".dat") << std::string(size_t(i % 97), 'x');
  for (int i = 0; i < kDirs; ++i) std::filesystem::create_directory(root + "/dir" + std::to_string(i));

  {
    tazu::HeadlessMachine pc({"--drive=C:" + root});
    std::printf("%d files, %d directories\n", kFiles, kDirs);
    double us = MicrosPerCall(20, [] { GetFiles("C:\\*.*", FA_DIREC); });
    std::printf("GetFiles:                       %8.0f us  (%d entries%s)\n", us, FileCount,
                FileListCut ? ", cut at the limit" : "");
    DirListing store{};
    if (DirListingAlloc(&store) != 0) return 1;
    char path[160] = "C:\\*.*";
    FB3Data rec{};
    rec.Path = path;
    rec.Attr = FA_DIREC;
    rec.Display = FB3_SIZE | FB3_DATE | FB3_TIME | FB3_ATTR;
    for (int16_t sort : {int16_t(FB3_BY_NAME), int16_t(FB3_BY_SIZE | FB3_REVERSE | FB3_DIRS_FIRST)}) {
      store.Sort = sort;
      us = MicrosPerCall(20, [&] { DirListingRead(&store, &rec); });
      std::printf("detailed listing, sort %02Xh:    %8.0f us  (%d lines of %u)\n", unsigned(sort), us,
                  rec.FileCount + rec.DirCount, unsigned(store.Limit));
    }
    DirListingFree(&store);
  }
  std::filesystem::remove_all(root);
}
