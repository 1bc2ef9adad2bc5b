// Windows: four overlapping windows, each saving the screen it covers,
// removed newest first so that the main screen comes back cell for cell.
#include "demo/main_menu.h"
#include "demo/pacing.h"
#include "demo/screen_colours.h"
#include "demo/video/video_demos.h"
#include "tazu.h"

namespace {

// The saved screens of the windows: each holds its rectangle, 2 bytes a
// cell.  The first window uses the pull-downs' buffer, exactly its size.
uint8_t second_buffer[11 * 31 * 2];
uint8_t third_buffer[15 * 46 * 2];
uint8_t fourth_buffer[15 * 25 * 2];

struct DemoWindow {
  int16_t row1, col1, row2, col2, frame;
  const char* text;
  int16_t text_row, text_col;
  uint8_t* buffer;
  uint8_t toggle;

  void Open(int16_t attr) {
    toggle = 0;
    Window(attr, row1, col1, row2, col2, &toggle, buffer);
    Box(attr, frame, row1, col1, row2, col2);
    WriteScreen(attr, text_row, text_col, text);
  }
  void Close() { Window(0, row1, col1, row2, col2, &toggle, buffer); }
};

static_assert(sizeof(MenuBuffer) >= 13 * 57 * 2);

}  // namespace

void WindowsDemo() {
  DemoWindow windows[] = {
      {6, 11, 18, 67, 0,
       "Windows can be easily defined with\n\nTAZU.  Number of available windows\n\nis limited only by available memory.",
       10, 23, MenuBuffer, 0},
      {2, 3, 12, 33, 1, "A second Window...", 7, 10, second_buffer, 0},
      {9, 31, 23, 76, 0, "A third Window...", 16, 45, third_buffer, 0},
      {5, 27, 19, 51, 6, "And a fourth...", 11, 32, fourth_buffer, 0},
  };
  const int16_t attrs[] = {ScreenColour(0x4F, 0x0F), ScreenColour(0x20, 0x70), 0x70, ScreenColour(0x6F, 0x0F)};

  windows[0].Open(attrs[0]);
  DemoContinue(attrs[0], 16, 37, 1);
  windows[1].Open(attrs[1]);
  DemoPause(50);
  windows[2].Open(attrs[2]);
  DemoPause(50);
  windows[3].Open(attrs[3]);
  DemoPause(50);
  // The new text is shorter: the old one goes first, or its dots would stay.
  Cls(attrs[3], 11, 32, 11, 46);
  WriteScreen(attrs[3], 11, 32, "Let's Remove\n\nthem now");
  DemoContinue(attrs[3], 16, 37, 1);

  for (int i = 3; i >= 0; --i) {
    windows[i].Close();
    DemoPause(15);
  }
}
