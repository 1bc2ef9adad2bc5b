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

// The same with an object of every kind, all within 40 x 25.
Design WithObjects(const yox::TextMode& mode) {
  Design d = Patterned(mode);
  d.screen_name = "Screen7";
  d.boxes = {{{2, 3, 10, 30}, 3, 0x1E, 0x08}, {{0, 0, 24, 39}, 11, 0x70, -1}};
  d.windows = {{{1, 1, 12, 38}, 0x70}};
  d.menu = {0x02, 0x0A, 0x20, {{4, 5, 9, 'L'}, {6, 5, 10, 0}}};
  d.form = {0x02, 0x30, {0x4400, 0x011B}, {{8, 2, 6, 8, 9, 30, CC_LETTER | CC_CAPITAL, "Name"}, {9, 0, 0, 9, 9, 3, CC_DIGIT, "Zip_2"}}};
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
    for (const Design& d : {Patterned(mode), WithObjects(mode)}) {
      const std::vector<uint8_t> image = yox::DesignImage(d);
      const size_t cells = size_t(mode.rows) * mode.columns * 2;
      EXPECT_EQ(image[8], yox::kDesignVersion);
      EXPECT_EQ(image.size(), 22u + cells + 4 + (image[22 + cells] | image[23 + cells] << 8) + 4);
      Design back;
      ASSERT_EQ(Read(image, &back), FileVerdict::kDesign);
      EXPECT_TRUE(back == d);
    }
  }
}

// A file of version 1 (the cells, no objects) is a design without objects.
TEST(DesignFile, VersionOneReadsAsADesignWithoutObjects) {
  const Design d = Patterned(yox::kTextModes[0]);
  std::vector<uint8_t> image = yox::DesignImage(d);
  image.erase(image.begin() + 22 + long(d.cells.size()), image.end());
  Put16(image, 8, 1);
  image.resize(image.size() + 4);
  image = Resealed(image);
  Design back = WithObjects(yox::kTextModes[0]);
  uint16_t version = 0;
  ASSERT_EQ(Read(image, &back, &version), FileVerdict::kDesign);
  EXPECT_EQ(version, 1);
  EXPECT_TRUE(back == d);
  EXPECT_EQ(back.screen_name, "Screen1");
}

// Objects no design holds, each in a file whose CRC fits it, are refused
// with the whole file.
TEST(DesignFile, ObjectsNoDesignHoldsAreRefused) {
  const yox::TextMode& mode = yox::kTextModes[4];  // 40 x 25
  const struct {
    const char* what;
    void (*change)(Design&);
  } cases[] = {
      {"a screen name that is no C name", [](Design& d) { d.screen_name = "2nd screen"; }},
      {"an empty screen name", [](Design& d) { d.screen_name = ""; }},
      {"a screen name of 32 characters", [](Design& d) { d.screen_name = std::string(32, 'S'); }},
      {"frame type 12", [](Design& d) { d.boxes[0].type = 12; }},
      {"a box below the screen", [](Design& d) { d.boxes[0].area.bottom = 25; }},
      {"a box right of the screen", [](Design& d) { d.boxes[1].area.right = 40; }},
      {"a box upside down", [](Design& d) { d.boxes[0].area = {10, 3, 2, 30}; }},
      {"a shadow colour above FFh", [](Design& d) { d.boxes[0].shadow = 0x100; }},
      {"a shadow of -2", [](Design& d) { d.boxes[0].shadow = -2; }},
      {"a window off the screen", [](Design& d) { d.windows[0].area.left = -1; }},
      {"a menu item of no length", [](Design& d) { d.menu.items[0].length = 0; }},
      {"a menu item longer than a row", [](Design& d) { d.menu.items[0].length = 41; }},
      {"a field of no length", [](Design& d) { d.form.fields[0].length = 0; }},
      {"a field of no characters", [](Design& d) { d.form.fields[0].char_class = 0; }},
      {"a field of an unknown class", [](Design& d) { d.form.fields[0].char_class = 0x800; }},
      {"a field whose buffer is no C name", [](Design& d) { d.form.fields[1].name = "_Zip"; }},
      {"an exit key 0", [](Design& d) { d.form.exit_keys[1] = 0; }},
      {"33 exit keys", [](Design& d) { d.form.exit_keys.assign(33, 0x011B); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Design bad = WithObjects(mode);
    c.change(bad);
    Design kept = Patterned(mode);
    const Design before = kept;
    EXPECT_EQ(Read(yox::DesignImage(bad), &kept), FileVerdict::kDamaged);
    EXPECT_TRUE(kept == before);
  }
  // A byte more inside the objects' length, or the length one short.
  std::vector<uint8_t> image = yox::DesignImage(WithObjects(mode));
  const size_t at = 22 + size_t(mode.rows) * mode.columns * 2;
  auto longer = image;
  longer.insert(longer.end() - 4, 0);
  longer[at]++;
  auto shorter = image;
  shorter[at]--;
  for (const auto& bytes : {longer, shorter}) {
    Design d;
    EXPECT_EQ(Read(Resealed(bytes), &d), FileVerdict::kDamaged);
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
  for (uint16_t v : {uint16_t(0), uint16_t(3), uint16_t(0xFFFF)}) {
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
