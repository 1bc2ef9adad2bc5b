// DOS's entry functions as a program calls them: what the library's
// wrappers never pass (bad subfunctions, a second path too long), and the
// current directory they protect.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dos_test_util.h"
#include "support/temp_dir.h"
#include "tazupc.h"

using namespace tazu::test;

namespace {

// Boots a headless machine on a temporary host directory, issues INT 21h calls and judges them by
// the carry flag and AX that come back. SetUp makes the host tree first and the machine second,
// and the calls must come after both, since their paths are written into the machine's memory. tmp
// is declared before pc, so the machine is destroyed before the directory it serves.
struct EntriesDosTest : ::testing::Test {
  TempDir tmp;
  std::unique_ptr<tazu::HeadlessMachine> pc;
  void SetUp() override {
    tmp.File("c/a.txt", "a");
    tmp.Dir("c/work/inner");
    pc = std::make_unique<tazu::HeadlessMachine>(std::vector<std::string>{"--drive=C:" + (tmp / "c")});
  }
  // 56h with the second path at kDataOff.
  Regs Rename(const std::string& from, const std::string& to) {
    std::memcpy(tazu::pc::RealPtr(kBufSeg, kDataOff), to.c_str(), to.size() + 1);
    std::memcpy(tazu::pc::RealPtr(kBufSeg, kPathOff), from.c_str(), from.size() + 1);
    Regs r = Ah(0x56);
    r.ds = r.es = kBufSeg;
    r.dx = kPathOff;
    r.di = kDataOff;
    return Dos(r);
  }
};

TEST_F(EntriesDosTest, WhatOnlyAProgramCanAsk) {
  // A backslash and 127 letters make 128 characters, one more than DOS takes. With the final zero
  // that is 129 bytes, which still fit the 256 between kPathOff and kDtaOff.
  std::string too_long = "\\" + std::string(127, 'A');
  struct Case {
    const char* what;
    Regs r;
    uint16_t error;  // 0: no carry
  } cases[] = {
      {"43h with AL 2", PathCall(0x43, "A.TXT", 2), 1},
      {"43h get", PathCall(0x43, "A.TXT", 0), 0},
      {"41h, a path of 128 characters", PathCall(0x41, too_long), 3},
      {"39h, a path of 128 characters", PathCall(0x39, too_long), 3},
      {"56h, a new name of 128 characters", Rename("A.TXT", too_long), 3},
      {"56h, the old name too long", Rename(too_long, "B.TXT"), 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.r.carry(), c.error != 0) << c.what;
    if (c.error) {
      EXPECT_EQ(c.r.ax, c.error) << c.what;
    }
  }
  // The refused rename must leave the file under its old name.
  EXPECT_EQ(tmp.Read("c/a.txt"), "a");
}

TEST_F(EntriesDosTest, TheCurrentDirectoryCannotBeRenamedOrRemoved) {
  ASSERT_FALSE(PathCall(0x3B, "\\WORK\\INNER").carry());
  // Renaming \WORK would change the path of the current directory below it, so a parent is refused
  // like the directory itself.
  EXPECT_EQ(Rename("\\WORK", "\\PLAY").ax, 5);
  EXPECT_EQ(Rename("\\WORK\\INNER", "\\WORK\\OUTER").ax, 5);
  EXPECT_EQ(PathCall(0x3A, "\\WORK").ax, 16);
  ASSERT_FALSE(PathCall(0x3B, "\\").carry());
  EXPECT_FALSE(Rename("\\WORK", "\\PLAY").carry()) << "once it is not current";
  EXPECT_FALSE(PathCall(0x3A, "\\PLAY\\INNER").carry());
}

}  // namespace
