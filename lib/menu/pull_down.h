// What the pull-down engine shares between its files: the library-wide
// settings, the bar, and opening and closing one pull-down.
#pragma once

#include <cstdint>

#include "tazu/menu.h"

namespace tazu::menu {

// Settings shared by every menu record, changed by the MS_ messages.
struct Settings {
  uint8_t frame = 1;  // single
  uint8_t bar_row = 0;
  uint8_t bar_left = 0;
  uint8_t bar_right = 79;
  bool alt_tap = true;
  bool shadows = false;
  bool lines = false;
  uint8_t frame_color = 0;  // 0: ItemColor
};
Settings& CurrentSettings();

// The item drawn highlighted in the open pull-down (1-based, 0 none).
extern int16_t LastItem;

inline MSPullDown& PullDownOf(MSData& m, int16_t title) { return m.PullDowns[title - 1]; }

// The title whose columns hold col, 0 for none.
int16_t TitleAt(const MSData& m, int16_t col);

// The whole bar row, and the title texts alone.
void DrawBar(const MSData& m);
void RedrawTitles(const MSData& m);

// Opens the pull-down of m.BarSel with item 1 highlighted.  With
// follow_drag and the left button held, follows the mouse until the button
// is released or leaves the title along the bar; returns whether the
// pull-down is still open (ItemSel then tells where the button came up).
bool OpenPullDown(MSData& m, bool follow_drag);
// Gives back the screen under the open pull-down and redraws the titles.
void ClosePullDown(const MSData& m);
bool PullDownOpen();

// Moves the highlight from LastItem to m.ItemSel.
void MoveHighlight(const MSData& m, const MSPullDown& pd);

}  // namespace tazu::menu
