// ScrollWindow: a framed list of strings with a cursor bar, vertical and
// horizontal scrolling, scroll bars on the frame, tagging and a title.
// Everything lives in the caller's SWData; only the two bar characters are
// shared by all windows.
#include <algorithm>
#include <cstring>

#include "dialog/list_parts.h"
#include "tazu/dialog.h"
#include "tazu/mouse.h"
#include "tazu/time.h"
#include "tazu/video.h"
#include "tazukeys.h"

uint8_t SWBarChar = BAR_BACKGROUND;
uint8_t SWThumbChar = BAR_THUMB;

namespace {

using tazu::dialog::InKeyList;
using tazu::dialog::Quotient;

void Measure(SWData& sw) {
  tazu::dialog::ListSize size = tazu::dialog::CountItems(sw.Items);
  sw.ItemCount = size.count;
  sw.MaxItemLen = size.longest;
  sw.Rows = uint16_t(sw.LowerRow - sw.UpperRow - 1);
  sw.Cols = uint16_t(sw.RightCol - sw.LeftCol - 1);
  if (sw.Position >= sw.ItemCount) sw.Top = sw.Position = 0;
}

void BarChar(const SWData& sw, int16_t row, int16_t col, uint8_t ch) { WriteChar(sw.BarColor, row, col, 1, ch); }

// The thumbs follow Position and ColOffset.  The arithmetic is 16-bit
// unsigned as on the PC: the products keep only their low 16 bits.
void PlaceThumbs(SWData& sw) {
  if (sw.ScrollBars == 0) return;
  if (sw.ItemCount > sw.Rows) {
    uint16_t product = uint16_t(uint16_t(sw.Rows - 2) * sw.Position);
    int16_t row = int16_t(sw.UpperRow + 2 + product / sw.ItemCount);
    if (row != sw.VThumb) {
      if (sw.VThumb >= 0) BarChar(sw, sw.VThumb, sw.RightCol, SWBarChar);
      row = std::min(row, int16_t(sw.LowerRow - 2));
      BarChar(sw, row, sw.RightCol, SWThumbChar);
      sw.VThumb = row;
    }
  }
  if (sw.MaxItemLen > sw.Cols) {
    uint16_t product = uint16_t(uint16_t(sw.Cols - 2) * sw.ColOffset);
    int16_t col = int16_t(sw.LeftCol + 2 + product / uint16_t(sw.MaxItemLen - sw.Cols));
    if (col != sw.HThumb) {
      if (sw.HThumb >= 0) BarChar(sw, sw.LowerRow, sw.HThumb, SWBarChar);
      col = std::min(col, int16_t(sw.RightCol - 2));
      BarChar(sw, sw.LowerRow, col, SWThumbChar);
      sw.HThumb = col;
    }
  }
}

void Write(SWData& sw) {
  PlaceThumbs(sw);
  for (uint16_t k = 0; k < sw.Rows; ++k) {
    uint16_t index = uint16_t(sw.Top + k);
    int16_t row = int16_t(sw.UpperRow + 1 + k);
    if (index < sw.ItemCount) {
      int16_t color = index == sw.Position ? sw.ReverseColor : sw.NormalColor;
      if (sw.Tags != nullptr && sw.Tags[index] == 1) color = sw.TagColor;
      const char* text = sw.Items[index];
      text += std::min<size_t>(sw.ColOffset, std::strlen(text));
      WriteScreenLen(color, row, int16_t(sw.LeftCol + 1), int16_t(sw.Cols), text);
    } else {
      WriteScreenLen(sw.NormalColor, row, int16_t(sw.LeftCol + 1), int16_t(sw.Cols), "");
    }
  }
}

void PlaceCursor(const SWData& sw) {
  SetCurPos(int16_t(sw.UpperRow + 1 + sw.Position - sw.Top), int16_t(sw.LeftCol + 1));
}

void RepaintWithCursor(SWData& sw) {
  Write(sw);
  PlaceCursor(sw);
}

int16_t DrawBorder(SWData& sw) {
  sw.VThumb = sw.HThumb = -1;
  if (sw.Items == nullptr) return NO_ITEMS;
  Measure(sw);
  if (sw.BoxType >= 0) Box(sw.NormalColor, sw.BoxType, sw.UpperRow, sw.LeftCol, sw.LowerRow, sw.RightCol);
  if (sw.ScrollBars != 0) {
    if (sw.Rows < sw.ItemCount) {
      sw.VBarOn = 1;
      tazu::dialog::DrawVBar(sw.BarColor, sw.RightCol, sw.UpperRow, sw.LowerRow, SWBarChar);
    }
    if (sw.Cols < sw.MaxItemLen) {
      sw.HBarOn = 1;
      tazu::dialog::DrawHBar(sw.BarColor, sw.LowerRow, sw.LeftCol, sw.RightCol, SWBarChar);
    }
    PlaceThumbs(sw);
  }
  tazu::dialog::DrawTitle(sw.TitleColor, sw.UpperRow, sw.LeftCol, sw.RightCol, sw.Title);
  return OK;
}

// ------------------------------------------------------------------ moves
// Vertical moves repaint with the cursor, horizontal ones without; a move
// that cannot change anything repaints nothing.  Comparisons are made in
// int so that an empty list never moves.

int16_t Moved(SWData& sw) {
  RepaintWithCursor(sw);
  return NEW_POSITION;
}

int16_t LineUp(SWData& sw) {
  if (sw.Position == 0) return BUFFER_BEGIN;
  --sw.Position;
  if (sw.Position < sw.Top) sw.Top = sw.Position;
  return Moved(sw);
}

int16_t LineDown(SWData& sw) {
  if (sw.Position + 1 >= sw.ItemCount) return BUFFER_END;
  ++sw.Position;
  if (sw.Position >= sw.Top + sw.Rows) ++sw.Top;
  return Moved(sw);
}

int16_t FirstLine(SWData& sw) {
  if (sw.Position == 0) return BUFFER_BEGIN;
  sw.Position = sw.Top = 0;
  return Moved(sw);
}

int16_t LastLine(SWData& sw) {
  if (sw.Position + 1 >= sw.ItemCount) return BUFFER_END;
  sw.Position = uint16_t(sw.ItemCount - 1);
  sw.Top = sw.ItemCount > sw.Rows ? uint16_t(sw.ItemCount - sw.Rows) : 0;
  return Moved(sw);
}

int16_t PageUp(SWData& sw) {
  if (sw.Top < sw.Rows) return FirstLine(sw);
  sw.Top = uint16_t(sw.Top - sw.Rows);
  sw.Position = sw.Top;
  return Moved(sw);
}

int16_t PageDown(SWData& sw) {
  if (sw.Top + 2 * sw.Rows > sw.ItemCount) return LastLine(sw);
  sw.Top = uint16_t(sw.Top + sw.Rows);
  sw.Position = sw.Top;
  return Moved(sw);
}

int16_t SetPosition(SWData& sw, uint16_t n) {
  if (n >= sw.ItemCount) return ILLEGAL_POSITION;
  sw.Position = n;
  if (n < sw.Top || n >= sw.Top + sw.Rows) sw.Top = uint16_t(std::max(0, n - sw.Rows + 1));
  return Moved(sw);
}

int16_t ColumnRight(SWData& sw) {
  if (sw.Cols + sw.ColOffset >= sw.MaxItemLen) return BUFFER_END;
  ++sw.ColOffset;
  Write(sw);
  return NEW_POSITION;
}

int16_t ColumnLeft(SWData& sw) {
  if (sw.ColOffset == 0) return BUFFER_BEGIN;
  --sw.ColOffset;
  Write(sw);
  return NEW_POSITION;
}

int16_t PageLeft(SWData& sw) {
  if (sw.ColOffset >= sw.Cols)
    sw.ColOffset = uint16_t(sw.ColOffset - sw.Cols);
  else if (sw.ColOffset > 0)
    sw.ColOffset = 0;
  else
    return BUFFER_BEGIN;
  Write(sw);
  return NEW_POSITION;
}

int16_t PageRight(SWData& sw) {
  if (sw.ColOffset + 2 * sw.Cols < sw.MaxItemLen)
    sw.ColOffset = uint16_t(sw.ColOffset + sw.Cols);
  else if (sw.ColOffset + sw.Cols >= sw.MaxItemLen)
    return BUFFER_END;
  else
    sw.ColOffset = uint16_t(sw.MaxItemLen - sw.Cols);
  Write(sw);
  return NEW_POSITION;
}

// ---------------------------------------------------------------- ACTIVE

using Move = int16_t (*)(SWData&);
using KeyMove = tazu::dialog::KeyMove<SWData>;

// The navigation keys, plain and grey; they leave Key unchanged.
constexpr KeyMove kKeyMoves[] = {
    {K_UP, LineUp},           {K_GREY_UP, LineUp},
    {K_DOWN, LineDown},       {K_GREY_DOWN, LineDown},
    {K_PGUP, PageUp},         {K_GREY_PGUP, PageUp},
    {K_PGDN, PageDown},       {K_GREY_PGDN, PageDown},
    {K_HOME, FirstLine},      {K_GREY_HOME, FirstLine},
    {K_CTRL_HOME, FirstLine}, {K_GREY_CTRL_HOME, FirstLine},
    {K_END, LastLine},        {K_GREY_END, LastLine},
    {K_CTRL_END, LastLine},   {K_GREY_CTRL_END, LastLine},
    {K_LEFT, ColumnLeft},     {K_GREY_LEFT, ColumnLeft},
    {K_RIGHT, ColumnRight},   {K_GREY_RIGHT, ColumnRight},
};

constexpr uint16_t kBarDelay = 15;  // hundredths between two auto-repeat steps

// The bars' auto-repeat at ScrollWindow's pace.
template <typename Step, typename Still>
int16_t Repeat(Step step, Still still) {
  return tazu::dialog::Repeat(kBarDelay, step, still);
}


// Dragging the vertical thumb: the list follows the pointer in steps of
// ItemCount / (Rows - 2) lines.
int16_t DragVThumb(SWData& sw) {
  int16_t result = OK;
  uint16_t step = std::max<uint16_t>(1, Quotient(sw.ItemCount, uint16_t(sw.Rows - 2)));
  // Each read of MSE_LPress is a poll: a drag with nothing to do sleeps.
  while (MSE_LPress != 0) {
    if (MSE_MoveY > sw.VThumb) {
      uint32_t target = uint32_t(sw.Position) + step;
      result = target >= sw.ItemCount ? LastLine(sw) : SetPosition(sw, uint16_t(target));
    }
    if (MSE_MoveY < sw.VThumb)
      result = sw.Position == 0 ? BUFFER_BEGIN : SetPosition(sw, uint16_t(sw.Position - std::min(step, sw.Position)));
  }
  return result;
}

// Dragging the horizontal thumb: n columns a step.
int16_t DragHThumb(SWData& sw) {
  int16_t result = OK;
  uint16_t n = std::max<uint16_t>(1, Quotient(uint16_t(sw.MaxItemLen - sw.Cols), uint16_t(sw.Cols - 2)));
  auto scroll = [&](Move move) {
    for (uint16_t i = 0; i < n; ++i) result = move(sw);
  };
  tazu::dialog::DragHThumb(
      sw.HThumb, sw.LowerRow, [&] { scroll(ColumnRight); }, [&] { scroll(ColumnLeft); });
  return result;
}

// The window as the press rules see it; the item under the pointer is the
// one on its row.
struct PressedLines {
  SWData& sw;
  bool HasTags() const { return sw.Tags != nullptr; }
  void FlipTag() { tazu::dialog::FlipTag(sw); }
  void Repaint() { RepaintWithCursor(sw); }
  uint16_t Position() const { return sw.Position; }
  int UnderPointer() const { return sw.Top + MSE_MoveY - sw.UpperRow - 1; }
  void Go(int row) { SetPosition(sw, uint16_t(row)); }
};

int16_t SelectLine(SWData& sw, int16_t y) {
  if (SetPosition(sw, uint16_t(sw.Top + y - sw.UpperRow - 1)) == ILLEGAL_POSITION) LastLine(sw);
  RepaintWithCursor(sw);
  PressedLines lines{sw};
  return tazu::dialog::AfterItemPress(lines);
}

int16_t HandlePress(SWData& sw) {
  int16_t x = MSE_LpX, y = MSE_LpY;
  bool active_area = sw.LeftCol < x && x <= sw.RightCol && sw.UpperRow < y && y <= sw.LowerRow;
  if (!active_area) {
    // Outside the frame the press is the caller's; on the top or left frame
    // line it is ignored.
    if (ScrollWindow(MOUSE_CHECK, &sw) == MOUSE_EVENT) return MOUSE_EVENT;
    return -1;
  }
  WaitTime(kBarDelay);
  int16_t result = MOUSE_EVENT;
  bool release = true;
  if (sw.VBarOn == 1 && x == sw.RightCol && y < sw.VThumb) {
    result = Repeat([&] { return y == sw.UpperRow + 1 ? LineUp(sw) : y < sw.VThumb ? PageUp(sw) : result; },
                    [&] { return y < sw.VThumb; });
  } else if (sw.VBarOn == 1 && x == sw.RightCol && y > sw.VThumb) {
    result = Repeat([&] { return y == sw.LowerRow - 1 ? LineDown(sw) : y > sw.VThumb ? PageDown(sw) : result; },
                    [&] { return y > sw.VThumb; });
  } else if (y == sw.VThumb && x == sw.RightCol) {
    result = DragVThumb(sw);
    release = false;
  } else if (sw.HBarOn == 1 && y == sw.LowerRow && x < sw.HThumb) {
    result = Repeat([&] { return x == sw.LeftCol + 1 ? ColumnLeft(sw) : x < sw.HThumb ? PageLeft(sw) : result; },
                    [&] { return x < sw.HThumb; });
  } else if (sw.HBarOn == 1 && y == sw.LowerRow && x > sw.HThumb) {
    result = Repeat([&] { return x == sw.RightCol - 1 ? ColumnRight(sw) : x > sw.HThumb ? PageRight(sw) : result; },
                    [&] { return x > sw.HThumb; });
  } else if (x == sw.HThumb && y == sw.LowerRow) {
    result = DragHThumb(sw);
    release = false;
  } else {
    result = SelectLine(sw, y);
  }
  if (release) MSE_LPress = 0;
  return result == NEW_POSITION ? NEW_MOUSEPOS : result;
}

int16_t Active(SWData& sw) {
  if (sw.Items == nullptr) return NO_ITEMS;
  PlaceCursor(sw);
  auto on_key = [&](uint16_t key) { return tazu::dialog::HandleKey(sw, key, kKeyMoves, RepaintWithCursor); };
  return tazu::dialog::Turn(on_key, [&] { return HandlePress(sw); });
}

}  // namespace

