// A Fields2 form of twelve fields.  One check function serves them all: it
// shows the current field's help on F1 or on the "< F1 HELP >" button, and
// lets PRINT end the form only when an item, the name and the first
// address line are there.
#include "demo/tazu/order_form.h"

#include <string>

#include "demo/screen_colours.h"
#include "demo/tazu/order_print.h"
#include "demo/tazu/ordering_texts.h"
#include "tazu.h"
#include "tazukeys.h"

namespace ordering {
namespace {

enum Field : int16_t {
  kBorland, kMicrosoft, kSource, kMedia, kName, kAddress, kPrint = 9, kCancel, kHelp, kFields,
};
constexpr int kAddressLines = 4;
constexpr uint16_t kTextSize = 46;  // 45 characters and the 0

constexpr int16_t kNoItem = 1000, kNoName = 1001, kNoAddress = 1002;
constexpr ErrorEntry kErrors[] = {
    {kNoItem, "At least one item must be selected!"},
    {kNoName, "Your must specify your name"},
    {kNoAddress, "Please enter your address"},
    {0, nullptr},
};

constexpr const char* kCommonHelp = "TAB, SHIFT-TAB next/previous field\nESC CANCEL";
// What each field's help says before the common part.
constexpr const char* kFieldHelp[kFields] = {
    "Use SPACEBAR or MOUSE to tag/untag\n", "Use SPACEBAR or MOUSE to tag/untag\n",
    "Use SPACEBAR or MOUSE to tag/untag\n", "Use ARROW KEYS or MOUSE to select\n",
    "", "", "", "", "",
    "Press ENTER to PRINT\n", "Press ENTER to CANCEL\n",
    "Move Cursor to desired Field\nPress F1 for HELP\n\n",
};

// The form's records live for the whole run, so that what the user typed
// or tagged is there again when the form opens next time.
struct Form {
  TIData items[3];
  SLOption media_options[3] = {{10, 13, "5 1/4"}, {10, 26, "3 1/2"}, {0, 0, nullptr}};
  SLData media;
  char texts[1 + kAddressLines][kTextSize] = {};
  LEData editors[1 + kAddressLines];
  MBData buttons[3];
  F2Field fields[kFields + 1] = {};
  F2Info info;
};

int16_t Check(F2Info* info);

// The records as they are before the first opening: colours 07h and 70h.
void Setup(Form& f) {
  constexpr int16_t kItemRow[3] = {4, 4, 5}, kItemCol[3] = {13, 41, 13};
  for (int i = 0; i < 3; ++i) {
    TIData& ti = f.items[i];
    TagItem(INIT, &ti);
    ti.Row = kItemRow[i];
    ti.Col = kItemCol[i];
    ti.Text = kItemNames[i];
    f.fields[i] = {F2_TAGITEM, &ti, nullptr, Check};
  }

  Select(INIT, f.media_options, &f.media);
  f.media.TitleRow = 8;
  f.media.TitleCol = 13;
  f.media.Title = "Media:";
  f.fields[kMedia] = {F2_SELECT, f.media_options, &f.media, Check};

  for (int i = 0; i < 1 + kAddressLines; ++i) {
    LEData& le = f.editors[i];
    LineEditor(INIT, &le);
    le.Row = int16_t(15 + i);
    le.Col = 22;
    le.Width = kTextSize - 1;
    le.MaxLen = kTextSize - 1;
    le.CharClass = CC_ANY;
    le.Buffer = f.texts[i];
    f.fields[kName + i] = {F2_LINEEDITOR, &le, nullptr, Check};
  }
  f.editors[0].Prompt = "Name &";
  f.editors[0].PromptRow = 15;
  f.editors[0].PromptCol = 15;
  f.editors[1].Prompt = "Address";
  f.editors[1].PromptRow = 16;
  f.editors[1].PromptCol = 14;

  constexpr const char* kButtons[3] = {"< PRINT >", "< CANCEL >", "< F1 HELP >"};
  constexpr int16_t kLeft[3] = {21, 34, 48}, kRight[3] = {29, 43, 58};
  for (int i = 0; i < 3; ++i) {
    MBData& mb = f.buttons[i];
    MouseButton(INIT, &mb);
    mb.UpperRow = mb.LowerRow = mb.TextRow = 21;
    mb.LeftCol = mb.TextCol = kLeft[i];
    mb.RightCol = kRight[i];
    mb.Text = kButtons[i];
    f.fields[kPrint + i] = {F2_MOUSEBUTTON, &mb, nullptr, Check};
  }
}

Form& TheForm() {
  static Form form;
  static bool ready = false;
  if (!ready) Setup(form);
  ready = true;
  return form;
}

bool Tagged(const TIData& ti) { return (ti.Tagged & 0xFF) != 0; }

// The field's help in a message box until a key or a click.
void ShowHelp(int16_t field) {
  CursorOff();
  std::string text = std::string(kFieldHelp[field]) + kCommonHelp;
  MessageOn(0x70, text.c_str());
  WaitKeyMouse();
  MessageOff();
  CursorOn();
}

// An ErrorBox, then the field to mend.
int16_t Refuse(F2Info* info, int16_t code, int16_t field) {
  ErrorBox(code);
  info->Index = field;
  return F2_GOTO;
}

int16_t Check(F2Info* info) {
  Form& f = TheForm();
  int16_t d = F2_DefaultCheck(info);
  bool esc = info->Key == K_ESC;
  if ((info->Message == ILLEGAL_KEY && info->Key == K_F1) || (d == F2_LEAVE && info->Index == kHelp && !esc)) {
    ShowHelp(info->Index);
    return F2_STAY;
  }
  if (info->Message == MOUSE_EVENT && MouseButton(MOUSE_CHECK, &f.buttons[kHelp - kPrint]) == MOUSE_INSIDE) {
    ShowHelp(info->Index);
    return F2_STAY;
  }
  if (d != F2_LEAVE || info->Index == kCancel || esc) return d;

  // PRINT: everything the printed form needs must be there.
  if (!Tagged(f.items[0]) && !Tagged(f.items[1]) && !Tagged(f.items[2])) return Refuse(info, kNoItem, kBorland);
  if (f.texts[0][0] == 0) return Refuse(info, kNoName, kName);
  if (f.texts[1][0] == 0) return Refuse(info, kNoAddress, kAddress);
  return F2_LEAVE;
}

}  // namespace

void OrderForm() {
  Form& f = TheForm();
  int16_t form_colour = ScreenColour(0x30, 0x07);
  Fields2(INIT, f.fields, &f.info);
  InitUserError(kErrors);
  // 30h and 03h on a colour screen; monochrome keeps 07h and 70h.
  Fields2(SET_COLORS, f.fields, &f.info, ScreenColour(0x30, 0x07), ScreenColour(0x03, 0x70));
  GSSBox(form_colour, 4, 1, 10, 22, 69, 1, 0, 1);
  WriteScreen(form_colour, 1, 34, "\xB5ORDER FORM\xC6");
  Fields2(DRAW, f.fields, &f.info);
  WriteScreen(form_colour, 2, 13, "Items:");
  WriteScreen(form_colour, 13, 13, "Send to:");
  Fields2(ACTIVE, f.fields, &f.info);
  if (f.info.Index == kCancel || f.info.Key == K_ESC) return;

  Order order{{Tagged(f.items[0]), Tagged(f.items[1]), Tagged(f.items[2])}, f.media.Selected, f.texts[0],
              {f.texts[1], f.texts[2], f.texts[3], f.texts[4]}};
  PrintOrder(order);
}

}  // namespace ordering
