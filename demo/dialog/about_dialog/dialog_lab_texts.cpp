// The dialog-functions laboratory's texts and tables.
#include "demo/dialog/about_dialog/dialog_lab_texts.h"

#include <array>

namespace dialog_lab {

namespace {

constexpr const char* kIntro[] = {
    "Dialog functions receive and return messages. Each one works on a",
    "structure that belongs to your program: SWData for ScrollWindow,",
    "LWData for ListWindow, LEData for LineEditor, and so on. The structure",
    "holds everything the function needs to know: colours, position and",
    "size on the screen, options, the list of items and the exit keys, and",
    "what the function reports back, like the current line or the last key.",
    "",
    "The INIT message fills the structure with default values, so that your",
    "program only has to change the values it wants different before it",
    "sends any other message.",
    "",
    "This example starts by sending the INIT message to ScrollWindow, and",
    "then takes a look at the SWData structure to see what INIT has put",
    "into it.",
};

constexpr const char* kInitAnswer[] = {
    "ScrollWindow has answered our INIT message",
    "by filling SWData with its default values.",
    "We have changed LowerRow to 20, and we give",
    "it the list of lines to show.",
    "Press any key to take a look at the SWData",
    "structure...",
};

constexpr const char* kActive[] = {
    "Now that we have drawn our ScrollWindow to the screen,",
    "the ACTIVE message gives it control. On a key or a",
    "mouse event it cannot handle, ScrollWindow returns a",
    "message. Each message received is displayed and",
    "explained at the bottom of the screen, and you can",
    "send new messages or modify the structure again.",
};

constexpr const char* kClosing[] = {
    "To try ScrollWindow without monitoring messages,",
    "open the Function Reference of the TAZU menu:",
    "its TOPICS window is a ScrollWindow.",
    "",
    "Fields2 integrates ScrollWindow with LineEditor,",
    "MouseButton, Calendar and the other dialog",
    "functions into complete data entry screens.",
    "",
    "The Fields demonstration of the Keyboard menu",
    "shows what Fields2 can do.",
};

constexpr ReturnedMessage kReturned[] = {
    {OK, "OK", "The message you sent was succesfully processed."},
    {EXIT_KEY, "EXIT KEY",
     "A key defined as an EXIT KEY has been pressed. The key's SCAN/ASCII code by\n"
     "reading SWData structure. Help keystrokes can be trapped this way."},
    {MOUSE_EVENT, "MOUSE EVENT", "The mouse has been clicked outside the window area."},
    {BUFFER_END, "BUFFER END", "We are already at the last line or column!"},
    {BUFFER_BEGIN, "BUFFER BEGIN", "We are already at the first line or column!"},
    {ILLEGAL_KEY, "ILLEGAL KEY",
     "An illegal key has been pressed. You can read the key's SCAN/ASCII code by\n"
     "reading SWData structure. Help or editing keystrokes can be trapped this way."},
    {NEW_POSITION, "NEW POSITION",
     "The cursor has been moved. Structure member \"Position\" has the new active\n"
     "line position."},
    {MOUSE_SELECT, "MOUSE SELECT", "A line or item has been selected using the mouse."},
    {NEW_MOUSEPOS, "NEW MOUSEPOS", "The cursor position has been modified using the mouse."},
    {BLOCK_MARK, "BLOCK MARK", "More than one line has been marked using the mouse."},
};

}  // namespace

const std::span<const char* const> kIntroText{kIntro};
const std::span<const char* const> kInitAnswerText{kInitAnswer};
const std::span<const char* const> kActiveText{kActive};
const std::span<const char* const> kClosingText{kClosing};
const char* const kDrawText =
    "Now that our SWData structure has been initialized\n"
    "and modified, we can start by sending a DRAW message\n"
    "to draw the Scroll Window.";

const ReturnedMessage* FindReturned(int16_t code) {
  for (const ReturnedMessage& m : kReturned)
    if (m.Code == code) return &m;
  return nullptr;
}

const MenuItem kMessageMenu[kMessageItems] = {
    {7, 16, "         ACTIVE - Give control to ScrollWindow ", 'A'},
    {8, 16, "            CLS - Clear window area            ", 'C'},
    {9, 16, "           DRAW - Draw all                     ", 'D'},
    {10, 16, "    DRAW BORDER - Draw border                  ", 'B'},
    {11, 16, "      PAGE_DOWN - One page down                ", 'O'},
    {12, 16, "        PAGE_UP - One page up                  ", 'U'},
    {13, 16, " POSITION BEGIN - Go to first line             ", 'G'},
    {14, 16, "   POSITION END - Go to last line              ", 'E'},
    {15, 16, "  POSITION DOWN - One line down                ", 'N'},
    {16, 16, "    POSITION UP - One line up                  ", 'P'},
    {17, 16, "          WRITE - Update text                  ", 'W'},
};
const int16_t kMessageSent[kMessageItems] = {ACTIVE,         CLS,          DRAW,          DRAW_BORDER,
                                             PAGE_DOWN,      PAGE_UP,      POSITION_BEGIN, POSITION_END,
                                             POSITION_DOWN,  POSITION_UP,  WRITE};

constexpr ColourName kColours[kColourNames] = {
    {"BLACK-BROWN", 0x60},       {"BLACK-CYAN", 0x30},        {"BLACK-GREEN", 0x20},   {"BLACK-RED", 0x40},
    {"BLACK-WHITE", 0x70},       {"BLUE-BLACK", 0x01},        {"BLUE-CYAN", 0x31},     {"BLUE-GREEN", 0x21},
    {"BLUE-WHITE", 0x71},        {"BROWN-BLACK", 0x06},       {"BROWN-WHITE", 0x76},   {"CYAN-BLACK", 0x03},
    {"CYAN-BLUE", 0x13},         {"GREEN-BLACK", 0x02},       {"GREEN-BLUE", 0x12},    {"GREEN-BROWN", 0x62},
    {"LIGHT WHITE-BLACK", 0x0F}, {"LIGHT BROWN-BLACK", 0x0E}, {"LIGHT WHITE-BLUE", 0x1F},
    {"MAGENTA-BLACK", 0x05},     {"MAGENTA-WHITE", 0x75},     {"RED-BLACK", 0x04},     {"RED-CYAN", 0x34},
    {"RED-WHITE", 0x74},         {"WHITE-BLACK", 0x07},       {"WHITE-BLUE", 0x17},    {"WHITE-BROWN", 0x67},
    {"WHITE-RED", 0x47},
};

namespace {
constexpr std::array<const char*, kColourNames + 1> NameList() {
  std::array<const char*, kColourNames + 1> list{};
  for (int i = 0; i < kColourNames; ++i) list[i] = kColours[i].Name;
  return list;
}
constexpr std::array<const char*, kColourNames + 1> kNames = NameList();
}  // namespace

const char* const* const kColourList = kNames.data();

int16_t ColourAt(int index) { return kColours[index].Attr; }

const char* ColourNameOf(int16_t attr) {
  for (const ColourName& c : kColours)
    if (c.Attr == attr) return c.Name;
  return nullptr;
}

const ErrorEntry kLabErrors[] = {
    {kIllegalSize, "Illegal Window Size!"},
    {kTooLarge, "Window Too Large!"},
    {kTooSmall, "Window Too Small!"},
    {kRowsReserved, "Rows 21-24 will be reserved,\nduring DEMO"},
    {0, nullptr},
};

}  // namespace dialog_lab
