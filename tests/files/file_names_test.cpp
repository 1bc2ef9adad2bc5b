// AddExtension, ChangeExtension and RemoveExtension: the last component's
// extension only, and a result that would not fit is refused, not cut.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tazu.h"

namespace {

enum Fn { kAdd, kChange, kRemove };

struct Case {
  Fn fn;
  const char* name;
  const char* ext;
  int16_t size;
  int16_t result;
  const char* after;
};

constexpr Case kCases[] = {
    {kAdd, "FILE", "TXT", 13, 0, "FILE.TXT"},
    {kAdd, "FILE", ".TXT", 13, 0, "FILE.TXT"},
    {kAdd, "FILE.DOC", "TXT", 13, 0, "FILE.DOC"},
    {kAdd, "FILE.", "TXT", 13, 0, "FILE.TXT"},
    {kAdd, "C:\\DIR.X\\FILE", "TXT", 20, 0, "C:\\DIR.X\\FILE.TXT"},
    {kAdd, "C:\\DIR\\..", "TXT", 20, 0, "C:\\DIR\\...TXT"},
    {kAdd, "FILE", "TXT", 9, 0, "FILE.TXT"},   // exactly fits
    {kAdd, "FILE", "TXT", 8, -1, "FILE"},      // one byte short
    {kAdd, "FILE", "T.X", 13, -1, "FILE"},
    {kAdd, "FILE", "A\\B", 13, -1, "FILE"},
    {kAdd, "FILE", nullptr, 13, -1, "FILE"},
    {kAdd, "FILE", "TXT", 0, -1, "FILE"},
    {kAdd, "FILE", "TXT", 4, -1, "FILE"},      // the name itself does not fit
    {kChange, "FILE.DOC", "TXT", 13, 0, "FILE.TXT"},
    {kChange, "FILE.DOC", "HTML", 13, 0, "FILE.HTML"},
    {kChange, "FILE.DOC", "HTML", 9, -1, "FILE.DOC"},
    {kChange, "FILE", "TXT", 13, 0, "FILE.TXT"},
    {kChange, "FILE.DOC", "", 13, 0, "FILE"},
    {kChange, "A.B\\FILE", "C", 13, 0, "A.B\\FILE.C"},
    {kChange, "A:FILE.X", ".Y", 13, 0, "A:FILE.Y"},
    {kChange, "A.TAR.GZ", "ZIP", 13, 0, "A.TAR.ZIP"},
    {kRemove, "FILE.DOC", nullptr, 0, 0, "FILE"},
    {kRemove, "FILE", nullptr, 0, 0, "FILE"},
    {kRemove, "DIR.X\\FILE", nullptr, 0, 0, "DIR.X\\FILE"},
    {kRemove, "..", nullptr, 0, 0, ".."},
    {kRemove, "C:\\A.B/C.D", nullptr, 0, 0, "C:\\A.B/C"},
};

TEST(FileNamesTest, Table) {
  for (const Case& c : kCases) {
    char buf[32];
    std::memset(buf, '#', sizeof buf);
    std::strcpy(buf, c.name);
    int16_t result = c.fn == kAdd      ? AddExtension(buf, c.ext, c.size)
                     : c.fn == kChange ? ChangeExtension(buf, c.ext, c.size)
                                       : RemoveExtension(buf);
    std::string what = std::string(c.name) + " " + (c.ext ? c.ext : "null") + " " + std::to_string(c.size);
    EXPECT_EQ(result, c.result) << what;
    EXPECT_STREQ(buf, c.after) << what;
    if (c.size > 0 && c.fn != kRemove) {
      for (int i = c.size; i < int(sizeof buf); ++i)
        if (buf[i] != '#' && size_t(i) > std::strlen(c.name)) ADD_FAILURE() << what << ": wrote byte " << i;
    }
  }
}

TEST(FileNamesTest, NullNamesAreRefused) {
  EXPECT_EQ(AddExtension(nullptr, "TXT", 13), -1);
  EXPECT_EQ(ChangeExtension(nullptr, "TXT", 13), -1);
  EXPECT_EQ(RemoveExtension(nullptr), -1);
}

}  // namespace
