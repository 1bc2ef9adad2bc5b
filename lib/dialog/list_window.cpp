// ListWindow: a framed list in newspaper columns with a current item,
// tagging, a horizontal bar on the bottom frame line and a title.  Moves
// inside the visible page rewrite only the two items concerned; moves that
// scroll repaint the window.  Everything lives in the caller's LWData; only
// the two bar characters are shared by all windows.
#include <algorithm>

#include "dialog/list_parts.h"
#include "tazu/dialog.h"
#include "tazu/mouse.h"
#include "tazu/time.h"
#include "tazu/video.h"
#include "tazukeys.h"

uint8_t LWBarChar = BAR_BACKGROUND;
uint8_t LWThumbChar = BAR_THUMB;

const uint16_t ListWindowExitKeys[6] = {K_SHIFT_TAB, K_TAB, K_PAD_ENTER, K_ENTER, K_ESC, 0};

namespace {

using tazu::dialog::Quotient;

// Cells inside the frame, across; a frame with no inside has none.
int InnerWidth(const LWData& lw) { return std::max(0, lw.RightCol - lw.LeftCol - 1); }

// The widest spread of columns: from the longest item plus a separator,
// widen while the next width leaves no more cells over at the right edge.
// An item too long for the window (longest + 1 > inner) gets one column as
// wide as the inside, the items cut at the frame.
uint16_t ColumnWidth(int inner, int longest) {
  int w = longest + 1;
  if (w > inner) return uint16_t(std::max(inner, 1));
  while (inner % (w + 1) <= inner % w) ++w;  // ends at w = inner at the latest
  return uint16_t(w);
}

void Measure(LWData& lw) {
  tazu::dialog::ListSize size = tazu::dialog::CountItems(lw.Items);
  lw.ItemCount = size.count;
  if (lw.Position >= lw.ItemCount) lw.Top = lw.Position = 0;
  lw.Rows = uint16_t(std::max(0, lw.LowerRow - lw.UpperRow - 1));
  lw.TotalCols = lw.Rows == 0 ? 0 : uint16_t(lw.ItemCount / lw.Rows + (lw.ItemCount % lw.Rows != 0));
  int inner = InnerWidth(lw);
  if (lw.FixedWidth == 0 || lw.ColWidth == 0) lw.ColWidth = ColumnWidth(inner, size.longest);
  lw.VisibleCols = uint16_t(inner / lw.ColWidth);
  // A fixed width wider than the window still shows one column, cut.
  if (lw.VisibleCols == 0 && inner > 0) lw.VisibleCols = 1;
  lw.PageSize = uint16_t(lw.Rows * lw.VisibleCols);
}

// The bar needs its two arrows and at least one cell between them.
bool BarShown(const LWData& lw) {
  return lw.ScrollBars != 0 && lw.VisibleCols < lw.TotalCols && lw.RightCol - lw.LeftCol >= 4;
}

// The thumb follows Position; it is rewritten on every call.  16-bit
// unsigned arithmetic as on the PC: the product keeps its low 16 bits.
void PlaceThumb(LWData& lw) {
  if (!BarShown(lw)) return;
  if (lw.HThumb >= 0) WriteChar(lw.BarColor, lw.LowerRow, lw.HThumb, 1, LWBarChar);
  uint16_t product = uint16_t(uint16_t(lw.RightCol - lw.LeftCol - 3) * lw.Position);
  int16_t col = int16_t(lw.LeftCol + 2 + Quotient(product, lw.ItemCount));
  col = std::min(col, int16_t(lw.RightCol - 2));
  WriteChar(lw.BarColor, lw.LowerRow, col, 1, LWThumbChar);
  lw.HThumb = col;
}

bool OnPage(const LWData& lw, int index) { return lw.Top <= index && index < lw.Top + lw.PageSize; }

bool Tagged(const LWData& lw, int index) { return lw.Tags != nullptr && index < lw.ItemCount && lw.Tags[index] == 1; }

int16_t ColorOf(const LWData& lw, int index) {
  if (index >= lw.ItemCount) return lw.NormalColor;
  if (Tagged(lw, index)) return lw.TagColor;
  return index == lw.Position ? lw.ReverseColor : lw.NormalColor;
}

// The first cell of an item on the page: down its column, then across.
struct Cell {
  int16_t row, col;
};
Cell CellOf(const LWData& lw, int index) {
  int offset = index - lw.Top;
  return {int16_t(lw.UpperRow + 1 + offset % lw.Rows), int16_t(lw.LeftCol + 1 + offset / lw.Rows * lw.ColWidth)};
}

// An item on the page as ColWidth cells (cut at the frame when a fixed
// width is wider than the inside); past the end of the list, blanks.
void WriteItem(const LWData& lw, int index) {
  if (!OnPage(lw, index)) return;
  Cell at = CellOf(lw, index);
  int16_t width = int16_t(std::min<int>(lw.ColWidth, InnerWidth(lw)));
  WriteScreenLen(ColorOf(lw, index), at.row, at.col, width, index < lw.ItemCount ? lw.Items[index] : "");
}

void PlaceCursor(const LWData& lw) {
  if (!OnPage(lw, lw.Position)) return;
  Cell at = CellOf(lw, lw.Position);
  SetCurPos(at.row, at.col);
}

void Write(LWData& lw, bool with_cursor) {
  PlaceThumb(lw);
  if (with_cursor) PlaceCursor(lw);
  for (int i = 0; i < lw.PageSize; ++i) WriteItem(lw, lw.Top + i);
}

// ------------------------------------------------------------------ moves
// Every move that changes something returns NEW_POSITION; one that cannot
// repaints nothing.

void RepaintWithCursor(LWData& lw) { Write(lw, true); }

int16_t Repainted(LWData& lw) {
  RepaintWithCursor(lw);
  return NEW_POSITION;
}

// The target is on the page: only the old and the new item are rewritten.
int16_t QuickMove(LWData& lw, uint16_t n) {
  uint16_t old = lw.Position;
  lw.Position = n;
  WriteItem(lw, old);
  PlaceCursor(lw);
  WriteItem(lw, n);
  PlaceThumb(lw);
  return NEW_POSITION;
}

// To item n, scrolling by whole columns when it is off the page: an item
// before the page becomes the first visible column, one after it the last.
int16_t GoTo(LWData& lw, uint16_t n) {
  if (lw.PageSize == 0) {  // a window with no inside shows nothing
    lw.Position = n;
    return NEW_POSITION;
  }
  if (OnPage(lw, n)) return QuickMove(lw, n);
  lw.Position = n;
  while (n < lw.Top) lw.Top = uint16_t(lw.Top - lw.Rows);
  while (n >= lw.Top + lw.PageSize) lw.Top = uint16_t(lw.Top + lw.Rows);
  return Repainted(lw);
}

int16_t SetItem(LWData& lw, uint16_t n) { return n >= lw.ItemCount ? ILLEGAL_POSITION : GoTo(lw, n); }

int16_t FirstItem(LWData& lw) {
  if (lw.Position == 0) return BUFFER_BEGIN;
  lw.Position = lw.Top = 0;
  return Repainted(lw);
}

// Whole pages on until the last item is on the page.
int16_t LastItem(LWData& lw) {
  if (lw.Position + 1 >= lw.ItemCount) return BUFFER_END;
  while (lw.PageSize != 0 && lw.Top + lw.PageSize < lw.ItemCount) lw.Top = uint16_t(lw.Top + lw.PageSize);
  lw.Position = uint16_t(lw.ItemCount - 1);
  return Repainted(lw);
}

int16_t NextItem(LWData& lw) {
  if (lw.Position + 1 >= lw.ItemCount) return BUFFER_END;
  return GoTo(lw, uint16_t(lw.Position + 1));
}

int16_t PreviousItem(LWData& lw) {
  if (lw.Position == 0) return BUFFER_BEGIN;
  return GoTo(lw, uint16_t(lw.Position - 1));
}

// One column right; past the end of the list, the last item.
int16_t ColumnRight(LWData& lw) {
  if (lw.Position + 1 >= lw.ItemCount) return BUFFER_END;
  int target = lw.Position + lw.Rows;
  return GoTo(lw, uint16_t(std::min(target, lw.ItemCount - 1)));
}

// One column left; from the first column, the first item.
int16_t ColumnLeft(LWData& lw) {
  if (lw.Position == 0) return BUFFER_BEGIN;
  return GoTo(lw, lw.Position >= lw.Rows ? uint16_t(lw.Position - lw.Rows) : 0);
}

int16_t PageDown(LWData& lw) {
  int16_t result = SetItem(lw, uint16_t(std::min(0xFFFF, lw.Top + lw.PageSize)));
  return result == ILLEGAL_POSITION ? LastItem(lw) : result;
}

int16_t PageUp(LWData& lw) {
  if (lw.Top < lw.PageSize || lw.PageSize == 0) return FirstItem(lw);
  return SetItem(lw, uint16_t(lw.Top - lw.PageSize));
}

// ---------------------------------------------------------------- ACTIVE

using KeyMove = tazu::dialog::KeyMove<LWData>;

// The navigation keys, plain and grey; they leave Key unchanged.
constexpr KeyMove kKeyMoves[] = {
    {K_UP, PreviousItem},     {K_GREY_UP, PreviousItem},
    {K_DOWN, NextItem},       {K_GREY_DOWN, NextItem},
    {K_LEFT, ColumnLeft},     {K_GREY_LEFT, ColumnLeft},
    {K_RIGHT, ColumnRight},   {K_GREY_RIGHT, ColumnRight},
    {K_PGUP, PageUp},         {K_GREY_PGUP, PageUp},
    {K_PGDN, PageDown},       {K_GREY_PGDN, PageDown},
    {K_HOME, FirstItem},      {K_GREY_HOME, FirstItem},
    {K_CTRL_HOME, FirstItem}, {K_GREY_CTRL_HOME, FirstItem},
    {K_END, LastItem},        {K_GREY_END, LastItem},
    {K_CTRL_END, LastItem},   {K_GREY_CTRL_END, LastItem},
};

constexpr uint16_t kBarDelay = 20;  // hundredths between two auto-repeat steps

// The item under a screen cell: its column's first item plus its row.
// Left of or above the page the count runs back into earlier columns.
int ItemAt(const LWData& lw, int x, int y) {
  int dx = x - lw.LeftCol - 1;
  int column = lw.ColWidth == 0 ? 0 : (dx >= 0 ? dx / lw.ColWidth : -((lw.ColWidth - 1 - dx) / lw.ColWidth));
  return column * lw.Rows + lw.Top + (y - lw.UpperRow - 1);
}

// The window as the press rules see it.
struct PressedItems {
  LWData& lw;
  bool HasTags() const { return lw.Tags != nullptr; }
  void FlipTag() { tazu::dialog::FlipTag(lw); }
  void Repaint() { RepaintWithCursor(lw); }
  uint16_t Position() const { return lw.Position; }
  int UnderPointer() const { return ItemAt(lw, MSE_MoveX, MSE_MoveY); }
  void Go(int item) {
    if (item >= 0) SetItem(lw, uint16_t(std::min(item, 0xFFFF)));
  }
};

int16_t SelectItem(LWData& lw, int16_t x, int16_t y) {
  int item = ItemAt(lw, x, y);
  if (item > 0xFFFF || SetItem(lw, uint16_t(item)) == ILLEGAL_POSITION) LastItem(lw);
  RepaintWithCursor(lw);
  PressedItems items{lw};
  return tazu::dialog::AfterItemPress(items);
}

// Dragging the thumb: steps of ItemCount / (bar width) items.
int16_t DragThumb(LWData& lw) {
  int16_t result = OK;
  uint16_t step = std::max<uint16_t>(1, Quotient(lw.ItemCount, uint16_t(lw.RightCol - lw.LeftCol - 3)));
  auto forward = [&] {
    uint32_t target = uint32_t(lw.Position) + step;
    result = target >= lw.ItemCount ? LastItem(lw) : SetItem(lw, uint16_t(target));
  };
  auto back = [&] { result = lw.Position < step ? FirstItem(lw) : SetItem(lw, uint16_t(lw.Position - step)); };
  tazu::dialog::DragHThumb(lw.HThumb, lw.LowerRow, forward, back);
  return result;
}

int16_t HandlePress(LWData& lw) {
  using tazu::dialog::Repeat;
  int16_t x = MSE_LpX, y = MSE_LpY;
  bool active_area = lw.LeftCol < x && x <= lw.RightCol && lw.UpperRow < y && y <= lw.LowerRow;
  if (!active_area) {
    // Outside the frame the press is the caller's; on the top or left frame
    // line it is ignored.
    if (ListWindow(MOUSE_CHECK, &lw) == MOUSE_EVENT) return MOUSE_EVENT;
    return -1;
  }
  WaitTime(kBarDelay);
  int16_t result = MOUSE_EVENT;
  bool release = true;
  // Without a bar (HThumb -1) every press on the bottom line is right of it.
  if (y == lw.LowerRow && x < lw.HThumb) {
    auto step = [&] { return x == lw.LeftCol + 1 ? ColumnLeft(lw) : x < lw.HThumb ? PageUp(lw) : result; };
    result = Repeat(kBarDelay, step, [&] { return x < lw.HThumb; });
  } else if (y == lw.LowerRow && x > lw.HThumb) {
    auto step = [&] { return x == lw.RightCol - 1 ? ColumnRight(lw) : x > lw.HThumb ? PageDown(lw) : result; };
    result = Repeat(kBarDelay, step, [&] { return x > lw.HThumb; });
  } else if (x == lw.HThumb && y == lw.LowerRow) {
    result = DragThumb(lw);
    release = false;
  } else {
    result = SelectItem(lw, x, y);
  }
  if (release) MSE_LPress = 0;
  return result == NEW_POSITION ? NEW_MOUSEPOS : result;
}

int16_t Active(LWData& lw) {
  if (lw.Items == nullptr) return NO_ITEMS;
  PlaceCursor(lw);
  auto on_key = [&](uint16_t key) { return tazu::dialog::HandleKey(lw, key, kKeyMoves, RepaintWithCursor); };
  return tazu::dialog::Turn(on_key, [&] { return HandlePress(lw); });
}

int16_t DrawBorder(LWData& lw) {
  lw.HThumb = -1;
  if (lw.Items == nullptr) return NO_ITEMS;
  Measure(lw);
  if (lw.BoxType >= 0) Box(lw.NormalColor, lw.BoxType, lw.UpperRow, lw.LeftCol, lw.LowerRow, lw.RightCol);
  if (BarShown(lw)) {
    tazu::dialog::DrawHBar(lw.BarColor, lw.LowerRow, lw.LeftCol, lw.RightCol, LWBarChar);
    PlaceThumb(lw);
  }
  tazu::dialog::DrawTitle(lw.TitleColor, lw.UpperRow, lw.LeftCol, lw.RightCol, lw.Title);
  return OK;
}

void ClearInside(const LWData& lw) {
  Cls(lw.NormalColor, int16_t(lw.UpperRow + 1), int16_t(lw.LeftCol + 1), int16_t(lw.LowerRow - 1),
      int16_t(lw.RightCol - 1));
}

}  // namespace

