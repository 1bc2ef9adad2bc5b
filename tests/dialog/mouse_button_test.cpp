// MouseButton: the messages, the keys and presses that end ACTIVE, and the
// inclusive hit test.
#include <gtest/gtest.h>

#include <string>

#include "support/mouse_press.h"
#include "tazu.h"
#include "tazupc.h"

namespace {

using tazu::test::Press;

struct MouseButtonTest : ::testing::Test {
  tazu::HeadlessMachine pc{{"--adapter=vga"}};
  MBData mb;

  // The mouse demonstration's QUIT button: rows 15..17, columns 1..78.
  void SetUp() override {
    MouseButton(INIT, &mb);
    mb.NormalColor = 0x07;
    mb.ReverseColor = 0x70;
    mb.UpperRow = 15, mb.LeftCol = 1, mb.LowerRow = 17, mb.RightCol = 78;
    mb.TextRow = 16, mb.TextCol = 38;
    mb.Text = "QUIT";
    mb.Frame = 1;
  }

};

TEST_F(MouseButtonTest, InitAndReset) {
  SetDialogColor(0x1E, 0x4F, 0x0F);
  MBData b;
  b.Key = 7;
  MouseButton(INIT, &b);
  EXPECT_EQ(b.NormalColor, 0x1E);
  EXPECT_EQ(b.ReverseColor, 0x4F);
  EXPECT_EQ(b.ExitKeys, MouseButtonExitKeys);
  EXPECT_EQ(b.Key, 0);
  EXPECT_EQ(b.Text, nullptr);
  b.Active = 1, b.Key = 0x1C0D, b.ExitKeys = nullptr;
  EXPECT_EQ(MouseButton(RESET, &b), OK);
  EXPECT_EQ(b.Active, 0);
  EXPECT_EQ(b.Key, 0);
  EXPECT_EQ(b.ExitKeys, MouseButtonExitKeys);
  EXPECT_EQ(MouseButton(WRITE, &b), OK) << "unknown messages are ignored";
}

TEST_F(MouseButtonTest, DrawInactiveThenActive) {
  MouseButton(DRAW, &mb);
  EXPECT_EQ(pc.Char(15, 1), 0xDA);  // single frame
  EXPECT_EQ(pc.Char(17, 78), 0xD9);
  EXPECT_EQ(pc.Attr(15, 1), 0x07);
  EXPECT_EQ(pc.Row(16).substr(pc.Row(16).find('Q'), 4), "QUIT");
  EXPECT_EQ(pc.Char(16, 38), 'Q');
  EXPECT_EQ(pc.Attr(16, 38), 0x07);

  pc.KeyAfter(5, 0x1C0D);
  EXPECT_EQ(MouseButton(ACTIVE, &mb), EXIT_KEY);
  EXPECT_EQ(mb.Active, 1);
  EXPECT_EQ(pc.Char(15, 1), 0xC9);  // double frame while active
  EXPECT_EQ(pc.Attr(15, 1), 0x70);
  EXPECT_EQ(pc.Attr(16, 38), 0x70);
  EXPECT_EQ(pc.CursorRow(), 16);
  EXPECT_EQ(pc.CursorCol(), 40);  // the caption's third character
}

TEST_F(MouseButtonTest, KeysEndActive) {
  struct Case {
    uint16_t key;
    int16_t result;
  };
  const Case cases[] = {
      {0x1C0D, EXIT_KEY}, {0xE00D, EXIT_KEY}, {0x011B, EXIT_KEY},    {0x0F09, EXIT_KEY},
      {0x0F00, EXIT_KEY}, {0x4D00, ILLEGAL_KEY}, {0x1E61, ILLEGAL_KEY},
  };
  ASSERT_EQ(EnhancedKeyboard(), 1);  // keypad Enter keeps its own word
  for (const Case& c : cases) {
    pc.Key(c.key);
    EXPECT_EQ(MouseButton(ACTIVE, &mb), c.result) << std::hex << c.key;
    EXPECT_EQ(mb.Key, c.key);
  }
  const uint16_t only_f1[] = {0x3B00, 0};
  mb.ExitKeys = only_f1;
  pc.Key(0x1C0D);
  EXPECT_EQ(MouseButton(ACTIVE, &mb), ILLEGAL_KEY);
  pc.Key(0x3B00);
  EXPECT_EQ(MouseButton(ACTIVE, &mb), EXIT_KEY);
}

TEST_F(MouseButtonTest, KeysComeBeforeThePress) {
  Press(38, 16);
  pc.Key(0x4D00);
  EXPECT_EQ(MouseButton(ACTIVE, &mb), ILLEGAL_KEY);
  EXPECT_EQ(MouseButton(ACTIVE, &mb), MOUSE_SELECT);
  EXPECT_EQ(MSE_LPress, 1) << "the press is left pending";
}

TEST_F(MouseButtonTest, InclusiveBounds) {
  struct Case {
    int16_t col, row, check;
  };
  const Case cases[] = {
      {1, 15, MOUSE_INSIDE},  {78, 17, MOUSE_INSIDE}, {1, 17, MOUSE_INSIDE}, {78, 15, MOUSE_INSIDE},
      {40, 16, MOUSE_INSIDE}, {0, 16, MOUSE_EVENT},   {79, 16, MOUSE_EVENT}, {40, 14, MOUSE_EVENT},
      {40, 18, MOUSE_EVENT},
  };
  for (const Case& c : cases) {
    Press(c.col, c.row);
    EXPECT_EQ(MouseButton(MOUSE_CHECK, &mb), c.check) << c.col << "," << c.row;
    EXPECT_EQ(CheckMouseButton(&mb), c.check) << c.col << "," << c.row;
    EXPECT_EQ(MouseButton(ACTIVE, &mb), c.check == MOUSE_INSIDE ? MOUSE_SELECT : MOUSE_EVENT) << c.col << "," << c.row;
  }
  Press(40, 16);
  MSE_LPress = 2;  // only exactly 1 is a pending press
  EXPECT_EQ(MouseButton(MOUSE_CHECK, &mb), MOUSE_EVENT);
  MSE_LPress = 0;
  EXPECT_EQ(MouseButton(MOUSE_CHECK, &mb), MOUSE_EVENT);
}

TEST_F(MouseButtonTest, DrawMouseButtonOnItsOwn) {
  mb.Active = 1;
  DrawMouseButton(&mb);
  std::string active = pc.Screen();
  EXPECT_EQ(pc.Char(15, 1), 0xC9);
  EXPECT_EQ(pc.Attr(16, 38), 0x70);
  Cls(0x07, 0, 0, 24, 79);
  MouseButton(DRAW, &mb);
  EXPECT_EQ(pc.Screen(), active) << "DRAW is DrawMouseButton";

  Cls(0x07, 0, 0, 24, 79);
  std::string blank = pc.Screen();
  DrawMouseButton(nullptr);
  EXPECT_EQ(CheckMouseButton(nullptr), MOUSE_EVENT);
  EXPECT_EQ(pc.Screen(), blank);
  mb.Text = nullptr;
  mb.Active = 0;
  DrawMouseButton(&mb);
  EXPECT_EQ(pc.Char(15, 1), 0xDA) << "the frame without a caption";
  EXPECT_EQ(pc.Char(16, 38), ' ');
}

}  // namespace
