// Mouse: the event variables shown as they change, a two-menu bar, a
// paint tool for the upper part of the screen and a QUIT button.
#include "demo/keyboard/mouse.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "demo/pacing.h"
#include "demo/screen_colours.h"
#include "demo/text_lines.h"
#include "tazu.h"
#include "tazukeys.h"

namespace {

constexpr const char* kIntro[] = {
    "TAZU's  Mouse  Related  functions will permit",
    "your programs to use in an easy and effective",
    "way a Microsoft or compatible mouse.",
};

constexpr const char* kIsr[] = {
    "TAZU's SetMouseIsr function sets an Interrupt",
    "Service Routine that the mouse driver calls",
    "on every mouse event: each movement and each",
    "press and release of a button.",
    "",
    "The routine keeps a set of variables up to",
    "date, so your program only has to read them:",
    "which buttons are down or were let go, where",
    "each press and release happened, where the",
    "mouse is, and whether it was double-clicked.",
};

constexpr const char* kCoordinates[] = {
    "Mouse coordinates are stored in the variables",
    "ending in X (the column) and Y (the row), in",
    "text cells counted from 0:",
    "",
    " MSE_LpX, MSE_LpY      the last left press",
    " MSE_LrX, MSE_LrY      the last left release",
    " MSE_RpX, MSE_RpY      the last right press",
    " MSE_RrX, MSE_RrY      the last right release",
    " MSE_MoveX, MSE_MoveY  where the mouse is",
};

constexpr const char* kPlay[] = {
    "Now play with the mouse. Pay attention to:",
    "",
    "- the variables at the bottom, which change",
    "  as you move the mouse and press and release",
    "  its buttons (click twice quickly for",
    "  MSE_DoubleClick);",
    "- Main / Mouse Cursor, which changes the look",
    "  of the mouse cursor;",
    "- Screen / Paint: then press the left button",
    "  in the upper part of the screen and drag;",
    "  Screen / Clear clears it again.",
    "",
    "Main / Quit or the QUIT button end the demo.",
};

constexpr const char* kNoMouse[] = {
    "NO MOUSE INSTALLED", "", "  PRESS ANY KEY", "", "TO EXIT MOUSE DEMO",
};

// An arrow from (row, col) along its row to to_col, then down to the row
// above the variables.
struct Arrow {
  int16_t row, col, to_col;
};
constexpr int16_t kArrowHeadRow = 17;
constexpr Arrow kIsrArrows[] = {{14, 18, 18}, {14, 35, 35}, {14, 60, 60}};
constexpr Arrow kCoordinateArrows[] = {{14, 41, 41}, {8, 54, 66}};

// One introductory box: its frame, text, arrows and the place of its OK.
struct IntroBox {
  int16_t row1, col1, row2, col2;
  std::span<const char* const> text;
  int16_t text_row, text_col;
  std::span<const Arrow> arrows;
  int16_t ok_row, ok_col;
};

// The menu bar: Main (Mouse Cursor, Quit) and Screen (Paint, Clear).
char main_texts[2][15] = {" Mouse Cursor ", " Quit         "};
char screen_texts[2][9] = {" Paint  ", " Clear  "};
MenuItem main_items[] = {{2, 1, main_texts[0], 'M'}, {3, 1, main_texts[1], 'Q'}};
MenuItem screen_items[] = {{2, 8, screen_texts[0], 'P'}, {3, 8, screen_texts[1], 'C'}};
MSBarItem titles[] = {{1, 6, K_ALT_M, " Main "}, {7, 14, K_ALT_S, " Screen "}};
// With shadows a pull-down keeps one row and one column more.
uint8_t menu_save[5 * 17 * 2];
MSPullDown pull_downs[] = {
    {1, 0, 4, 15, 2, menu_save, main_items},
    {1, 7, 4, 16, 2, menu_save, screen_items},
};
enum Choice { kMain = 1, kScreen = 2, kMouseCursor = 1, kQuit = 2, kPaint = 1, kClear = 2 };

// Everything under the introductory boxes and their arrows.
uint8_t intro_save[24 * 80 * 2];

// The variables as shown, in the order of the labels.
struct Shown {
  int16_t flags[6];
  int16_t x[5], y[5];
};

constexpr int16_t kFirstLabelRow = 18, kFlagCol = 17, kXCol = 41, kYCol = 66;
constexpr int16_t kPaintTop = 1, kPaintBottom = 13;

int16_t g_window, g_text, g_paint;

void DrawArrow(const Arrow& a) {
  int16_t down_from = a.row;
  if (a.to_col != a.col) {
    DrawLine(g_text, a.row, a.col, int16_t(a.to_col - a.col), 0, 0xC4);
    WriteChar(g_text, a.row, a.to_col, 1, 0xBF);
    ++down_from;
  }
  DrawLine(g_text, down_from, a.to_col, int16_t(kArrowHeadRow - down_from), 1, 0xB3);
  WriteChar(g_text, kArrowHeadRow, a.to_col, 1, 0x1F);
}

void ShowIntro(int16_t attr, const IntroBox& box) {
  uint8_t toggle = 0xFE;
  Window(0, 1, 0, 24, 79, &toggle, intro_save);
  GSSBox(attr, 1, box.row1, box.col1, box.row2, box.col2, 1, 0, 1);
  WriteLines(attr, box.text_row, box.text_col, box.text);
  for (const Arrow& a : box.arrows) DrawArrow(a);
  DemoContinue(attr, box.ok_row, box.ok_col, 1);
  Window(0, 1, 0, 24, 79, &toggle, intro_save);
}

void ShowFlag(int16_t row, int16_t value) {
  WriteScreen(value ? 0x70 : g_window, row, kFlagCol, value ? "YES" : "NO ");
}

void ShowNumber(int16_t row, int16_t col, int16_t value) {
  char digits[16];
  Bin2Ascii(value, digits);
  WriteScreenLen(g_text, row, col, 2, digits);
}

// Writes what changed since the last pass.
void Update(Shown& shown) {
  const int16_t flags[6] = {MSE_LPress, MSE_LRel, MSE_RPress, MSE_RRel, MSE_Move, MSE_DoubleClick};
  const int16_t x[5] = {MSE_LpX, MSE_LrX, MSE_RpX, MSE_RrX, MSE_MoveX};
  const int16_t y[5] = {MSE_LpY, MSE_LrY, MSE_RpY, MSE_RrY, MSE_MoveY};
  for (int i = 0; i < 6; ++i) {
    if (flags[i] != shown.flags[i]) ShowFlag(int16_t(kFirstLabelRow + i), shown.flags[i] = flags[i]);
  }
  for (int i = 0; i < 5; ++i) {
    if (x[i] != shown.x[i]) ShowNumber(int16_t(kFirstLabelRow + i), kXCol, shown.x[i] = x[i]);
    if (y[i] != shown.y[i]) ShowNumber(int16_t(kFirstLabelRow + i), kYCol, shown.y[i] = y[i]);
  }
}

int16_t PaintRow(int16_t row) { return std::clamp(row, kPaintTop, kPaintBottom); }

// Paints the rectangle between the press and the mouse until the button
// is let go.
void Paint(Shown& shown) {
  ShowFlag(kFirstLabelRow, shown.flags[0] = 1);
  ShowFlag(kFirstLabelRow + 1, shown.flags[1] = 0);
  HideMouse();
  int16_t row = MSE_LpY, col = MSE_LpX;
  while (MSE_LPress == 1) {
    int16_t to_row = PaintRow(MSE_MoveY), to_col = MSE_MoveX;
    Cls(g_paint, std::min(row, to_row), std::min(col, to_col), std::max(row, to_row), std::max(col, to_col));
    ShowNumber(kFirstLabelRow + 4, kXCol, shown.x[4] = MSE_MoveX);
    ShowNumber(kFirstLabelRow + 4, kYCol, shown.y[4] = MSE_MoveY);
  }
  ShowMouse();
}

// Runs until Quit is chosen or the QUIT button is pressed.
void Play(MSData& menu, MBData& quit) {
  Shown shown;
  std::fill(std::begin(shown.flags), std::end(shown.flags), -1);
  std::fill(std::begin(shown.x), std::end(shown.x), -1);
  std::fill(std::begin(shown.y), std::end(shown.y), -1);
  bool custom_cursor = false, paint_armed = false;
  for (;;) {
    Update(shown);
    int16_t result;
    if (uint16_t key = KeyReady()) {
      result = MenuSystem(PUT_KEY, &menu, int16_t(key));
      if (KeyReady()) GetKey();  // no title's hot key: nobody wants it
    } else {
      result = MenuSystem(ACTIVE, &menu);
    }
    if (result == 1) {
      if (menu.BarSel == kMain && menu.ItemSel == kQuit) return;
      if (menu.BarSel == kMain && menu.ItemSel == kMouseCursor) {
        custom_cursor = !custom_cursor;
        if (custom_cursor) SetMouseCur(0x0F);
        else ResetMouseCur();
      }
      if (menu.BarSel == kScreen && menu.ItemSel == kPaint) paint_armed = true;
      if (menu.BarSel == kScreen && menu.ItemSel == kClear) Cls(g_window, kPaintTop, 0, kPaintBottom, 79);
      MSE_LPress = 0;
      continue;
    }
    if (MouseButton(MOUSE_CHECK, &quit) == MOUSE_INSIDE) {
      quit.Active = 1;
      MouseButton(DRAW, &quit);
      WaitTime(50);
      return;
    }
    if (paint_armed && MSE_LPress == 1 && MSE_LRel == 0 && MSE_LpY >= kPaintTop && MSE_LpY <= kPaintBottom) {
      Paint(shown);
      paint_armed = false;
    }
  }
}

}  // namespace

