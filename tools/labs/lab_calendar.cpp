// A small program for looking at TagItem, Select and Calendar on the
// virtual PC, in the terminal or headless with a script:
//
//   build/tools/lab_calendar [--spanish] [--adapter=mda] [--headless --script FILE]
//
// A Select group chooses the calendar's language (English, Spanish, or
// French names installed with C_SetUserLang), a TagItem its shadow, and the
// calendar moves its date with the keys and the mouse.  Tab and Shift-Tab
// move between the three, a click chooses one; the line under them shows
// the last result and the date.  Esc asks whether to leave.  --spanish
// starts with the Spanish calendar.
#include <cstdio>
#include <cstring>
#include <iterator>

#include "dialog_program.h"
#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"

namespace {

bool g_spanish = false;

constexpr const char* kHelp[] = {
    "Tab, Shift-Tab: next, previous element   a click chooses one   Esc: leave",
    "Calendar: arrows day and week, PgUp PgDn month, - + year, click an arrow",
    "Language: the arrow keys choose   Shadow: Space or a click tags it",
};

const char* const kFrenchMonths[12] = {"JANVIER", "FEVRIER", "MARS",    "AVRIL",   "MAI",      "JUIN",
                                       "JUILLET", "AOUT",    "SEPTEMBRE", "OCTOBRE", "NOVEMBRE", "DECEMBRE"};
const CalNames kFrench = {{kFrenchMonths[0], kFrenchMonths[1], kFrenchMonths[2], kFrenchMonths[3], kFrenchMonths[4],
                           kFrenchMonths[5], kFrenchMonths[6], kFrenchMonths[7], kFrenchMonths[8], kFrenchMonths[9],
                           kFrenchMonths[10], kFrenchMonths[11]},
                          "  Dim Lun Mar Mer Jeu Ven Sam "};

constexpr const char* kWeekDays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

struct Screen {
  int16_t desk;
  SLData language;
  SLOption languages[4] = {{7, 2, "English"}, {8, 2, "Espa\xA4ol"}, {9, 2, "Fran\x87" "ais"}, {0, 0, nullptr}};
  TIData shadow;
  CalData cal;
};

// The calendar in the chosen language, with or without its shadow; the
// area is cleared first so that an old shadow goes.
void ShowCalendar(Screen& s) {
  if (s.language.Selected == 2)
    C_SetUserLang(&s.cal, &kFrench);
  else
    s.cal.Language = int16_t(s.language.Selected);
  Calendar((s.shadow.Tagged & 0xFF) ? SHADOW_ON : SHADOW_OFF, &s.cal);
  Cls(s.desk, s.cal.UpperRow, s.cal.LeftCol, int16_t(s.cal.UpperRow + 12), int16_t(s.cal.LeftCol + 33));
  Calendar(DRAW, &s.cal);
}

void ShowStatus(const Screen& s, int16_t result) {
  uint16_t serial = Date2Num(s.cal.Month, s.cal.Day, s.cal.Year);
  int16_t month, day, year, week_day = 0;
  Num2Date(serial, &month, &day, &year, &week_day);
  char line[80];
  std::snprintf(line, sizeof line, " %-12s %02d/%02d/%04d  serial %5u  %s", ResultName(result), s.cal.Month,
                s.cal.Day, s.cal.Year, serial, kWeekDays[week_day]);
  WriteScreenLen(s.desk, 19, 2, 76, line);
}

enum Element { kLanguage, kShadow, kCalendar, kElements };

// The element under a press that none of them took, or -1.  Select's
// check chooses the option under the press, as Fields2 would.
int ElementUnderPress(Screen& s) {
  if (MSE_LPress != 1) return -1;
  if (TagItem(MOUSE_CHECK, &s.shadow) == MOUSE_INSIDE) return kShadow;
  if (Select(MOUSE_CHECK, s.languages, &s.language) == MOUSE_INSIDE) return kLanguage;
  if (Calendar(MOUSE_CHECK, &s.cal) == MOUSE_INSIDE) return kCalendar;
  return -1;
}

int CalendarDemo() {
  bool colour = Video() == 0xB800;
  Screen s;
  s.desk = colour ? 0x17 : 0x07;
  int16_t item = colour ? 0x1F : 0x07;
  int16_t reverse = colour ? 0x4F : 0x70;
  CursorOn();
  InitMouse(1);
  YesNoShadowOn();
  SetShadowColor(0x08);
  Cls(s.desk, 0, 0, int16_t(VideoInfo.Rows - 1), int16_t(VideoInfo.Columns - 1));
  WriteScreenLen(reverse, 0, 0, VideoInfo.Columns, " TagItem, Select and Calendar");
  for (int16_t i = 0; i < int16_t(std::size(kHelp)); ++i) WriteScreen(s.desk, int16_t(21 + i), 2, kHelp[i]);

  Select(INIT, s.languages, &s.language);
  s.language.Color = item;
  s.language.Title = "Language";
  s.language.TitleRow = 6, s.language.TitleCol = 2;
  s.language.Selected = g_spanish ? 1 : 0;
  Select(DRAW, s.languages, &s.language);

  TagItem(INIT, &s.shadow);
  s.shadow.Color = item;
  s.shadow.Row = 12, s.shadow.Col = 2;
  s.shadow.Text = "Shadow";
  TagItem(DRAW, &s.shadow);

  Calendar(INIT, &s.cal);
  s.cal.NormalColor = item;
  s.cal.ReverseColor = reverse;
  ShowCalendar(s);
  ShowStatus(s, OK);

  int focus = kCalendar;
  for (;;) {
    int16_t result = OK;
    uint16_t key = 0;
    switch (focus) {
      case kLanguage:
        result = Select(ACTIVE, s.languages, &s.language);
        key = s.language.Key;
        if (result == NEW_POSITION) {
          MSE_LPress = 0;  // a click on an option is taken here
          ShowCalendar(s);
        }
        break;
      case kShadow:
        result = TagItem(ACTIVE, &s.shadow);
        key = s.shadow.Key;
        ShowCalendar(s);
        break;
      case kCalendar:
        result = Calendar(ACTIVE, &s.cal);
        key = s.cal.Key;
        // A press on the box but on no day or arrow: wait for the release.
        if (result == MOUSE_INSIDE)
          while (MSE_LPress != 0) {
          }
        break;
    }
    ShowStatus(s, result);
    if (result == MOUSE_EVENT) {
      int under = ElementUnderPress(s);
      if (under == kLanguage) {
        MSE_LPress = 0;
        Select(DRAW, s.languages, &s.language);
        ShowCalendar(s);
      } else if (under < 0) {
        MSE_LPress = 0;  // a click on the desk
      }
      // TagItem and Calendar take the press themselves on their next turn.
      if (under >= 0) focus = under;
      continue;
    }
    if (result != EXIT_KEY) continue;
    if (key == K_TAB) focus = (focus + 1) % kElements;
    if (key == K_SHIFT_TAB) focus = (focus + kElements - 1) % kElements;
    if (key == K_ESC && YesNo(reverse, item, 0, "Exit Demo?") == 1) break;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // --spanish is this program's own; the rest go to the virtual PC.
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--spanish") == 0)
      g_spanish = true;
    else
      argv[kept++] = argv[i];
  }
  return tazu::RunProgram(kept, argv, CalendarDemo);
}
