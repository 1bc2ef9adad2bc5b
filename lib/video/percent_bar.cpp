// PercentBar: the progress display of a long task.
#include <cstdio>

#include "tazu/video.h"

namespace {

constexpr int kPercentCells = 5;  // " 100%"

}  // namespace

int16_t PercentBar(int16_t attr, int16_t row, int16_t col, int16_t width, int16_t percent) {
  if (width < 1 || percent < 0 || percent > 100) return -1;
  // The bar and its percentage on one row of the screen, or nothing.
  if (VideoInfo.VideoSeg == 0) VideoConfig();
  if (row < 0 || row >= VideoInfo.Rows || col < 0 || col + width + kPercentCells > VideoInfo.Columns) return -1;
  int16_t filled = int16_t(int32_t(width) * percent / 100);
  WriteChar(attr, row, col, filled, 0xDB);
  WriteChar(attr, row, int16_t(col + filled), int16_t(width - filled), 0xB0);
  char text[6];
  std::snprintf(text, sizeof text, " %3d%%", percent);
  WriteScreen(attr, row, int16_t(col + width), text);
  return 0;
}
