// The screen in dots: cells of the main screen against the pixels a VGA,
// an EGA and an MDA show for them, and the PNG file of a screenshot read
// back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "demo/desktop.h"
#include "picture/font.h"
#include "picture/png_file.h"
#include "picture/rasterizer.h"
#include "support/temp_dir.h"
#include "tazu.h"
#include "tazupc.h"
#include "video_bios.h"

#ifdef TAZU_TEST_READS_PNG
#include <png.h>
#endif

namespace tazu::host {
namespace {

constexpr uint32_t kBlack = 0x000000, kBlue = 0x0000AA, kGrey = 0xAAAAAA, kWhite = 0xFFFFFF;

// A cell as rows of dots: '#' the foreground, '.' the background.
std::vector<std::string> CellDots(const Picture& p, const pc::Display& d, int row, int col, uint32_t fg) {
  int w = CellWidth(d), h = d.char_height;
  std::vector<std::string> rows;
  for (int y = 0; y < h; ++y) {
    std::string line;
    for (int x = 0; x < w; ++x) line += p.At(col * w + x, row * h + y) == fg ? '#' : '.';
    rows.push_back(line);
  }
  return rows;
}

// Every dot of a cell in one colour.
bool CellIs(const Picture& p, const pc::Display& d, int row, int col, uint32_t rgb) {
  int w = CellWidth(d), h = d.char_height;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (p.At(col * w + x, row * h + y) != rgb) return false;
  return true;
}

// The main screen as the demonstration's start-up leaves it.
void Draw() {
  SetShadowColor(0x08);
  DrawMainScreen();
}

class MainScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveFont()) GTEST_SKIP() << "built without the Unifont glyphs (Debian: unifont)";
  }
};

TEST_F(MainScreen, VgaBoxCornerJoinsThroughTheNinthColumn) {
  HeadlessMachine pc({"--adapter=vga"});
  Draw();
  pc::Display d = pc::CurrentDisplay();
  Picture p = Rasterize(d);
  ASSERT_EQ(p.width, 720);
  ASSERT_EQ(p.height, 400);
  ASSERT_EQ(pc.Char(3, 4), 0xDA);
  // Black on grey; the horizontal stroke runs on into the ninth column,
  // the vertical one stays in the middle.
  std::vector<std::string> corner(7, ".........");
  corner.push_back("....#####");
  corner.resize(16, "....#....");
  EXPECT_EQ(CellDots(p, d, 3, 4, kBlack), corner);
  EXPECT_EQ(p.At(4 * 9, 3 * 16), kGrey);
  // A letter is not widened: its ninth column is background.
  ASSERT_EQ(pc.Char(4, 6), 'Y');
  for (int y = 0; y < 16; ++y) EXPECT_EQ(p.At(6 * 9 + 8, 4 * 16 + y), kGrey) << y;
}

TEST_F(MainScreen, ShadowCellsAreBlackBesideTheBlueDesk) {
  HeadlessMachine pc({"--adapter=vga"});
  Draw();
  pc::Display d = pc::CurrentDisplay();
  Picture p = Rasterize(d);
  // The box spans rows 3-22 and columns 4-75; its shadow is two columns
  // to the right and one row below, offset by two.
  EXPECT_TRUE(CellIs(p, d, 23, 40, kBlack));
  EXPECT_TRUE(CellIs(p, d, 10, 76, kBlack));
  EXPECT_TRUE(CellIs(p, d, 10, 78, kBlue));
  EXPECT_TRUE(CellIs(p, d, 23, 5, kBlue));
}

// The cursor's scan lines in the character's colour, the others the glyph.
void ExpectCursor(const pc::Display& d, int row, int col) {
  ASSERT_NE(d.cursor, pc::CursorKind::kHidden);
  ASSERT_LE(d.cursor_start, d.cursor_end);
  std::vector<std::string> with = CellDots(Rasterize(d), d, row, col, kBlack);
  std::vector<std::string> without = CellDots(Rasterize(d, BlinkPhase{true, false}), d, row, col, kBlack);
  for (int y = 0; y < d.char_height; ++y) {
    if (y >= d.cursor_start && y <= d.cursor_end) EXPECT_EQ(with[size_t(y)], "#########") << y;
    else EXPECT_EQ(with[size_t(y)], without[size_t(y)]) << y;
  }
}

