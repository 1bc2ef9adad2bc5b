// Fields2: drawing a form, moving between its fields by keys, clicks and
// check answers, validation, the shared insert mode and forms that cannot
// run.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "support/mouse_press.h"
#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"

namespace {

using tazu::test::Press;

// What a check function saw: the field, the turn's code and key, and the
// cursor shape at that moment.
struct Visit {
  int16_t index, message;
  uint16_t key;
  std::string shape;
};
std::vector<Visit> visits;
tazu::HeadlessMachine* machine = nullptr;

void Note(const F2Info* info) { visits.push_back({info->Index, info->Message, info->Key, machine->CursorShape()}); }
int16_t Logged(F2Info* info) {
  Note(info);
  return F2_DefaultCheck(info);
}
std::vector<int16_t> Turns() {
  std::vector<int16_t> out;
  for (const Visit& v : visits)
    if (v.message != START_FIELD) out.push_back(v.index);
  return out;
}

// Name and code editors, a check box, a pair of radio buttons and an OK
// button, each checked by Logged.
struct Form : ::testing::Test {
  tazu::HeadlessMachine pc{{"--adapter=vga"}};
  char name[11] = {}, code[4] = {};
  LEData le_name, le_code;
  TIData ti;
  SLOption options[3] = {{7, 10, "Red"}, {8, 10, "Blue"}, {0, 0, nullptr}};
  SLData sl;
  MBData mb;
  F2Field fields[6];
  F2Info info;

