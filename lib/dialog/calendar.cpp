// Calendar: one month in a 12 x 32 box, the selected day in reverse.  The
// keys and the mouse move the date; ACTIVE returns after every change, so
// the caller loops.  The day grid is shared by all calendars and rebuilt
// only when another calendar, month or year is drawn.
#include <cstdio>
#include <initializer_list>

#include "tazu/dialog.h"
#include "tazu/keyboard.h"
#include "tazu/mouse.h"
#include "tazu/time.h"
#include "tazu/video.h"
#include "tazukeys.h"

int16_t CalShadow = 0;

namespace {

constexpr uint16_t kExitKeys[] = {K_ENTER, K_PAD_ENTER, K_ESC, K_TAB, K_SHIFT_TAB, 0};

constexpr int16_t kBoxRows = 12, kBoxCols = 32;
constexpr int16_t kMonthCol = 4, kYearCol = 24;  // the names and their arrows
constexpr int16_t kArrowUp = 0x1E, kArrowDown = 0x1F;
constexpr uint16_t kArrowDelay = 25;  // hundredths: paces the repeat while held

// Month names padded to 10 characters, English then Spanish.
constexpr const char* kMonthNames[2][12] = {
    {"JANUARY   ", "FEBRUARY  ", "MARCH     ", "APRIL     ", "MAY       ", "JUNE      ", "JULY      ",
     "AUGUST    ", "SEPTEMBER ", "OCTOBER   ", "NOVEMBER  ", "DECEMBER  "},
    {"ENERO     ", "FEBRERO   ", "MARZO     ", "ABRIL     ", "MAYO      ", "JUNIO     ", "JULIO     ",
     "AGOSTO    ", "SEPTIEMBRE", "OCTUBRE   ", "NOVIEMBRE ", "DICIEMBRE "},
};
constexpr const char* kDayHeaders[2] = {
    "  Sun Mon Tue Wed Thu Fri Sat ",
    "  Dom Lun Mar Mie Jue Vie Sab ",
};

// C_SetUserLang's slots, for every calendar whose Language is 2 or more.
CalNames g_user{};

struct Cell {
  int16_t Row, Col, Day;  // Day 0: an empty cell
};

// Built for one calendar, month and year; the box's corner is part of the
// key too, since the cells hold screen positions.
struct DayGrid {
  Cell Cells[42];
  const CalData* Owner = nullptr;
  int16_t Month = 0, Year = 0;
  int16_t UpperRow = 0, LeftCol = 0;
};
DayGrid g_grid;

// Names of a language without user names fall back to English rather
// than to a null pointer.
const char* MonthName(const CalData& cal) {
  int16_t m = int16_t(cal.Month - 1);
  if (cal.Language == 0 || cal.Language == 1) return kMonthNames[cal.Language][m];
  return g_user.Months[m] != nullptr ? g_user.Months[m] : kMonthNames[0][m];
}

const char* DayHeader(const CalData& cal) {
  if (cal.Language == 0 || cal.Language == 1) return kDayHeaders[cal.Language];
  return g_user.DayHeader != nullptr ? g_user.DayHeader : kDayHeaders[0];
}

// Today, as RESET sets it.  A host clock past the last year of the table
// gives its last year, so that the calendar always has a month to show.
void SetToday(CalData& cal) {
  DateRec* today = GetDate();
  cal.Month = today->Month;
  cal.Day = today->Day;
  cal.Year = today->Year;
  if (cal.Year > 2077) cal.Year = 2077;
  if (cal.Year < 1900) cal.Year = 1900;
}

void BuildGrid(CalData& cal) {
  if (g_grid.Owner == &cal && g_grid.Month == cal.Month && g_grid.Year == cal.Year &&
      g_grid.UpperRow == cal.UpperRow && g_grid.LeftCol == cal.LeftCol)
    return;
  uint16_t first;
  while ((first = Date2Num(cal.Month, 1, cal.Year)) == 0) SetToday(cal);
  int16_t month, day, year, week_day;
  Num2Date(first, &month, &day, &year, &week_day);
  int16_t days = DaysPerMonth(cal.Year, cal.Month);
  for (int16_t i = 0; i < 42; ++i) {
    Cell& c = g_grid.Cells[i];
    c.Row = int16_t(cal.UpperRow + 5 + i / 7);
    c.Col = int16_t(cal.LeftCol + 3 + 4 * (i % 7));
    c.Day = week_day <= i && i < week_day + days ? int16_t(i - week_day + 1) : 0;
  }
  g_grid.Owner = &cal;
  g_grid.Month = cal.Month;
  g_grid.Year = cal.Year;
  g_grid.UpperRow = cal.UpperRow;
  g_grid.LeftCol = cal.LeftCol;
}

// The month, the year and the days; in ACTIVE the cursor goes on the
// selected day.
void DrawGrid(CalData& cal, bool with_cursor) {
  BuildGrid(cal);
  WriteScreenLen(cal.NormalColor, int16_t(cal.UpperRow + 1), int16_t(cal.LeftCol + kMonthCol), 20, MonthName(cal));
  char year[8];
  std::snprintf(year, sizeof year, "%d", cal.Year);
  WriteScreenLen(cal.NormalColor, int16_t(cal.UpperRow + 1), int16_t(cal.LeftCol + kYearCol), 7, year);
  for (const Cell& c : g_grid.Cells) {
    if (c.Day == 0) {
      WriteChar(cal.NormalColor, c.Row, c.Col, 3, ' ');
      continue;
    }
    char number[8];
    std::snprintf(number, sizeof number, "%2d", c.Day);
    bool selected = c.Day == cal.Day;
    WriteScreen(selected ? cal.ReverseColor : cal.NormalColor, c.Row, c.Col, number);
    if (selected && with_cursor) SetCurPos(c.Row, c.Col);
  }
}

void Draw(CalData& cal) {
  int16_t top = cal.UpperRow, left = cal.LeftCol;
  int16_t bottom = int16_t(top + kBoxRows - 1), right = int16_t(left + kBoxCols - 1);
  Box(cal.NormalColor, cal.BoxType, top, left, bottom, right);
  Cls(cal.NormalColor, int16_t(top + 1), int16_t(left + 1), int16_t(bottom - 1), int16_t(right - 1));
  if (CalShadow) Shadow(0, top, left, bottom, right);
  DrawBoxLine(cal.NormalColor, cal.BoxType, int16_t(top + 2), left, int16_t(top + 2), right);
  WriteScreen(cal.NormalColor, int16_t(top + 3), int16_t(left + 1), DayHeader(cal));
  for (int16_t col : {kMonthCol, kYearCol}) {
    WriteChar(cal.NormalColor, top, int16_t(left + col), 1, kArrowUp);
    WriteChar(cal.NormalColor, int16_t(top + 2), int16_t(left + col), 1, kArrowDown);
  }
  DrawGrid(cal, false);
}

enum class Action { None, Exit, Illegal, Outside, Inside, YearDown, YearUp, MonthDown, MonthUp,
                    DayDown, DayUp, WeekDown, WeekUp, ClickedDay };

struct KeyAction {
  uint16_t key;
  Action action;
};

constexpr KeyAction kKeyActions[] = {
    {K_MINUS, Action::YearDown},  {K_PAD_MINUS, Action::YearDown},
    {K_PLUS, Action::YearUp},     {K_PAD_PLUS, Action::YearUp},
    {K_LEFT, Action::DayDown},    {K_GREY_LEFT, Action::DayDown},
    {K_RIGHT, Action::DayUp},     {K_GREY_RIGHT, Action::DayUp},
    {K_UP, Action::WeekDown},     {K_GREY_UP, Action::WeekDown},
    {K_DOWN, Action::WeekUp},     {K_GREY_DOWN, Action::WeekUp},
    {K_PGUP, Action::MonthDown},  {K_GREY_PGUP, Action::MonthDown},
    {K_PGDN, Action::MonthUp},    {K_GREY_PGDN, Action::MonthUp},
};

Action KeyToAction(CalData& cal, uint16_t key) {
  if (tazu::dialog::InKeyList(cal.ExitKeys, key)) {
    cal.Key = key;
    return Action::Exit;
  }
  for (const KeyAction& ka : kKeyActions)
    if (ka.key == key) return ka.action;
  cal.Key = key;
  return Action::Illegal;
}

Action PressToAction(CalData& cal) {
  int16_t x = MSE_LpX, y = MSE_LpY;
  int16_t row = int16_t(y - cal.UpperRow), col = int16_t(x - cal.LeftCol);
  if (row < 0 || row >= kBoxRows || col < 0 || col >= kBoxCols) return Action::Outside;
  Action action = Action::Inside;
  for (const Cell& c : g_grid.Cells) {
    if (c.Day > 0 && c.Row == y && c.Col <= x && x <= c.Col + 3) {
      cal.Day = c.Day;
      MSE_LPress = 0;
      action = Action::ClickedDay;
    }
  }
  // The arrows keep the press: while the button is held each turn steps
  // once more, after the wait.
  Action arrow = Action::None;
  if (row == 0 && col == kMonthCol) arrow = Action::MonthDown;
  if (row == 0 && col == kYearCol) arrow = Action::YearDown;
  if (row == 2 && col == kMonthCol) arrow = Action::MonthUp;
  if (row == 2 && col == kYearCol) arrow = Action::YearUp;
  if (arrow != Action::None) {
    WaitTime(kArrowDelay);
    action = arrow;
  }
  return action;
}

// Month first (the year stays), then the day within that month (the month
// stays), then the year into the table's range.
void Normalise(CalData& cal) {
  if (cal.Month > 12) cal.Month = 1;
  if (cal.Month <= 0) cal.Month = 12;
  int16_t days = DaysPerMonth(cal.Year, cal.Month);
  if (cal.Day > days) cal.Day = 1;
  if (cal.Day <= 0) cal.Day = days;
  if (cal.Year < 1900) cal.Year = 1900;
  if (cal.Year > 2077) cal.Year = 2077;
}

int16_t Apply(CalData& cal, Action action) {
  switch (action) {
    case Action::None: return OK;
    case Action::Exit: return EXIT_KEY;
    case Action::Illegal: return ILLEGAL_KEY;
    case Action::Outside: return MOUSE_EVENT;
    case Action::Inside: return MOUSE_INSIDE;
    case Action::YearDown: --cal.Year; break;
    case Action::YearUp: ++cal.Year; break;
    case Action::MonthDown: --cal.Month; break;
    case Action::MonthUp: ++cal.Month; break;
    case Action::DayDown: --cal.Day; break;
    case Action::DayUp: ++cal.Day; break;
    case Action::WeekDown: cal.Day = int16_t(cal.Day - 7); break;
    case Action::WeekUp: cal.Day = int16_t(cal.Day + 7); break;
    case Action::ClickedDay: break;
  }
  Normalise(cal);
  DrawGrid(cal, true);
  return NEW_POSITION;
}

int16_t Active(CalData& cal) {
  DrawGrid(cal, true);
  for (bool first = true;; first = false) {
    Action action = Action::None;
    if (KeyReady() != 0) {
      uint16_t key = GetKey();
      if (key != 0) action = KeyToAction(cal, key);  // 0: the input chain consumed it
    } else if (tazu::dialog::LeftPress(first) == 1) {
      action = PressToAction(cal);
    }
    if (int16_t result = Apply(cal, action); result != OK) return result;
  }
}

}  // namespace

