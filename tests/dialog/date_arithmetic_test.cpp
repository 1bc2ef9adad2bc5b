// Day serials and the calendar dates they stand for.
#include <gtest/gtest.h>

#include "tazu.h"

namespace {

TEST(DateArithmetic, LeapYearsAndMonthLengths) {
  EXPECT_EQ(LeapYear(1900), 0);
  EXPECT_EQ(LeapYear(2000), 1);
  EXPECT_EQ(LeapYear(1992), 1);
  EXPECT_EQ(LeapYear(1991), 0);
  EXPECT_EQ(DaysPerMonth(1992, 2), 29);
  EXPECT_EQ(DaysPerMonth(1991, 2), 28);
  EXPECT_EQ(DaysPerMonth(1991, 4), 30);
  EXPECT_EQ(DaysPerMonth(1991, 12), 31);
  // Outside 1-12 the answer is month - 1, and nothing past the table is read.
  EXPECT_EQ(DaysPerMonth(1991, 13), 12);
  EXPECT_EQ(DaysPerMonth(1991, 0), -1);
  EXPECT_EQ(DaysPerMonth(1991, 400), 399);
}

TEST(DateArithmetic, NamedDates) {
  EXPECT_EQ(Date2Num(1, 1, 1900), 1);
  EXPECT_EQ(Date2Num(12, 31, 2077), 65014);
  EXPECT_EQ(Date2Num(12, 31, 1900), 365);
  EXPECT_EQ(Date2Num(2, 29, 2000), 36584);
  EXPECT_EQ(Date2Num(3, 1, 2000), 36585);
  int16_t m, d, y, w;
  ASSERT_EQ(Num2Date(365, &m, &d, &y, &w), 0);
  EXPECT_EQ(m * 100 + d, 1231);
  EXPECT_EQ(y, 1900);
  EXPECT_EQ(w, 1);
  ASSERT_EQ(Num2Date(366, &m, &d, &y, &w), 0);
  EXPECT_EQ(m * 100 + d, 101);
  EXPECT_EQ(y, 1901);
  EXPECT_EQ(w, 2);
  ASSERT_EQ(Num2Date(Date2Num(12, 25, 1991), &m, &d, &y, &w), 0);
  EXPECT_EQ(w, 3) << "Christmas 1991 was a Wednesday";
}

TEST(DateArithmetic, RefusedDates) {
  struct Case {
    int16_t month, day, year;
  } cases[] = {
      {2, 29, 1900}, {1, 1, 2078}, {12, 31, 2078}, {12, 31, 1899}, {1, 1, -5}, {1, 0, 1990},
      {13, 1, 1990}, {0, 1, 1990}, {-1, 1, 1990}, {4, 31, 1990},   {1, 32, 1990}, {2, 30, 2000},
  };
  for (const Case& c : cases) EXPECT_EQ(Date2Num(c.month, c.day, c.year), 0) << c.month << "/" << c.day << "/" << c.year;
}

// Every serial of the range comes back as the date that gives it, the day
// after the previous one, and a week day one on.
TEST(DateArithmetic, EverySerialRoundTrips) {
  int16_t pm = 12, pd = 31, py = 1899, pw = 0;
  for (uint32_t n = 1; n <= 65014; ++n) {
    int16_t m = 0, d = 0, y = 0, w = -1;
    ASSERT_EQ(Num2Date(uint16_t(n), &m, &d, &y, &w), 0) << n;
    ASSERT_EQ(Date2Num(m, d, y), n) << m << "/" << d << "/" << y;
    bool next_day = (y == py && m == pm && d == pd + 1) || (y == py && m == pm + 1 && d == 1 && pd == DaysPerMonth(py, pm)) ||
                    (y == py + 1 && m == 1 && d == 1 && pm == 12 && pd == 31);
    ASSERT_TRUE(next_day) << n;
    ASSERT_EQ(w, (pw + 1) % 7) << n;
    pm = m, pd = d, py = y, pw = w;
  }
  EXPECT_EQ(py, 2077);
  EXPECT_EQ(pm * 100 + pd, 1231);
}

TEST(DateArithmetic, SerialsOutsideTheRangeAreRefused) {
  for (uint16_t n : {uint16_t(0), uint16_t(65015), uint16_t(65535)}) {
    int16_t m = 7, d = 8, y = 9, w = 10;
    EXPECT_EQ(Num2Date(n, &m, &d, &y, &w), -1) << n;
    EXPECT_EQ(m + d + y + w, 34) << "the words are left alone";
  }
}

}  // namespace
