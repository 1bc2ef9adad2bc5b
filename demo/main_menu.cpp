// The contents of the main menu.  Every item text fills its box's interior
// exactly, so the selection bar covers the whole width.
#include "main_menu.h"

#include "tazukeys.h"

uint8_t MenuBuffer[kMenuBufferSize];

namespace {

constexpr int kMaxItems = 4;
constexpr int kTextSize = 27;  // the widest interior (25) and its 0

// Writable, for the check marks.
char item_text[kMainTitles][kMaxItems][kTextSize] = {
    {"  TAZU Guided Tour     ", "  Function Reference   ", "  Ordering Information ", "  Quit Demo            "},
    {"  Boxes       ", "  Video Modes ", "  Windows     ", "  Writing     "},
    {"  Fields     ", "  Key Status ", "  Macros     ", "  Mouse      "},
    {"  Menu        ", "  Menu System "},
    {"  About Dialog Functions ", "  Calendar               ", "  Filebox                ", "  Tag List               "},
    {"  EMS/XMS        ", "  Error Messages ", "  YOX Demo       "},
};

constexpr char* Text(int title, int item) { return item_text[title - 1][item - 1]; }

// Row, column (the box's left column + 1), text, hot letter.
MenuItem tazu_items[] = {
    {2, 1, Text(1, 1), 'T'}, {3, 1, Text(1, 2), 'F'}, {5, 1, Text(1, 3), 'O'}, {6, 1, Text(1, 4), 'Q'}};
MenuItem video_items[] = {
    {2, 7, Text(2, 1), 'B'}, {3, 7, Text(2, 2), 'V'}, {4, 7, Text(2, 3), 'W'}, {5, 7, Text(2, 4), 'r'}};
MenuItem keyboard_items[] = {
    {2, 14, Text(3, 1), 'F'}, {3, 14, Text(3, 2), 'K'}, {4, 14, Text(3, 3), 'M'}, {6, 14, Text(3, 4), 'o'}};
MenuItem menu_items[] = {{2, 24, Text(4, 1), 'M'}, {3, 24, Text(4, 2), 'S'}};
MenuItem dialog_items[] = {
    {2, 30, Text(5, 1), 'A'}, {3, 30, Text(5, 2), 'C'}, {4, 30, Text(5, 3), 'F'}, {5, 30, Text(5, 4), 'T'}};
MenuItem others_items[] = {{2, 38, Text(6, 1), 'E'}, {3, 38, Text(6, 2), 'r'}, {4, 38, Text(6, 3), 'Y'}};

// First column, last column, hot key, text.
MSBarItem titles[kMainTitles] = {
    {1, 6, K_ALT_T, " TAZU "},
    {7, 13, K_ALT_V, " Video "},
    {14, 23, K_ALT_K, " Keyboard "},
    {24, 29, K_ALT_M, " Menu "},
    {30, 37, K_ALT_D, " Dialog "},
    {38, 45, K_ALT_O, " Others "},
};

// Top, left, bottom, right, item count, save buffer, items.
MSPullDown pull_downs[kMainTitles] = {
    {1, 0, 7, 24, 4, MenuBuffer, tazu_items},
    {1, 6, 6, 21, 4, MenuBuffer, video_items},
    {1, 13, 7, 27, 4, MenuBuffer, keyboard_items},
    {1, 23, 4, 38, 2, MenuBuffer, menu_items},
    {1, 29, 6, 55, 4, MenuBuffer, dialog_items},
    {1, 37, 5, 55, 3, MenuBuffer, others_items},
};

}  // namespace

// Bar 0x70 / 0x07, items 0x70, selected item 0x07, hot letters 0x7F; the
// start-up code patches the item colours on a monochrome screen.
MSData MainMenu = {0x70, 0x07, 0x70, 0x07, 0x7F, titles, pull_downs, kMainTitles, 0, 0};

void SetVisited(int16_t title, int16_t item) { Text(title, item)[0] = char(kVisitedMark); }

bool Visited(int16_t title, int16_t item) { return uint8_t(Text(title, item)[0]) == kVisitedMark; }
