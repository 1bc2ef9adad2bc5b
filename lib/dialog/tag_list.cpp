// TagList2: a list to tag with OK and Cancel buttons, chained by Fields2;
// TagList: the same over copies of an entry array.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "tazu/dialog.h"
#include "tazu/video.h"
#include "tazukeys.h"

namespace {

const char* const kDefaultPrompts[2] = {"\xF0 OK \xF0", "\xF0 CANCEL \xF0"};
constexpr uint8_t kDefaultOkCol = 5, kDefaultCancelCol = 15;

// The one dialog on the screen.
struct Dialog {
  SWData list;
  MBData ok, cancel;
  F2Field fields[4];
  F2Info info;
  bool drawn = false;  // DRAW came since the last RESET
  const char* prompts[2] = {kDefaultPrompts[0], kDefaultPrompts[1]};
  uint8_t ok_col = kDefaultOkCol, cancel_col = kDefaultCancelCol;
  // The prompts as drawn: cut where the screen ends.
  char shown[2][256];
};
Dialog g;

const char* const kNoItems[1] = {nullptr};

constexpr TagListHeap kCHeap = {std::malloc, std::free};
const TagListHeap* g_heap = &kCHeap;

bool IsEnter(uint16_t key) { return key == K_ENTER || key == K_PAD_ENTER; }

void ShowButtons(int16_t ok_active) {
  g.ok.Active = ok_active;
  g.cancel.Active = ok_active != 0 ? 0 : 1;
  MouseButton(DRAW, &g.ok);
  MouseButton(DRAW, &g.cancel);
}

int16_t ListCheck(F2Info* info) {
  switch (info->Message) {
    case EXIT_KEY:
      if (info->Key == K_ESC || IsEnter(info->Key)) return F2_LEAVE;
      if (info->Key == K_SHIFT_TAB) {
        ShowButtons(0);
        return F2_PREVIOUS;  // wraps to Cancel
      }
      return info->Key == K_TAB ? F2_NEXT : F2_STAY;
    case MOUSE_EVENT: return F2_ROUTE_CLICK;
    case ILLEGAL_KEY: SW_MoveTo(&g.list); return F2_STAY;
    default: return F2_STAY;
  }
}

// The answers both buttons share.
int16_t ButtonAnswer(const F2Info* info) {
  switch (info->Message) {
    case EXIT_KEY:
      if (info->Key == K_ESC || IsEnter(info->Key)) return F2_LEAVE;
      if (info->Key == K_SHIFT_TAB) return F2_PREVIOUS;
      return info->Key == K_TAB ? F2_NEXT : F2_STAY;
    case MOUSE_EVENT: return F2_ROUTE_CLICK;
    case MOUSE_SELECT: return F2_LEAVE;
    default: return F2_STAY;
  }
}

int16_t OkCheck(F2Info* info) {
  int16_t d = ButtonAnswer(info);
  if (d == F2_NEXT) {  // Tab: on to Cancel, OK no longer the default
    g.ok.Active = 0;
    MouseButton(DRAW, &g.ok);
  }
  return d;
}

int16_t CancelCheck(F2Info* info) {
  int16_t d = ButtonAnswer(info);
  if (d != F2_STAY) ShowButtons(1);
  return d;
}

void ResetElements() {
  ScrollWindow(INIT, &g.list);
  MouseButton(INIT, &g.ok);
  MouseButton(INIT, &g.cancel);
  g.ok.Active = 1;
}

// The rows or columns [lo, hi] made at least `least` long and moved to
// lie within [0, last].
void Fit(int16_t& lo, int16_t& hi, int16_t least, int16_t last) {
  if (hi - lo + 1 < least) hi = int16_t(lo + least - 1);
  if (hi - lo > last) lo = 0, hi = last;
  if (hi > last) lo = int16_t(lo - (hi - last)), hi = last;
  if (lo < 0) hi = int16_t(hi - lo), lo = 0;
}

// A button over its prompt from column col, cut at the screen's edge.
void PlaceButton(MBData& mb, char* shown, const char* prompt, int16_t row, int16_t col, int16_t normal,
                 int16_t reverse) {
  int room = std::max(0, VideoInfo.Columns - col);
  size_t n = std::min({std::strlen(prompt != nullptr ? prompt : ""), size_t(room), sizeof g.shown[0] - 1});
  std::memcpy(shown, prompt, n);
  shown[n] = 0;
  mb.UpperRow = mb.LowerRow = mb.TextRow = row;
  mb.LeftCol = mb.TextCol = col;
  mb.RightCol = int16_t(col + int16_t(n) - 1);
  mb.Text = shown;
  mb.NormalColor = normal;
  mb.ReverseColor = reverse;
}

void Draw(TLData& tl) {
  if (VideoInfo.VideoSeg == 0) VideoConfig();
  int16_t c40 = VideoInfo.Columns == 40 ? 1 : 0, r25 = VideoInfo.Rows == 25 ? 1 : 0;
  ResetElements();
  // Room for a frame around a one-line list, and for the button row.
  Fit(tl.UpperRow, tl.LowerRow, int16_t(8 - 2 * r25), int16_t(VideoInfo.Rows - 1));
  Fit(tl.LeftCol, tl.RightCol, int16_t(7 - 2 * c40), int16_t(VideoInfo.Columns - 1));
  SWData& sw = g.list;
  sw.LeftCol = int16_t(tl.LeftCol + 2 - c40);
  sw.RightCol = int16_t(tl.RightCol - 2 + c40);
  sw.UpperRow = int16_t(tl.UpperRow + 1);
  sw.LowerRow = int16_t(tl.LowerRow - 4 + 2 * r25);
  int16_t row = int16_t(tl.LowerRow - 1 - (1 - r25));
  PlaceButton(g.ok, g.shown[0], g.prompts[0], row, int16_t(tl.LeftCol + g.ok_col), tl.NormalColor, tl.ReverseColor);
  PlaceButton(g.cancel, g.shown[1], g.prompts[1], row, int16_t(tl.LeftCol + g.cancel_col), tl.NormalColor,
              tl.ReverseColor);
  sw.NormalColor = tl.NormalColor;
  sw.ReverseColor = tl.CursorColor;
  sw.TagColor = sw.BarColor = tl.ReverseColor;
  sw.Items = tl.Items != nullptr ? tl.Items : kNoItems;
  sw.Tags = tl.Tags;
  g.ok.Active = 1;
  g.cancel.Active = 0;
  Cls(tl.NormalColor, tl.UpperRow, tl.LeftCol, tl.LowerRow, tl.RightCol);
  Box(tl.NormalColor, 0, tl.UpperRow, tl.LeftCol, tl.LowerRow, tl.RightCol);
  g.fields[0] = {F2_SCROLLWINDOW, &g.list, nullptr, ListCheck};
  g.fields[1] = {F2_MOUSEBUTTON, &g.ok, nullptr, OkCheck};
  g.fields[2] = {F2_MOUSEBUTTON, &g.cancel, nullptr, CancelCheck};
  g.fields[3] = {0, nullptr, nullptr, nullptr};
  Fields2(INIT, g.fields, &g.info);
  Fields2(REDRAW, g.fields, &g.info);
  g.drawn = true;
}

int16_t Run() {
  if (!g.drawn) return -1;
  Fields2(ACTIVE, g.fields, &g.info);
  if (g.info.Message == NO_ITEMS) return -1;
  return g.info.Index == 2 || g.info.Key == K_ESC ? -1 : 0;
}

}  // namespace