TEST_F(MainScreen, CursorTakesItsShapeAndTheCharactersColour) {
  HeadlessMachine pc({"--adapter=vga"});
  Draw();
  SetCurPos(4, 6);  // on the "Y", black on grey
  CursorOn();
  pc::Display d = pc::CurrentDisplay();
  ExpectCursor(d, 4, 6);
  EXPECT_GE(d.cursor_start, 12) << "an underline sits at the bottom of the cell";
  // Off in its blink phase: the cell is the glyph alone.
  EXPECT_EQ(CellDots(Rasterize(d, BlinkPhase{true, false}), d, 4, 6, kBlack)[15], ".........");

  BigCursor();
  d = pc::CurrentDisplay();
  EXPECT_LE(d.cursor_start, 4) << "a block fills most of the cell";
  ExpectCursor(d, 4, 6);
}

struct AdapterCase {
  const char* adapter;
  int width, height, cell_w, cell_h;
};

void PrintTo(const AdapterCase& c, std::ostream* os) { *os << c.adapter; }

class AdapterCells : public MainScreen, public ::testing::WithParamInterface<AdapterCase> {};

TEST_P(AdapterCells, CellsFollowTheAdapter) {
  const AdapterCase& c = GetParam();
  HeadlessMachine pc({c.adapter});
  Draw();
  pc::Display d = pc::CurrentDisplay();
  Picture p = Rasterize(d);
  EXPECT_EQ(p.width, c.width);
  EXPECT_EQ(p.height, c.height);
  EXPECT_EQ(CellWidth(d), c.cell_w);
  EXPECT_EQ(d.char_height, c.cell_h);
  // The corner (black on grey, or reverse on the MDA) in the adapter's
  // cell: its horizontal stroke reaches the right edge, its vertical one
  // the bottom, and the top row is empty.
  int x0 = 4 * c.cell_w, y0 = 3 * c.cell_h;
  bool right_edge = false;
  for (int y = 0; y < c.cell_h; ++y) right_edge |= p.At(x0 + c.cell_w - 1, y0 + y) == kBlack;
  EXPECT_TRUE(right_edge);
  EXPECT_EQ(p.At(x0 + 4, y0 + c.cell_h - 1), kBlack);
  for (int x = 0; x < c.cell_w; ++x) EXPECT_EQ(p.At(x0 + x, y0), kGrey) << x;
}

INSTANTIATE_TEST_SUITE_P(Adapters, AdapterCells,
                         ::testing::Values(AdapterCase{"--adapter=vga", 720, 400, 9, 16},
                                           AdapterCase{"--adapter=ega", 640, 350, 8, 14},
                                           AdapterCase{"--adapter=mda", 720, 350, 9, 14},
                                           AdapterCase{"--adapter=cga", 640, 200, 8, 8},
                                           AdapterCase{"--adapter=mcga", 640, 400, 8, 16}),
                         [](const auto& info) { return std::string(info.param.adapter).substr(10); });

TEST_F(MainScreen, MdaUnderlineAndBrightness) {
  HeadlessMachine pc({"--adapter=mda"});
  // 01h: underlined, 09h: bright underlined, 70h: reverse.
  WriteScreen(0x01, 1, 0, " ");  // row 1: the cursor is on row 0
  WriteScreen(0x09, 1, 1, " ");
  WriteScreen(0x70, 1, 2, " ");
  pc::Display d = pc::CurrentDisplay();
  Picture p = Rasterize(d);
  for (int x = 0; x < 9; ++x) {
    EXPECT_EQ(p.At(x, 14 + 13), kGrey) << x;
    EXPECT_EQ(p.At(9 + x, 14 + 13), kWhite) << x;
    EXPECT_EQ(p.At(x, 14 + 12), kBlack) << x;
  }
  EXPECT_TRUE(CellIs(p, d, 1, 2, kGrey));
}

TEST_F(MainScreen, BlinkingTextDisappearsInItsOffPhase) {
  HeadlessMachine pc({"--adapter=vga"});
  WriteScreen(0x8F, 1, 0, "\xDB");  // a full block, bright white, blinking
  pc::Display d = pc::CurrentDisplay();
  ASSERT_TRUE(d.blink);
  EXPECT_TRUE(CellIs(Rasterize(d, {true, true}), d, 1, 0, kWhite));
  EXPECT_TRUE(CellIs(Rasterize(d, {false, true}), d, 1, 0, kBlack));
}