int16_t ScrollWindow(int16_t msg, SWData* sw, int16_t arg1, int16_t arg2) {
  switch (msg) {
    case INIT:
      *sw = SWData{};
      if (VideoInfo.VideoSeg == 0) VideoConfig();
      sw->NormalColor = sw->TitleColor = DialogNormalColor;
      sw->ReverseColor = sw->BarColor = sw->TagColor = DialogReverseColor;
      sw->LowerRow = int16_t(VideoInfo.Rows - 1);
      sw->RightCol = int16_t(VideoInfo.Columns - 1);
      sw->BoxType = 1;
      sw->ScrollBars = 1;
      sw->ExitKeys = DialogExitKeys;
      sw->VThumb = sw->HThumb = -1;
      return OK;
    case DRAW:
      if (sw->Items == nullptr) return NO_ITEMS;
      DrawBorder(*sw);
      Write(*sw);
      return OK;
    case WRITE:
      Write(*sw);
      return OK;
    case ACTIVE:
      return Active(*sw);
    case DRAW_BORDER:
      return DrawBorder(*sw);
    case POSITION_BEGIN:
      return FirstLine(*sw);
    case POSITION_END:
      return LastLine(*sw);
    case POSITION_UP:
      return LineUp(*sw);
    case POSITION_DOWN:
      return LineDown(*sw);
    case POSITION_SET:
      return SetPosition(*sw, uint16_t(arg1));
    case CLS:
      Cls(sw->NormalColor, int16_t(sw->UpperRow + 1), int16_t(sw->LeftCol + 1), int16_t(sw->LowerRow - 1),
          int16_t(sw->RightCol - 1));
      return OK;
    case MOUSE_CHECK:
      return tazu::dialog::PressCheck(sw->UpperRow, sw->LeftCol, sw->LowerRow, sw->RightCol);
    case REMEASURE:
      Measure(*sw);
      Write(*sw);
      return OK;
    case RESET:
      sw->Key = 0;
      sw->VBarOn = sw->HBarOn = 0;
      sw->ColOffset = sw->Position = sw->Top = 0;
      sw->VThumb = sw->HThumb = -1;
      if (sw->ExitKeys == nullptr) sw->ExitKeys = DialogExitKeys;
      return OK;
    case PAGE_UP:
      return PageUp(*sw);
    case PAGE_DOWN:
      return PageDown(*sw);
    case SET_BAR_CHARS:
      SWBarChar = uint8_t(arg1);
      SWThumbChar = uint8_t(arg2);
      return OK;
    default:
      return OK;
  }
}

int16_t SW_MoveTo(SWData* sw) {
  using tazu::dialog::LetterMove;
  LetterMove move = tazu::dialog::FindByFirstLetter(sw->Key, sw->Items, sw->ItemCount, sw->Position);
  if (move.kind == LetterMove::kNone) return -1;
  if (move.kind == LetterMove::kNext)
    ScrollWindow(POSITION_DOWN, sw);
  else
    ScrollWindow(POSITION_SET, sw, int16_t(move.index));
  return 0;
}
