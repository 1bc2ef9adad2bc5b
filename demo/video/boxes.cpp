// Boxes: growing boxes in every frame type, a catalogue of the types, a
// frame of the user's own characters, and growing, sound and shadow.
#include <cstdio>

#include "demo/main_menu.h"
#include "demo/pacing.h"
#include "demo/screen_colours.h"
#include "demo/video/video_demos.h"
#include "tazu.h"

namespace {

struct GrowingBox {
  int16_t type, attr, row1, col1, row2, col2;
};

// One box per frame type 0-9, in the order they are drawn.
constexpr GrowingBox kOpening[] = {
    {0, 0x5B, 0, 0, 24, 79},  {1, 0x70, 15, 4, 22, 45}, {2, 0x60, 2, 34, 7, 76},  {3, 0x1E, 1, 1, 12, 45},
    {4, 0x0E, 12, 12, 20, 56}, {5, 0x70, 2, 56, 6, 67},  {6, 0x4F, 4, 3, 12, 54},  {7, 0x3E, 8, 5, 15, 76},
    {8, 0x1F, 18, 34, 22, 74}, {9, 0x2E, 2, 20, 10, 36},
};

// The catalogue: three rows of four boxes, frame types 0-11.
constexpr int16_t kCatalogueTops[] = {7, 13, 19};
constexpr int16_t kCatalogueLefts[] = {0, 21, 42, 63};

// The characters of the user-defined frames shown one after the other.
constexpr uint8_t kUserFrameChars[] = {0x02, 0x04, 0x0E, 0xF0, 0xFE};

constexpr int16_t kUserFrameType = 12;

// The effects area, rows 7-14, columns 14-66.
constexpr int16_t kTop = 7, kLeft = 14, kBottom = 14, kRight = 66;

void Catalogue(int16_t page) {
  int16_t type = 0;
  for (int16_t top : kCatalogueTops) {
    for (int16_t left : kCatalogueLefts) {
      int16_t bottom = int16_t(top + 4), right = int16_t(left + 16);
      Cls(page, top, left, bottom, right);
      Box(page, type, top, left, bottom, right);
      WriteScreen(page, int16_t(top + 2), int16_t(left + 2), "Frame Type");
      char number[8];
      std::snprintf(number, sizeof number, "%d", type);
      WriteScreen(page, int16_t(top + 2), int16_t(left + 13), number);
      ++type;
    }
  }
}

void UserFrames(int16_t demo_box) {
  uint8_t toggle = 0;
  Window(demo_box, 7, 20, 14, 60, &toggle, MenuBuffer);
  for (uint8_t ch : kUserFrameChars) {
    SetUserBox(ch, ch, ch, ch, ch, ch, ch, ch);
    Box(demo_box, kUserFrameType, 7, 20, 14, 60);
    DemoPause(50);
  }
  Window(demo_box, 7, 20, 14, 60, &toggle, MenuBuffer);
}

void Effects(int16_t demo_box) {
  uint8_t toggle = 0xFE;
  Window(demo_box, kTop, kLeft, kBottom, kRight, &toggle, MenuBuffer);
  GSSBox(demo_box, 1, kTop, kLeft, kBottom, kRight, 1, 0, 0);
  WriteScreen(demo_box, 11, 28, "A Box can grow.......");
  DemoPause(200);
  Window(demo_box, kTop, kLeft, kBottom, kRight, &toggle, MenuBuffer);
  GSSBox(demo_box, 2, kTop, kLeft, kBottom, kRight, 1, 1, 0);
  WriteScreen(demo_box, 11, 28, "With a Sound effect.......");
  DemoPause(200);
  GSSBox(demo_box, 2, kTop, kLeft, kBottom, kRight, 0, 0, 1);
  WriteScreen(demo_box, 11, 28, "Or have a Shadow effect.......");
  DemoPause(200);
}

}  // namespace

void BoxesDemo() {
  const int16_t message = ScreenColour(0x47, 0x07), page = ScreenColour(0x17, 0x70),
                demo_box = ScreenColour(0x2F, 0x0F);
  HideMouse();
  for (const GrowingBox& b : kOpening) GSSBox(b.attr, b.type, b.row1, b.col1, b.row2, b.col2, 1, 0, 0);
  DemoPause(100);
  Cls(0x07, 0, 0, 24, 79);
  Catalogue(page);

  WriteScreen(0x70, 1, 33, " B O X  D E M O ");
  Box(page, 0, 3, 0, 5, 79);
  Cls(page, 4, 1, 4, 78);
  WriteScreen(page, 4, 10, "With TAZU you can draw boxes with different types of frames.");
  DemoPause(200);

  MessageOn(message, "You can also choose your own\nframe type. For example...");
  DemoPause(300);
  MessageOff();

  UserFrames(demo_box);
  Effects(demo_box);
  ShowMouse();
}