void MouseDemo() {
  g_window = ScreenColour(0x03, 0x07);
  g_text = ScreenColour(0x0E, 0x07);
  g_paint = ScreenColour(0x47, 0x70);

  SetMousePos(0, 0);
  Cls(g_window, 0, 0, 24, 79);
  MSData menu = {0x70, 0x07, 0x70, 0x07, 0x7F, titles, pull_downs, 2, 0, 0};
  if (!ColourScreen()) {
    menu.ItemColor = 0x07;
    menu.ItemSelColor = 0x70;
    menu.HotColor = 0x0F;
  }
  MenuSystem(DRAW, &menu);
  MBData quit = {0x07, 0x70, 15, 1, 17, 78, 16, 38, "QUIT", 1, 0, MouseButtonExitKeys, 0};
  MouseButton(RESET, &quit);
  MouseButton(DRAW, &quit);

  Box(g_text, 3, 14, 0, 24, 79);
  WriteScreen(g_text, 18, 1, "     MSE_LPress\n       MSE_LRel\n     MSE_RPress\n       MSE_RRel\n       MSE_Move\nMSE_DoubleClick");
  WriteScreen(g_text, 18, 30, "  MSE_LpX\n  MSE_LrX\n  MSE_RpX\n  MSE_RrX\nMSE_MoveX");
  WriteScreen(g_text, 18, 55, "  MSE_LpY\n  MSE_LrY\n  MSE_RpY\n  MSE_RrY\nMSE_MoveY");

  ShowIntro(g_text, {4, 15, 10, 62, kIntro, 6, 17, {}, 9, 36});
  ShowIntro(g_text, {1, 15, 13, 63, kIsr, 2, 17, kIsrArrows, 12, 36});
  ShowIntro(0x0F, {2, 5, 13, 53, kCoordinates, 3, 7, kCoordinateArrows, 12, 26});

  if (!MousePresent) {
    uint8_t toggle = 0xFE;
    Window(0, 6, 29, 13, 51, &toggle, intro_save);
    GSSBox(g_text, 1, 6, 29, 12, 50, 1, 0, 1);
    WriteLines(g_text, 7, 31, kNoMouse);
    WaitKeyMouse();
    Window(0, 6, 29, 13, 51, &toggle, intro_save);
  } else {
    ShowIntro(g_text, {3, 15, 18, 63, kPlay, 4, 17, {}, 17, 36});
    MSE_LPress = 0;
    Cls(g_window, kPaintTop, 0, kPaintBottom, 79);
    SetVerLimit(0, 17);
    Play(menu, quit);
  }
  SetVerLimit(0, 24);
  ResetMouseCur();
}
