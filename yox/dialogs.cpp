// The boxes YOX asks and tells in: the colour chart, the frame types, a
// character, a file name, YES or NO, messages and errors.  Each gives the
// screen under it back.
#include <algorithm>
#include <cstring>
#include <vector>

#include "editor.h"
#include "tazu.h"
#include "tazukeys.h"
#include "yox_parts.h"

namespace yox {

namespace {

// A rectangle of the screen kept while a box covers it.
class Saved {
 public:
  Saved(int16_t top, int16_t left, int16_t bottom, int16_t right)
      : r_{top, left, bottom, right}, cells_(size_t(r_.Rows()) * r_.Columns() * 2) {
    Window(0, top, left, bottom, right, &toggle_, cells_.data());
  }
  ~Saved() { Window(0, r_.top, r_.left, r_.bottom, r_.right, &toggle_, cells_.data()); }
  Saved(const Saved&) = delete;
  Saved& operator=(const Saved&) = delete;

 private:
  Rect r_;
  std::vector<uint8_t> cells_;
  uint8_t toggle_ = 0xFE;  // saved without clearing
};

// Waits for a key (taken) or a left click (taken, and its release); true
// for the key Esc.
bool WaitAnswer() {
  for (;;) {
    if (KeyReady()) return GetKey() == K_ESC;
    if (MSE_LPress) {
      MSE_LPress = 0;
      return false;
    }
  }
}

int HexDigit(uint16_t key) {
  const char c = char(KeyChar(key));
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// ------------------------------------------------------------ colour chart

// The chart's cell (row, col) in the stored dump.
const uint8_t* ChartCellAt(int row, int col) { return &kColourChart[size_t(row) * (kChartColumns * 2 + 1) + col * 2]; }

// The chart's columns from `first`, as many as the screen has.
void DrawChart(int first, int columns) {
  std::vector<uint8_t> cells;
  for (int r = 0; r < kChartRows; ++r)
    for (int c = first; c < first + columns; ++c) cells.insert(cells.end(), ChartCellAt(r, c), ChartCellAt(r, c) + 2);
  std::vector<uint8_t> dump(DumpBytes(kChartRows, columns));
  WriteDump(cells.data(), kChartRows, columns, dump.data());
  ScreenDump(0, 0, dump.data());
}

// The box of an attribute drawn single (chosen) or double, as the chart has it.
void FrameBox(uint8_t attr, int first, bool chosen) {
  const ChartCell at = ChartBoxOf(attr);
  Box(attr, chosen ? 1 : 0, int16_t(at.row), int16_t(at.col - first), int16_t(at.row + kChartBoxHeight - 1),
      int16_t(at.col - first + 3));
}

// Moves across the chart's boxes: sixteen columns (a background's two,
// foregrounds 0-7 and 8-F) of eight rows; the one place of each background
// without a box is passed over.
uint8_t ChartStep(uint8_t attr, int drow, int dcol) {
  int column = (attr >> 4) * 2 + ((attr & 0x0F) >> 3), row = attr & 7;
  for (;;) {
    column = (column + dcol + 16) % 16;
    row = (row + drow + 8) % 8;
    const uint8_t a = uint8_t((column / 2) << 4 | (column % 2) << 3 | row);
    if (ChartBoxOf(a).row >= 0) return a;
    if (drow == 0 && dcol == 0) return attr;
  }
}

// The attribute whose box holds the screen cell, or -1.
int ChartHit(int row, int col) {
  for (int a = 0; a < 0x80; ++a) {
    const ChartCell at = ChartBoxOf(uint8_t(a));
    if (at.row >= 0 && row >= at.row && row < at.row + kChartBoxHeight && col >= at.col && col < at.col + 4) return a;
  }
  return -1;
}

int ChooseOnChart(int current) {
  const int16_t columns = VideoInfo.Columns;
  Saved under(0, 0, kChartRows - 1, int16_t(columns - 1));
  PushCursor();
  CursorOff();
  // Where the chart has no box for it, the nearest that it has.
  uint8_t chosen = uint8_t(current & 0x7F);
  if (ChartBoxOf(chosen).row < 0) chosen = ChartStep(chosen, 1, 0);
  int shown = -1, framed = -1, first_digit = -1, result = -2;
  while (result == -2) {
    // A 40-column screen shows the half of the chart that holds the choice.
    const int first = columns >= kChartColumns ? 0 : ChartBoxOf(chosen).col / columns * columns;
    if (first != shown) {
      DrawChart(first, columns);
      shown = first;
      framed = -1;
    }
    if (framed != chosen) {
      FrameBox(chosen, first, true);
      framed = chosen;
    }
    uint8_t next = chosen;
    if (KeyReady()) {
      const uint16_t key = GetKey();
      const int digit = HexDigit(key);
      if (digit >= 0 && first_digit >= 0) {
        result = first_digit << 4 | digit;
      } else if (digit >= 0) {
        first_digit = digit;
      } else {
        first_digit = -1;
        switch (key) {
          case K_UP: case K_GREY_UP: next = ChartStep(chosen, -1, 0); break;
          case K_DOWN: case K_GREY_DOWN: next = ChartStep(chosen, 1, 0); break;
          case K_LEFT: case K_GREY_LEFT: next = ChartStep(chosen, 0, -1); break;
          case K_RIGHT: case K_GREY_RIGHT: next = ChartStep(chosen, 0, 1); break;
          case K_ENTER: case K_PAD_ENTER: result = chosen; break;
          case K_ESC: result = -1; break;
          default: Beep();
        }
      }
    } else if (MSE_LPress) {
      const int hit = ChartHit(MSE_LpY, MSE_LpX + first);
      MSE_LPress = 0;
      if (hit >= 0) result = hit;
    }
    if (next != chosen) {
      FrameBox(chosen, first, false);
      chosen = next;
    }
  }
  PopCursor();
  return result;
}

int PopUp(const char* const* items, int count, int width) {
  const int16_t row = int16_t(std::max(0, (VideoInfo.Rows - count - 2) / 2));
  const int16_t col = int16_t(std::max(0, (VideoInfo.Columns - width - 2) / 2));
  return PopMenu(g_look.normal, g_look.reverse, g_look.highlight, row, col, items);
}

}  // namespace

int ChooseColour(int current) {
  if (g_look.colour) return ChooseOnChart(current);
  // A monochrome screen has three: normal, reverse, bright.
  static const char* const kItems[] = {"Normal   07", "Reverse  70", "Bright   0F", nullptr};
  static constexpr int kColours[] = {0x07, 0x70, 0x0F};
  const int choice = PopUp(kItems, 3, 11);
  return choice >= 1 ? kColours[choice - 1] : -1;
}

int ChooseFrame() {
  // The frame types of Box, each by its top edge; the first letter chooses.
  static const char* const kItems[] = {
      "0 \xC9\xCD\xBB Double",        "1 \xDA\xC4\xBF Single",      "2 \xD6\xC4\xB7 Double sides",
      "3 \xD5\xCD\xB8 Double top and bottom", "4 \xD5\xCD\xB8 Double top only", "5     Blank",
      "6 \xDB\xDF\xDB Solid",          "7 \xB0\xB0\xB0 Light shade", "8 \xB1\xB1\xB1 Medium shade",
      "9 \xB2\xB2\xB2 Dark shade",    "A \xDB\xDB\xDB Full block",  "B *** Asterisks",
      nullptr};
  const int choice = PopUp(kItems, 12, 28);
  return choice >= 1 ? choice - 1 : -1;
}

int AskChar(const Editor& ed, const char* question) {
  MessageOn(g_look.normal, question);
  int result = -2;
  while (result == -2) {
    if (KeyReady()) {
      const uint16_t key = GetKey();
      if (key == K_ESC) {
        result = -1;
      } else if (const uint8_t ch = CharOfKey(ed, key); ch && CellChar(ch)) {
        result = ch;
      } else {
        Beep();
      }
    } else if (MSE_LPress) {
      MSE_LPress = 0;
      result = -1;
    }
  }
  MessageOff();
  return result;
}

bool AskName(const char* title, char* name) { return AskText(title, "File:", CC_PATH | CC_CAPITAL, name); }

bool AskText(const char* title, const char* prompt, uint16_t char_class, char* name) {
  const int16_t columns = VideoInfo.Columns;
  // Its shadow one column inside the screen's right edge.
  const int16_t top = 9, left = columns >= 80 ? 8 : 0, right = int16_t(columns - 2 - left), bottom = 13;
  Saved under(top, left, int16_t(bottom + 1), int16_t(right + 1));
  PushCursor();
  GSSBox(g_look.normal, 0, top, left, bottom, right, 0, 0, 1);
  WriteScreen(g_look.normal, top, int16_t(left + (right - left + 1 - int(std::strlen(title))) / 2), title);
  WriteScreen(g_look.normal, int16_t(top + 3), int16_t(left + 2), "Enter takes the name, Esc goes back.");
  char buffer[kNameSize] = {};
  LEData le;
  LineEditor(INIT, &le);
  le.Prompt = prompt;
  le.PromptColor = g_look.normal;
  le.PromptRow = le.Row = int16_t(top + 1);
  le.PromptCol = int16_t(left + 2);
  le.Col = int16_t(left + 8);
  le.TextColor = g_look.reverse;
  le.Width = uint16_t(right - left - 9);
  le.MaxLen = kNameSize - 1;
  le.CharClass = char_class;
  le.Buffer = buffer;
  le.InsertMode = 1;
  std::strncpy(buffer, name, kNameSize - 1);
  // The name offered is marked: a character typed first replaces it, an
  // editing key keeps it.
  if (buffer[0] != 0) {
    le.BlockColor = g_look.highlight;
    le.BlockEnd = uint16_t(std::strlen(buffer) - 1);
  }
  LineEditor(DRAW, &le);
  LineEditor(POSITION_END, &le);
  while (!KeyReady() && !MSE_LPress) {
  }
  if (const uint16_t key = KeyReady(); key && CheckChar(key, le.CharClass)) {
    LineEditor(CLEAR_BUFFER, &le);
    LineEditor(POSITION_BEGIN, &le);
  }
  le.BlockColor = 0;
  LineEditor(DRAW, &le);
  bool done = false, chosen = false;
  while (!done) {
    const int16_t result = LineEditor(ACTIVE, &le);
    if (result == EXIT_KEY && (le.Key == K_ENTER || le.Key == K_PAD_ENTER)) {
      done = chosen = buffer[0] != 0;
    } else if (result == EXIT_KEY && le.Key == K_ESC) {
      done = true;
    } else if (result == MOUSE_EVENT) {
      // A press outside the box leaves it; one inside goes on.
      done = !Rect{top, left, bottom, right}.Holds(MSE_LpY, MSE_LpX);
      MSE_LPress = 0;
    }
  }
  PopCursor();
  if (chosen) std::strcpy(name, buffer);
  return chosen;
}

bool Ask(const char* question, bool yes_first) {
  return YesNo(g_look.normal, g_look.reverse, yes_first ? 1 : 0, question) == 1;
}

void Tell(const char* message) {
  MessageOn(g_look.normal, message);
  WaitAnswer();
  MessageOff();
}

void Notice(const char* message) {
  MessageOn(g_look.normal, message);
  StopWatch(0);
  while (!KeyReady() && !MSE_LPress && StopWatch(1) < 150) {
  }
  MessageOff();
}

void InstallErrors() {
  static const ErrorEntry kErrors[] = {
      {kErrForeign, "Not a YOX design:\nnothing was loaded."},
      {kErrOtherVersion, "A design of another version of YOX:\nnothing was loaded."},
      {kErrDamaged, "A damaged design (cut short or\nchanged): nothing was loaded."},
      {kErrNoSuchMode, "This adapter has no mode for\nthat design: nothing was loaded."},
      {kErrNoBlock, "Mark a block first: F7 and the\ncursor keys, or drag the mouse."},
      {kErrNotALine, "A line is a block one row high\nor one column wide."},
      {kErrNotAField, "A field is a block one row high:\nits label, then the field in a\ncolor of its own."},
      {0, nullptr},
  };
  InitUserError(kErrors);
}

void About() {
  Tell("YOX, the screen designer of\n"
       "the TAZU function library 3.0\n"
       "\n"
       "F1 lists every key.");
}

}  // namespace yox
