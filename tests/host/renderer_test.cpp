// Terminal output: diffing, colours, cursor, small terminals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "renderer.h"
#include "video_bios.h"

using tazu::host::ColorDepth;
using tazu::host::Renderer;
using tazu::pc::CursorKind;
using tazu::pc::Display;

namespace {

struct Screen {
  std::vector<uint8_t> cells = std::vector<uint8_t>(80 * 25 * 2);
  Screen() {
    for (size_t i = 0; i < cells.size(); i += 2) {
      cells[i] = ' ';
      cells[i + 1] = 0x07;
    }
  }
  Display display(CursorKind cursor = CursorKind::kHidden) const {
    return Display{cells.data(), 80, 25, 3, false, false, true, 0, 0, cursor};
  }
  void Put(int row, int col, uint8_t ch, uint8_t attr) {
    cells[(row * 80 + col) * 2] = ch;
    cells[(row * 80 + col) * 2 + 1] = attr;
  }
};

TEST(Renderer, AnUnchangedFrameWritesNothingAndOneCellAFewBytes) {
  Screen s;
  Renderer r(ColorDepth::kTrue);
  std::string first = r.Frame(s.display(), 80, 25);
  EXPECT_GT(first.size(), 2000u);
  EXPECT_EQ(r.Frame(s.display(), 80, 25), "");
  s.Put(10, 20, 'X', 0x1F);
  std::string one = r.Frame(s.display(), 80, 25);
  EXPECT_NE(one.find("\x1b[11;21H"), std::string::npos);
  EXPECT_NE(one.find("X"), std::string::npos);
  EXPECT_LT(one.size(), 80u);
}

TEST(Renderer, ColourDepths) {
  Screen s;
  s.Put(0, 0, 'A', 0x1E);  // yellow on blue
  std::string t = Renderer(ColorDepth::kTrue).Frame(s.display(), 80, 25);
  EXPECT_NE(t.find("38;2;255;255;85;48;2;0;0;170"), std::string::npos);
  std::string c256 = Renderer(ColorDepth::k256).Frame(s.display(), 80, 25);
  EXPECT_NE(c256.find("38;5;227;48;5;19"), std::string::npos);
  std::string c16 = Renderer(ColorDepth::k16).Frame(s.display(), 80, 25);
  EXPECT_NE(c16.find(";93;44m"), std::string::npos);  // bright yellow on blue
}

TEST(Renderer, BlinkBitAndMonochromeAttributes) {
  Screen s;
  s.Put(0, 0, 'B', 0x87);
  s.Put(0, 1, 'U', 0x01);
  Display d = s.display();
  d.mda_attributes = true;
  d.monochrome = true;
  std::string out = Renderer(ColorDepth::k16).Frame(d, 80, 25);
  EXPECT_NE(out.find(";37;40;5m"), std::string::npos);  // blinking normal
  EXPECT_NE(out.find(";37;40;4m"), std::string::npos);  // underlined
}

TEST(Renderer, CursorShapeAndVisibility) {
  Screen s;
  Renderer r(ColorDepth::k16);
  Display d = s.display(CursorKind::kUnderline);
  d.cursor_row = 5;
  d.cursor_col = 7;
  std::string out = r.Frame(d, 80, 25);
  EXPECT_NE(out.find("\x1b[6;8H\x1b[3 q\x1b[?25h"), std::string::npos);
  d.cursor = CursorKind::kBlock;
  EXPECT_EQ(r.Frame(d, 80, 25), "\x1b[6;8H\x1b[1 q\x1b[?25h");
  d.cursor = CursorKind::kHidden;
  EXPECT_EQ(r.Frame(d, 80, 25), "\x1b[?25l");
}

TEST(Renderer, ASmallTerminalGetsAMessageNotGarbage) {
  Screen s;
  Renderer r(ColorDepth::k16);
  std::string out = r.Frame(s.display(), 70, 20);
  EXPECT_NE(out.find("80x25"), std::string::npos);
  EXPECT_NE(out.find("70x20"), std::string::npos);
  EXPECT_EQ(r.Frame(s.display(), 70, 20), "");
  std::string grown = r.Frame(s.display(), 100, 30);
  EXPECT_NE(grown.find("\x1b[2J"), std::string::npos);  // redrawn whole
}

TEST(Renderer, ColourDepthFromTheEnvironment) {
  EXPECT_EQ(tazu::host::DetectColorDepth("truecolor", "xterm"), ColorDepth::kTrue);
  EXPECT_EQ(tazu::host::DetectColorDepth("24bit", nullptr), ColorDepth::kTrue);
  EXPECT_EQ(tazu::host::DetectColorDepth(nullptr, "xterm-256color"), ColorDepth::k256);
  EXPECT_EQ(tazu::host::DetectColorDepth(nullptr, "linux"), ColorDepth::k16);
}

}  // namespace
