// Calendar: the box and its grid, the keys and the mouse, the order in
// which a moved date is put right, the names of each language.
#include <gtest/gtest.h>

#include <string>

#include "dialog/mouse_timeline.h"
#include "support/mouse_press.h"
#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"

namespace {

using tazu::test::Press;

using tazu::test::MouseTimeline;

// Today is Monday, February 10, 1992; February 1 was a Saturday.  The box
// takes rows 5-16 and columns 24-55.
struct CalendarTest : ::testing::Test {
  tazu::HeadlessMachine pc{{"--adapter=vga", "--clock=1992-02-10T09:00"}};
  CalData cal;

  void SetUp() override { Calendar(INIT, &cal); }

  void SetDate(int16_t month, int16_t day, int16_t year) { cal.Month = month, cal.Day = day, cal.Year = year; }
};

TEST_F(CalendarTest, InitTakesTodayAndTheDefaults) {
  EXPECT_EQ(cal.NormalColor, 0x07);
  EXPECT_EQ(cal.ReverseColor, 0x70);
  EXPECT_EQ(cal.UpperRow, 5);
  EXPECT_EQ(cal.LeftCol, 24);
  EXPECT_EQ(cal.BoxType, 0);
  EXPECT_EQ(cal.Language, 0);
  EXPECT_EQ(cal.Month, 2);
  EXPECT_EQ(cal.Day, 10);
  EXPECT_EQ(cal.Year, 1992);
  const uint16_t keys[] = {K_ENTER, K_PAD_ENTER, K_ESC, K_TAB, K_SHIFT_TAB, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(cal.ExitKeys[i], keys[i]);
  cal.ExitKeys = nullptr;
  SetDate(7, 4, 1999);
  Calendar(RESET, &cal);
  EXPECT_EQ(cal.ExitKeys[0], K_ENTER);
  EXPECT_EQ(cal.Month * 100 + cal.Day, 210);
  EXPECT_EQ(cal.Year, 1992);
}

// The box as drawn, rows 5-16.
constexpr const char* kFebruary1992[] = {
    "╔═══▲═══════════════════▲══════╗",
    "║   FEBRUARY            1992   ║",
    "╠═══▼═══════════════════▼══════╣",
    "║  Sun Mon Tue Wed Thu Fri Sat ║",
    "║                              ║",
    "║                           1  ║",
    "║   2   3   4   5   6   7   8  ║",
    "║   9  10  11  12  13  14  15  ║",
    "║  16  17  18  19  20  21  22  ║",
    "║  23  24  25  26  27  28  29  ║",
    "║                              ║",
    "╚══════════════════════════════╝",
};

TEST_F(CalendarTest, DrawShowsTheMonth) {
  cal.NormalColor = 0x1F;
  cal.ReverseColor = 0x4E;
  Calendar(DRAW, &cal);
  for (int r = 0; r < 12; ++r) EXPECT_EQ(pc.Row(5 + r), std::string(24, ' ') + kFebruary1992[r]) << r;
  EXPECT_EQ(pc.Attr(12, 31), 0x4E) << "the 10th";
  EXPECT_EQ(pc.Attr(12, 32), 0x4E);
  EXPECT_EQ(pc.Attr(12, 35), 0x1F);
  EXPECT_EQ(pc.Attr(5, 24), 0x1F);
  EXPECT_EQ(pc.Attr(6, 56), 0x07) << "no shadow by default";
}

TEST_F(CalendarTest, ShadowOnAndOff) {
  Calendar(SHADOW_ON, &cal);
  EXPECT_EQ(CalShadow, 1);
  Calendar(DRAW, &cal);
  EXPECT_NE(pc.Attr(6, 56), 0x07);
  EXPECT_NE(pc.Attr(17, 30), 0x07);
  Calendar(SHADOW_OFF, &cal);
  EXPECT_EQ(CalShadow, 0);
}

// One key from a date, and the date it leads to, put right month first,
// then day, then year.
TEST_F(CalendarTest, KeysMoveTheDate) {
  struct Case {
    int16_t month, day, year;
    uint16_t key;
    int16_t to_month, to_day, to_year;
  } cases[] = {
      {3, 1, 1992, K_LEFT, 3, 31, 1992},        // the 1st: the last day of the same month
      {2, 29, 1992, K_GREY_RIGHT, 2, 1, 1992},  // the last day: the 1st of the same month
      {1, 15, 1992, K_PGUP, 12, 15, 1992},      // January: December of the same year
      {12, 15, 1992, K_GREY_PGDN, 1, 15, 1992},
      {3, 31, 1992, K_PGUP, 2, 1, 1992},        // past February's end: its 1st
      {2, 3, 1992, K_UP, 2, 29, 1992},          // a week before the 3rd
      {2, 25, 1992, K_GREY_DOWN, 2, 1, 1992},
      {6, 10, 2077, K_PLUS, 6, 10, 2077},       // the last year stays
      {6, 10, 2077, K_PAD_PLUS, 6, 10, 2077},
      {6, 10, 1900, K_MINUS, 6, 10, 1900},
      {2, 29, 1992, K_PAD_PLUS, 2, 1, 1993},    // no 29th in 1993
      {2, 10, 1992, K_PAD_MINUS, 2, 10, 1991},
  };
  for (const Case& c : cases) {
    SetDate(c.month, c.day, c.year);
    pc.Key(c.key);
    EXPECT_EQ(Calendar(ACTIVE, &cal), NEW_POSITION) << c.key;
    EXPECT_EQ(cal.Month * 100 + cal.Day, c.to_month * 100 + c.to_day) << c.month << "/" << c.day << " " << c.key;
    EXPECT_EQ(cal.Year, c.to_year) << c.month << "/" << c.day << " " << c.key;
    // The cursor sits on the selected day, shown reverse.
    EXPECT_EQ(pc.Attr(pc.CursorRow(), pc.CursorCol()), 0x70);
    char number[8];
    std::snprintf(number, sizeof number, "%2d", c.to_day);
    EXPECT_EQ(pc.Text(pc.CursorRow(), pc.CursorCol(), 2), number);
  }
}

TEST_F(CalendarTest, ExitAndIllegalKeys) {
  pc.Key(K_ESC);
  EXPECT_EQ(Calendar(ACTIVE, &cal), EXIT_KEY);
  EXPECT_EQ(cal.Key, K_ESC);
  pc.Key(K_F1);
  EXPECT_EQ(Calendar(ACTIVE, &cal), ILLEGAL_KEY);
  EXPECT_EQ(cal.Key, K_F1);
  EXPECT_EQ(cal.Month * 100 + cal.Day, 210);
}

TEST_F(CalendarTest, AClickOnADayChoosesIt) {
  Calendar(DRAW, &cal);
  Press(54, 10);  // three beyond the 1st's column
  EXPECT_EQ(Calendar(ACTIVE, &cal), NEW_POSITION);
  EXPECT_EQ(cal.Day, 1);
  EXPECT_EQ(MSE_LPress, 0) << "the press is taken";
  EXPECT_EQ(pc.Attr(10, 51), 0x70);
  EXPECT_EQ(pc.Attr(12, 31), 0x07);
  Press(30, 10);  // an empty cell: inside, nothing else
  EXPECT_EQ(Calendar(ACTIVE, &cal), MOUSE_INSIDE);
  EXPECT_EQ(MSE_LPress, 1);
  Press(56, 10);  // beside the box
  EXPECT_EQ(Calendar(ACTIVE, &cal), MOUSE_EVENT);
  EXPECT_EQ(MSE_LPress, 1);
  EXPECT_EQ(cal.Day, 1);
}

TEST_F(CalendarTest, MouseCheckWantsTheButtonDownInsideTheBox) {
  Press(24, 5);
  EXPECT_EQ(Calendar(MOUSE_CHECK, &cal), MOUSE_INSIDE);
  Press(55, 16);
  EXPECT_EQ(Calendar(MOUSE_CHECK, &cal), MOUSE_INSIDE);
  Press(55, 17);
  EXPECT_EQ(Calendar(MOUSE_CHECK, &cal), MOUSE_EVENT);
  Press(30, 8);
  MSE_LPress.Store(0);
  EXPECT_EQ(Calendar(MOUSE_CHECK, &cal), MOUSE_EVENT);
}

// The four arrows: month down and up above and below the month name, year
// down and up at the year.  Each waits before it acts and keeps the press.
TEST_F(CalendarTest, TheArrowsStepMonthAndYear) {
  struct Case {
    int16_t col, row;
    int16_t to_month, to_year;
  } cases[] = {{28, 5, 1, 1992}, {28, 7, 3, 1992}, {48, 5, 2, 1991}, {48, 7, 2, 1993}};
  Calendar(DRAW, &cal);
  for (const Case& c : cases) {
    SetDate(2, 10, 1992);
    Press(c.col, c.row);
    uint64_t start = pc.Hundredths();
    EXPECT_EQ(Calendar(ACTIVE, &cal), NEW_POSITION);
    EXPECT_GE(pc.Hundredths() - start, 25u);
    EXPECT_EQ(cal.Month, c.to_month) << c.col << "," << c.row;
    EXPECT_EQ(cal.Year, c.to_year) << c.col << "," << c.row;
    EXPECT_EQ(MSE_LPress, 1);
  }
}

// Held on the year-up arrow for a second: a step every quarter second,
// then nothing until the Esc.
TEST_F(CalendarTest, AHeldArrowRepeatsAtItsPace) {
  Calendar(DRAW, &cal);
  MouseTimeline mouse({MouseTimeline::Press(1, 48, 7), MouseTimeline::Release(19, 48, 7)});
  pc.Wait(10);
  pc.KeyAfter(200, K_ESC);
  int steps = 0;
  int16_t result;
  while ((result = Calendar(ACTIVE, &cal)) == NEW_POSITION) ++steps;
  EXPECT_EQ(result, EXIT_KEY);
  EXPECT_GE(steps, 3);
  EXPECT_LE(steps, 5);
  EXPECT_EQ(cal.Year, 1992 + steps);
  EXPECT_EQ(pc.Text(6, 48, 4), std::to_string(cal.Year));
}

TEST_F(CalendarTest, SpanishNamesAndHeader) {
  cal.Language = 1;
  SetDate(9, 1, 1992);
  Calendar(DRAW, &cal);
  EXPECT_EQ(pc.Text(6, 28, 20), "SEPTIEMBRE          ");
  EXPECT_EQ(pc.Text(8, 25, 30), "  Dom Lun Mar Mie Jue Vie Sab ");
  const char* months[] = {"ENERO", "FEBRERO", "MARZO", "ABRIL", "MAYO", "JUNIO", "JULIO",
                          "AGOSTO", "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
  for (int16_t m = 1; m <= 12; ++m) {
    cal.Month = m;
    pc.Key(K_LEFT);  // redraws the month
    Calendar(ACTIVE, &cal);
    std::string name = months[m - 1];
    EXPECT_EQ(pc.Text(6, 28, 20), name + std::string(20 - name.size(), ' '));
  }
}

TEST_F(CalendarTest, UserNamesApplyToEveryUserCalendar) {
  static const char* months[12] = {"JANVIER", "FEVRIER", "MARS", "AVRIL", "MAI", "JUIN",
                                   "JUILLET", "AOUT", "SEPTEMBRE", "OCTOBRE", "NOVEMBRE", "DECEMBRE"};
  static const CalNames names = {{months[0], months[1], months[2], months[3], months[4], months[5], months[6],
                                  months[7], months[8], months[9], months[10], months[11]},
                                 "  Dim Lun Mar Mer Jeu Ven Sam "};
  C_SetUserLang(&cal, &names);
  EXPECT_EQ(cal.Language, 3);
  Calendar(DRAW, &cal);
  EXPECT_EQ(pc.Text(6, 28, 8), "FEVRIER ");
  EXPECT_EQ(pc.Text(8, 25, 30), names.DayHeader);
  CalData other;
  Calendar(INIT, &other);
  other.LeftCol = 0;
  other.Language = 2;
  Calendar(DRAW, &other);
  EXPECT_EQ(pc.Text(6, 4, 8), "FEVRIER ");
}

TEST_F(CalendarTest, WithoutUserNamesAUserLanguageShowsEnglish) {
  cal.Language = 2;
  Calendar(DRAW, &cal);
  EXPECT_EQ(pc.Text(6, 28, 9), "FEBRUARY ");
  EXPECT_EQ(pc.Text(8, 25, 30), "  Sun Mon Tue Wed Thu Fri Sat ");
}

// A month or year out of range is drawn as today.
TEST_F(CalendarTest, ADateOutOfRangeIsDrawnAsToday) {
  struct Case {
    int16_t month, day, year;
  } cases[] = {{13, 5, 1995}, {0, 5, 1995}, {5, 5, 1899}, {5, 5, 2078}, {-3, 5, 1995}};
  for (const Case& c : cases) {
    SetDate(c.month, c.day, c.year);
    Calendar(DRAW, &cal);
    EXPECT_EQ(cal.Month * 100 + cal.Day, 210) << c.month << "/" << c.year;
    EXPECT_EQ(cal.Year, 1992);
    EXPECT_EQ(pc.Row(6), std::string(24, ' ') + kFebruary1992[1]);
  }
  // A day the month does not have shows no day selected and is put right
  // by the next move.
  SetDate(2, 40, 1992);
  Calendar(DRAW, &cal);
  for (int c = 25; c < 55; ++c) EXPECT_NE(pc.Attr(12, c), 0x70);
  pc.Key(K_LEFT);
  Calendar(ACTIVE, &cal);
  EXPECT_EQ(cal.Day, 1);
}

// A host clock past the table's last year: the calendar shows 2077, and
// drawing a date out of range still ends.
TEST(CalendarClock, TodayPastTheTableIsItsLastYear) {
  tazu::HeadlessMachine pc{{"--clock=2090-05-06T12:00"}};
  CalData cal;
  Calendar(INIT, &cal);
  EXPECT_EQ(cal.Month * 100 + cal.Day, 506);
  EXPECT_EQ(cal.Year, 2077);
  cal.Year = 2100;
  Calendar(DRAW, &cal);
  EXPECT_EQ(cal.Year, 2077);
  EXPECT_NE(pc.Row(6).find("MAY"), std::string::npos);
}

TEST(CalendarColumns, On40ColumnsTheBoxFitsTheScreen) {
  tazu::HeadlessMachine pc{{"--adapter=vga", "--clock=1992-02-10T09:00"}};
  SetVideoMode(1);
  CalData cal;
  Calendar(INIT, &cal);
  EXPECT_EQ(cal.LeftCol, 4);
  Calendar(DRAW, &cal);
  EXPECT_EQ(pc.Row(5), "    ╔═══▲═══════════════════▲══════╗");
  EXPECT_EQ(pc.Row(16), "    ╚══════════════════════════════╝");
}

// The grid holds screen positions: another calendar, another month of the
// same one, or the same one moved gets a grid of its own.
TEST_F(CalendarTest, TheGridIsRebuiltForAnotherCalendarOrMonth) {
  Calendar(DRAW, &cal);
  CalData left;
  Calendar(INIT, &left);
  left.LeftCol = 0;
  Calendar(DRAW, &left);
  EXPECT_EQ(pc.Text(10, 27, 2), " 1");
  cal.Month = 3;  // March 1, 1992 was a Sunday
  Calendar(DRAW, &cal);
  EXPECT_EQ(pc.Text(10, 27, 2), " 1");
  EXPECT_EQ(pc.Text(10, 51, 2), " 7");
  cal.UpperRow = 6;
  cal.LeftCol = 30;
  cal.Day = 1;
  Calendar(DRAW, &cal);
  EXPECT_EQ(pc.Text(11, 33, 2), " 1");
  pc.Key(K_RIGHT);
  Calendar(ACTIVE, &cal);
  EXPECT_EQ(pc.Attr(11, 37), 0x70) << "March 2 at the moved box";
}

}  // namespace
