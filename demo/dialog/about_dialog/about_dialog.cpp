// About Dialog Functions: one ScrollWindow is sent INIT, shown in its
// SWData, drawn and made active; every code it returns is shown and
// explained, and the user may send it any message or change its SWData.
#include "demo/dialog/about_dialog/about_dialog.h"

#include <cstdio>
#include <string>

#include "catalogue.h"
#include "demo/dialog/about_dialog/dialog_lab.h"
#include "demo/dialog/about_dialog/dialog_lab_texts.h"
#include "demo/pacing.h"
#include "demo/screen_colours.h"
#include "demo/text_lines.h"
#include "tazu.h"
#include "tazukeys.h"

namespace dialog_lab {

namespace {

// Counted for the whole program run.
uint16_t messages_received = 0;

// The window's lines: each dialog function's name in 13 cells and its
// description from the function reference on one line.
struct LabLines {
  std::string text[kLabItems];
  const char* items[kLabItems + 1] = {};
  LabLines() {
    const tazu::catalogue::Topic& dialog = tazu::catalogue::TopicAt(tazu::catalogue::kDialog);
    for (int i = 0; i < kLabItems && i < dialog.Count; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "%-13s", dialog.Rows[i].Name);
      text[i] = name + tazu::catalogue::OneLine(dialog.Rows[i].Description);
      items[i] = text[i].c_str();
    }
  }
};

enum Action : int16_t { kNone = 0, kSendMessage = 1, kModify = 2, kExit = 3 };

struct Buttons {
  MBData b[3];
  Buttons() {
    struct Place {
      int16_t left, right;
      const char* text;
    };
    const Place places[] = {{14, 32, "< F1 SEND MESSAGE >"}, {37, 49, "< F2 MODIFY >"}, {54, 65, "< ESC EXIT >"}};
    for (int i = 0; i < 3; ++i) {
      MouseButton(INIT, &b[i]);
      b[i].NormalColor = ScreenColour(0x30, 0x07);
      b[i].ReverseColor = 0x70;
      b[i].UpperRow = b[i].LowerRow = b[i].TextRow = 24;
      b[i].LeftCol = b[i].TextCol = places[i].left;
      b[i].RightCol = places[i].right;
      b[i].Text = places[i].text;
      MouseButton(RESET, &b[i]);
      MouseButton(DRAW, &b[i]);
    }
  }
};

// Shows and explains what the window returned; the user's next action.
int16_t ShowResult(int16_t k, SWData& sw, Buttons& buttons) {
  Cls(colours.box, 21, 0, 23, 79);
  int16_t r = kNone;
  if (k == MOUSE_EVENT) {
    for (int16_t i = 0; i < 3 && r == kNone; ++i)
      if (MouseButton(MOUSE_CHECK, &buttons.b[i]) == MOUSE_INSIDE) r = int16_t(i + 1);
    // The press is used up here: left pending, the next ACTIVE would
    // report it again for as long as the button is held.
    MSE_LPress = 0;
  }
  if (k == ILLEGAL_KEY || k == EXIT_KEY) {
    if (sw.Key == K_ESC) r = kExit;
    else if (sw.Key == K_F1) r = kSendMessage;
    else if (sw.Key == K_F2) r = kModify;
  }
  WriteScreen(colours.box, 21, 2, "MESSAGE:");
  WriteScreen(colours.box, 21, 40, "MESSAGES RECEIVED:");
  char count[8];
  std::snprintf(count, sizeof count, "%u", unsigned(++messages_received));
  WriteScreen(colours.box, 21, 59, count);
  if (const ReturnedMessage* m = FindReturned(k)) {
    WriteScreen(colours.box, 21, 11, m->Label);
    WriteScreen(colours.box, 22, 2, m->Explanation);
  }
  return r;
}

// The message the user picks; Esc does not leave the menu.
int16_t MessageMenu() {
  PushCursor();
  CursorOff();
  ClearKeyBuf();
  MSE_LPress = 0;
  LabBox box(colours.box, 2, 4, 14, 18, 64);
  WriteScreen(colours.box, 5, 29, "SELECT MESSAGE TO SEND");
  int16_t n;
  do {
    n = LabMenu(kMessageItems, kMessageMenu);
  } while (n < 1);
  box.Close();
  PopCursor();
  return kMessageSent[n - 1];
}

// A text box with a two-item menu: whether the user goes on.
bool GoOn(int16_t row1, int16_t col1, int16_t row2, int16_t col2, const MenuItem (&menu)[2], auto write) {
  LabBox box(colours.box, 2, row1, col1, row2, col2);
  write();
  int16_t n = LabMenu(2, menu);
  box.Close();
  return n == 1;
}

bool Introduction() {
  const MenuItem menu[2] = {{20, 23, " SEND INIT MESSAGE ", 'S'}, {20, 49, " EXIT ", 'E'}};
  return GoOn(2, 1, 22, 77, menu, [] { WriteLines(colours.box, 4, 4, kIntroText); });
}

bool AskDraw() {
  const MenuItem menu[2] = {{14, 22, " SEND DRAW MESSAGE ", 'S'}, {14, 50, " EXIT ", 'E'}};
  return GoOn(8, 11, 16, 68, menu, [] { WriteScreen(colours.box, 10, 14, kDrawText); });
}

bool AskActive() {
  const MenuItem menu[2] = {{15, 24, " SEND ACTIVE MESSAGE ", 'S'}, {15, 48, " EXIT ", 'E'}};
  return GoOn(6, 10, 17, 68, menu, [] { WriteLines(colours.box, 8, 13, kActiveText); });
}

void InitAnswer() {
  LabBox box(colours.box, 2, 7, 15, 16, 63);
  WriteLines(colours.box, 9, 18, kInitAnswerText);
  DemoPause(0);
  box.Close();
}

void MessageLoop(SWData& sw) {
  MSE_LPress = 0;
  CursorOn();
  Buttons buttons;
  int16_t msg = ACTIVE;
  for (;;) {
    int16_t r = ShowResult(ScrollWindow(msg, &sw), sw, buttons);
    msg = ACTIVE;
    if (r == kExit) break;
    if (r == kSendMessage) {
      msg = MessageMenu();
    } else if (r == kModify) {
      StructureScreen(sw);
      Cls(colours.background, 0, 0, 20, 79);
      ScrollWindow(DRAW, &sw);
      ScrollWindow(POSITION_SET, &sw, int16_t(sw.Top));
    }
  }
  CursorOff();
}

void Closing() {
  GSSBox(colours.box, 2, 4, 13, 19, 65, 0, 0, 1);
  WriteLines(colours.box, 6, 16, kClosingText);
  DemoContinue(colours.box, 18, 37, 1);
}

}  // namespace

}  // namespace dialog_lab

void AboutDialogDemo() {
  using namespace dialog_lab;
  PushCursor();
  ClearKeyBuf();
  MSE_LPress = 0;
  SetLabColours();
  InitUserError(kLabErrors);
  ErrorShadowOn();
  Cls(colours.background, 0, 0, 24, 79);

  static const LabLines lines;
  if (Introduction()) {
    SWData sw;
    ScrollWindow(INIT, &sw);
    sw.LowerRow = 20;
    InitAnswer();
    sw.Items = lines.items;
    StructureScreen(sw);
    if (AskDraw()) {
      ScrollWindow(DRAW, &sw);
      Cls(colours.box, 21, 0, 24, 79);
      DemoPause(250);
      if (AskActive()) MessageLoop(sw);
    }
  }
  CursorOff();
  Closing();
  PopCursor();
}