TEST(Glyphs, EightAndFourteenRowCellsHaveGlyphsDrawnForThem) {
  // Folding Unifont's 16 rows into 8 made "S" read as "8" and "?" as "7";
  // the console fonts' own glyphs keep them apart, on the CGA's screen too.
  if (!HaveFont()) GTEST_SKIP() << "built without the Unifont glyphs (Debian: unifont)";
  for (int height : {8, 14}) {
    if (!DrawnForHeight(height))
      GTEST_SKIP() << "built without a console font of " << height << " rows (Debian: console-setup-linux)";
  }
  auto rows = [](uint8_t code, int height) {
    std::vector<int> r;
    for (int row = 0; row < height; ++row) r.push_back(GlyphRow(code, height, row));
    return r;
  };
  auto folded = [](uint8_t code, int height) {  // the 16 rows merged to fewer, as before
    std::vector<int> r;
    for (int row = 0; row < height; ++row) {
      int from = row * 16 / height, to = (row + 1) * 16 / height;
      int bits = 0;
      for (int k = from; k < to; ++k) bits |= GlyphRow(code, 16, k);
      r.push_back(bits);
    }
    return r;
  };
  const struct {
    uint8_t code, lookalike;
  } cases[] = {{'S', '8'}, {'?', '7'}, {'E', 'B'}};
  for (int height : {8, 14}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(1, char(c.code)) + " in " + std::to_string(height) + " rows");
      EXPECT_NE(rows(c.code, height), folded(c.code, height));
      EXPECT_NE(rows(c.code, height), rows(c.lookalike, height));
      EXPECT_NE(rows(c.code, height)[size_t(height / 2)], 0);  // a glyph, not a blank
    }
  }
  // The CGA's screen shows them as drawn.
  HeadlessMachine pc({"--adapter=cga"});
  InitVideo();
  WriteScreen(0x07, 0, 0, " S?");  // the cursor stays on the blank
  pc::Display d = pc::CurrentDisplay();
  ASSERT_EQ(d.char_height, 8);
  Picture p = Rasterize(d);
  for (int col : {1, 2}) {
    std::vector<std::string> dots = CellDots(p, d, 0, col, kGrey);
    for (int row = 0; row < 8; ++row) {
      uint8_t want = GlyphRow(col == 1 ? 'S' : '?', 8, row);
      for (int x = 0; x < 8; ++x) EXPECT_EQ(dots[size_t(row)][size_t(x)] == '#', bool(want & (0x80 >> x))) << row;
    }
  }
}

TEST(Glyphs, AGlyphFoldedToEightRowsKeepsItsLinesApart) {
  // Where no console font has the glyph (≡ here), Unifont's 16 rows are
  // folded; merging pairs of rows ran ≡'s three lines into one bar.
  if (!HaveFont()) GTEST_SKIP() << "built without the Unifont glyphs (Debian: unifont)";
  std::string lines;
  for (int row = 0; row < 8; ++row) lines += GlyphRow(0xF0, 8, row) ? '#' : '.';
  EXPECT_NE(lines.find("#.#.#"), std::string::npos) << lines;
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '#'), 3) << lines;
}

TEST(Snapshot, WritesAPngOfTheScreenThatReadsBack) {
  if (!CanWritePng()) GTEST_SKIP() << SnapshotUnavailable();
#ifdef TAZU_TEST_READS_PNG
  test::TempDir dir;
  std::string path = dir.path() + "/screen.png";
  HeadlessMachine pc({"--adapter=ega"});
  Draw();
  pc.Snapshot(path);
  pc::Display d = pc::CurrentDisplay();
  Picture expected = Rasterize(d);

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << image.message;
  EXPECT_EQ(image.width, 640u);
  EXPECT_EQ(image.height, 350u);
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) << image.message;
  size_t differ = 0;
  for (size_t i = 0; i < expected.pixels.size(); ++i) {
    uint32_t got = uint32_t(rgb[i * 3]) << 16 | uint32_t(rgb[i * 3 + 1]) << 8 | rgb[i * 3 + 2];
    differ += got != expected.pixels[i];
  }
  EXPECT_EQ(differ, 0u);
#else
  GTEST_SKIP() << "built without libpng to read the file back";
#endif
}

TEST(Snapshot, AnUnwritablePathThrowsWithTheReason) {
  if (!CanWritePng()) GTEST_SKIP() << SnapshotUnavailable();
  HeadlessMachine pc;
  try {
    pc.Snapshot("/nonexistent-dir/screen.png");
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("cannot write /nonexistent-dir/screen.png"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace tazu::host
