// What the parts of the dialog-functions laboratory share: its colours,
// its way of drawing boxes and the buffers that outlive one run.
#pragma once

#include <cstdint>
#include <vector>

#include "tazu.h"

namespace dialog_lab {

struct LabColours {
  int16_t box;         // lab boxes, texts, the message area
  int16_t selected;    // the selected item of lab menus
  int16_t hot;         // hot letters of lab menus; headings
  int16_t secondary;   // the colour menu, the colour chooser, the forms
  int16_t second_sel;  // their selected item; the forms' highlight
  int16_t second_hot;  // their hot letters
  int16_t background;
};
extern LabColours colours;
void SetLabColours();

// A box with a shadow; the area it covers is saved one row and one column
// beyond the frame, for the shadow, and put back by Close.
class LabBox {
 public:
  LabBox(int16_t attr, int16_t type, int16_t row1, int16_t col1, int16_t row2, int16_t col2);
  void Close();

 private:
  int16_t row1_, col1_, row2_, col2_;
  uint8_t toggle_ = 0xFE;
  std::vector<uint8_t> saved_;
};

// A MouseMenu over the whole screen in the lab's menu colours.
int16_t LabMenu(int16_t count, const MenuItem* items);

// Kept for the whole program run.
inline constexpr int kTitleLength = 40;
extern char title[kTitleLength + 1];
inline constexpr int kLabItems = 14;
extern uint8_t tags[kLabItems];

// Shows the window's SWData and lets the user change it.
void StructureScreen(SWData& sw);

}  // namespace dialog_lab