  void SetUp() override {
    machine = &pc;
    visits.clear();
    LineEditor(INIT, &le_name);
    le_name.Prompt = "Name:", le_name.PromptRow = 2, le_name.PromptCol = 2;
    le_name.Row = 2, le_name.Col = 10, le_name.Width = 10, le_name.MaxLen = 10, le_name.Buffer = name;
    LineEditor(INIT, &le_code);
    le_code.Prompt = "Code:", le_code.PromptRow = 3, le_code.PromptCol = 2;
    le_code.Row = 3, le_code.Col = 10, le_code.Width = 3, le_code.MaxLen = 3, le_code.Buffer = code;
    TagItem(INIT, &ti);
    ti.Row = 5, ti.Col = 10, ti.Text = "Member";
    Select(INIT, options, &sl);
    MouseButton(INIT, &mb);
    mb.UpperRow = mb.LowerRow = mb.TextRow = 10;
    mb.LeftCol = mb.TextCol = 10, mb.RightCol = 15, mb.Text = "[ OK ]";
    fields[0] = {F2_LINEEDITOR, &le_name, nullptr, Logged};
    fields[1] = {F2_LINEEDITOR, &le_code, nullptr, Logged};
    fields[2] = {F2_TAGITEM, &ti, nullptr, Logged};
    fields[3] = {F2_SELECT, options, &sl, Logged};
    fields[4] = {F2_MOUSEBUTTON, &mb, nullptr, Logged};
    fields[5] = {0, nullptr, nullptr, nullptr};
    Fields2(INIT, fields, &info);
  }
  void Draw() { Fields2(DRAW, fields, &info); }
  void Run(int16_t start = 0) {
    info.Index = start;
    Fields2(ACTIVE, fields, &info);
  }

};

TEST_F(Form, DrawResetsCountsPaintsAndInstallsTheDefaultCheck) {
  fields[1].Check = nullptr;
  fields[4].Check = nullptr;
  le_name.Cursor = 4, ti.Key = K_F1, sl.Key = K_F1;
  info.Index = 3;
  Draw();
  EXPECT_EQ(info.Count, 5);
  EXPECT_EQ(info.Index, 0);
  EXPECT_EQ(info.FieldArray, fields);
  EXPECT_EQ(fields[0].Check, &Logged);
  EXPECT_EQ(fields[1].Check, &F2_DefaultCheck);
  EXPECT_EQ(fields[4].Check, &F2_DefaultCheck);
  EXPECT_EQ(le_name.Cursor, 0);
  EXPECT_EQ(ti.Key, 0);
  EXPECT_EQ(sl.Key, 0);
  EXPECT_EQ(sl.Count, 2) << "Select was drawn with its options";
  EXPECT_EQ(pc.Text(2, 2, 5), "Name:");
  EXPECT_EQ(pc.Text(5, 10, 10), "( ) Member");
  EXPECT_EQ(pc.Text(8, 10, 8), "( ) Blue");
  EXPECT_EQ(pc.Text(10, 10, 6), "[ OK ]");

  // REDRAW paints without resetting.
  le_name.Cursor = 4;
  fields[2].Check = nullptr;
  Fields2(REDRAW, fields, &info);
  EXPECT_EQ(le_name.Cursor, 4);
  EXPECT_EQ(fields[2].Check, &F2_DefaultCheck);
  EXPECT_EQ(info.Count, 5);
}

// The start-field call comes first, with nothing typed yet; Shift-Tab on
// the first field wraps to the last, Tab on the last to the first.
TEST_F(Form, TabAndShiftTabWrapAround) {
  Draw();
  for (uint16_t k : {K_SHIFT_TAB, K_TAB, K_TAB, K_ESC}) pc.Key(k);
  Run();
  ASSERT_FALSE(visits.empty());
  EXPECT_EQ(visits[0].index, 0);
  EXPECT_EQ(visits[0].message, START_FIELD);
  EXPECT_EQ(Turns(), (std::vector<int16_t>{0, 4, 0, 1}));
  EXPECT_EQ(info.Index, 1) << "Esc leaves where it was pressed";
  EXPECT_EQ(info.Message, EXIT_KEY);
  EXPECT_EQ(info.Key, K_ESC);
}

// The arrow keys a field does not use move on or back; Enter on the
// button ends the form and leaves the button shown inactive.
TEST_F(Form, ArrowsMoveAndEnterOnTheButtonLeaves) {
  Draw();
  for (uint16_t k : {K_DOWN, K_SPACE, K_DOWN, K_DOWN, K_DOWN, K_TAB, K_ENTER}) pc.Key(k);
  Run(1);
  // The Down on the radio buttons chooses Blue (a NEW_POSITION turn: stay);
  // the next Down wraps to Red, and Tab goes on to the button.
  EXPECT_EQ(Turns(), (std::vector<int16_t>{1, 2, 3, 3, 3, 4}));
  EXPECT_EQ(ti.Tagged, 1);
  EXPECT_EQ(sl.Selected, 0);
  EXPECT_EQ(info.Index, 4);
  EXPECT_EQ(mb.Active, 0);
  EXPECT_EQ(pc.Attr(10, 10), mb.NormalColor) << "drawn again after the check";
}

// A press on the check box while the name is being edited: the editor
// gives the turn up, the default check routes the click, and the box gets
// the same press as its first event.
TEST_F(Form, AClickOnAnotherFieldDuringAnEditTurnMovesThere) {
  Draw();
  Press(12, 5);
  pc.KeyAfter(50, K_ESC);
  Run();
  EXPECT_EQ(Turns(), (std::vector<int16_t>{0, 2}));
  EXPECT_EQ(visits[1].message, MOUSE_EVENT);
  EXPECT_EQ(ti.Tagged, 1);
  EXPECT_EQ(MSE_LPress, 0);
  EXPECT_EQ(info.Index, 2);
}

// A press on the second radio button chooses it through MOUSE_CHECK; a
// press where no field is is dropped and the editor keeps the turn.
TEST_F(Form, ClicksOnARadioButtonAndOnNothing) {
  Draw();
  Press(11, 8);
  pc.KeyAfter(50, K_ESC);
  Run();
  EXPECT_EQ(Turns(), (std::vector<int16_t>{0, 3, 3}));
  EXPECT_EQ(visits[2].message, NEW_POSITION);
  EXPECT_EQ(sl.Selected, 1);

  visits.clear();
  Press(60, 20);
  pc.KeyAfter(50, K_ESC);
  Run();
  EXPECT_EQ(Turns(), (std::vector<int16_t>{0, 0}));
  EXPECT_EQ(MSE_LPress, 0);
}

// The code field holds three characters: the third one typed passes on.
TEST_F(Form, AFullEditorPassesOnToTheNextField) {
  Draw();
  pc.Type("ab7");
  pc.Key(K_ESC);
  Run(1);
  EXPECT_EQ(std::string(code), "ab7");
  ASSERT_EQ(Turns().size(), 4u);
  EXPECT_EQ(visits[3].message, BUFFER_END);
  EXPECT_EQ(Turns().back(), 2);
}

// Ins in the name field turns both editors to overwrite, with its cursor
// shape; a second Ins in the code field turns both back.
TEST_F(Form, InsIsSharedByAllEditors) {
  Draw();
  for (uint16_t k : {K_INS, K_TAB, K_ESC}) pc.Key(k);
  Run();
  EXPECT_EQ(le_name.InsertMode, 0);
  EXPECT_EQ(le_code.InsertMode, 0);
  ASSERT_EQ(visits.size(), 3u);
  EXPECT_EQ(visits[2].index, 1);
  EXPECT_EQ(visits[2].shape, "underline") << "the code field took the overwrite shape";
  visits.clear();
  for (uint16_t k : {K_INS, K_ESC}) pc.Key(k);
  Run(1);
  EXPECT_EQ(le_name.InsertMode, 1);
  EXPECT_EQ(le_code.InsertMode, 1);
}

// The name is required: its check refuses a Tab while it is empty.  Enter
// in the code field validates the form.
int16_t RequiredName(F2Info* info) {
  Note(info);
  auto* le = static_cast<LEData*>(info->FieldArray[info->Index].Data);
  if (info->Message == EXIT_KEY && info->Key == K_TAB && le->Buffer[0] == 0) return F2_STAY;
  return F2_DefaultCheck(info);
}
int16_t EnterValidates(F2Info* info) {
  Note(info);
  if (info->Message == EXIT_KEY && info->Key == K_ENTER) return F2_VALIDATE;
  return F2_DefaultCheck(info);
}

TEST_F(Form, ValidationStopsOnTheEmptyRequiredFieldAndLeavesWhenAllAreFilled) {
  fields[0].Check = RequiredName;
  fields[1].Check = EnterValidates;
  Draw();
  pc.Key(K_ENTER);
  pc.Type("Bob");
  pc.Key(K_TAB);
  pc.Key(K_ENTER);
  Run(1);
  // Enter on the code: the name refuses its Tab, so the name is current;
  // Bob typed and Tab; Enter on the code again: every field accepts.
  std::vector<std::pair<int16_t, int16_t>> seen, expected = {
      {1, START_FIELD}, {1, EXIT_KEY}, {0, EXIT_KEY},                                     // refused
      {0, NEW_POSITION}, {0, NEW_POSITION}, {0, NEW_POSITION}, {0, EXIT_KEY},             // Bob, Tab
      {1, EXIT_KEY}, {0, EXIT_KEY}, {1, EXIT_KEY}, {2, EXIT_KEY}, {3, EXIT_KEY}, {4, EXIT_KEY}};  // accepted
  for (const Visit& v : visits) seen.push_back({v.index, v.message});
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(visits[2].key, K_TAB) << "validation shows every check a Tab";
  EXPECT_EQ(std::string(name), "Bob");
  EXPECT_EQ(info.Index, 1) << "Index comes back after a validation that passed";
  EXPECT_EQ(info.Message, EXIT_KEY);
  EXPECT_EQ(info.Key, K_TAB);

  // VALIDATE on its own: the refusing field becomes current.
  name[0] = 0;
  info.Index = 3;
  Fields2(VALIDATE, fields, &info);
  EXPECT_EQ(info.Index, 0);
}

// A user field: messages go to F2_SetUserFunc's function with Data and
// Extra; the key is the first word of Extra.
struct UserRecord {
  uint16_t key;
  std::vector<int16_t> messages;
};
int16_t UserElement(int16_t msg, void*, void* extra) {
  auto* rec = static_cast<UserRecord*>(extra);
  rec->messages.push_back(msg);
  if (msg != ACTIVE) return OK;
  rec->key = GetKey();
  return EXIT_KEY;
}

TEST_F(Form, AUserFieldTakesItsTurnThroughTheRegisteredFunction) {
  int data = 0;
  UserRecord rec{};
  fields[2] = {F2_USER, &data, &rec, Logged};
  F2_SetUserFunc(UserElement);
  Draw();
  for (uint16_t k : {K_TAB, K_TAB, K_ENTER, K_ESC}) pc.Key(k);
  Run();
  EXPECT_EQ(rec.messages, (std::vector<int16_t>{RESET, DRAW, ACTIVE}));
  EXPECT_EQ(Turns(), (std::vector<int16_t>{0, 1, 2, 3}));
  EXPECT_EQ(visits[3].key, K_ENTER) << "read from the user record";
}

// Check answers 10 and 16 jump to the field in Index; 16 leaves there.
int16_t Jumper(F2Info* info) {
  Note(info);
  if (info->Message != EXIT_KEY) return F2_DefaultCheck(info);
  if (info->Key == K_F1) return info->Index = 3, F2_GOTO;
  if (info->Key == K_F2) return info->Index = 2, F2_GOTO_LEAVE;
  return F2_DefaultCheck(info);
}

TEST_F(Form, AnswersThatJumpToAField) {
  static const uint16_t keys[] = {K_F1, K_F2, K_TAB, K_ESC, 0};
  le_name.ExitKeys = keys;
  sl.ExitKeys = keys;
  fields[0].Check = fields[3].Check = Jumper;
  Fields2(REDRAW, fields, &info);
  pc.Key(K_F1);
  pc.Key(K_F2);
  Run();
  EXPECT_EQ(Turns(), (std::vector<int16_t>{0, 3}));
  EXPECT_EQ(info.Index, 2);
}

// A check answer outside the table keeps the field.
int16_t Odd(F2Info* info) {
  Note(info);
  return info->Message == EXIT_KEY && info->Key == K_ESC ? F2_LEAVE : 77;
}

TEST_F(Form, AnUnknownAnswerKeepsTheField) {
  fields[0].Check = Odd;
  Draw();
  for (uint16_t k : {K_TAB, K_ENTER, K_ESC}) pc.Key(k);
  Run();
  EXPECT_EQ(Turns(), (std::vector<int16_t>{0, 0, 0}));
}

TEST_F(Form, SetColorsByKind) {
  Fields2(SET_COLORS, fields, &info, 0x1E, 0x4F);
  EXPECT_EQ(le_name.PromptColor, 0x1E);
  EXPECT_EQ(le_name.TextColor, 0x4F);
  EXPECT_EQ(ti.Color, 0x1E);
  EXPECT_EQ(sl.Color, 0x1E);
  EXPECT_EQ(mb.NormalColor, 0x1E);
  EXPECT_EQ(mb.ReverseColor, 0x4F);

  SWData sw;
  ScrollWindow(INIT, &sw);
  LWData lw;
  ListWindow(INIT, &lw);
  CalData cal;
  Calendar(INIT, &cal);
  F2Field lists[] = {{F2_SCROLLWINDOW, &sw, nullptr, nullptr}, {F2_LISTWINDOW, &lw, nullptr, nullptr},
                     {F2_CALENDAR, &cal, nullptr, nullptr}, {0, nullptr, nullptr, nullptr}};
  Fields2(SET_COLORS, lists, &info, 0x1E, 0x4F);
  for (auto [normal, reverse, bar, title] : {std::tuple{sw.NormalColor, sw.ReverseColor, sw.BarColor, sw.TitleColor},
                                             std::tuple{lw.NormalColor, lw.ReverseColor, lw.BarColor, lw.TitleColor}}) {
    EXPECT_EQ(normal, 0x1E);
    EXPECT_EQ(reverse, 0x4F);
    EXPECT_EQ(bar, 0x4F);
    EXPECT_EQ(title, 0x4F);
  }
  EXPECT_EQ(sw.TagColor, DialogReverseColor) << "the tag colour is not one of the two";
  EXPECT_EQ(cal.NormalColor, 0x1E);
  EXPECT_EQ(cal.ReverseColor, 0x4F);
}

// ------------------------------------------------- forms that cannot run

struct BadForm : ::testing::Test {
  tazu::HeadlessMachine pc{{"--adapter=vga"}};
  F2Info info;
  void SetUp() override {
    machine = &pc;
    visits.clear();
  }
};

TEST_F(BadForm, NoFieldsOrNoRunnableFieldEndsAtOnce) {
  F2Field empty[] = {{F2_LINEEDITOR, nullptr, nullptr, nullptr}};
  Fields2(INIT, empty, &info);
  Fields2(DRAW, empty, &info);
  EXPECT_EQ(info.Count, 0);
  Fields2(ACTIVE, empty, &info);
  EXPECT_EQ(info.Message, NO_ITEMS);

  // No element can take a turn: an unknown kind, a user field without a
  // function, a radio group without its record, a list without items.
  int data = 0;
  SLOption options[] = {{1, 1, "x"}, {0, 0, nullptr}};
  SWData sw;
  ScrollWindow(INIT, &sw);
  F2Field dead[] = {{42, &data, nullptr, Logged},
                    {F2_USER, &data, nullptr, nullptr},
                    {F2_SELECT, options, nullptr, Logged},
                    {F2_SCROLLWINDOW, &sw, nullptr, Logged},
                    {0, nullptr, nullptr, nullptr}};
  std::string before = pc.Screen();
  Fields2(INIT, dead, &info);
  Fields2(DRAW, dead, &info);
  EXPECT_EQ(info.Count, 4);
  EXPECT_EQ(pc.Screen(), before) << "nothing drawn";
  Fields2(ACTIVE, dead, &info);
  EXPECT_EQ(info.Message, NO_ITEMS);
  EXPECT_FALSE(visits.empty());
}

// A list without items between two editors is passed over both ways.
TEST_F(BadForm, AFieldThatCannotRunIsPassedOver) {
  char a[5] = {}, b[5] = {};
  LEData e1, e2;
  for (auto [le, buf, row] : {std::tuple{&e1, a, 2}, std::tuple{&e2, b, 4}}) {
    LineEditor(INIT, le);
    le->Row = int16_t(row), le->Col = 5, le->Width = 4, le->MaxLen = 4, le->Buffer = buf;
  }
  SWData sw;
  ScrollWindow(INIT, &sw);
  F2Field fields[] = {{F2_LINEEDITOR, &e1, nullptr, Logged},
                      {F2_SCROLLWINDOW, &sw, nullptr, Logged},
                      {F2_LINEEDITOR, &e2, nullptr, Logged},
                      {0, nullptr, nullptr, nullptr}};
  Fields2(INIT, fields, &info);
  Fields2(DRAW, fields, &info);
  for (uint16_t k : {K_TAB, K_TAB, K_ESC}) pc.Key(k);
  info.Index = 7;  // out of range: taken as the first field
  Fields2(ACTIVE, fields, &info);
  EXPECT_EQ(Turns(), (std::vector<int16_t>{0, 1, 2, 0}));
  EXPECT_EQ(visits[2].message, NO_ITEMS);
}

}  // namespace
