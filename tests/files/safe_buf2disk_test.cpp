// SafeBuf2Disk: a file is replaced only once its new contents are whole,
// and every failure leaves the old file as it was and nothing beside it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/file_size_limit.h"
#include "files/drive_fixture.h"
#include "tazu.h"

namespace {

using SafeBuf2DiskTest = tazu::test::DriveTest;

std::set<std::string> Names(const tazu::test::TempDir& tmp, const std::string& rel) {
  std::set<std::string> names;
  for (auto& e : std::filesystem::directory_iterator(tmp / rel)) names.insert(e.path().filename());
  return names;
}

TEST_F(SafeBuf2DiskTest, WritesANewFileAndReplacesAnOldOne) {
  tmp.File("c/old.dat", "the old contents");
  tmp.File("c/tazu0000.$$$", "someone else's");
  Boot();
  ASSERT_EQ(SafeBuf2Disk("NEW.DAT", "fresh", 5), 0);
  EXPECT_EQ(tmp.Read("c/new.dat"), "fresh");
  ASSERT_EQ(SafeBuf2Disk("C:\\OLD.DAT", "new", 3), 0);
  EXPECT_EQ(tmp.Read("c/old.dat"), "new");
  ASSERT_EQ(SafeBuf2Disk("OLD.DAT", "", 0), 0);
  EXPECT_EQ(tmp.Read("c/old.dat"), "");
  EXPECT_EQ(tmp.Read("c/tazu0000.$$$"), "someone else's") << "a name in use is passed over";
  EXPECT_EQ(Names(tmp, "c"), (std::set<std::string>{"new.dat", "old.dat", "tazu0000.$$$"}));
}

TEST_F(SafeBuf2DiskTest, AFullDiskLeavesTheOldFileAsItWas) {
  tmp.File("c/keep.dat", "the old contents");
  Boot();
  std::string big(5000, 'x');
  tazu::test::FileSizeLimit limit(1000);
  ASSERT_TRUE(limit.ok());
  int16_t result = SafeBuf2Disk("KEEP.DAT", big.data(), uint32_t(big.size()));
  limit.Lift();
  EXPECT_EQ(result, 29);
  EXPECT_EQ(tmp.Read("c/keep.dat"), "the old contents");
  EXPECT_EQ(Names(tmp, "c"), (std::set<std::string>{"keep.dat"}));
}

TEST_F(SafeBuf2DiskTest, WhatIsRefusedChangesNothing) {
  tmp.File("c/locked.dat", "locked");
  tmp.File("c/keep.dat", "kept");
  tmp.Dir("c/sub");
  Boot();
  ASSERT_EQ(SetFileMode("LOCKED.DAT", FA_RDONLY), 0);
  struct Case {
    int16_t result, expected;
    const char* what;
  } cases[] = {
      {SafeBuf2Disk("LOCKED.DAT", "x", 1), 5, "a read-only file"},
      {SafeBuf2Disk("SUB", "x", 1), 5, "a directory"},
      {SafeBuf2Disk("NODIR\\X.DAT", "x", 1), 3, "no such directory"},
      {SafeBuf2Disk("KEEP.DAT", nullptr, 1), 9, "no buffer"},
      {SafeBuf2Disk(nullptr, "x", 1), 3, "no name"},
      {SafeBuf2Disk(std::string(130, 'A').c_str(), "x", 1), 3, "a name too long"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
  EXPECT_EQ(tmp.Read("c/locked.dat"), "locked");
  EXPECT_EQ(tmp.Read("c/keep.dat"), "kept");
  EXPECT_EQ(Names(tmp, "c"), (std::set<std::string>{"keep.dat", "locked.dat", "sub"}));
}

}  // namespace
