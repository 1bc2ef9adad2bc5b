// Whole files into buffers and back: File2Buf, Buf2Disk, HFile2Buf and
// HBuf2Disk, their round trips and what they refuse.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "support/file_size_limit.h"
#include "files/drive_fixture.h"
#include "tazu.h"

namespace {

using WholeFilesTest = tazu::test::DriveTest;

std::vector<uint8_t> Pattern(size_t n) {
  std::vector<uint8_t> v(n);
  uint32_t x = 12345;
  for (uint8_t& b : v) b = uint8_t((x = x * 1103515245 + 12345) >> 16);
  return v;
}

TEST_F(WholeFilesTest, SmallRoundTripsByteForByte) {
  Boot();
  for (size_t n : {size_t(0), size_t(1), size_t(0x8000), size_t(0xFFFF)}) {
    std::vector<uint8_t> data = Pattern(n), back(0xFFFF, 0xEE);
    ASSERT_EQ(Buf2Disk("ROUND.BIN", data.data(), uint16_t(n)), 0) << n;
    EXPECT_EQ(tmp.Read("c/round.bin").size(), n);
    uint16_t length = 1;
    ASSERT_EQ(File2Buf("ROUND.BIN", back.data(), 0xFFFF, &length), 0) << n;
    EXPECT_EQ(length, n);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), back.begin())) << n;
    EXPECT_EQ(back[n < 0xFFFF ? n : 0xFFFE], n < 0xFFFF ? 0xEE : data[0xFFFE]) << "nothing past the file";
  }
}

TEST_F(WholeFilesTest, HugeRoundTripOf200KB) {
  Boot();
  std::vector<uint8_t> data = Pattern(200 * 1024), back(data.size() + 16, 0);
  ASSERT_EQ(HBuf2Disk("HUGE.BIN", data.data(), uint32_t(data.size())), 0);
  std::string host = tmp.Read("c/huge.bin");
  ASSERT_EQ(host.size(), data.size());
  EXPECT_TRUE(std::equal(data.begin(), data.end(), reinterpret_cast<const uint8_t*>(host.data())));
  uint32_t length = 0;
  ASSERT_EQ(HFile2Buf("HUGE.BIN", back.data(), uint32_t(back.size()), &length), 0);
  EXPECT_EQ(length, data.size());
  EXPECT_TRUE(std::equal(data.begin(), data.end(), back.begin()));
  // Too big for the 16-bit forms.
  std::vector<uint8_t> small(0xFFFF, 0xAB);
  uint16_t short_length = 7;
  EXPECT_EQ(File2Buf("HUGE.BIN", small.data(), 0xFFFF, &short_length), 255);
  EXPECT_EQ(short_length, 7);
  EXPECT_EQ(small[0], 0xAB) << "nothing read";
}

// DOS's file pointer stops short of 2 GB, so a bigger file (sparse here)
// is too big for any buffer: 255 and nothing read.
TEST_F(WholeFilesTest, AFileOfTwoGigabytesOrMoreIsTooBig) {
  Boot();
  for (uint64_t size : {uint64_t(1) << 31, (uint64_t(1) << 32) + 5}) {
    FileAt("c/big.bin", size, 2024, 1, 1);
    uint8_t buf[16] = {0xAB};
    uint16_t length = 7;
    EXPECT_EQ(File2Buf("BIG.BIN", buf, sizeof buf, &length), 255) << size;
    EXPECT_EQ(length, 7);
    uint32_t huge_length = 7;
    EXPECT_EQ(HFile2Buf("BIG.BIN", buf, 0xFFFFFFFF, &huge_length), 255) << size;
    EXPECT_EQ(huge_length, 7u);
    EXPECT_EQ(buf[0], 0xAB) << "nothing read";
  }
}

TEST_F(WholeFilesTest, WhatIsRefused) {
  tmp.File("c/ten.txt", "0123456789");
  tmp.Dir("c/sub");
  Boot();
  char buf[16] = "untouched";
  uint16_t length = 99;
  uint32_t huge_length = 99;
  struct Case {
    int16_t result;
    int16_t expected;
    const char* what;
  } cases[] = {
      {File2Buf("TEN.TXT", buf, 9, &length), 255, "a buffer one byte short"},
      {HFile2Buf("TEN.TXT", buf, 9, &huge_length), 255, "the same, huge"},
      {File2Buf("NONE.TXT", buf, 16, &length), 2, "no file"},
      {File2Buf("SUB", buf, 16, &length), 5, "a directory"},
      {File2Buf(nullptr, buf, 16, &length), 3, "no name"},
      {File2Buf("TEN.TXT", nullptr, 16, &length), 9, "no buffer"},
      {Buf2Disk("NODIR\\X.TXT", buf, 3), 3, "no directory"},
      {Buf2Disk("SUB", buf, 3), 5, "onto a directory"},
      {Buf2Disk("X.TXT", nullptr, 3), 9, "no buffer"},
      {HBuf2Disk(std::string(200, 'A').c_str(), buf, 3), 3, "a name too long"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
  EXPECT_STREQ(buf, "untouched");
  EXPECT_EQ(length, 99);
  EXPECT_EQ(huge_length, 99u);
  EXPECT_EQ(File2Buf("TEN.TXT", buf, 10, nullptr), 0) << "exactly big enough, no length wanted";
  EXPECT_EQ(std::string(buf, 10), "0123456789");
}

TEST_F(WholeFilesTest, AFileNotWrittenWholeIsNotLeft) {
  Boot();
  std::vector<uint8_t> data = Pattern(5000);
  tazu::test::FileSizeLimit limit(1000);
  ASSERT_TRUE(limit.ok());
  int16_t result = HBuf2Disk("FULL.DAT", data.data(), uint32_t(data.size()));
  limit.Lift();
  EXPECT_EQ(result, 29);
  int16_t mode;
  EXPECT_EQ(GetFileMode("FULL.DAT", &mode), 2);
}

}  // namespace
