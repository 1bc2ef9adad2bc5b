// DialogBox: a message and a row of caption buttons, chosen by keyboard or
// mouse; the screen and the cursor come back as they were.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "boxes/box_parts.h"
#include "tazu/boxes.h"
#include "tazu/dialog.h"
#include "tazu/mouse.h"
#include "tazu/video.h"
#include "tazukeys.h"
#include "util/split_lines.h"
#include "video/box_area.h"

int16_t DBShadow = 0;
void DialogBoxShadowOn() { DBShadow = 1; }
void DialogBoxShadowOff() { DBShadow = 0; }

namespace {

const uint16_t kExitKeys[] = {K_ENTER, K_PAD_ENTER, K_ESC, 0};
constexpr int kGap = 2;     // columns between two captions
constexpr int kMargin = 3;  // columns from the frame to the widest line, each side

// The hot key of a caption: the scan code of its first letter or digit.
uint16_t HotKey(const char* caption) {
  for (const char* p = caption; *p != 0; ++p)
    if (uint16_t scan = tazu::boxes::ScanOfLetter(*p)) return scan;
  return 0;
}

}  // namespace

int16_t DialogBox(int16_t attr, int16_t hiAttr, const char* message, const char* const* buttons) {
  std::vector<const char*> captions;
  for (const char* const* b = buttons; b != nullptr && *b != nullptr; ++b) captions.push_back(*b);
  if (captions.empty()) return NO_ITEMS;
  std::vector<std::string> lines = tazu::util::SplitLines(message);
  int row_width = kGap * int(captions.size() - 1);
  for (const char* c : captions) row_width += int(std::strlen(c));
  int inner = row_width;
  for (const std::string& l : lines) inner = std::max(inner, int(l.size()));

  if (VideoInfo.VideoSeg == 0) VideoConfig();
  int width = inner + 2 * kMargin, height = int(lines.size()) + 5;
  int top = (VideoInfo.Rows - height) / 2, left = (VideoInfo.Columns - width) / 2;
  int bottom = top + height - 1, right = left + width - 1;
  bool shadow = DBShadow != 0;
  if (width > 255 || height > 255 ||
      !tazu::video::FitsOnScreen(int16_t(top), int16_t(left), int16_t(bottom), int16_t(right), shadow))
    return NO_ITEMS;

  int16_t answer = tazu::video::ShownBox(
      attr, 0, int16_t(top), int16_t(left), int16_t(bottom), int16_t(right), shadow, [&]() -> int16_t {
        CursorOn();  // on the current button
        for (size_t i = 0; i < lines.size(); ++i)
          WriteScreen(attr, int16_t(top + 2 + int(i)), int16_t(left + (width - int(lines[i].size())) / 2),
                      lines[i].c_str());

        std::vector<MBData> data(captions.size());
        std::vector<MBData*> row(captions.size());
        std::vector<uint16_t> keys(captions.size());
        int col = left + (width - row_width) / 2;
        for (size_t i = 0; i < captions.size(); ++i) {
          tazu::boxes::DrawCaption(data[i], attr, hiAttr, int16_t(bottom - 1), int16_t(col), captions[i],
                                   kExitKeys);
          col += int(std::strlen(captions[i])) + kGap;
          row[i] = &data[i];
          keys[i] = HotKey(captions[i]);
        }
        data[0].Active = 1;
        MouseButton(DRAW, &data[0]);

        MSE_LPress = 0;  // a press made before the box appeared is forgotten
        return int16_t(tazu::boxes::ChooseAmong(row.data(), int(row.size()), 0, keys.data(), -1));
      });
  MSE_LPress = 0;
  return answer;
}
