// A small program for trying Fields2 on the virtual PC, in the terminal or
// headless with a script:
//
//   build/tools/lab_form [--adapter=mda] [--headless --script FILE]
//
// One form holds a field of every kind: two line editors (the name is
// required, the code takes four digits), a check box, radio buttons, a
// user-written "Copies" field, a scroll window, a list window, a calendar
// and two buttons.  "Extras" opens a tag list; "Check" validates the form.
// F10 opens the bar menu with Menu, F9 with MouseMenu; a click on the bar
// chooses an item at once.  Esc asks whether to leave.
#include <cstdio>
#include <cstring>
#include <iterator>
#include <tuple>

#include "dialog_program.h"
#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"

namespace {

// Builds a form from a table of fields and runs it in a loop, acting on what the fields' check
// functions decide. FormDemo sets the colours, then calls Setup, Paint and Fields2 with DRAW in
// that order, since each step relies on the one before. While Fields2 is active, the checks leave
// their decision in g_action, g_chosen and g_refused. FormDemo reads these when Fields2 returns,
// turns a menu choice into the same set of actions, and carries the action out. All field data
// lives in the global f, into which the field table points.
constexpr const char* kHelp = "Tab Shift-Tab: fields  F10: Menu  F9: MouseMenu  Esc: leave";

const char* const kColours[] = {"Red", "Orange", "Yellow", "Green", "Blue", "Indigo", "Violet", "Black",
                                "White", "Grey", nullptr};
const char* const kFruit[] = {"Apple", "Banana", "Cherry", "Date",  "Fig",   "Grape", "Kiwi",  "Lemon",
                              "Mango", "Melon",  "Olive",  "Peach", "Pear",  "Plum",  "Quince", nullptr};

// The bar menu on the bottom row.
const MenuItem kBar[] = {
    {24, 1, " Check ", 'C'}, {24, 9, " Extras ", 'E'}, {24, 18, " Clear ", 'l'}, {24, 26, " Quit ", 'Q'}};
// Check to Quit stand for work to be done, while kMenu and kMouseMenu mean that a bar item must
// first be found and turned into one of those.
enum Action { kNone, kCheck, kExtras, kClear, kQuit, kMenu, kMouseMenu };

// The user-written field: a number of copies, 1-9, changed with + and -
// or a click on the arrows.  Key comes first, as Fields2 reads it.
struct Copies {
  uint16_t Key;
  int16_t Color, Row, Col, Value;
};

// The text takes five cells: the arrows at Col and Col + 4, the digit at Col + 2. The width stays
// the same because Value is kept between 1 and 9.
void DrawCopies(const Copies& c) {
  char text[16];
  std::snprintf(text, sizeof text, "\x11 %d \x10", c.Value);
  WriteScreen(c.Color, c.Row, c.Col, text);
}

// Answers the messages Fields2 sends to a user-written field. All but ACTIVE return at once;
// ACTIVE loops, changing the value in place, until a key or a press belongs to someone else.
int16_t CopiesField(int16_t msg, void* data, void*) {
  auto& c = *static_cast<Copies*>(data);
  switch (msg) {
    case RESET: c.Key = 0; return OK;
    case DRAW: DrawCopies(c); return OK;
    case MOUSE_CHECK: return tazu::dialog::PressCheck(c.Row, c.Col, c.Row, int16_t(c.Col + 4));
    case ACTIVE: break;
    default: return OK;
  }
  SetCurPos(c.Row, int16_t(c.Col + 2));
  for (bool first = true;; first = false) {
    int16_t step = 0;
    if (KeyReady() != 0) {
      uint16_t key = GetKey();
      char ch = char(key & 0xFF);
      if (ch == '+' || ch == '-') {
        step = ch == '+' ? 1 : -1;
      } else if (key != 0) {
        // The key is stored for the checks to read through Fields2. F10 and F9 are handled in
        // Common only if they arrive as ILLEGAL_KEY, that is, if they are not in DialogExitKeys.
        c.Key = key;
        return tazu::dialog::InKeyList(DialogExitKeys, key) ? EXIT_KEY : ILLEGAL_KEY;
      }
    } else if (tazu::dialog::LeftPress(first) == 1) {
      // MSE_LPress stays set for a press outside the five cells, so that whoever handles
      // MOUSE_EVENT can still use it.
      if (MSE_LpY != c.Row || MSE_LpX < c.Col || MSE_LpX > c.Col + 4) return MOUSE_EVENT;
      // The cell beside an arrow counts with it: with Col 12, columns 12 and 13 lower the value,
      // 15 and 16 raise it, and 14, the digit, does nothing.
      step = MSE_LpX < c.Col + 2 ? -1 : MSE_LpX > c.Col + 2 ? 1 : 0;
      MSE_LPress = 0;
    }
    // A step past either end is ignored without wrapping: at 9 a plus would give 10, so value and
    // screen stay as they are.
    if (step != 0 && c.Value + step >= 1 && c.Value + step <= 9) {
      c.Value = int16_t(c.Value + step);
      DrawCopies(c);
    }
  }
}

// Holds the data of every field together with the table that points to it, so it must stay at one
// address once Setup has run. The text buffers have one byte more than MaxLen, and the option and
// tag lists end with a null text.
struct Form {
  DeskColors colors;
  char name[21], code[5];
  LEData le_name, le_code;
  TIData news;
  SLOption sizes[4] = {{8, 4, "Small"}, {9, 4, "Medium"}, {10, 4, "Large"}, {0, 0, nullptr}};
  SLData size;
  Copies copies;
  SWData colour;
  LWData fruit;
  CalData cal;
  MBData extras, check;
  TLEntry extra_list[5] = {{0, "Gift wrap"}, {0, "Express delivery"}, {0, "Insurance"}, {0, "Receipt"}, {0, nullptr}};
  F2Field fields[12];
  F2Info info;
};
Form f;
// Written by the check functions and read by FormDemo once Fields2 has returned.
Action g_action = kNone;
int16_t g_chosen = 0;  // a bar item clicked while the form ran
// Set when the name or code rule fails. It must be cleared before each validation, or an old
// refusal would hide the accepted line.
bool g_refused = false;

// The indexes into f.fields. The closing entry in Setup is at 10, so a new field here must move
// it.
enum Field { kName, kCode, kNews, kSize, kCopies, kColourList, kFruitList, kCalendar, kExtrasButton, kCheckButton };

void Status(const char* line1, const char* line2 = "") {
  WriteScreenLen(f.colors.desk, 22, 1, 78, line1);
  WriteScreenLen(f.colors.desk, 23, 1, 78, line2);
}

// Every field's check: the menu keys, Esc, a click on the menu bar, then
// the field's own rule or the default one.
int16_t Common(F2Info* info, int16_t own) {
  if (info->Message == ILLEGAL_KEY && (info->Key == K_F10 || info->Key == K_F9)) {
    g_action = info->Key == K_F10 ? kMenu : kMouseMenu;
    return F2_LEAVE;
  }
  // The bar is outside the form, so a press on it arrives as MOUSE_EVENT. A press in a gap, such
  // as column 8 between Check and Extras, matches no item and goes on to the usual check.
  if (info->Message == MOUSE_EVENT && MSE_LpY == 24) {
    // A click on the bar chooses the item under it.
    for (int16_t i = 0; i < int16_t(std::size(kBar)); ++i)
      if (MSE_LpX >= kBar[i].Col && MSE_LpX < kBar[i].Col + int16_t(std::strlen(kBar[i].Text))) {
        MSE_LPress = 0;
        g_chosen = int16_t(i + 1);
        g_action = kMenu;
        return F2_LEAVE;
      }
  }
  // An own value of 0 leaves the decision to F2_DefaultCheck. Of the exits decided here, only Esc
  // asks to quit; the others clear the action.
  int16_t d = own != 0 ? own : F2_DefaultCheck(info);
  if (d == F2_LEAVE) g_action = info->Message == EXIT_KEY && info->Key == K_ESC ? kQuit : kNone;
  return d;
}

int16_t AnyCheck(F2Info* info) { return Common(info, 0); }

// Only Tab counts as leaving, so Shift-Tab or a menu key gets past the name and code rules.
bool Leaving(const F2Info* info) { return info->Message == EXIT_KEY && info->Key == K_TAB; }

int16_t NameCheck(F2Info* info) {
  if (Leaving(info) && f.name[0] == 0) {
    Status("The name is required.");
    g_refused = true;
    return F2_STAY;
  }
  return Common(info, 0);
}

int16_t CodeCheck(F2Info* info) {
  // The length is enough of a test because Setup limits the field to digits. An empty code is
  // refused too.
  if (Leaving(info) && std::strlen(f.code) != 4) {
    Status("The code needs four digits.");
    g_refused = true;
    return F2_STAY;
  }
  return Common(info, 0);
}

int16_t ExtrasCheck(F2Info* info) {
  bool chosen = info->Message == MOUSE_SELECT || (info->Message == EXIT_KEY && info->Key == K_ENTER);
  // Common must run first: on F2_LEAVE it resets g_action, which would wipe out kExtras.
  int16_t d = Common(info, 0);
  if (chosen) g_action = kExtras;
  return d;
}

int16_t CheckCheck(F2Info* info) {
  bool chosen = info->Message == MOUSE_SELECT || (info->Message == EXIT_KEY && info->Key == K_ENTER);
  if (!chosen) return Common(info, 0);
  f.check.Active = 0;
  // Cleared before F2_VALIDATE is returned, so that only refusals from the coming validation
  // count.
  g_refused = false;
  g_action = kCheck;
  return F2_VALIDATE;
}

void Label(int16_t row, int16_t col, const char* text) { WriteScreen(f.colors.desk, row, col, text); }

// Needs f.colors to be filled already. Each element gets its INIT before its own values are set,
// and the field table is started with Fields2 last.
void Setup() {
  const DeskColors& c = f.colors;
  LineEditor(INIT, &f.le_name);
  f.le_name.Prompt = "Name", f.le_name.PromptRow = 2, f.le_name.PromptCol = 2;
  f.le_name.Row = 2, f.le_name.Col = 12, f.le_name.Width = 20, f.le_name.MaxLen = 20, f.le_name.Buffer = f.name;
  LineEditor(INIT, &f.le_code);
  f.le_code.Prompt = "Code", f.le_code.PromptRow = 3, f.le_code.PromptCol = 2;
  f.le_code.Row = 3, f.le_code.Col = 12, f.le_code.Width = 4, f.le_code.MaxLen = 4, f.le_code.Buffer = f.code;
  f.le_code.CharClass = CC_DIGIT;
  TagItem(INIT, &f.news);
  f.news.Row = 5, f.news.Col = 2, f.news.Text = "Newsletter";
  Select(INIT, f.sizes, &f.size);
  f.size.Title = "Size", f.size.TitleRow = 7, f.size.TitleCol = 2;
  f.copies = {0, c.normal, 12, 12, 1};
  ScrollWindow(INIT, &f.colour);
  f.colour.UpperRow = 14, f.colour.LeftCol = 2, f.colour.LowerRow = 20, f.colour.RightCol = 19;
  f.colour.Items = kColours, f.colour.Title = " Colour ";
  ListWindow(INIT, &f.fruit);
  f.fruit.UpperRow = 14, f.fruit.LeftCol = 21, f.fruit.LowerRow = 20, f.fruit.RightCol = 44;
  f.fruit.Items = kFruit, f.fruit.Title = " Fruit ";
  Calendar(INIT, &f.cal);
  f.cal.UpperRow = 2, f.cal.LeftCol = 46;
  for (auto [mb, col, text] : {std::tuple{&f.extras, 48, "[ Extras ]"}, std::tuple{&f.check, 62, "[ Check ]"}}) {
    MouseButton(INIT, mb);
    mb->UpperRow = mb->LowerRow = mb->TextRow = 16;
    mb->LeftCol = mb->TextCol = int16_t(col);
    // The right column is inclusive: Extras has 10 characters from column 48 and ends at 57, Check
    // has 9 from 62 and ends at 70.
    mb->RightCol = int16_t(col + std::strlen(text) - 1);
    mb->Text = text;
  }
  // The F2_USER entry below names no function of its own; this call supplies it.
  F2_SetUserFunc(CopiesField);
  f.fields[kName] = {F2_LINEEDITOR, &f.le_name, nullptr, NameCheck};
  f.fields[kCode] = {F2_LINEEDITOR, &f.le_code, nullptr, CodeCheck};
  f.fields[kNews] = {F2_TAGITEM, &f.news, nullptr, AnyCheck};
  f.fields[kSize] = {F2_SELECT, f.sizes, &f.size, AnyCheck};
  f.fields[kCopies] = {F2_USER, &f.copies, &f.copies, AnyCheck};
  f.fields[kColourList] = {F2_SCROLLWINDOW, &f.colour, nullptr, AnyCheck};
  f.fields[kFruitList] = {F2_LISTWINDOW, &f.fruit, nullptr, AnyCheck};
  f.fields[kCalendar] = {F2_CALENDAR, &f.cal, nullptr, AnyCheck};
  f.fields[kExtrasButton] = {F2_MOUSEBUTTON, &f.extras, nullptr, ExtrasCheck};
  f.fields[kCheckButton] = {F2_MOUSEBUTTON, &f.check, nullptr, CheckCheck};
  // Type 0 closes the table, directly after kCheckButton at 9.
  f.fields[10] = {0, nullptr, nullptr, nullptr};
  Fields2(INIT, f.fields, &f.info);
  Fields2(SET_COLORS, f.fields, &f.info, c.normal, c.reverse);
  // SET_COLORS is given only the normal and the reverse colour, so the tag colour of both lists is
  // set separately, after it.
  f.colour.TagColor = f.fruit.TagColor = c.tagged;
}

// Clears the whole screen, status lines included, and draws only what is not a field. The fields
// and any status text must therefore be drawn after it.
void Paint() {
  Cls(f.colors.desk, 0, 0, 24, 79);
  WriteScreenLen(f.colors.reverse, 0, 0, 80, " Fields2  -  a form with a field of every kind");
  Label(12, 2, "Copies");
  Label(21, 1, kHelp);
  for (const MenuItem& m : kBar) WriteScreen(f.colors.reverse, m.Row, m.Col, m.Text);
}

int16_t RunMenu(bool mouse) {
  const DeskColors& c = f.colors;
  int16_t count = int16_t(std::size(kBar));
  // The bar's limits are given as columns 1 to 31 and row 24; Quit starts at 26 and is 6 cells
  // wide, so it ends at 31.
  return mouse ? MouseMenu(c.reverse, c.normal, c.tagged, count, kBar, 1, 31, 24, 24)
               : Menu(c.reverse, c.normal, c.tagged, count, kBar);
}

void ShowAccepted() {
  char line1[160], line2[160], extras[80] = "";
  // Each tagged text is appended at the current end, with a comma only if something is already
  // there: tags on the first and the last entry give "Gift wrap, Receipt".
  for (const TLEntry* e = f.extra_list; e->Text != nullptr; ++e)
    if ((e->Tag & 0xFF) != 0) std::snprintf(extras + std::strlen(extras), sizeof extras - std::strlen(extras), "%s%s",
                                            extras[0] ? ", " : "", e->Text);
  std::snprintf(line1, sizeof line1, "Accepted: %s, code %s, %s, %s, %d copies", f.name, f.code,
                (f.news.Tagged & 0xFF) ? "newsletter" : "no newsletter", f.sizes[f.size.Selected].Text,
                f.copies.Value);
  std::snprintf(line2, sizeof line2, "          %s, %s, %02d/%02d/%04d, extras: %s", kColours[f.colour.Position],
                kFruit[f.fruit.Position], f.cal.Month, f.cal.Day, f.cal.Year, extras[0] ? extras : "none");
  Status(line1, line2);
}

// Resets the texts, newsletter, size, copies and extras, but leaves the colour, fruit and calendar
// choices alone. The values must be reset before DRAW shows them.
void Clear() {
  std::memset(f.name, 0, sizeof f.name);
  std::memset(f.code, 0, sizeof f.code);
  f.news.Tagged = 0, f.size.Selected = 0, f.copies.Value = 1;
  for (TLEntry* e = f.extra_list; e->Text != nullptr; ++e) e->Tag = 0;
  Fields2(DRAW, f.fields, &f.info);
  Status("Cleared.");
}

int FormDemo() {
  f.colors = OpenDesk("");
  CursorOn();
  Setup();
  Paint();
  Fields2(DRAW, f.fields, &f.info);
  Status("Fill in the form, then choose Check.");
  for (;;) {
    // Without this an action from the last turn could be carried out again.
    g_action = kNone;
    Fields2(ACTIVE, f.fields, &f.info);
    Action action = g_action;
    if (action == kMenu || action == kMouseMenu) {
      // An item already clicked on the bar is used without opening a menu. It is cleared next, so
      // that the following F10 opens the menu again.
      int16_t item = g_chosen != 0 ? g_chosen : RunMenu(action == kMouseMenu);
      g_chosen = 0;
      // Item numbers are 1-based places in kBar; any other answer, such as a menu left without a
      // choice, does nothing.
      action = item == 1 ? kCheck : item == 2 ? kExtras : item == 3 ? kClear : item == 4 ? kQuit : kNone;
      if (action == kCheck) {  // the same as the Check button
        g_refused = false;
        // The button gets its validation by returning F2_VALIDATE, so the menu has to ask for it.
        // The checks may change g_action here, but not the local action.
        Fields2(VALIDATE, f.fields, &f.info);
      }
    }
    switch (action) {
      case kCheck:
        if (!g_refused) ShowAccepted();
        break;
      case kExtras: {
        int16_t r = TagList(f.colors.normal, f.colors.reverse, f.extra_list);
        // Paint wipes the fields along with the tag list, so REDRAW must follow, and the status
        // comes last because Paint clears its rows.
        Paint();
        Fields2(REDRAW, f.fields, &f.info);
        Status(r == 0 ? "Extras chosen." : r == -1 ? "Extras unchanged." : "No memory for the extras.");
        break;
      }
      case kClear: Clear(); break;
      case kQuit:
        // Any answer but 1 goes back to the form with its contents kept.
        if (YesNo(f.colors.reverse, f.colors.normal, 0, "Leave the form?") == 1) return 0;
        break;
      default: break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) { return tazu::RunProgram(argc, argv, FormDemo); }
