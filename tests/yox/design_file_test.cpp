// The design file: what is written reads back as it was, in every mode,
// and a file that is not a whole design of this version is refused whole,
// by the reader and by the designer reading from a drive, with the design
// it had left as it was.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "design_file.h"
#include "editor.h"
#include "files/drive_fixture.h"
#include "tazu.h"

namespace {

using yox::Design;
using yox::FileVerdict;

// A design whose every cell differs, in one of the modes.
Design Patterned(const yox::TextMode& mode) {
  Design d = yox::EmptyDesign(mode, 0x17);
  for (int r = 0; r < d.rows; ++r)
    for (int c = 0; c < d.columns; ++c) {
      uint8_t ch = uint8_t(1 + (r * 31 + c * 7) % 254);
      if (ch == 0x0A) ch = 0x0B;
      d.Char(r, c) = ch;
      d.Attr(r, c) = uint8_t(r * 13 + c);
    }
  return d;
}

FileVerdict Read(const std::vector<uint8_t>& bytes, Design* d, uint16_t* version = nullptr) {
  uint16_t v = 0;
  FileVerdict verdict = yox::ReadDesign(bytes.data(), bytes.size(), d, &v);
  if (version) *version = v;
  return verdict;
}

void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
  b[at] = uint8_t(v);
  b[at + 1] = uint8_t(v >> 8);
}

// The image with its CRC made right again, so that only the change counts.
std::vector<uint8_t> Resealed(std::vector<uint8_t> b) {
  const uint32_t crc = Crc32(b.data(), uint32_t(b.size() - 4));
  for (int i = 0; i < 4; ++i) b[b.size() - 4 + i] = uint8_t(crc >> (8 * i));
  return b;
}

TEST(DesignFile, EveryModeReadsBackAsItWasWritten) {
  for (const yox::TextMode& mode : yox::kTextModes) {
    SCOPED_TRACE(mode.name);
    const Design d = Patterned(mode);
    const std::vector<uint8_t> image = yox::DesignImage(d);
    EXPECT_EQ(image.size(), 22u + size_t(mode.rows) * mode.columns * 2 + 4);
    Design back;
    ASSERT_EQ(Read(image, &back), FileVerdict::kDesign);
    EXPECT_TRUE(back == d);
  }
}

TEST(DesignFile, WhatIsNotAWholeDesignOfThisVersionIsRefused) {
  const Design d = Patterned(yox::kTextModes[0]);
  const std::vector<uint8_t> image = yox::DesignImage(d);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    FileVerdict verdict;
  };
  std::vector<Case> cases;
  // Cut short anywhere: in the magic, the header, the cells, the CRC.
  for (size_t n : {size_t(1), size_t(7), size_t(8), size_t(9), size_t(10), size_t(21), size_t(22), size_t(23),
                   size_t(1000), image.size() - 5, image.size() - 4, image.size() - 1})
    cases.push_back({"cut short", std::vector<uint8_t>(image.begin(), image.begin() + long(n)),
                     FileVerdict::kDamaged});
  cases.push_back({"empty", {}, FileVerdict::kForeign});
  auto longer = image;
  longer.push_back(0);
  cases.push_back({"a byte after the end", longer, FileVerdict::kDamaged});
  auto flipped = image;
  flipped[500] ^= 0x01;
  cases.push_back({"a bit changed in the cells", flipped, FileVerdict::kDamaged});
  auto crc = image;
  crc.back() ^= 0x80;
  cases.push_back({"a changed CRC", crc, FileVerdict::kDamaged});
  auto magic = image;
  magic[3] = 'X';
  cases.push_back({"another magic", magic, FileVerdict::kForeign});
  for (uint16_t v : {uint16_t(0), uint16_t(2), uint16_t(0xFFFF)}) {
    auto other = image;
    Put16(other, 8, v);
    cases.push_back({"another version", Resealed(other), FileVerdict::kOtherVersion});
  }
  // Numbers no design has, with a CRC that fits them.
  const struct {
    size_t at;
    uint16_t value;
    const char* what;
  } fields[] = {{10, 2, "BIOS mode 2"},          {10, 1, "mode 1 of 80 columns"},
                {12, 24, "24 rows"},              {12, 50, "50 rows for 4000 cells"},
                {14, 40, "40 columns in mode 3"}, {16, 0x100, "a background above FFh"}};
  for (const auto& f : fields) {
    auto bad = image;
    Put16(bad, f.at, f.value);
    cases.push_back({f.what, Resealed(bad), FileVerdict::kDamaged});
  }
  auto length = image;
  length[18] = uint8_t(length[18] + 2);
  cases.push_back({"a cell count that is not the mode's", Resealed(length), FileVerdict::kDamaged});
  for (uint8_t ch : {uint8_t(0x00), uint8_t(0x0A)}) {
    auto cell = image;
    cell[22 + 2 * 77] = ch;
    cases.push_back({"a character no screen-dump array holds", Resealed(cell), FileVerdict::kDamaged});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(c.bytes.size()) + " bytes");
    Design kept = Patterned(yox::kTextModes[4]);
    const Design before = kept;
    uint16_t version = 0;
    EXPECT_EQ(Read(c.bytes, &kept, &version), c.verdict);
    EXPECT_TRUE(kept == before) << "the design was changed";
    if (c.verdict == FileVerdict::kOtherVersion) {
      EXPECT_EQ(version, c.bytes[8] | c.bytes[9] << 8);
    }
  }
}

TEST(DesignFile, RandomBytesAreNeverADesign) {
  std::mt19937 random(42);
  const std::vector<uint8_t> image = yox::DesignImage(Patterned(yox::kTextModes[0]));
  for (int i = 0; i < 2000; ++i) {
    std::vector<uint8_t> bytes(random() % 9000);
    for (uint8_t& b : bytes) b = uint8_t(random());
    // Half of them start as a design does, so that the checks past the
    // magic and the version are reached.
    if (i % 2 && bytes.size() >= 10) std::copy(image.begin(), image.begin() + 10, bytes.begin());
    Design d;
    EXPECT_NE(Read(bytes, &d), FileVerdict::kDesign) << i;
  }
}

using DesignOnADrive = tazu::test::DriveTest;

// The designer reads a file from a drive whole: a damaged one gives its
// reason and nothing of it.
TEST_F(DesignOnADrive, IsReadWholeOrNotAtAll) {
  const std::vector<uint8_t> image = yox::DesignImage(Patterned(yox::kTextModes[0]));
  tmp.File("c/good.yox", std::string(image.begin(), image.end()));
  tmp.File("c/cut.yox", std::string(image.begin(), image.end() - 1));
  tmp.File("c/text.yox", "not a design at all");
  tmp.File("c/big.yox", std::string(70000, 'x'));
  Boot();
  struct Case {
    const char* path;
    int16_t result;
  } cases[] = {{"GOOD.YOX", 0},        {"CUT.YOX", yox::kErrDamaged}, {"TEXT.YOX", yox::kErrForeign},
               {"BIG.YOX", yox::kErrForeign}, {"NONE.YOX", 2},         {"NODIR\\X.YOX", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Design d = Patterned(yox::kTextModes[4]);
    const Design before = d;
    EXPECT_EQ(yox::ReadDesignFile(c.path, &d), c.result);
    if (c.result == 0) {
      EXPECT_TRUE(d == Patterned(yox::kTextModes[0]));
    } else {
      EXPECT_TRUE(d == before);
    }
  }
}

}  // namespace
