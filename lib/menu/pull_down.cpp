// The menu bar and the pull-down boxes: drawing the titles, opening a
// pull-down over a saved piece of the screen, its items and separator
// lines, following a drag, and closing it again.
#include "pull_down.h"

#include <cstring>

#include "pc.h"
#include "tazu/menu.h"
#include "tazu/mouse.h"
#include "tazu/video.h"

namespace tazu::menu {

Settings& CurrentSettings() {
  static Settings settings;
  return settings;
}

int16_t LastItem = 0;

namespace {

// The open pull-down: the rectangle that was saved and how, so that closing
// gives back exactly that, whatever the settings are by then.
struct OpenBox {
  bool open = false;
  int16_t row1 = 0, col1 = 0, row2 = 0, col2 = 0;
  uint8_t* buffer = nullptr;
  uint8_t toggle = 0;
};
OpenBox open_box;

int16_t FrameColor(const MSData& m) {
  uint8_t c = CurrentSettings().frame_color;
  return c ? c : m.ItemColor;
}

void DrawItem(const MSData& m, const MenuItem& item, bool selected) {
  if (selected) {
    WriteScreen(m.ItemSelColor, item.Row, item.Col, item.Text);
    return;
  }
  WriteScreen(m.ItemColor, item.Row, item.Col, item.Text);
  char hot = char(item.Hot & 0xFF);
  if (hot == 0) return;
  // The first occurrence of the letter, or just after the text.
  const char* at = std::strchr(item.Text, hot);
  size_t pos = at ? size_t(at - item.Text) : std::strlen(item.Text);
  WriteChar(m.HotColor, item.Row, int16_t(item.Col + pos), 1, uint8_t(hot));
}

// All items; an empty row between two items becomes a line joining the
// frame when separators are on.
void DrawItems(const MSData& m, const MSPullDown& pd) {
  for (int16_t i = 1; i <= pd.Count; ++i) DrawItem(m, pd.Items[i - 1], i == m.ItemSel);
  const Settings& s = CurrentSettings();
  if (!s.lines) return;
  for (int16_t i = 1; i < pd.Count; ++i) {
    int16_t row = pd.Items[i - 1].Row;
    if (pd.Items[i].Row - row > 1) DrawBoxLine(FrameColor(m), s.frame, row + 1, pd.Left, row + 1, pd.Right);
  }
}

// Where the mouse is while the button is held: where it last moved, or
// where it was pressed if it has not moved since.
struct Cell {
  int16_t row, col;
};
Cell MouseCell() {
  if (MSE_Move) return {MSE_MoveY, MSE_MoveX};
  return {MSE_LpY, MSE_LpX};
}

// The item on row `at.row` within the box's columns, 0 for none.
int16_t ItemAt(const MSPullDown& pd, Cell at) {
  if (at.col < pd.Left || at.col > pd.Right) return 0;
  for (int16_t i = 1; i <= pd.Count; ++i)
    if (pd.Items[i - 1].Row == at.row) return i;
  return 0;
}

void SelectItem(MSData& m, const MSPullDown& pd, int16_t item) {
  m.ItemSel = item;
  if (m.ItemSel != LastItem) MoveHighlight(m, pd);
}

// Follows a drag that started on the bar into the open pull-down.
bool FollowDrag(MSData& m, const MSPullDown& pd) {
  const uint8_t bar_row = CurrentSettings().bar_row;
  while (MSE_LPress) {
    Cell at = MouseCell();
    if (at.row == bar_row) {
      if (TitleAt(m, at.col) == m.BarSel) {
        tazu::pc::Polled(false);
        continue;
      }
      ClosePullDown(m);  // the caller opens the title under the mouse
      return false;
    }
    int16_t item = ItemAt(pd, at);
    if (item == LastItem) {
      tazu::pc::Polled(false);
      continue;
    }
    SelectItem(m, pd, item);
  }
  if (MSE_LrY == bar_row) return true;  // released on the bar: stays open
  SelectItem(m, pd, ItemAt(pd, {MSE_LrY, MSE_LrX}));
  ClosePullDown(m);
  return false;
}

}  // namespace

int16_t TitleAt(const MSData& m, int16_t col) {
  for (int16_t i = 1; i <= m.BarCount; ++i) {
    const MSBarItem& t = m.BarItems[i - 1];
    if (col >= t.FirstCol && col <= t.LastCol) return i;
  }
  return 0;
}

void RedrawTitles(const MSData& m) {
  const uint8_t row = CurrentSettings().bar_row;
  for (int16_t i = 1; i <= m.BarCount; ++i) {
    const MSBarItem& t = m.BarItems[i - 1];
    WriteScreen(i == m.BarSel ? m.BarSelColor : m.BarTextColor, row, t.FirstCol, t.Text);
  }
}

void DrawBar(const MSData& m) {
  const Settings& s = CurrentSettings();
  int16_t col = s.bar_left;
  for (int16_t i = 1; i <= m.BarCount; ++i) {
    const MSBarItem& t = m.BarItems[i - 1];
    if (t.FirstCol > col) WriteChar(m.BarTextColor, s.bar_row, col, int16_t(t.FirstCol - col), ' ');
    col = int16_t(t.LastCol + 1);
  }
  if (col <= s.bar_right) WriteChar(m.BarTextColor, s.bar_row, col, int16_t(s.bar_right - col + 1), ' ');
  RedrawTitles(m);
}

void MoveHighlight(const MSData& m, const MSPullDown& pd) {
  if (LastItem) DrawItem(m, pd.Items[LastItem - 1], false);
  if (m.ItemSel) DrawItem(m, pd.Items[m.ItemSel - 1], true);
  LastItem = m.ItemSel;
}

bool OpenPullDown(MSData& m, bool follow_drag) {
  MSPullDown& pd = PullDownOf(m, m.BarSel);
  const Settings& s = CurrentSettings();
  int16_t frame = FrameColor(m);
  LastItem = 1;
  open_box.open = true;
  open_box.buffer = pd.Buffer;
  open_box.row1 = pd.Top;
  open_box.col1 = pd.Left;
  if (s.shadows) {
    // Saved with the shadow's row and column, and not cleared: the shadow
    // keeps the characters under it.
    open_box.row2 = int16_t(pd.Bottom + 1);
    open_box.col2 = int16_t(pd.Right + 1);
    open_box.toggle = 0xFE;
    Window(0, open_box.row1, open_box.col1, open_box.row2, open_box.col2, &open_box.toggle, pd.Buffer);
    Box(frame, s.frame, pd.Top, pd.Left, pd.Bottom, pd.Right);
    Cls(m.HotColor, int16_t(pd.Top + 1), int16_t(pd.Left + 1), int16_t(pd.Bottom - 1), int16_t(pd.Right - 1));
    Shadow(0, pd.Top, pd.Left, pd.Bottom, pd.Right);
  } else {
    open_box.row2 = pd.Bottom;
    open_box.col2 = pd.Right;
    open_box.toggle = 0;
    Window(m.ItemColor, open_box.row1, open_box.col1, open_box.row2, open_box.col2, &open_box.toggle, pd.Buffer);
    Box(frame, s.frame, pd.Top, pd.Left, pd.Bottom, pd.Right);
  }
  m.ItemSel = 1;
  DrawItems(m, pd);
  // Only a button already held now starts a drag: this is no wait for one,
  // or a click that follows an opening by key would count as a drag.
  tazu::pc::SafePoint();
  if (follow_drag && MSE_LPress.Load()) return FollowDrag(m, pd);
  return true;
}

void ClosePullDown(const MSData& m) {
  if (open_box.open) {
    Window(0, open_box.row1, open_box.col1, open_box.row2, open_box.col2, &open_box.toggle, open_box.buffer);
    open_box.open = false;
  }
  RedrawTitles(m);
}

bool PullDownOpen() { return open_box.open; }

}  // namespace tazu::menu
