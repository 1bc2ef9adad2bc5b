// Others / YOX Demo: the screen designer presented as a slide show.  Each
// step draws with the library's screen functions and waits in DemoPause,
// which any key or click cuts short.
#include "demo/others/yox.h"

#include <span>

#include "demo/others/yox_data.h"
#include "demo/pacing.h"
#include "demo/screen_colours.h"
#include "demo/text_lines.h"
#include "tazu.h"

namespace {

struct Colours {
  int16_t background, text, highlight, frame, menu_line, sample, field, outer;
};
constexpr Colours kColourScreen{0x17, 0x0E, 0x1F, 0x02, 0x20, 0x0A, 0x30, 0x1E};
constexpr Colours kMonoScreen{0x07, 0x07, 0x0F, 0x07, 0x70, 0x0F, 0x70, 0x07};

struct Rect {
  int16_t top, left, bottom, right;
};

Colours g;
Rect g_status;  // where the status box is drawn

void Clear(int16_t attr) { Cls(attr, 0, 0, 24, 79); }
void Clear(int16_t attr, Rect r) { Cls(attr, r.top, r.left, r.bottom, r.right); }
Rect Moved(Rect r, int rows, int cols) {
  return {int16_t(r.top + rows), int16_t(r.left + cols), int16_t(r.bottom + rows), int16_t(r.right + cols)};
}

// A text box with a shadow, drawn at once.
void TextBox(int16_t type, Rect r, int16_t row, int16_t col, std::span<const char* const> lines) {
  GSSBox(g.text, type, r.top, r.left, r.bottom, r.right, 0, 0, 1);
  WriteLines(g.text, row, col, lines);
}

// The designer's status box at g_status with one symbol group, as YOX
// draws it when it starts.
void StatusBox(const yox::SymbolGroup& group) {
  yox::DrawStatusBox({g.frame, g.menu_line, g.background},
                     {g_status.top, g_status.left, &group, 0, 0, 0, 0, g.sample, 0x1A, false, false});
}

// The marked block as the designer shows it: a framed rectangle.
void DrawBlock(int16_t attr, Rect r) { GSSBox(attr, 0, r.top, r.left, r.bottom, r.right, 0, 0, 0); }

constexpr const char* kPurposeText[] = {
    "TAZU's Screen Generator is a full screen Extended",
    "Ascii Editor with color and mouse support.",
    "",
    "Once you have designed your screens you can save",
    "them to disk or generate the source code using",
    "TAZU's Screen Related Functions.",
};

constexpr const char* kEmptyScreenText[] = {
    "When you start YOX you'll have an empty ",
    "screen. You can set the background color",
    "to any color supported by your monitor.",
};

constexpr const char* kStatusBoxText[] = {
    "In the bottom left of the",
    "screen the STATUS BOX shows ",
    "a lot of useful information.",
};

constexpr const char* kMoveBoxText[] = {
    "You can turn the STATUS BOX off ",
    "to view the whole screen and you",
    "can also move it to any place",
    "in the screen area.",
};

constexpr const char* kSymbolsText[] = {
    "Each one of the Extended Ascii character is assigned to the",
    "letter above. Switch to symbol mode (F4) and type the letter",
    "to put its symbol on the screen. There are three Symbol",
    "Groups, and the icon at the left of the symbols (or F5)",
    "switches from one group to the next.",
};

constexpr const char* kCodeText[] = {
    "And will generate the source code",
    "for many TAZU's functions:",
    "",
    "   \xF9 Box",
    "   \xF9 Keyboard Input",
    "   \xF9 Menus",
    "   \xF9 Windows",
    "     and many others...",
};

struct Item {
  int16_t row;
  const char* hot;
  const char* rest;
};
constexpr Item kMenuItems[] = {
    {8, "L", "oad File"}, {10, "S", "ave File"}, {12, "P", "rint File"}, {14, "N", "ew"}, {16, "E", "xit"},
};

struct Field {
  int16_t row;
  const char* label;
  int16_t cells;
};
constexpr Field kFormFields[] = {
    {8, "     Name:", 30}, {10, "  Address:", 40}, {12, "     City:", 20}, {14, "  Country:", 20},
    {16, "Telephone:", 16},
};

constexpr char kFromThis[] = "Using YOX you can go from this:";

// What YOX is, and its status box.
void Introduction() {
  HideMouse();
  Clear(g.text);
  ClearKeyBuf();
  GSSBox(g.text, 0, 8, 13, 15, 65, 1, 0, 1);
  WriteLines(g.text, 9, 15, kPurposeText);
  DemoPause(0);

  Clear(g.text);
  Box(g.text, 1, 5, 17, 9, 61);
  WriteLines(g.text, 6, 20, kEmptyScreenText);
  DemoPause(0);

  Clear(g.background);
  TextBox(1, {9, 34, 13, 64}, 10, 36, kStatusBoxText);
  WriteScreen(g.highlight, 11, 30, "\xDA\xC4\xC4\xC4\n\xB3\n\xB3\n\xB3\n\x1F");  // down to the box
  StatusBox(yox::kSymbolGroups[0]);
  DemoPause(0);

  TextBox(1, {6, 21, 11, 57}, 7, 23, kMoveBoxText);
  DemoPause(0);
}

// The status box moves up the screen; its parts; the three symbol groups.
void StatusBoxTour() {
  Clear(g.background);
  for (int i = 0; i < 10; ++i) {
    StatusBox(yox::kSymbolGroups[0]);
    DemoPause(10);
    Clear(g.background);
    g_status = Moved(g_status, -1, 2);
  }
  StatusBox(yox::kSymbolGroups[0]);

  WriteScreen(g.highlight, 7, 2, "    Mouse &\nCursor Position \x1A");
  DemoPause(100);
  WriteScreen(g.highlight, 3, 49, "Main Menu\n    \xB3\n    \x1F");
  DemoPause(100);
  WriteScreen(g.highlight, 10, 1, "Symbol Selection \x1A\n      Icon");
  DemoPause(100);
  WriteScreen(g.highlight, 15, 47, "\x1E\n\xB3\nMark Block Icon");
  DemoPause(100);

  GSSBox(g.text, 1, 16, 8, 22, 73, 0, 0, 1);
  WriteLines(g.text, 17, 10, kSymbolsText);
  DemoPause(0);

  constexpr int16_t kWaits[] = {200, 400, 400};
  for (int i = 0; i < 3; ++i) {
    if (i > 0) StatusBox(yox::kSymbolGroups[i]);
    WriteScreen(g.text, 14, 32, yox::kSymbolGroups[i].name);
    TSound(800, 10);
    DemoPause(kWaits[i]);
  }
}

// A block is marked, framed, coloured, shadowed, moved and copied.
void BlockTour() {
  Clear(g.background);
  WriteScreen(g.highlight, 14, 9, "Using the mouse or the keyboard\nyou can mark any area of the screen...");
  const int16_t marked = int16_t(~g.background & 0xFF);
  Rect block{4, 46, 4, 46};
  for (;;) {
    Clear(marked, block);
    if (block.bottom == 11) break;
    DemoPause(30);
    ++block.bottom;
    block.right = int16_t(block.right + 4);
  }

  Cls(g.background, 14, 0, 16, 78);
  WriteScreen(g.highlight, 16, 9, "Once the area is marked you can\ntell YOX to draw any type of box...");
  DemoPause(200);
  for (int16_t type = 0; type <= 11; ++type) {
    Clear(g.background, block);
    Box(g.highlight, type, block.top, block.left, block.bottom, block.right);
    DemoPause(30);
  }

  Clear(g.background);
  Box(g.highlight, 0, block.top, block.left, block.bottom, block.right);
  WriteScreen(g.highlight, 14, 9, "Change block color...");
  if (ColourScreen()) {
    for (int16_t fg = 0; fg <= 2; ++fg)
      for (int16_t bg = 0; bg <= 7; ++bg) {
        DrawBlock(int16_t(bg << 4 | fg), block);
        DemoPause(8);
      }
  } else {
    // Monochrome shows three colours: normal, reverse, bright.
    for (int16_t attr : {0x07, 0x70, 0x0F}) {
      DrawBlock(attr, block);
      DemoPause(200);
    }
  }

  Clear(g.background);
  DrawBlock(g.text, block);
  WriteScreen(g.highlight, 16, 9, "Draw a shadow...");
  Shadow(0, block.top, block.left, block.bottom, block.right);
  DemoPause(200);

  Clear(g.background);
  DrawBlock(g.text, block);
  WriteScreen(g.highlight, 18, 9, "Or move it around...");
  for (int i = 0; i < 14; ++i) {
    DrawBlock(g.text, block);
    DemoPause(10);
    Clear(g.background, block);
    const Rect lower = Moved(block, 2, -1);
    DrawBlock(g.text, lower);
    DemoPause(10);
    Clear(g.background, lower);
    block = Moved(block, 0, -2);
  }

  Clear(g.background);
  DrawBlock(g.text, block);
  WriteScreen(g.highlight, 16, 9, "You can also copy\na marked block...");
  for (int i = 0; i <= 9; ++i) {
    const Rect copy = Moved(block, i, 2 * i);
    DrawBlock(g.text, block);
    DrawBlock(g.text, copy);
    if (i == 9) break;
    DemoPause(50);
    Clear(g.background, copy);
  }
  DemoPause(200);
}

// A stored screen, and the source code YOX writes for two others.
void GeneratedCode() {
  ScreenDump(0, 0, yox::kColourChart.data());
  constexpr const char* kComplexText[] = {"YOX will help you design complex", "screens like this one."};
  TextBox(0, {4, 39, 7, 74}, 5, 41, kComplexText);
  DemoPause(400);
  TextBox(0, {10, 6, 19, 42}, 11, 8, kCodeText);
  DemoPause(0);

  Clear(g.background);
  Box(g.outer, 2, 0, 0, 24, 79);
  Cls(g.text, 6, 31, 18, 46);
  Box(g.frame, 2, 6, 31, 18, 46);
  WriteScreen(g.sample, 6, 34, "MAIN MENU");
  for (const Item& item : kMenuItems) {
    WriteScreen(g.frame, item.row, 35, item.rest);
    WriteScreen(g.sample, item.row, 34, item.hot);
  }
  WriteScreen(g.highlight, 2, 3, kFromThis);
  DemoPause(400);

  Cls(g.frame, 6, 13, 18, 70);
  Box(g.frame, 2, 6, 13, 18, 70);
  for (const Field& field : kFormFields) {
    WriteScreen(g.frame, field.row, 16, field.label);
    Cls(g.field, field.row, 27, field.row, int16_t(27 + field.cells - 1));
  }
  WriteScreenLen(g.highlight, 2, 3, sizeof kFromThis - 1, "Or this: ");
  DemoPause(300);

  Clear(g.text);
  Box(g.text, 2, 0, 0, 24, 79);
  WriteLines(g.text, 1, 17, yox::kMenuListing);
  WriteScreen(g.highlight, 1, 3, "To This:");
  DemoPause(600);

  Cls(g.text, 1, 1, 23, 78);
  WriteScreen(g.highlight, 1, 3, "Or This:");
  WriteLines(g.text, 1, 17, yox::kFormListing);
  DemoPause(600);

  GSSBox(g.field, 0, 10, 25, 14, 54, 1, 0, 1);
  WriteScreen(g.field, 12, 30, "In very little time!");
  DemoPause(0);
  ShowMouse();
}

}  // namespace

void YoxDemo() {
  g = ColourScreen() ? kColourScreen : kMonoScreen;
  g_status = {16, 0, 24, 39};
  Introduction();
  StatusBoxTour();
  BlockTour();
  GeneratedCode();
}
