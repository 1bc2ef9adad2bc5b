// Decimal text with thousands separators.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tazu.h"

namespace {

struct Case {
  int32_t value;
  char separator;
  const char* text;
};
constexpr Case kCases[] = {
    {0, ',', "0"},
    {7, ',', "7"},
    {999, ',', "999"},
    {1000, ',', "1,000"},
    {65535, ',', "65,535"},
    {655360, ',', "655,360"},
    {-999, ',', "-999"},
    {-1000, ',', "-1,000"},
    {-1234567, ',', "-1,234,567"},
    {2147483647, ',', "2,147,483,647"},
    {INT32_MIN, ',', "-2,147,483,648"},
    {655360, '.', "655.360"},
    {-1234567, '.', "-1.234.567"},
    {123, '.', "123"},
};

TEST(Bin2Ascii, WritesGroupsOfThree) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.value);
    SetBin2AsciiDel(c.separator);
    char buffer[15];
    EXPECT_EQ(Bin2Ascii(c.value, buffer), buffer);
    EXPECT_EQ(std::string(buffer), c.text);
  }
}

TEST(Bin2Ascii, CommaIsTheDefault) {
  char buffer[15];
  EXPECT_EQ(std::string(Bin2Ascii(1234, buffer)), "1,234");
}

TEST(Bin2Ascii, TheLongestTextFitsFifteenBytes) {
  char buffer[16];
  buffer[15] = 'X';
  Bin2Ascii(INT32_MIN, buffer);
  EXPECT_EQ(buffer[14], '\0');
  EXPECT_EQ(buffer[15], 'X');
}

}  // namespace
