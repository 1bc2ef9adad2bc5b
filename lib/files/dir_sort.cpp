// The order of the detailed listing's lines: one key chosen by the sort
// flags, the size kept with each line or the text where the default layout
// puts the other keys.
#include <cstring>

#include "files/dir_lines.h"
#include "tazu/files.h"
#include "tazu/util.h"

namespace tazu::files {
namespace {

// Column positions of the default layout (all columns shown).
constexpr size_t kNameCol = 0, kNameLen = 12;
constexpr size_t kDateCol = 23, kDateStep = 3;  // three two-digit fields, 3 apart
constexpr size_t kTimeCol = 33, kTimeLen = 8;
constexpr size_t kAttrCol = 43, kAttrLen = 8;

// The key as ShellSort's comparison has no room for it.
int16_t g_sort;
int16_t g_date_order;
bool g_time_shown;

int Sign(int64_t v) { return (v > 0) - (v < 0); }

// A line's text from column col on; past its end the text is empty, so a
// key that the layout does not show compares equal and nothing beyond the
// line is read.
const char* At(const char* line, size_t col) { return line + strnlen(line, col); }

int CompareField(const char* a, const char* b, size_t col, size_t len) {
  return Sign(std::strncmp(At(a, col), At(b, col), len));
}

int CompareExtension(const char* a, const char* b) {
  const char* da = static_cast<const char*>(std::memchr(a, '.', strnlen(a, kNameLen)));
  const char* db = static_cast<const char*>(std::memchr(b, '.', strnlen(b, kNameLen)));
  if (da && db) return Sign(std::strncmp(da + 1, db + 1, 3));
  if (da) return 1;
  if (db) return -1;
  return 0;
}

// Two-digit years: 80-99 are 1980-1999, the rest from 2000 on.
int YearOrder(const char* field) {
  if (field[0] < '0' || field[0] > '9' || field[1] < '0' || field[1] > '9') return -1;
  int yy = (field[0] - '0') * 10 + (field[1] - '0');
  return yy < 80 ? yy + 100 : yy;
}

int CompareDate(const char* a, const char* b) {
  DateFields f = DateFieldsOf(g_date_order);
  size_t year = kDateCol + f.year * kDateStep;
  int ya = YearOrder(At(a, year)), yb = YearOrder(At(b, year));
  int r = (ya >= 0 && yb >= 0) ? Sign(ya - yb) : CompareField(a, b, year, 2);
  if (r == 0) r = CompareField(a, b, kDateCol + f.month * kDateStep, 2);
  if (r == 0) r = CompareField(a, b, kDateCol + f.day * kDateStep, 2);
  if (r == 0 && g_time_shown) r = CompareField(a, b, kTimeCol, kTimeLen);
  return r;
}

int CompareKey(const char* a, const char* b) {
  if (g_sort & FB3_BY_NAME) return CompareField(a, b, kNameCol, kNameLen);
  if (g_sort & FB3_BY_EXT) return CompareExtension(a, b);
  if (g_sort & FB3_BY_SIZE) return Sign(int64_t(SizeOfLine(a)) - int64_t(SizeOfLine(b)));
  if (g_sort & FB3_BY_DATE) return CompareDate(a, b);
  if (g_sort & FB3_BY_ATTR) return CompareField(a, b, kAttrCol, kAttrLen);
  return 0;
}

int CompareLines(const void* a, const void* b) {
  int r = CompareKey(*static_cast<char* const*>(a), *static_cast<char* const*>(b));
  // Reversed, "equal" reads as "less" too; ShellSort's last, stable pass
  // then puts the lines in descending order.
  return (g_sort & FB3_REVERSE) ? ~r : r;
}

}  // namespace

void SortDirLines(char** lines, uint16_t count, int16_t sort, int16_t date_order, bool time_shown) {
  g_sort = sort;
  g_date_order = date_order;
  g_time_shown = time_shown;
  ShellSort(lines, count, sizeof(char*), CompareLines);
}

}  // namespace tazu::files
