// PopMenu and TagMenu: a bar menu in a box of its own at a given place,
// the screen under it saved with Window and put back when it answers.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "menu/item_bar.h"
#include "tazu/dialog.h"
#include "tazu/menu.h"
#include "tazu/mouse.h"
#include "tazu/video.h"
#include "tazukeys.h"
#include "video/box_area.h"

int16_t PMShadow = 0;
void PopMenuShadowOn() { PMShadow = 1; }
void PopMenuShadowOff() { PMShadow = 0; }

namespace {

constexpr uint8_t kTagMark = 0xFB;  // TagItem's check mark
constexpr int kMaxItems = 127;      // Menu's count is a signed byte

// The box and its items: one a row from (row + 1, col + 2), padded to the
// longest, the first non-blank character the hot letter.  Column col + 1
// holds TagMenu's marks.
class PopBox {
 public:
  PopBox(int16_t row, int16_t col, const char* const* items) : top_(row), left_(col) {
    size_t longest = 0;
    for (const char* const* it = items; it != nullptr && *it != nullptr && texts_.size() <= kMaxItems; ++it) {
      texts_.emplace_back(*it);
      longest = std::max(longest, texts_.back().size());
    }
    for (std::string& t : texts_) t.resize(longest, ' ');
    for (size_t i = 0; i < texts_.size(); ++i) {
      const std::string& t = texts_[i];
      size_t at = t.find_first_not_of(' ');
      int16_t hot = at == std::string::npos ? 0 : int16_t(uint8_t(t[at]));
      items_.push_back({int16_t(row + 1 + int(i)), int16_t(col + 2), t.c_str(), hot});
    }
    bottom_ = int16_t(row + int(texts_.size()) + 1);
    right_ = int16_t(col + int(longest) + 3);
  }

  // Something to show, within Menu's count, on the screen.
  bool Usable() const {
    return !texts_.empty() && texts_.size() <= kMaxItems &&
           tazu::video::FitsOnScreen(top_, left_, bottom_, right_, PMShadow != 0);
  }
  int16_t Count() const { return int16_t(items_.size()); }
  const MenuItem* Items() const { return items_.data(); }

  // Runs fn(top, left, bottom, right) with the box shown.
  template <typename Fn>
  int16_t Shown(int16_t attr, Fn fn) {
    return tazu::video::ShownBox(attr, 1, top_, left_, bottom_, right_, PMShadow != 0,
                                 [&] { return fn(top_, left_, bottom_, right_); });
  }

 private:
  int16_t top_, left_, bottom_ = 0, right_ = 0;
  std::vector<std::string> texts_;
  std::vector<MenuItem> items_;
};

}  // namespace

int16_t PopMenu(int16_t normal, int16_t selected, int16_t hot, int16_t row, int16_t col, const char* const* items) {
  PopBox box(row, col, items);
  if (!box.Usable()) return NO_ITEMS;
  return box.Shown(normal, [&](int16_t top, int16_t left, int16_t bottom, int16_t right) {
    tazu::menu::Bar bar{normal, selected, hot, box.Count(), box.Items()};
    bar.DrawAll();
    int16_t answer = tazu::menu::MenuMouseLoop(bar, left, right, top, bottom);
    MSE_LPress = 0;  // a press outside closed the menu: it is not passed on
    return answer;
  });
}

int16_t TagMenu(int16_t normal, int16_t selected, int16_t hot, int16_t row, int16_t col, const char* const* items,
                uint8_t* tags) {
  PopBox box(row, col, items);
  if (tags == nullptr || !box.Usable()) return NO_ITEMS;
  std::vector<uint8_t> marks(tags, tags + box.Count());
  return box.Shown(normal, [&](int16_t top, int16_t left, int16_t bottom, int16_t right) {
    tazu::menu::Bar bar{normal, selected, hot, box.Count(), box.Items()};
    auto draw_mark = [&](int16_t n) {
      const MenuItem& it = box.Items()[n - 1];
      WriteChar(normal, it.Row, int16_t(it.Col - 1), 1, marks[size_t(n - 1)] != 0 ? kTagMark : ' ');
    };
    auto flip = [&](int16_t n) {
      marks[size_t(n - 1)] ^= 1;
      draw_mark(n);
    };
    bar.DrawAll();
    for (int16_t n = 1; n <= box.Count(); ++n) draw_mark(n);
    int16_t answer = tazu::menu::MouseLoop(
        bar, left, right, top, bottom,
        [&](uint16_t key) -> int16_t {
          if (key == K_ESC) return -1;
          if (key == K_ENTER || key == K_PAD_ENTER) return 1;
          if (key == K_SPACE) {
            flip(bar.current);
          } else if (!bar.Arrow(key)) {
            if (int16_t n = bar.HotItem(key)) {
              bar.MoveTo(n);
              flip(n);
            }
          }
          return 0;
        },
        [&](int16_t n) -> int16_t {
          bar.MoveTo(n);
          flip(n);
          return 0;
        });
    MSE_LPress = 0;
    if (answer != 1) return int16_t(-1);
    std::copy(marks.begin(), marks.end(), tags);
    return int16_t(std::count_if(marks.begin(), marks.end(), [](uint8_t m) { return m != 0; }));
  });
}