int16_t Calendar(int16_t msg, CalData* cal) {
  switch (msg) {
    case INIT:
      *cal = CalData{};
      if (VideoInfo.VideoSeg == 0) VideoConfig();
      cal->NormalColor = DialogNormalColor;
      cal->ReverseColor = DialogReverseColor;
      cal->UpperRow = 5;
      // Centred: on 40 columns the box (32 wide) starts at column 4.
      cal->LeftCol = int16_t(VideoInfo.Columns == 80 ? 24 : (VideoInfo.Columns - kBoxCols) / 2);
      cal->BoxType = 0;
      SetToday(*cal);
      cal->ExitKeys = kExitKeys;
      return OK;
    case DRAW:
      Draw(*cal);
      return OK;
    case ACTIVE:
      return Active(*cal);
    case MOUSE_CHECK:
      return tazu::dialog::PressCheck(cal->UpperRow, cal->LeftCol, int16_t(cal->UpperRow + kBoxRows - 1),
                                      int16_t(cal->LeftCol + kBoxCols - 1));
    case SHADOW_ON:
      CalShadow = 1;
      return OK;
    case SHADOW_OFF:
      CalShadow = 0;
      return OK;
    case RESET:
      SetToday(*cal);
      if (cal->ExitKeys == nullptr) cal->ExitKeys = kExitKeys;
      return OK;
    default:
      return OK;
  }
}

void C_SetUserLang(CalData* cal, const CalNames* names) {
  g_user = *names;
  cal->Language = 3;
}
