// Date arithmetic over day serials: January 1, 1900 is 1, December 31,
// 2077 is 65014.  The year-start table is the data behind both directions.
#include <cstddef>

#include "tazu/dialog.h"

namespace {

struct YearStart {
  uint16_t Year;
  uint16_t Days;  // days from January 1, 1900 to January 1 of Year
};

// 1900 to 2077 by the Gregorian rule, ended by year 0.
constexpr YearStart kYearStart[] = {
    {1900,     0}, {1901,   365}, {1902,   730}, {1903,  1095}, {1904,  1460}, {1905,  1826},
    {1906,  2191}, {1907,  2556}, {1908,  2921}, {1909,  3287}, {1910,  3652}, {1911,  4017},
    {1912,  4382}, {1913,  4748}, {1914,  5113}, {1915,  5478}, {1916,  5843}, {1917,  6209},
    {1918,  6574}, {1919,  6939}, {1920,  7304}, {1921,  7670}, {1922,  8035}, {1923,  8400},
    {1924,  8765}, {1925,  9131}, {1926,  9496}, {1927,  9861}, {1928, 10226}, {1929, 10592},
    {1930, 10957}, {1931, 11322}, {1932, 11687}, {1933, 12053}, {1934, 12418}, {1935, 12783},
    {1936, 13148}, {1937, 13514}, {1938, 13879}, {1939, 14244}, {1940, 14609}, {1941, 14975},
    {1942, 15340}, {1943, 15705}, {1944, 16070}, {1945, 16436}, {1946, 16801}, {1947, 17166},
    {1948, 17531}, {1949, 17897}, {1950, 18262}, {1951, 18627}, {1952, 18992}, {1953, 19358},
    {1954, 19723}, {1955, 20088}, {1956, 20453}, {1957, 20819}, {1958, 21184}, {1959, 21549},
    {1960, 21914}, {1961, 22280}, {1962, 22645}, {1963, 23010}, {1964, 23375}, {1965, 23741},
    {1966, 24106}, {1967, 24471}, {1968, 24836}, {1969, 25202}, {1970, 25567}, {1971, 25932},
    {1972, 26297}, {1973, 26663}, {1974, 27028}, {1975, 27393}, {1976, 27758}, {1977, 28124},
    {1978, 28489}, {1979, 28854}, {1980, 29219}, {1981, 29585}, {1982, 29950}, {1983, 30315},
    {1984, 30680}, {1985, 31046}, {1986, 31411}, {1987, 31776}, {1988, 32141}, {1989, 32507},
    {1990, 32872}, {1991, 33237}, {1992, 33602}, {1993, 33968}, {1994, 34333}, {1995, 34698},
    {1996, 35063}, {1997, 35429}, {1998, 35794}, {1999, 36159}, {2000, 36524}, {2001, 36890},
    {2002, 37255}, {2003, 37620}, {2004, 37985}, {2005, 38351}, {2006, 38716}, {2007, 39081},
    {2008, 39446}, {2009, 39812}, {2010, 40177}, {2011, 40542}, {2012, 40907}, {2013, 41273},
    {2014, 41638}, {2015, 42003}, {2016, 42368}, {2017, 42734}, {2018, 43099}, {2019, 43464},
    {2020, 43829}, {2021, 44195}, {2022, 44560}, {2023, 44925}, {2024, 45290}, {2025, 45656},
    {2026, 46021}, {2027, 46386}, {2028, 46751}, {2029, 47117}, {2030, 47482}, {2031, 47847},
    {2032, 48212}, {2033, 48578}, {2034, 48943}, {2035, 49308}, {2036, 49673}, {2037, 50039},
    {2038, 50404}, {2039, 50769}, {2040, 51134}, {2041, 51500}, {2042, 51865}, {2043, 52230},
    {2044, 52595}, {2045, 52961}, {2046, 53326}, {2047, 53691}, {2048, 54056}, {2049, 54422},
    {2050, 54787}, {2051, 55152}, {2052, 55517}, {2053, 55883}, {2054, 56248}, {2055, 56613},
    {2056, 56978}, {2057, 57344}, {2058, 57709}, {2059, 58074}, {2060, 58439}, {2061, 58805},
    {2062, 59170}, {2063, 59535}, {2064, 59900}, {2065, 60266}, {2066, 60631}, {2067, 60996},
    {2068, 61361}, {2069, 61727}, {2070, 62092}, {2071, 62457}, {2072, 62822}, {2073, 63188},
    {2074, 63553}, {2075, 63918}, {2076, 64283}, {2077, 64649},
    {0, 0},
};

constexpr size_t kYears = sizeof kYearStart / sizeof kYearStart[0] - 1;
constexpr int16_t kFirstYear = 1900;
constexpr int16_t kLastYear = 2077;

constexpr bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Each year starts where the one before it ended.
constexpr bool TableIsConsistent() {
  for (size_t i = 0; i < kYears; ++i) {
    if (kYearStart[i].Year != kFirstYear + i) return false;
    if (i > 0 && kYearStart[i].Days != kYearStart[i - 1].Days + 365 + IsLeap(kYearStart[i - 1].Year)) return false;
  }
  return kYearStart[kYears - 1].Year == kLastYear && kYearStart[kYears].Year == 0;
}
static_assert(TableIsConsistent(), "the year-start table follows the Gregorian rule");
static_assert(kYearStart[kYears - 1].Days + 365 == LAST_DAY_SERIAL, "December 31, 2077 is the last serial");

constexpr int16_t kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

int16_t LeapYear(int16_t year) { return IsLeap(year) ? 1 : 0; }

int16_t DaysPerMonth(int16_t year, int16_t month) {
  if (month < 1 || month > 12) return int16_t(month - 1);
  return int16_t(kMonthDays[month - 1] + (month == 2 ? LeapYear(year) : 0));
}

uint16_t Date2Num(int16_t month, int16_t day, int16_t year) {
  if (year < kFirstYear || year > kLastYear || month < 1 || month > 12) return 0;
  if (day < 1 || day > DaysPerMonth(year, month)) return 0;
  uint16_t n = kYearStart[year - kFirstYear].Days;
  for (int16_t m = 1; m < month; ++m) n = uint16_t(n + DaysPerMonth(year, m));
  return uint16_t(n + day);
}

int16_t Num2Date(uint16_t serial, int16_t* month, int16_t* day, int16_t* year, int16_t* week_day) {
  if (serial < 1 || serial > LAST_DAY_SERIAL) return -1;
  size_t y = 0;
  while (y + 1 < kYears && kYearStart[y + 1].Days < serial) ++y;
  int16_t the_year = int16_t(kYearStart[y].Year);
  int16_t d = int16_t(serial - kYearStart[y].Days);
  int16_t m = 1;
  while (DaysPerMonth(the_year, m) < d) d = int16_t(d - DaysPerMonth(the_year, m++));
  *month = m;
  *day = d;
  *year = the_year;
  *week_day = int16_t(serial % 7);
  return 0;
}
