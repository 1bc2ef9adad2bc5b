// A machine whose drive C: is a host directory made for the test, and
// files on it with chosen sizes and write times.
#pragma once

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "tazu.h"
#include "tazupc.h"

namespace tazu::test {

struct DriveTest : ::testing::Test {
  TempDir tmp;
  std::unique_ptr<tazu::HeadlessMachine> pc;

  void Boot(std::vector<std::string> more = {}) {
    tmp.Dir("c");
    more.insert(more.begin(), "--drive=C:" + (tmp / "c"));
    pc = std::make_unique<tazu::HeadlessMachine>(more);
  }

  // A file of `size` bytes (sparse: zeros that take no room) written at
  // the given local time.
  void FileAt(const std::string& rel, uint64_t size, int year, int mon, int day, int h = 12, int m = 0, int s = 0) {
    tmp.File(rel);
    std::filesystem::resize_file(tmp / rel, size);
    Touch(rel, year, mon, day, h, m, s);
  }
  void Touch(const std::string& rel, int year, int mon, int day, int h = 12, int m = 0, int s = 0) {
    struct tm tm {};
    tm.tm_year = year - 1900;
    tm.tm_mon = mon - 1;
    tm.tm_mday = day;
    tm.tm_hour = h;
    tm.tm_min = m;
    tm.tm_sec = s;
    tm.tm_isdst = -1;
    struct timespec times[2] = {{mktime(&tm), 0}, {mktime(&tm), 0}};
    utimensat(AT_FDCWD, (tmp / rel).c_str(), times, 0);
  }

  // Everything on the host under the temporary directory: names, sizes,
  // modes and write times.
  std::map<std::string, std::string> HostState() const {
    std::map<std::string, std::string> state;
    for (auto& e : std::filesystem::recursive_directory_iterator(tmp.path())) {
      struct stat st;
      lstat(e.path().c_str(), &st);
      state[e.path()] = std::to_string(st.st_size) + " " + std::to_string(st.st_mode) + " " +
                        std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
    }
    return state;
  }
};

// The entries of a null-terminated list.
inline std::vector<std::string> Entries(char* const* list) {
  std::vector<std::string> out;
  for (; *list; ++list) out.push_back(*list);
  return out;
}

}  // namespace tazu::test
