// Key Status: a 101-key keyboard drawn as single-line key frames; every
// pass of the loop reads KeyStatus and redraws the frames of the shift
// and toggle keys, highlighted while their bit is set.
#include "demo/keyboard/key_status.h"

#include <cstring>

#include "demo/pacing.h"
#include "demo/screen_colours.h"
#include "demo/text_lines.h"
#include "tazu.h"
#include "tazukeys.h"

namespace {

constexpr int16_t kTitle = 0x70;

// Keys of one width side by side, one key per character of names.
struct KeyRun {
  int16_t row, col, width;
  const char* names;
};
constexpr KeyRun kKeyRuns[] = {
    {9, 2, 4, "`1234567890-="},
    {12, 8, 4, "QWERTYUIOP[]"},
    {15, 10, 4, "ASDFGHJKL;'"},
    {18, 11, 4, "ZXCVBNM,./"},
    {21, 63, 5, "\x1B\x19\x1A"},  // the arrows left, down, right
};

// Every other key: its top row, left column, width and name.  The keys
// whose state is shown have no name here; their labels follow.
struct WideKey {
  int16_t row, col, width;
  const char* name;
};
constexpr WideKey kWideKeys[] = {
    {6, 2, 5, "ESC"},   {6, 9, 4, "F1"},    {6, 13, 4, "F2"},   {6, 17, 4, "F3"},   {6, 21, 4, "F4"},
    {6, 26, 4, "F5"},   {6, 30, 4, "F6"},   {6, 34, 4, "F7"},   {6, 38, 4, "F8"},   {6, 44, 4, "F9"},
    {6, 48, 5, "F10"},  {6, 53, 5, "F11"},  {6, 58, 5, "F12"},  {6, 63, 5, ""},     {6, 68, 5, ""},
    {6, 73, 5, "PAU"},  {9, 54, 9, "BKSP"}, {9, 63, 5, ""},     {9, 68, 5, "HOM"},  {9, 73, 5, "PGU"},
    {12, 2, 6, "TAB"},  {12, 56, 7, "\\"},  {12, 63, 5, "DEL"}, {12, 68, 5, "END"}, {12, 73, 5, "PGD"},
    {15, 2, 8, ""},     {15, 54, 9, "ENTER"}, {15, 68, 5, ""},  {18, 2, 9, ""},     {18, 54, 9, ""},
    {18, 68, 5, "\x18"}, {21, 2, 6, ""},    {21, 9, 6, ""},     {21, 16, 33, ""},   {21, 50, 6, ""},
    {21, 57, 6, ""},
};

struct Label {
  int16_t row, col;
  const char* text;
};
constexpr Label kLabels[] = {
    {22, 10, "ALT"}, {22, 51, "ALT"},  {22, 3, "CTRL"},  {22, 58, "CTRL"},  {10, 64, "INS"}, {16, 4, "CAPS"},
    {16, 69, "NUM"}, {7, 69, "S/L"},   {19, 4, "SHIFT"}, {19, 56, "SHIFT"}, {7, 64, "S/R"},
};

// A key whose frame shows a bit of KeyStatus.  Alt and Ctrl have a frame
// on each side; on an enhanced keyboard the side bit says which is held.
struct StatusKey {
  uint16_t bit, side;
  int16_t row1, col1, row2, col2;
};
constexpr StatusKey kStatusKeys[] = {
    {0x0008, 0x0200, 21, 9, 23, 14},  // left Alt
    {0x0008, 0x0800, 21, 50, 23, 55},  // right Alt
    {0x0004, 0x0100, 21, 2, 23, 7},    // left Ctrl
    {0x0004, 0x0400, 21, 57, 23, 62},  // right Ctrl
    {0x0080, 0, 9, 63, 11, 67},        // Insert
    {0x0040, 0, 15, 2, 17, 9},         // Caps Lock
    {0x0020, 0, 15, 68, 17, 72},       // Num Lock
    {0x0010, 0, 6, 68, 8, 72},         // Scroll Lock
    {0x0002, 0, 18, 2, 20, 10},        // left Shift
    {0x0001, 0, 18, 54, 20, 62},       // right Shift
    {0x8000, 0, 6, 63, 8, 67},         // SysReq
};

constexpr const char* kHelp[] = {
    "The  KeyStatus function lets you check the status of",
    "the shift and toggle keys at any moment.",
    "",
    "On the keyboard below a key's frame is highlighted",
    "while the key is held down or, for Caps Lock, Num",
    "Lock, Scroll Lock and Insert, while it is on.",
    "",
    "Press the SPACEBAR to end the demonstration.",
};

void DrawKey(int16_t attr, int16_t row, int16_t col, int16_t width, const char* name) {
  Box(attr, 1, row, col, int16_t(row + 2), int16_t(col + width - 1));
  int16_t len = int16_t(std::strlen(name));
  WriteScreen(attr, int16_t(row + 1), int16_t(col + (width - len) / 2), name);
}

void DrawKeyboard(int16_t attr) {
  for (const KeyRun& run : kKeyRuns) {
    for (int16_t i = 0; run.names[i] != 0; ++i) {
      char name[2] = {run.names[i], 0};
      DrawKey(attr, run.row, int16_t(run.col + i * run.width), run.width, name);
    }
  }
  for (const WideKey& key : kWideKeys) DrawKey(attr, key.row, key.col, key.width, key.name);
}

// Whether a status key's frame shows as held or on.  A released side of
// Alt or Ctrl goes dark even while the other side is still held.
bool Lit(const StatusKey& key, uint16_t status, bool enhanced) {
  if (!(status & key.bit)) return false;
  return !enhanced || key.side == 0 || (status & key.side) != 0;
}

uint8_t help_save[13 * 57 * 2];

}  // namespace

void KeyStatusDemo() {
  int16_t frame = ScreenColour(0x17, 0x07);
  int16_t label = ScreenColour(0x1E, 0x0F);
  int16_t highlight = ScreenColour(0x1F, 0x0F);
  bool enhanced = EnhancedKeyboard() == 1;

  Cls(kTitle, 0, 0, 4, 79);
  Box(kTitle, 0, 0, 0, 4, 79);
  Cls(frame, 5, 0, 24, 79);
  Box(frame, 1, 5, 0, 24, 79);
  WriteScreen(kTitle, 2, 32, "KEYSTATUS DEMO");
  WriteScreen(kTitle, 3, 2, "Keyboard Type:");
  WriteScreen(kTitle, 3, 17, enhanced ? "ENHANCED" : "STANDARD");

  DrawKeyboard(frame);
  for (const Label& l : kLabels) WriteScreen(label, l.row, l.col, l.text);
  WriteScreen(highlight, 22, 19, "Press the SPACEBAR to exit");

  uint8_t toggle = 0xFE;
  Window(0, 6, 12, 18, 68, &toggle, help_save);
  GSSBox(kTitle, 0, 6, 12, 17, 67, 1, 0, 1);
  WriteLines(kTitle, 7, 14, kHelp);
  DemoContinue(kTitle, 16, 37, 1);
  Window(0, 6, 12, 18, 68, &toggle, help_save);

  HideMouse();
  for (;;) {
    uint16_t status = KeyStatus();
    for (const StatusKey& key : kStatusKeys) {
      Box(Lit(key, status, enhanced) ? highlight : frame, 1, key.row1, key.col1, key.row2, key.col2);
    }
    if (uint16_t key = KeyReady()) {
      ClearKeyBuf();
      if (key == K_SPACE) break;
    }
  }
  ShowMouse();
}
