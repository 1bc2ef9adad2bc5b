// The message box: one framed box near the top middle of the screen with
// up to five centred lines, which gives back what it covered when removed.
#include "screen.h"
#include "tazu/video.h"

int16_t MessageRow = 6;
int16_t MessageCol = -1;  // -1: centred
uint8_t MessageShadow = 0;

namespace {

constexpr int kLineWidth = 40;  // characters a line holds before it goes on
constexpr int kBoxRows = 7;

uint8_t g_toggle = 0;
// The largest area the box and its shadow cover: 8 rows of 43 cells.
uint8_t g_saved[8 * 43 * 2];

struct Geometry {
  int16_t top, left, right;
};

Geometry Place() {
  Geometry g{MessageRow, 0, 0};
  if (MessageCol == -1) {
    g.left = VideoInfo.Columns == 80 ? 19 : 1;
    g.right = VideoInfo.Columns == 80 ? 60 : 38;
  } else {
    g.left = MessageCol;
    g.right = int16_t(MessageCol + 37);
  }
  return g;
}

// Lines the text takes: a 0x0A starts one, and a line longer than the box
// holds goes on as a further line.
int CountLines(const unsigned char* p) {
  int lines = 1, run = 0;
  for (; *p; ++p) {
    if (*p == 0x0A) {
      ++lines;
      run = 0;
    } else {
      if (run == kLineWidth) {
        ++lines;
        run = 0;
      }
      ++run;
    }
  }
  return lines;
}

void WriteLines(int16_t attr, const Geometry& g, const unsigned char* p) {
  int lines = CountLines(p);
  int16_t row = int16_t(g.top + (lines == 1 ? 3 : lines == 2 ? 2 : 1));
  int16_t bottom = int16_t(g.top + kBoxRows - 1);
  int16_t inner = int16_t(g.right - g.left - 1);
  while (*p && row < bottom) {
    char line[kLineWidth + 1];
    int16_t len = 0;
    while (*p && *p != 0x0A && len < kLineWidth) line[len++] = char(*p++);
    if (*p == 0x0A) ++p;
    // Centred as in the wide box; a line that would then reach the frame
    // of the narrow box is centred in that box instead, and cut to fit.
    int16_t col = int16_t(g.left + (42 - len) / 2);
    if (col + len > g.right) {
      if (len > inner) len = inner;
      col = int16_t(g.left + 1 + (inner - len) / 2);
    }
    line[len] = 0;
    WriteScreen(attr, row, col, line);
    row = int16_t(row + (lines < 4 ? 2 : 1));
  }
}

}  // namespace

void MessageOn(int16_t attr, const char* text) {
  VideoConfig();
  Geometry g = Place();
  int16_t bottom = int16_t(g.top + kBoxRows - 1);
  if (g_toggle != 0 && g_toggle != 0xFE) {
    // Already shown: the frame and the saved screen stay, only the text
    // changes.
    Cls(attr, int16_t(g.top + 1), int16_t(g.left + 1), int16_t(bottom - 1), int16_t(g.right - 1));
  } else if (MessageShadow) {
    g_toggle = 0xFE;
    Window(attr, g.top, g.left, int16_t(bottom + 1), int16_t(g.right + 1), &g_toggle, g_saved);
    Box(attr, 0, g.top, g.left, bottom, g.right);
    Cls(attr, int16_t(g.top + 1), int16_t(g.left + 1), int16_t(bottom - 1), int16_t(g.right - 1));
    Shadow(0, g.top, g.left, bottom, g.right);
  } else {
    g_toggle = 0;
    Window(attr, g.top, g.left, bottom, g.right, &g_toggle, g_saved);
    Box(attr, 0, g.top, g.left, bottom, g.right);
  }
  WriteLines(attr, g, reinterpret_cast<const unsigned char*>(text));
}

void MessageOff() {
  // With no box shown, the Window call below would save instead of
  // restore (and clear the area): leave the screen alone.
  if (g_toggle == 0 || g_toggle == 0xFE) return;
  Video();
  Geometry g = Place();
  int16_t bottom = int16_t(g.top + kBoxRows - 1);
  if (MessageShadow)
    Window(0, g.top, g.left, int16_t(bottom + 1), int16_t(g.right + 1), &g_toggle, g_saved);
  else
    Window(0, g.top, g.left, bottom, g.right, &g_toggle, g_saved);
}

void MessageShadowOn() { MessageShadow = 1; }
void MessageShadowOff() { MessageShadow = 0; }

void MessageSetPosition(int16_t row, int16_t col) {
  MessageRow = row;
  MessageCol = col;
}
