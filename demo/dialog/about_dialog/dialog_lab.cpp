// The laboratory's colours, boxes, menus and the buffers kept between runs.
#include "demo/dialog/about_dialog/dialog_lab.h"

#include "demo/desktop.h"
#include "demo/screen_colours.h"

namespace dialog_lab {

LabColours colours;
char title[kTitleLength + 1] = {};
uint8_t tags[kLabItems] = {};

void SetLabColours() {
  DeskColor = ScreenColour(0x30, 0x07);
  WinColor = ScreenColour(0x03, 0x70);
  colours = {DeskColor,
             WinColor,
             ScreenColour(0x34, 0x0F),
             ScreenColour(0x17, 0x07),
             0x70,
             ScreenColour(0x1F, 0x0F),
             ScreenColour(0x17, 0x70)};
}

LabBox::LabBox(int16_t attr, int16_t type, int16_t row1, int16_t col1, int16_t row2, int16_t col2)
    : row1_(row1), col1_(col1), row2_(int16_t(row2 + 1)), col2_(int16_t(col2 + 1)) {
  saved_.resize(size_t(row2_ - row1_ + 1) * size_t(col2_ - col1_ + 1) * 2);
  Window(attr, row1_, col1_, row2_, col2_, &toggle_, saved_.data());
  GSSBox(attr, type, row1, col1, row2, col2, 0, 0, 1);
}

void LabBox::Close() {
  if (toggle_ == 0xFF) Window(0, row1_, col1_, row2_, col2_, &toggle_, saved_.data());
}

int16_t LabMenu(int16_t count, const MenuItem* items) {
  return MouseMenu(colours.box, colours.selected, colours.hot, count, items, 0, 79, 0, 24);
}

}  // namespace dialog_lab
