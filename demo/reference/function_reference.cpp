// Function Reference: a Fields2 form of three fields, TOPICS (a
// ScrollWindow), FUNCTIONS (a ListWindow) and "< EXIT >" (a MouseButton),
// with one check function that keeps FUNCTIONS on the current topic and
// the description box on whatever has the focus.
#include "demo/reference/function_reference.h"

#include <cstdio>

#include "catalogue.h"
#include "demo/screen_colours.h"
#include "tazu.h"

namespace {

namespace catalogue = tazu::catalogue;

constexpr int16_t kTopicsField = 0, kFunctionsField = 1, kExitField = 2;

// The description box's text area.
constexpr int16_t kTextTop = 18, kTextLeft = 8, kTextBottom = 20, kTextRight = 72, kTextCol = 9;
constexpr int16_t kBoxColour = 0x70;

SWData topics;
LWData functions;
MBData exit_button;
F2Field fields[] = {
    {F2_SCROLLWINDOW, &topics, nullptr, nullptr},
    {F2_LISTWINDOW, &functions, nullptr, nullptr},
    {F2_MOUSEBUTTON, &exit_button, nullptr, nullptr},
    {0, nullptr, nullptr, nullptr},
};
F2Info form;
char help_text[256];

void ShowText(int16_t row, const char* text) {
  Cls(kBoxColour, kTextTop, kTextLeft, kTextBottom, kTextRight);
  WriteScreen(kBoxColour, row, kTextCol, text);
}

const catalogue::Topic& CurrentTopic() {
  return catalogue::TopicAt(topics.Position < catalogue::kTopics ? topics.Position : 0);
}

void ShowDescription() {
  const catalogue::Topic& topic = CurrentTopic();
  ShowText(kTextTop, functions.Position < topic.Count ? topic.Rows[functions.Position].Description : "");
}

// A double click also makes the item under it current, and may land on
// another one than the cursor's (a click, a key, a click in the same cell
// within the double-click time): the list and the text must follow it.
bool Moved(int16_t message) { return message == NEW_POSITION || message == NEW_MOUSEPOS || message == MOUSE_SELECT; }

int16_t Check(F2Info* info) {
  int16_t answer = F2_DefaultCheck(info);
  int16_t field = info->Index;
  // A double click picks an item; only the button or Esc end the browser.
  if (answer == F2_LEAVE && info->Message == MOUSE_SELECT && field != kExitField) answer = F2_STAY;

  int16_t message = info->Message;
  if (message == ILLEGAL_KEY) {
    if (field == kTopicsField && SW_MoveTo(&topics) == 0) message = NEW_POSITION;
    if (field == kFunctionsField && LW_MoveTo(&functions) == 0) message = NEW_POSITION;
  }

  const catalogue::Topic& topic = CurrentTopic();
  functions.Items = topic.Names;
  std::snprintf(help_text, sizeof help_text, topic.HelpFormat, catalogue::kHelpText);

  if (message == START_FIELD) ShowText(kTextTop, help_text);

  bool to_topics = (field == kTopicsField && Moved(message)) ||
                   (field == kExitField && answer == F2_NEXT) || (field == kFunctionsField && answer == F2_PREVIOUS);
  bool to_functions = (field == kFunctionsField && Moved(message)) || (field == kTopicsField && answer == F2_NEXT) ||
                      (field == kExitField && answer == F2_PREVIOUS);
  bool to_exit = (field == kFunctionsField && answer == F2_NEXT) || (field == kTopicsField && answer == F2_PREVIOUS);
  if (to_topics) {
    ListWindow(DRAW, &functions);
    ShowText(kTextTop, help_text);
  } else if (to_functions) {
    ShowDescription();
  } else if (to_exit) {
    ShowText(kTextTop + 1, "Press ENTER to EXIT");
  }
  return answer;
}

void DrawBackground() {
  int16_t screen = ScreenColour(0x1F, 0x0F);
  Cls(screen, 0, 0, 24, 79);
  Box(screen, 1, 0, 0, 24, 79);
  const char* title = "-= TAZU LIBRARY Version 3.0 =-";
  WriteScreen(ScreenColour(0x30, 0x0F), 0, Center(title), title);
  Box(kBoxColour, 1, 17, 7, 21, 73);
}

}  // namespace

void FunctionReference() {
  DrawBackground();

  ScrollWindow(INIT, &topics);
  topics.UpperRow = 2, topics.LeftCol = 2, topics.LowerRow = 12, topics.RightCol = 19;
  topics.BoxType = 1;
  topics.ScrollBars = 1;
  topics.Title = "TOPICS";
  topics.Items = catalogue::TopicNames();

  ListWindow(INIT, &functions);
  functions.UpperRow = 2, functions.LeftCol = 21, functions.LowerRow = 12, functions.RightCol = 77;
  functions.BoxType = 1;
  functions.ScrollBars = 1;
  functions.Title = "FUNCTIONS";
  functions.Items = catalogue::TopicAt(0).Names;

  MouseButton(INIT, &exit_button);
  exit_button.UpperRow = exit_button.LowerRow = exit_button.TextRow = 15;
  exit_button.LeftCol = exit_button.TextCol = 36;
  exit_button.RightCol = 43;
  exit_button.Text = "< EXIT >";
  exit_button.Frame = 0;

  for (F2Field& f : fields) f.Check = f.Data != nullptr ? Check : nullptr;
  Fields2(INIT, fields, &form);
  Fields2(SET_COLORS, fields, &form, kBoxColour, 0x07);
  topics.TitleColor = functions.TitleColor = kBoxColour;
  functions.BarColor = ScreenColour(0x30, 0x0F);
  Fields2(DRAW, fields, &form);
  Fields2(ACTIVE, fields, &form);
}
