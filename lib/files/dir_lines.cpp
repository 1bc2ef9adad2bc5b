// One line of the detailed listing: name and size, date, time, attributes.
#include <cstdio>
#include <cstring>

#include "files/dir_lines.h"

namespace tazu::files {
namespace {

// The attribute letters in the order they are shown.
struct AttrLetter {
  uint8_t bit;
  char letter;
};
constexpr AttrLetter kAttrLetters[] = {
    {FA_ARCH, 'A'}, {FA_RDONLY, 'R'}, {FA_SYSTEM, 'S'}, {FA_HIDDEN, 'H'}, {FA_DIREC, 'D'},
};
constexpr size_t kAttrPartAndEnd = 8;

// Sizes in the 7 characters of the size column: bytes while they fit, then
// whole K (1024 bytes) and M.  DOS's size is 32 bits: a file of 4 GB or more
// is reported as FFFFFFFFh, which is more than 4095M.
constexpr uint32_t kMostBytesShown = 9'999'999, kMostKShown = 999'999;
constexpr uint32_t kSizeReportedAsMost = 0xFFFFFFFF;

void FormatSize(char (&out)[8], uint32_t size) {
  if (size <= kMostBytesShown)
    std::snprintf(out, sizeof out, "%7lu", static_cast<unsigned long>(size));
  else if (size / 1024 <= kMostKShown)
    std::snprintf(out, sizeof out, "%6luK", static_cast<unsigned long>(size / 1024));
  else if (size != kSizeReportedAsMost)
    std::snprintf(out, sizeof out, "%6luM", static_cast<unsigned long>(size >> 20));
  else
    std::snprintf(out, sizeof out, "%7s", ">4095M");
}

}  // namespace

DateFields DateFieldsOf(int16_t date_order) {
  if (date_order & FB3_DMY) return {2, 1, 0};
  if (date_order & FB3_YMD) return {0, 1, 2};
  return {2, 0, 1};  // month-day-year
}

size_t FormatDirLine(char* out, const FindData& f, bool dir, int16_t display, int16_t date_order) {
  constexpr size_t kRoom = 64;
  char name[13];
  std::snprintf(name, sizeof name, "%.12s", f.Name);
  int n;
  if (dir)
    n = std::snprintf(out, kRoom, "%-13s   <DIR>", std::strcmp(name, "..") == 0 ? kParentDir : name);
  else if (display & FB3_SIZE) {
    char size[8];
    FormatSize(size, f.Size);
    n = std::snprintf(out, kRoom, "%-13s %s", name, size);
  }
  else
    n = std::snprintf(out, kRoom, "%-21s", name);

  if (display & FB3_DATE) {
    DateFields at = DateFieldsOf(date_order);
    int field[3];
    field[at.year] = ((f.Date >> 9) + 1980) % 100;  // two digits: DOS years run 1980-2107
    field[at.month] = (f.Date >> 5) & 0x0F;
    field[at.day] = f.Date & 0x1F;
    n += std::snprintf(out + n, kRoom - size_t(n), "  %.2i-%.2i-%.2i", field[0], field[1], field[2]);
  }
  if (display & FB3_TIME) {
    // DOS keeps the seconds halved.
    n += std::snprintf(out + n, kRoom - size_t(n), "  %.2i:%.2i:%.2i", f.Time >> 11, (f.Time >> 5) & 0x3F,
                       (f.Time & 0x1F) * 2);
  }
  size_t used = size_t(n) + kAttrPartAndEnd;
  if (display & FB3_ATTR) {
    char* p = out + n;
    *p++ = ' ';
    *p++ = ' ';
    for (const AttrLetter& a : kAttrLetters) *p++ = (f.Attrib & a.bit) ? a.letter : '-';
    *p = 0;
  }
  return used;
}

}  // namespace tazu::files
