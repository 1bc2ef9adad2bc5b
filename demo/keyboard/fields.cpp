// Keyboard / Fields: data-entry screens with Fields2.  Two pictures of
// dialog screens, then the EMPLOYEE DATA form, whose one check function
// validates a field when the user leaves it, the whole form on Continue,
// and shows help on F1 or the Help button.
#include "demo/keyboard/fields.h"

#include <cstdlib>
#include <cstring>
#include <iterator>

#include "demo/pacing.h"
#include "demo/screen_colours.h"
#include "demo/text_lines.h"
#include "tazu.h"
#include "tazukeys.h"

namespace {

int16_t g_background, g_message, g_form;

// ------------------------------------------------------------ introduction

void Pattern() { FillBlock(g_background, 0, 0, 24, 79, 0xB0); }

// The small box above a picture.
void Caption(int16_t right, const char* text, int16_t text_col, int16_t ok_col, bool grow) {
  GSSBox(g_message, 5, 1, 2, 5, right, grow ? 1 : 0, 0, 1);
  WriteScreen(g_message, 2, text_col, text);
  DemoContinue(g_message, 4, ok_col, 1);
}

// A dialog with a command line, three groups of options and three buttons.
void OptionsPicture() {
  constexpr int16_t c = 0x70;
  Cls(c, 5, 15, 19, 64);
  Box(c, 0, 5, 15, 19, 64);
  WriteScreen(c, 5, 35, " Options ");
  WriteScreen(c, 7, 17, "Command line: [                             ]");
  struct Group {
    int16_t left, right;
    const char* title;
    const char* options[3];
  };
  constexpr Group kGroups[] = {
      {17, 31, "Animate Speed", {"( ) Slow", "( ) Medium", "( ) Fast"}},
      {33, 47, "Screen Swap", {"( ) Smart", "( ) Always", "( ) Never"}},
      {49, 63, "Debug History", {"( ) On", "( ) Off", "( ) Full"}},
  };
  for (const Group& g : kGroups) {
    Box(c, 1, 9, g.left, 14, g.right);
    WriteScreen(c, 9, int16_t(g.left + 1), g.title);
    for (int16_t i = 0; i < 3; ++i) WriteScreen(c, int16_t(11 + i), int16_t(g.left + 2), g.options[i]);
  }
  WriteScreen(c, 17, 21, "[  OK  ]");
  WriteScreen(c, 17, 35, "[ Cancel ]");
  WriteScreen(c, 17, 51, "[ Help ]");
  Shadow(0, 5, 15, 19, 64);
}

// A file selection box: the directory, a list with its scroll bar, buttons.
void FilePicture() {
  constexpr int16_t c = 0x70;
  constexpr const char* kFiles[] = {"AUTOEXEC.BAT", "COMMAND.COM", "CONFIG.SYS", "DEMO.C",  "DEMO.EXE",
                                    "MAKEFILE",     "README.TXT",  "TAZU.H",     "TAZUKEYS.H"};
  Cls(c, 5, 20, 19, 59);
  Box(c, 0, 5, 20, 19, 59);
  WriteScreen(c, 5, 34, " Open File ");
  WriteScreen(c, 7, 22, "Directory: C:\\TAZU\\*.*");
  Box(c, 1, 8, 22, 18, 40);
  WriteLines(c, 9, 24, kFiles);
  WriteChar(c, 9, 40, 1, 0x18);
  for (int16_t r = 10; r < 17; ++r) WriteChar(c, r, 40, 1, 0xB0);
  WriteChar(c, 11, 40, 1, 0xFE);
  WriteChar(c, 17, 40, 1, 0x19);
  WriteScreen(c, 11, 45, "\xF0 LOAD \xF0");
  WriteScreen(c, 14, 44, "\xF0 CANCEL \xF0");
  Shadow(0, 5, 20, 19, 59);
}

void Introduction() {
  Pattern();
  Cls(g_message, 6, 6, 11, 72);
  Shadow(0, 6, 6, 11, 72);
  WriteScreen(g_message, 7, 8,
              "With TAZU you can create data-entry screens with mouse-buttons,\n"
              "list-windows, radio-buttons and many other types of elements.");
  DemoContinue(g_message, 10, 37, 1);

  Pattern();
  OptionsPicture();
  WaitTime(100);
  Caption(27, "Screens like this one:", 4, 12, false);

  Pattern();
  FilePicture();
  Caption(27, "Or this one:", 9, 12, false);

  Caption(30, "Can be created with TAZU!", 4, 14, true);
}

// ------------------------------------------------------------------- form

// The text buffers live for the whole run; the demonstration clears them.
char g_name[48], g_address[48], g_city[48], g_state[3], g_zip[10], g_phone[14], g_date[9], g_social[12],
    g_salary[10];

constexpr const char* kPhoneTemplate = "(   )   -    ";
constexpr const char* kDateTemplate = "  /  /  ";
constexpr const char* kSocialTemplate = "   -  -    ";

LEData g_editors[9];
SLOption g_sex[] = {{16, 12, "Male"}, {16, 21, "Female"}, {0, 0, nullptr}};
SLData g_sex_group;
MBData g_continue, g_cancel, g_help;
F2Info g_info;

enum Field : int16_t {
  kName, kAddress, kCity, kState, kZip, kPhone, kSex, kDate, kSocial, kSalary, kContinue, kCancel, kHelp,
};

struct EditorSpec {
  const char* prompt;
  int16_t prompt_row, prompt_col, row, col;
  uint16_t width, char_class;
  char* buffer;
  const char* literals;
};
// Fields 0-5 and 7-9, in field order.
constexpr EditorSpec kEditors[] = {
    {"Name:", 8, 12, 8, 21, 47, CC_ANY, g_name, nullptr},
    {"Address:", 10, 12, 10, 21, 47, CC_ANY, g_address, nullptr},
    {"City:", 12, 12, 12, 21, 47, CC_ANY, g_city, nullptr},
    {"State:", 14, 12, 14, 21, 2, CC_LETTER | CC_CAPITAL, g_state, nullptr},
    {"Zip:", 14, 26, 14, 32, 9, CC_DIGIT, g_zip, nullptr},
    {"Telephone:", 14, 42, 14, 55, 13, CC_DIGIT, g_phone, "-()"},
    {"Date:", 16, 48, 16, 54, 8, CC_DIGIT, g_date, "/"},
    {"Social Security Number:", 18, 12, 18, 36, 11, CC_DIGIT, g_social, "-"},
    {"Salary:", 18, 51, 18, 59, 9, CC_DIGIT | CC_NUMERIC, g_salary, nullptr},
};

constexpr ErrorEntry kErrors[] = {
    {1000, "Name must be entered!"},  {1001, "Address must be entered!"},       {1002, "City must be entered!"},
    {1003, "State must be entered!"}, {1004, "Zip Code must be entered!"},      {1005, "Telephone must be entered!"},
    {1007, "Invalid date!"},          {1008, "Social Security must be entered!"}, {1009, "Salary must be entered!"},
    {0, nullptr},
};

// ------------------------------------------------------------------- help

constexpr const char* kRule = " \xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
                              "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4";

struct FieldHelp {
  const char* heading;
  const char* note;
};
// By field; the Sex group and the buttons have messages instead.
constexpr FieldHelp kFieldHelp[] = {
    {"       TYPE THE EMPLOYEE'S NAME", "  This field accepts any character"},
    {"     TYPE THE EMPLOYEE'S ADDRESS", "  This field accepts any character"},
    {"      TYPE THE EMPLOYEE'S CITY", "  This field accepts any character"},
    {"      TYPE THE EMPLOYEE'S STATE", "   This Field capitalizes letters"},
    {"     TYPE THE EMPLOYEE'S ZIP CODE", "   Field accepts only numeric digits"},
    {"    TYPE THE EMPLOYEE'S TELEPHONE", "      This is a formatted field "},
    {nullptr, nullptr},
    {"   TYPE THE EMPLOYEE'S HIRING DATE", "    Only valid dates are accepted "},
    {"  TYPE THE SOCIAL SECURITY NUMBER ", "     This is a formatted field"},
    {"    TYPE THE EMPLOYEE'S SALARY", "  This field accepts only numbers"},
};

constexpr const char* kMessages[] = {
    "Use the arrow keys to select\nthe employee's sex.\nUse <ENTER> to accept",
    "Select this option to Continue\nto the next screen",
    "Select this option to Cancel",
};

// The help box's lines: the second and fourth are the current field's.
const char* g_help_lines[] = {
    "",
    kFieldHelp[kName].heading,
    "",
    kFieldHelp[kName].note,
    "",
    kRule,
    "            EDITING KEYS",
    kRule,
    "  <-     - Move Cursor Left",
    "  ->     - Move Cursor Right",
    "BACKSP   - Delete previous character",
    "DELETE   - Delete current character",
    "END      - Move to end of field",
    "HOME     - Move to beginning of field",
    "TAB      - Move to next field",
    "ShiftTAB - Move to previous field",
    "CTRL ->  - Next word",
    "CTRL <-  - Previous word",
    "ESC      - Abort editing",
    "RETURN   - Exit field, move to next",
    "INSERT   - Toggle insert mode",
    nullptr,
};
constexpr int kKeysLine = 5;  // where the editing keys' part starts

uint8_t g_help_save[14 * 41 * 2];

void HelpBox(const char* const* lines) {
  MSE_LPress = 0;
  ClearKeyBuf();
  uint8_t toggle = 0xFE;
  Window(0, 3, 10, 16, 50, &toggle, g_help_save);
  SWData sw;
  ScrollWindow(INIT, &sw);
  sw.UpperRow = 3;
  sw.LeftCol = 10;
  sw.LowerRow = 15;
  sw.RightCol = 49;
  sw.NormalColor = 0x70;
  sw.ReverseColor = 0x07;
  sw.TitleColor = 0x70;
  sw.Title = "[ Help ]";
  sw.Items = lines;
  ScrollWindow(DRAW, &sw);
  ScrollWindow(POSITION_SET, &sw, 1);  // the heading
  Shadow(0, 3, 10, 15, 49);
  for (int16_t r = 0; r != EXIT_KEY && r != MOUSE_EVENT;) r = ScrollWindow(ACTIVE, &sw);
  Window(0, 3, 10, 16, 50, &toggle, g_help_save);
  MSE_LPress = 0;
}

void ShowHelp(int16_t field) {
  if (field == kSex || field == kContinue || field == kCancel) {
    MessageOn(0x70, kMessages[field == kSex ? 0 : field - kContinue + 1]);
    WaitKeyMouse();
    MessageOff();
  } else if (field == kHelp) {
    HelpBox(g_help_lines + kKeysLine);
  } else if (field >= 0 && field < int16_t(std::size(kFieldHelp))) {
    g_help_lines[1] = kFieldHelp[field].heading;
    g_help_lines[3] = kFieldHelp[field].note;
    HelpBox(g_help_lines);
  }
}

// ------------------------------------------------------------------ checks

// mm/dd/yy of the template; the year is two digits, 00 refused.
bool ValidDate(const char* d) {
  auto number = [d](int at) { return (d[at] == ' ' ? 0 : d[at] - '0') * 10 + (d[at + 1] == ' ' ? 0 : d[at + 1] - '0'); };
  if (std::strlen(d) < 8) return false;
  int month = number(0), day = number(3), year = number(6);
  if (year == 0 || month < 1 || month > 12) return false;
  return day >= 1 && day <= DaysPerMonth(int16_t(year), int16_t(month));
}

bool Valid(int16_t field) {
  switch (field) {
    case kName: case kAddress: case kCity: case kState: case kZip: case kPhone:
      return kEditors[field].buffer[0] != 0;
    case kDate: return ValidDate(g_date);
    case kSocial: return std::strchr(g_social, ' ') == nullptr && g_social[0] != 0;
    case kSalary: return std::atof(g_salary) > 0;
    default: return true;
  }
}

int16_t Check(F2Info* info) {
  int16_t r = F2_DefaultCheck(info);
  int16_t n = info->Index;
  if (MouseButton(MOUSE_CHECK, &g_cancel) == MOUSE_INSIDE) return F2_LEAVE;
  if (MouseButton(MOUSE_CHECK, &g_help) == MOUSE_INSIDE) {
    ShowHelp(n);
    return F2_STAY;
  }
  if (r == F2_LEAVE && n == kHelp && info->Key != K_ESC) {  // Enter on Help
    ShowHelp(kHelp);
    return F2_STAY;
  }
  if (r == F2_LEAVE) {
    g_continue.Active = 0;
    MouseButton(DRAW, &g_continue);
    return info->Key == K_ESC ? F2_LEAVE : F2_VALIDATE;
  }
  if (info->Message == ILLEGAL_KEY && info->Key == K_F1) {
    ShowHelp(n);
    return F2_STAY;
  }
  if (r == F2_STAY) return F2_STAY;
  if (!Valid(n)) {
    ErrorBox(int16_t(1000 + n));
    return F2_STAY;
  }
  return r;
}

F2Field g_fields[14];

void Button(MBData& b, const char* text, int16_t left) {
  MouseButton(INIT, &b);
  b.Text = text;
  b.UpperRow = b.LowerRow = b.TextRow = 20;
  b.LeftCol = b.TextCol = left;
  b.RightCol = int16_t(left + std::strlen(text) - 1);
}

void BuildForm() {
  for (char* b : {g_name, g_address, g_city}) std::memset(b, 0, 48);
  std::memset(g_state, 0, sizeof g_state);
  std::memset(g_zip, 0, sizeof g_zip);
  std::memset(g_salary, 0, sizeof g_salary);
  std::strcpy(g_phone, kPhoneTemplate);
  std::strcpy(g_date, kDateTemplate);
  std::strcpy(g_social, kSocialTemplate);

  int f = 0;
  for (size_t i = 0; i < std::size(kEditors); ++i) {
    const EditorSpec& s = kEditors[i];
    LEData& le = g_editors[i];
    LineEditor(INIT, &le);
    le.Prompt = s.prompt;
    le.PromptRow = s.prompt_row;
    le.PromptCol = s.prompt_col;
    le.Row = s.row;
    le.Col = s.col;
    le.Width = le.MaxLen = s.width;
    le.CharClass = s.char_class;
    le.Buffer = s.buffer;
    le.Literals = s.literals;
    le.InsertMode = 0;
    le.InsertShape = 2;
    le.OverwriteShape = 1;
    if (f == kSex) {  // the radio group sits between the telephone and the date
      Select(INIT, g_sex, &g_sex_group);
      g_fields[f++] = {F2_SELECT, g_sex, &g_sex_group, Check};
    }
    g_fields[f++] = {F2_LINEEDITOR, &le, nullptr, Check};
  }
  Button(g_continue, "\xF0 Continue \xF0", 18);
  Button(g_cancel, "\xF0 Cancel \xF0", 35);
  Button(g_help, "\xF0 F1 Help \xF0", 50);
  g_fields[f++] = {F2_MOUSEBUTTON, &g_continue, nullptr, Check};
  g_fields[f++] = {F2_MOUSEBUTTON, &g_cancel, nullptr, Check};
  g_fields[f++] = {F2_MOUSEBUTTON, &g_help, nullptr, Check};
  g_fields[f] = {0, nullptr, nullptr, nullptr};
}

void Form() {
  MSE_LPress = 0;
  Cls(g_background, 0, 0, 24, 79);
  WriteScreen(0x07, 0, 2,
              "Try entering some information into this data entry panel. You may press the\n"
              "F1 key to obtain editing information about any field. Use the ENTER,TAB and\n"
              "and ShiftTab keys or your mouse to move between the available fields.");
  Cls(g_form, 4, 8, 21, 70);
  Box(g_form, 0, 4, 8, 21, 70);
  WriteChar(g_form, 6, 9, 61, 0xCD);
  WriteScreen(g_form, 5, Center("EMPLOYEE DATA"), "EMPLOYEE DATA");
  BuildForm();
  InitUserError(kErrors);
  SetErrorBoxColor(0x70);
  Fields2(INIT, g_fields, &g_info);
  Fields2(SET_COLORS, g_fields, &g_info, g_form, 0x70);
  Fields2(DRAW, g_fields, &g_info);
  Fields2(ACTIVE, g_fields, &g_info);
}

}  // namespace

void FieldsDemo() {
  g_background = ScreenColour(0x0A, 0x07);
  g_message = ScreenColour(0x34, 0x70);
  g_form = ScreenColour(0x17, 0x07);
  Introduction();
  Form();
  GSSBox(g_message, 1, 8, 22, 15, 57, 1, 0, 1);
  WriteScreen(g_message, 9, 25,
              "To see other examples of the\n"
              "Fields2 function take a look\n"
              "at the \"FileBox\" and \"TagList\"\n"
              "demos under the \"Dialog\" menu.");
  DemoContinue(g_message, 14, 37, 1);
}