int16_t TagList2(int16_t msg, TLData* tl) {
  if (tl == nullptr) return msg == TL_RUN ? -1 : OK;
  switch (msg) {
    case INIT: {
      if (VideoInfo.VideoSeg == 0) VideoConfig();
      bool c40 = VideoInfo.Columns == 40;
      *tl = TLData{};
      tl->NormalColor = DialogNormalColor;
      tl->CursorColor = DialogHighlightColor;
      tl->ReverseColor = DialogReverseColor;
      tl->UpperRow = 6;
      tl->LeftCol = c40 ? 5 : 26;
      tl->LowerRow = VideoInfo.Rows == 25 ? 17 : 29;
      tl->RightCol = c40 ? 34 : 55;
      return OK;
    }
    case DRAW: Draw(*tl); return OK;
    case TL_RUN: return Run();
    case RESET:
      ResetElements();
      g.drawn = false;
      return OK;
    default: return OK;
  }
}

void TL_SetUserLang(const char* const* prompts, uint8_t ok_col, uint8_t cancel_col) {
  if (prompts == nullptr) {
    prompts = kDefaultPrompts;
    ok_col = kDefaultOkCol, cancel_col = kDefaultCancelCol;
  }
  g.prompts[0] = prompts[0];
  g.prompts[1] = prompts[1];
  g.ok_col = ok_col;
  g.cancel_col = cancel_col;
}

void SetTagListHeap(const TagListHeap* heap) { g_heap = heap != nullptr ? heap : &kCHeap; }

int16_t TagList(int16_t normal, int16_t reverse, TLEntry* entries) {
  size_t n = 0;
  while (entries != nullptr && entries[n].Text != nullptr) ++n;
  auto* items = static_cast<const char**>(g_heap->Alloc((n + 1) * sizeof(const char*)));
  // At least one byte, so that an empty list is not taken for a failure.
  auto* tags = items != nullptr ? static_cast<uint8_t*>(g_heap->Alloc(std::max<size_t>(n, 1))) : nullptr;
  if (tags == nullptr) {
    if (items != nullptr) g_heap->Free(items);
    return -2;
  }
  for (size_t i = 0; i < n; ++i) {
    items[i] = entries[i].Text;
    tags[i] = uint8_t(entries[i].Tag & 0xFF);
  }
  items[n] = nullptr;
  TLData tl;
  TagList2(INIT, &tl);
  tl.Items = items;
  tl.Tags = tags;
  tl.NormalColor = normal;
  tl.CursorColor = int16_t(normal | 0x08);
  tl.ReverseColor = reverse;
  tl.UpperRow = 6, tl.LeftCol = 26, tl.LowerRow = 17, tl.RightCol = 56;
  TagList2(DRAW, &tl);
  int16_t result = TagList2(TL_RUN, &tl);
  if (result == 0)
    for (size_t i = 0; i < n; ++i) entries[i].Tag = int16_t((entries[i].Tag & ~0xFF) | tags[i]);
  g_heap->Free(tags);
  g_heap->Free(items);
  return result;
}
