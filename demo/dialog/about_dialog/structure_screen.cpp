// The laboratory's structure screen: the window's SWData on show, with a
// colour menu and chooser, a size form and an options form to change it.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "demo/dialog/about_dialog/dialog_lab.h"
#include "demo/dialog/about_dialog/dialog_lab_texts.h"
#include "tazu.h"
#include "tazukeys.h"

namespace dialog_lab {

namespace {

const char* const kOkText = "\xF0 OK \xF0";

void OkButton(MBData& ok, int16_t row) {
  MouseButton(INIT, &ok);
  ok.UpperRow = ok.LowerRow = ok.TextRow = row;
  ok.LeftCol = ok.TextCol = 37;
  ok.RightCol = 42;
  ok.Text = kOkText;
}

// ------------------------------------------------------------- the values

int16_t* ColourOf(SWData& sw, int kind) {
  switch (kind) {
    case 1: return &sw.NormalColor;
    case 2: return &sw.ReverseColor;
    case 3: return &sw.TagColor;
    case 4: return &sw.TitleColor;
    default: return &sw.BarColor;
  }
}

void ShowColours(SWData& sw) {
  for (int kind = 1; kind <= 5; ++kind)
    if (const char* name = ColourNameOf(*ColourOf(sw, kind)))
      WriteScreenLen(colours.box, int16_t(5 + kind), 23, 20, name);
}

void ShowSize(const SWData& sw) {
  const int16_t values[] = {sw.UpperRow, sw.LowerRow, sw.LeftCol, sw.RightCol};
  for (int16_t i = 0; i < 4; ++i) {
    char text[8];
    std::snprintf(text, sizeof text, "%d", values[i]);
    WriteScreenLen(colours.box, int16_t(14 + i), 21, 4, text);
  }
}

void ShowOptions(const SWData& sw) {
  WriteScreenLen(colours.box, 14, 44, 20, sw.ScrollBars ? "YES" : "NO");
  WriteScreenLen(colours.box, 15, 44, 20, sw.Tags != nullptr ? "YES" : "NO");
  WriteScreenLen(colours.box, 16, 44, 29, title[0] != 0 ? title : "NO TITLE");
}

// ------------------------------------------------------------- the colours

const char* const kChooserTitles[] = {"NORMAL", "REVERSE", "TAG", "TITLE", "BAR"};

// Lets the user pick colour `kind` from the list of names, seeing it live
// on the chooser itself; Esc keeps the old colours.
void ColourChooser(SWData& sw, int kind) {
  ClearKeyBuf();
  MSE_LPress = 0;
  uint8_t toggle = 0xFE;
  std::vector<uint8_t> saved(size_t(15 * 25 * 2));
  Window(0, 5, 27, 19, 51, &toggle, saved.data());
  Cls(colours.secondary, 5, 27, 18, 50);
  Shadow(0, 5, 27, 18, 50);

  SWData chooser;
  ScrollWindow(INIT, &chooser);
  chooser.UpperRow = 6, chooser.LeftCol = 29, chooser.LowerRow = 17, chooser.RightCol = 48;
  chooser.Items = kColourList;
  for (int k = 1; k <= 5; ++k) *ColourOf(chooser, k) = *ColourOf(sw, k);
  chooser.Title = kChooserTitles[kind - 1];
  // The tag colour is shown on tagged lines only, which the chooser has not.
  if (kind != 3) *ColourOf(chooser, kind) = ColourAt(0);
  ScrollWindow(DRAW, &chooser);

  CursorOn();
  int16_t r;
  do {
    r = ScrollWindow(ACTIVE, &chooser);
    if (r == NEW_POSITION || r == NEW_MOUSEPOS) {
      *ColourOf(chooser, kind) = ColourAt(chooser.Position);
      ScrollWindow(kind <= 3 ? WRITE : DRAW_BORDER, &chooser);
    }
  } while (r != EXIT_KEY && r != MOUSE_SELECT && r != MOUSE_EVENT);
  Window(0, 5, 27, 19, 51, &toggle, saved.data());
  if (chooser.Key != K_ESC)
    for (int k = 1; k <= 5; ++k) *ColourOf(sw, k) = *ColourOf(chooser, k);
  MSE_LPress = 0;
  CursorOff();
}

const MenuItem kColourMenu[] = {
    {11, 33, " Normal      ", 'N'}, {12, 33, " Reverse     ", 'R'}, {13, 33, " Tag         ", 'T'},
    {14, 33, " Title       ", 'i'}, {15, 33, " Scroll bars ", 'S'}, {16, 33, " Exit        ", 'E'},
};

void ColourMenu(SWData& sw) {
  for (;;) {
    LabBox box(colours.secondary, 1, 8, 26, 17, 52);
    WriteScreen(colours.secondary, 9, 28, "Select color to modify:");
    int16_t n = MouseMenu(colours.secondary, colours.second_sel, colours.second_hot, 6, kColourMenu, 27, 51, 8, 17);
    box.Close();
    if (n < 1 || n > 5) return;
    ColourChooser(sw, n);
  }
}

// --------------------------------------------------------- the size form

struct NumberField {
  LEData le;
  char text[3];
};

void Number(NumberField& f, int16_t row, int16_t value) {
  LineEditor(INIT, &f.le);
  f.le.Row = row;
  f.le.Col = 46;
  f.le.Width = f.le.MaxLen = 2;
  f.le.CharClass = CC_DIGIT;
  f.le.InsertMode = 0;
  // The field holds two digits; the values shown are screen positions.
  char digits[8];
  std::snprintf(digits, sizeof digits, "%d", value);
  std::memset(f.text, 0, sizeof f.text);
  std::memcpy(f.text, digits, 2);
  f.le.Buffer = f.text;
}

// The four numbers, checked in order; the form comes back until they make
// a window that fits above the message area.
void SizeForm(SWData& sw) {
  ClearKeyBuf();
  MSE_LPress = 0;
  LabBox box(colours.secondary, 1, 8, 30, 15, 49);
  NumberField n[4];
  const int16_t start[] = {sw.UpperRow, sw.LowerRow, sw.LeftCol, sw.RightCol};
  for (int16_t i = 0; i < 4; ++i) Number(n[i], int16_t(9 + i), start[i]);
  n[0].le.Prompt = "   Upper Row:\n   Lower Row:\n Left Column:\nRight Column:";
  n[0].le.PromptRow = 9;
  n[0].le.PromptCol = 32;
  MBData ok;
  OkButton(ok, 14);
  F2Field fields[] = {{F2_LINEEDITOR, &n[0].le, nullptr, nullptr}, {F2_LINEEDITOR, &n[1].le, nullptr, nullptr},
                      {F2_LINEEDITOR, &n[2].le, nullptr, nullptr}, {F2_LINEEDITOR, &n[3].le, nullptr, nullptr},
                      {F2_MOUSEBUTTON, &ok, nullptr, nullptr},     {0, nullptr, nullptr, nullptr}};
  F2Info info;
  for (;;) {
    Fields2(INIT, fields, &info);
    Fields2(SET_COLORS, fields, &info, colours.secondary, colours.second_sel);
    Fields2(DRAW, fields, &info);
    Fields2(ACTIVE, fields, &info);
    int16_t r1 = int16_t(std::atoi(n[0].text)), r2 = int16_t(std::atoi(n[1].text));
    int16_t c1 = int16_t(std::atoi(n[2].text)), c2 = int16_t(std::atoi(n[3].text));
    if (r1 >= r2 || c1 >= c2) {
      ErrorBox(kIllegalSize);
    } else if (r2 > 24 || c2 > 79) {
      ErrorBox(kTooLarge);
    } else if (r1 + 4 > r2 || c1 + 4 > c2) {
      ErrorBox(kTooSmall);
    } else if (r2 > 20) {
      ErrorBox(kRowsReserved);
      std::memcpy(n[1].text, "20", 3);
    } else {
      sw.UpperRow = r1, sw.LowerRow = r2, sw.LeftCol = c1, sw.RightCol = c2;
      break;
    }
  }
  box.Close();
}

// ------------------------------------------------------ the options form

void OptionsForm(SWData& sw) {
  LabBox box(colours.secondary, 1, 8, 24, 14, 55);
  SLOption bars_options[] = {{9, 39, "YES"}, {9, 48, "NO"}, {0, 0, nullptr}};
  SLOption tag_options[] = {{10, 39, "YES"}, {10, 48, "NO"}, {0, 0, nullptr}};
  SLData bars, tag;
  Select(INIT, bars_options, &bars);
  bars.Title = "Scroll Bars:", bars.TitleRow = 9, bars.TitleCol = 26;
  bars.Selected = sw.ScrollBars != 0 ? 0 : 1;
  Select(INIT, tag_options, &tag);
  tag.Title = "Tag:", tag.TitleRow = 10, tag.TitleCol = 34;
  tag.Selected = sw.Tags != nullptr ? 0 : 1;
  LEData name;
  LineEditor(INIT, &name);
  name.Prompt = "Title:", name.PromptRow = 11, name.PromptCol = 32;
  name.Row = 11, name.Col = 39, name.Width = 15, name.MaxLen = kTitleLength;
  name.Buffer = title;
  MBData ok;
  OkButton(ok, 13);
  F2Field fields[] = {{F2_SELECT, bars_options, &bars, nullptr}, {F2_SELECT, tag_options, &tag, nullptr},
                      {F2_LINEEDITOR, &name, nullptr, nullptr},   {F2_MOUSEBUTTON, &ok, nullptr, nullptr},
                      {0, nullptr, nullptr, nullptr}};
  F2Info info;
  Fields2(INIT, fields, &info);
  Fields2(SET_COLORS, fields, &info, colours.secondary, colours.second_sel);
  Fields2(DRAW, fields, &info);
  Fields2(ACTIVE, fields, &info);
  sw.ScrollBars = bars.Selected == 0 ? 1 : 0;
  sw.Tags = tag.Selected == 0 ? tags : nullptr;
  sw.Title = title[0] != 0 ? title : nullptr;
  box.Close();
}

const MenuItem kChoices[] = {
    {7, 51, " COLORS        ", 'C'},
    {8, 51, " SIZE/POSITION ", 'S'},
    {9, 51, " OPTIONS       ", 'O'},
    {10, 51, " PROCEED       ", 'P'},
};

}  // namespace

void StructureScreen(SWData& sw) {
  PushCursor();
  CursorOff();
  LabBox box(colours.box, 2, 3, 3, 19, 75);
  WriteScreen(colours.hot, 5, 15, "COLORS");
  WriteScreen(colours.hot, 5, 44, "Would you like to modify?");
  WriteScreen(colours.hot, 13, 6, "SIZE/POSITION");
  WriteScreen(colours.hot, 13, 35, "OPTIONS");
  WriteScreen(colours.box, 6, 10, "     Normal:\n    Reverse:\n        Tag:\n      Title:\nScroll bars:");
  WriteScreen(colours.box, 14, 7, "   Upper Row:\n   Lower Row:\n Left Column:\nRight Column:");
  WriteScreen(colours.box, 14, 31,
              "Scroll Bars:\n        Tag:\n      Title:\n  Exit Keys: ENTER, ESCAPE, TAB & SHIFT-TAB");
  ShowColours(sw);
  ShowSize(sw);
  ShowOptions(sw);
  for (;;) {
    int16_t n = LabMenu(4, kChoices);
    if (n == 1) {
      ColourMenu(sw);
      ShowColours(sw);
    } else if (n == 2) {
      SizeForm(sw);
      ShowSize(sw);
    } else if (n == 3) {
      OptionsForm(sw);
      ShowOptions(sw);
    } else if (n == 4) {
      break;
    }
  }
  box.Close();
  PopCursor();
}

}  // namespace dialog_lab
