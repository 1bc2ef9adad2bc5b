// ScrollList: a ScrollWindow in a saved area, run until a line is chosen
// or the list is left.
#include <cstring>
#include <string>

#include "dialog/list_parts.h"
#include "tazu/dialog.h"
#include "tazu/mouse.h"
#include "tazukeys.h"
#include "video/box_area.h"

namespace {

const uint16_t kExitKeys[] = {K_ENTER, K_PAD_ENTER, K_ESC, 0};

// The answer is a signed word, so the last index is 32,767; and an item is
// scrolled to its end only when its length fits ScrollWindow's word.
constexpr size_t kMostItems = 32768, kLongestItem = 0xFFFF;

bool Answerable(const char* const* items) {
  size_t count = 0;
  for (; items[count] != nullptr; ++count)
    if (count == kMostItems || std::strlen(items[count]) > kLongestItem) return false;
  return count > 0;
}

}  // namespace

int16_t ScrollList(int16_t normal, int16_t reverse, int16_t row1, int16_t col1, int16_t row2, int16_t col2,
                   const char* const* items, const char* title) {
  if (items == nullptr || !Answerable(items) || !tazu::video::FrameFits(row1, col1, row2, col2)) return NO_ITEMS;
  std::string cut = tazu::dialog::TitleInFrame(title, col1, col2);
  SWData sw;
  ScrollWindow(INIT, &sw);
  sw.NormalColor = sw.TitleColor = normal;
  sw.ReverseColor = sw.BarColor = sw.TagColor = reverse;
  sw.UpperRow = row1, sw.LeftCol = col1, sw.LowerRow = row2, sw.RightCol = col2;
  sw.Items = items;
  sw.Title = title ? cut.c_str() : nullptr;
  sw.ExitKeys = kExitKeys;
  return tazu::video::ShownBox(normal, 1, row1, col1, row2, col2, false, [&]() -> int16_t {
    ScrollWindow(DRAW, &sw);
    for (;;) {
      switch (ScrollWindow(ACTIVE, &sw)) {
        case EXIT_KEY: return sw.Key == K_ESC ? int16_t(-1) : int16_t(sw.Position);
        case MOUSE_SELECT: return int16_t(sw.Position);
        case MOUSE_EVENT:
          MSE_LPress = 0;  // the press closed the list: it is not passed on
          return -1;
        case ILLEGAL_KEY: SW_MoveTo(&sw); break;
        default: break;
      }
    }
  });
}
