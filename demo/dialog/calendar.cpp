// Calendar: two calendars that take turns.  Whatever the active one did,
// the other gets its date and becomes the active one, so both always
// show the same day and the cursor hops between them.
#include "demo/dialog/calendar.h"

#include "demo/pacing.h"
#include "demo/screen_colours.h"
#include "tazu.h"

void CalendarDemo() {
  int16_t screen = ScreenColour(0x17, 0x07);
  int16_t box = ScreenColour(0x0C, 0x0F);
  GSSBox(box, 4, 9, 11, 15, 68, 1, 0, 1);
  WriteScreen(box, 10, 14,
              "The Calendar function will display a calendar for\n"
              "a given date. English and spanish languages are\n"
              "supported. Any other language could be added by user.");
  DemoContinue(box, 14, 37, 1);
  Cls(screen, 0, 0, 24, 79);

  CalData calendars[2];
  for (CalData& cal : calendars) {
    Calendar(INIT, &cal);
    Calendar(SHADOW_ON, &cal);
    cal.NormalColor = 0x70;
    cal.ReverseColor = 0xF0;
  }
  calendars[0].UpperRow = 3;
  calendars[0].LeftCol = 6;
  calendars[1].Language = 1;
  calendars[1].UpperRow = 9;
  calendars[1].LeftCol = 41;
  for (CalData& cal : calendars) Calendar(DRAW, &cal);

  WriteScreen(screen, 1, 12, "In english:");
  WriteScreen(screen, 7, 47, "In spanish:");
  WriteScreen(screen, 23, 15, "Arrow Keys DAY      PgUp/PgDn MONTH      + - YEAR");

  int current = 0;
  int16_t r;
  do {
    r = Calendar(ACTIVE, &calendars[current]);
    CalData& from = calendars[current];
    current = 1 - current;
    CalData& to = calendars[current];
    to.Month = from.Month;
    to.Day = from.Day;
    to.Year = from.Year;
    // A press outside the calendar that was active may be on the other one:
    // that one, active now, takes it.
    if (r == MOUSE_EVENT && Calendar(MOUSE_CHECK, &to) == MOUSE_INSIDE) r = 0;
  } while (r != EXIT_KEY && r != MOUSE_EVENT);
  // The press that ended it was meant for the calendars, not the main screen.
  MSE_LPress = 0;
}
