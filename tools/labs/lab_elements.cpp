// A small program for looking at the catalogue's pop-ups and forms on the
// virtual PC, in the terminal or headless with a script:
//
//   build/tools/lab_elements [--adapter=mda] [--headless --script FILE]
//
// A MouseMenu on the left runs one element a choice: a Fields form, a
// DialogBox, a PopMenu, a TagMenu, a ScrollList, a TextWindow, a list kept
// by ListManager and shown with ScrollList, and FileBox2.  The status line
// shows what each answered.
#include <cstdio>
#include <string>

#include "dialog_program.h"
#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"

namespace {

// Runs a menu loop that opens one screen element for each choice and reports its answer on row 23.
// ElementsDemo calls DrawDesk first, because that fills g_c, the colours the other functions read,
// and then switches on the number MouseMenu returns. That number is the 1-based place in this
// table, so the order here and the case labels must agree: Fields is 1, FileBox2 is 8, and Quit,
// 9, falls to the default. Form texts, tags and the name list sit in static storage and are still
// there when their element is opened again.
const MenuItem kChoices[] = {
    {3, 3, " Fields      ", 'F'}, {4, 3, " DialogBox   ", 'D'}, {5, 3, " PopMenu     ", 'P'},
    {6, 3, " TagMenu     ", 'T'}, {7, 3, " ScrollList  ", 'S'}, {8, 3, " TextWindow  ", 'W'},
    {9, 3, " ListManager ", 'L'}, {10, 3, " FileBox2    ", 'B'}, {11, 3, " Quit        ", 'Q'},
};
constexpr int16_t kChoiceCount = sizeof kChoices / sizeof kChoices[0];
constexpr int16_t kStatusRow = 23;

// These tables are passed on without a count, so each ends with a null pointer.
const char* const kFruit[] = {"Apple", "Banana", "Cherry", "Date", "Fig", nullptr};
const char* const kToppings[] = {"Cheese", "Mushrooms", "Olives", "Onions", "Peppers", nullptr};
const char* const kSaveButtons[] = {"\xF0 Save \xF0", "\xF0 Discard \xF0", "\xF0 Cancel \xF0", nullptr};
const char* const kQuitButtons[] = {"\xF0 Quit \xF0", "\xF0 Stay \xF0", nullptr};
const char* const kListActions[] = {"Add a name", "Remove a name", "Show the list", nullptr};

constexpr const char* kReadMe =
    "TextWindow shows text in a frame.\n"
    "\n"
    "Up and Down move the view a line, PgUp and PgDn a page,\n"
    "Home and End go to the start and the end, Left and Right\n"
    "move it a column: this line is longer than the window is wide, so the bar at the bottom scrolls it.\n"
    "\n"
    "A press on an arrow of a scroll bar steps a line or a\n"
    "column, a press beside the thumb a page.  Esc or Enter\n"
    "closes the window, and so does a press outside it.\n"
    "\n"
    "line 11\nline 12\nline 13\nline 14\nline 15\nline 16\nline 17\nline 18\nline 19\nline 20\n"
    "The last line.";

DeskColors g_c;

// The joined string lives until the end of the statement, so the pointer from c_str stays valid
// for the whole call.
void Status(const std::string& text) { WriteScreenLen(g_c.desk, kStatusRow, 0, 80, (" " + text).c_str()); }

void DrawDesk() {
  g_c = OpenDesk(" Catalogue elements  -  arrows and Enter, a letter, or a click; Q quits");
  // Rows 2 to 12 and columns 1 to 18 enclose the choices on rows 3 to 11. MouseMenu is given the
  // same rectangle later, columns first.
  Cls(g_c.normal, 2, 1, 12, 18);
  Box(g_c.normal, 0, 2, 1, 12, 18);
}

void RunFields() {
  // Each buffer is one byte longer than the length given in form, for the closing zero: 20
  // characters of name need 21.
  static char name[21], city[16], zip[6];
  FieldDef form[] = {
      {4, 24, "Name:", 4, 31, 20, name, CC_LETTER | CC_PUNCT},
      {6, 24, "City:", 6, 31, 15, city, CC_ANY},
      {8, 24, " Zip:", 8, 31, 5, zip, CC_DIGIT},
      {0, 0, nullptr, 0, 0, 0, nullptr, 0},
  };
  Cls(g_c.normal, 2, 22, 10, 60);
  Box(g_c.normal, 1, 2, 22, 10, 60);
  WriteScreen(g_c.normal, 10, 24, " F10 ends the form ");
  const uint16_t exits[] = {K_F10, 0};
  uint16_t key = Fields(g_c.normal, g_c.reverse, form, exits);
  // Four hex digits, the h and the closing zero take 6 of the 8 bytes; a key of 0x1234 shows as
  // 1234h.
  char word[8];
  std::snprintf(word, sizeof word, "%04Xh", key);
  Status(std::string("Fields: key ") + word + "  [" + name + "] [" + city + "] [" + zip + "]");
  FillBlock(g_c.desk, 2, 22, 10, 60, 0xB1);
}

void RunListManager() {
  static LMData names;
  static int added = 0;
  // A null Alloc marks a list not yet set up, so INIT runs once and the names survive from one
  // choice to the next.
  if (names.Alloc == nullptr) ListManager(INIT, &names);
  int16_t action = PopMenu(g_c.normal, g_c.reverse, g_c.tagged, 9, 20, kListActions);
  std::string what;
  if (action == 1) {
    // The counter does not go back on a removal: after adding two names and removing Name 2, the
    // next one is Name 3.
    std::string name = "Name " + std::to_string(++added);
    int16_t at = ListManager(LM_ADD, &names, name.c_str());
    what = at >= 0 ? "added " + name : "no memory";
  } else if (action == 2 || action == 3) {
    if (names.Count == 0) {
      what = "the list is empty";
    } else {
      int16_t chosen = ScrollList(g_c.normal, g_c.reverse, 5, 40, 15, 60, names.Items,
                                  action == 2 ? " Remove " : " Names ");
      if (action == 2 && chosen >= 0) {
        // The text has to be copied before LM_REMOVE, as the index need not mean this name
        // afterwards.
        what = std::string("removed ") + names.Items[chosen];
        ListManager(LM_REMOVE, &names, nullptr, chosen);
      } else {
        what = "chose " + std::to_string(chosen);
      }
    }
  } else {
    what = "nothing done";
  }
  Status("ListManager: " + what + ", " + std::to_string(ListManager(LM_COUNT, &names)) + " names");
}

void RunFileBox2() {
  static char path[kFileBoxPathSize];
  // The buffer is static, so the path of an earlier run must be emptied here.
  path[0] = 0;
  FB2Data fb;
  FileBox2(INIT, &fb);
  fb.Path = path;
  fb.Color = g_c.normal;
  fb.SelColor = g_c.reverse;
  fb.BarColor = g_c.tagged;
  fb.ListRows = 10;
  fb.ListCols = 16;
  uint8_t toggle = 0xFE;
  // Room for a full screen of 25 rows by 80 columns at two bytes a cell, 4000 bytes. Both Window
  // calls must get the same rectangle, toggle and buffer.
  static uint8_t save[25 * 80 * 2];
  Window(0, fb.UpperRow, fb.LeftCol, fb.LowerRow, fb.RightCol, &toggle, save);
  int16_t answer = FileBox2(DRAW, &fb);
  // The box runs only if drawing it gave 0; otherwise the answer from DRAW is what the status line
  // shows.
  if (answer == 0) answer = FileBox2(FB_RUN, &fb);
  Window(0, fb.UpperRow, fb.LeftCol, fb.LowerRow, fb.RightCol, &toggle, save);
  Status("FileBox2: " + std::to_string(answer) + (answer == 0 ? std::string("  ") + path : std::string()));
}

int ElementsDemo() {
  DrawDesk();
  Status("Choose an element.");
  for (;;) {
    int16_t choice = MouseMenu(g_c.normal, g_c.reverse, g_c.tagged, kChoiceCount, kChoices, 1, 18, 2, 12);
    switch (choice) {
      case 1: RunFields(); break;
      case 2: {
        int16_t b = DialogBox(g_c.reverse, g_c.normal, "The file has changed.\nSave it first?", kSaveButtons);
        Status("DialogBox: button " + std::to_string(b));
        break;
      }
      case 3: Status("PopMenu: item " + std::to_string(PopMenu(g_c.normal, g_c.reverse, g_c.tagged, 5, 24, kFruit)));
        break;
      case 4: {
        // One byte for each of the five toppings; a new topping needs a larger array and a higher
        // loop limit below.
        static uint8_t tags[5] = {1, 0, 0, 0, 0};
        int16_t n = TagMenu(g_c.normal, g_c.reverse, g_c.tagged, 6, 24, kToppings, tags);
        std::string list;
        for (int i = 0; i < 5; ++i)
          if (tags[i]) list += std::string(" ") + kToppings[i];
        Status("TagMenu: " + std::to_string(n) + " tagged:" + list);
        break;
      }
      case 5: {
        static std::string lines[40];
        static const char* items[41];
        for (int i = 0; i < 40; ++i) {
          lines[i] = "Line " + std::to_string(i + 1) + (i % 3 == 0 ? " of the list to scroll" : "");
          items[i] = lines[i].c_str();
        }
        items[40] = nullptr;
        int16_t n = ScrollList(g_c.normal, g_c.reverse, 4, 24, 14, 50, items, " ScrollList ");
        // A negative answer is no index, so the text is looked up only from 0 on.
        Status("ScrollList: " + std::to_string(n) + (n >= 0 ? std::string("  ") + items[n] : std::string()));
        break;
      }
      case 6: {
        int16_t r = TextWindow(g_c.normal, g_c.reverse, 3, 22, 15, 70, kReadMe, " Read me ");
        Status(std::string("TextWindow: ") + ResultName(r));
        // The press that closed the window is dropped here, or it would still be pending when the
        // menu runs again.
        if (r == MOUSE_EVENT) MSE_LPress = 0;
        break;
      }
      case 7: RunListManager(); break;
      case 8: RunFileBox2(); break;
      default:
        // Quit and any answer without a case of its own come here. Only button 0 ends the loop.
        if (DialogBox(g_c.reverse, g_c.normal, "Leave the program?", kQuitButtons) == 0) return 0;
        Status("Stayed.");
        break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) { return tazu::RunProgram(argc, argv, ElementsDemo); }