int16_t ListWindow(int16_t msg, LWData* lw, int16_t arg1, int16_t arg2) {
  switch (msg) {
    case INIT:
      *lw = LWData{};
      if (VideoInfo.VideoSeg == 0) VideoConfig();
      lw->NormalColor = lw->TitleColor = DialogNormalColor;
      lw->ReverseColor = lw->BarColor = lw->TagColor = DialogReverseColor;
      lw->LowerRow = int16_t(VideoInfo.Rows - 1);
      lw->RightCol = int16_t(VideoInfo.Columns - 1);
      lw->BoxType = 1;
      lw->ScrollBars = 1;
      lw->ExitKeys = ListWindowExitKeys;
      lw->HThumb = -1;
      return OK;
    case DRAW:
      if (lw->Items == nullptr) return NO_ITEMS;
      DrawBorder(*lw);
      ClearInside(*lw);
      Write(*lw, false);
      return OK;
    case WRITE:
      Write(*lw, false);
      return OK;
    case ACTIVE:
      return Active(*lw);
    case DRAW_BORDER:
      return DrawBorder(*lw);
    case POSITION_BEGIN:
      return FirstItem(*lw);
    case POSITION_END:
      return LastItem(*lw);
    case POSITION_UP:
      return PreviousItem(*lw);
    case POSITION_DOWN:
      return NextItem(*lw);
    case POSITION_SET:
      return SetItem(*lw, uint16_t(arg1));
    case CLS:
      ClearInside(*lw);
      return OK;
    case MOUSE_CHECK:
      return tazu::dialog::PressCheck(lw->UpperRow, lw->LeftCol, lw->LowerRow, lw->RightCol);
    case RESET:
      lw->Key = lw->Position = lw->Top = 0;
      lw->HThumb = -1;
      if (lw->ExitKeys == nullptr) lw->ExitKeys = ListWindowExitKeys;
      return OK;
    case SET_BAR_CHARS:
      LWBarChar = uint8_t(arg1);
      LWThumbChar = uint8_t(arg2);
      return OK;
    default:
      return OK;
  }
}

int16_t LW_MoveTo(LWData* lw) {
  using tazu::dialog::LetterMove;
  LetterMove move = tazu::dialog::FindByFirstLetter(lw->Key, lw->Items, lw->ItemCount, lw->Position);
  if (move.kind == LetterMove::kNone) return -1;
  if (move.kind == LetterMove::kNext)
    ListWindow(POSITION_DOWN, lw);
  else
    ListWindow(POSITION_SET, lw, int16_t(move.index));
  return 0;
}
