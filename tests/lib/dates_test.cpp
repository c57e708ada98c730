/*
 * Pins down calendar arithmetic and its text forms with tables of inputs and expected results.
 * Dates travel as separate year, month and day numbers or as eight-digit texts, and weekdays count
 * from Monday as 1. The tests that depend on the clock call stampnow first, because it fills the
 * shared texts datestamp, timestamp and hhmmstamp that they then read.
 */
#include "lib/dates.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(Calendar, LeapYearsAndMonthLengths) {
  struct { int year, leap; } leaps[] = {{2000, 1}, {1900, 0}, {2024, 1}, {2023, 0}, {0, 1}};
  for (const auto& c : leaps) EXPECT_EQ(isleap(c.year), c.leap) << c.year;
  // A month outside 1..12 has 0 days, so 13, 0 and -3 are answered like ordinary input.
  struct { int y, m, days; } months[] = {{2024, 2, 29}, {2023, 2, 28}, {2024, 13, 0},
                                         {2024, 0, 0},  {2024, 4, 30}, {2024, 12, 31},
                                         {2024, -3, 0}};
  for (const auto& c : months) EXPECT_EQ(mondays(c.y, c.m), c.days) << c.y << "-" << c.m;
  struct { int m, q; } quarters[] = {{1, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}, {10, 4}, {12, 4}};
  for (const auto& c : quarters) EXPECT_EQ(quarter(c.m), c.q) << c.m;
}

TEST(Calendar, WeekdaysAndWeeks) {
  EXPECT_EQ(jan1wd(1999), 5);
  EXPECT_EQ(jan1wd(2000), 6);
  EXPECT_EQ(jan1wd(2024), 1);
  EXPECT_EQ(jan1wd(2021), 5);
  struct { int y, m, d, wd; } days[] = {
      {2024, 1, 1, 1}, {2024, 1, 2, 2}, {2024, 2, 29, 4}, {1999, 12, 31, 5}, {2026, 12, 18, 5}};
  for (const auto& c : days) EXPECT_EQ(wkday(c.y, c.m, c.d), c.wd) << c.y << c.m << c.d;
  // Weeks start on Monday and week 1 holds the year's first Monday: 1 January 2021 is a Friday, so
  // the 3rd is still week 0 and the 4th opens week 1. 2024 starts on a Monday, so its day 366
  // falls in week 365 / 7 + 1 = 53.
  struct { int y, m, d, wk; } weeks[] = {
      {2024, 1, 7, 1}, {2024, 1, 8, 2}, {2021, 1, 3, 0}, {2021, 1, 4, 1}, {2024, 12, 31, 53}};
  for (const auto& c : weeks) EXPECT_EQ(weekno(c.y, c.m, c.d), c.wk) << c.y << c.m << c.d;
  EXPECT_EQ(dayofyear(2024, 1, 1), 1);
  EXPECT_EQ(dayofyear(2024, 3, 1), 61);
}

TEST(Calendar, ValidDatesAndSteps) {
  EXPECT_EQ(datevalid(2024, 4, 31), 0);
  EXPECT_EQ(datevalid(1979, 1, 1), 0);
  EXPECT_EQ(datevalid(1980, 1, 1), 1);
  EXPECT_EQ(datevalid(2200, 12, 31), 1);
  EXPECT_EQ(datevalid(2024, 13, 1), 0);

  // The offset n is added to the month before the year is carried: 11 + 3 = 14 gives February
  // 2025, and 1 - 25 = -24 needs three years back to reach December 2021.
  struct { int y, m, n, wy, wm; } norms[] = {{2024, 0, 0, 2023, 12}, {2024, 11, 3, 2025, 2},
                                             {2024, 1, -25, 2021, 12}, {2024, 14, 0, 2025, 2}};
  for (const auto& c : norms) {
    int16_t y = static_cast<int16_t>(c.y), m = static_cast<int16_t>(c.m);
    monthnorm(&y, &m, c.n);
    EXPECT_EQ(y, c.wy);
    EXPECT_EQ(m, c.wm);
  }
  // A step of 0 still normalizes: 31 February 2023 runs 3 days past the 28th, which gives 3 March.
  struct { int y, m, d, n, wy, wm, wd; } steps[] = {
      {2024, 1, 1, -1, 2023, 12, 31}, {2023, 2, 28, 1, 2023, 3, 1}, {2024, 1, 1, 366, 2025, 1, 1},
      {2024, 3, 1, -1, 2024, 2, 29},  {2024, 1, 31, 0, 2024, 1, 31}, {2023, 2, 31, 0, 2023, 3, 3},
      {2024, 13, 5, 0, 2025, 2, 5},  // corrected only by stepping through it
  };
  for (const auto& c : steps) {
    int16_t y = static_cast<int16_t>(c.y), m = static_cast<int16_t>(c.m),
            d = static_cast<int16_t>(c.d);
    dayadd(&y, &m, &d, c.n);
    EXPECT_EQ(y * 10000 + m * 100 + d, c.wy * 10000 + c.wm * 100 + c.wd) << c.y << c.m << c.d;
  }
  int16_t y, m, d;
  datesplit("20240102", &y, &m, &d);
  EXPECT_EQ(y * 10000 + m * 100 + d, 20240102);
}

TEST(DateTexts, NamesAndCodes) {
  char out[16];
  // Numbers below 1 fall back to the first name, while numbers past the last one give an empty
  // text.
  struct { int m; const char* name; } months[] = {
      {1, "janvier"}, {0, "janvier"}, {-5, "janvier"}, {2, "fevrier"}, {8, "aout"},
      {12, "decembre"}, {13, ""}};
  for (const auto& c : months) EXPECT_STREQ(monthname(out, c.m), c.name) << c.m;
  struct { int d; const char* name; } days[] = {{1, "lundi"}, {0, "lundi"}, {7, "dimanche"}, {8, ""}};
  for (const auto& c : days) EXPECT_STREQ(dayname(out, c.d), c.name) << c.d;
  EXPECT_STREQ(daycode(out, "20240102"), "ma");
  EXPECT_STREQ(daycode(out, "20240107"), "di");
  EXPECT_STREQ(daycode(out, "20241301"), "");
  EXPECT_STREQ(datestr(out, 2024, 1, 2), "20240102");
  EXPECT_STREQ(datestr(out, 999, 12, 5), "09991205");
}

TEST(DateTexts, TwoStylesAndShortTexts) {
  // Style 3 writes the month as letters and style 1 as digits. Parts that the text is too short
  // for keep their placeholder: 202401 holds no day, so jj stays in front of 01-2024.
  struct { int style; const char* t; const char* want; } cases[] = {
      {3, "20240102", "02-JAN-2024"}, {1, "20240102", "02-01-2024"}, {3, "20241231", "31-DEC-2024"},
      {3, "20241302", "02-xxx-2024"},  // no month code outside 1..12
      {3, "20240002", "02-xxx-2024"},  {1, "2024", "jj-mm-2024"},  {3, "", "jj-xxx-aaaa"},
      {1, "202401", "jj-01-2024"},
  };
  for (const auto& c : cases) {
    txt out;
    EXPECT_STREQ(datetext(out, c.style, c.t), c.want) << c.t;
  }
}

TEST(DateTexts, TimeValues) {
  txt out;
  time_t t = 1704232472;  // 2024-01-02 21:54:32 UTC
  EXPECT_STREQ(timetext(out, 0, t), "20240102-215432");
  int y, mo, d, h, mi, s, wd, yd;
  timeparts(0, t, &y, &mo, &d, &h, &mi, &s, &wd, &yd);
  EXPECT_EQ(y * 10000 + mo * 100 + d, 20240102);
  EXPECT_EQ(h * 10000 + mi * 100 + s, 215432);
  EXPECT_EQ(wd, 2);
  EXPECT_EQ(yd, 2);
  EXPECT_EQ(strlen(timetext(out, 1, t)), 15u);
}

TEST(DateTexts, StampsFromTheClock) {
  stampnow();
  int16_t y, m, d;
  datesplit(datestamp, &y, &m, &d);
  EXPECT_TRUE(datevalid(y, m, d));
  EXPECT_EQ(strlen(timestamp), 6u);
  EXPECT_EQ(std::string(hhmmstamp), std::string(timestamp, 4));
  txt now;
  nowtext(now);
  EXPECT_EQ(strlen(txtstr(now)), 19u);
  EXPECT_EQ(std::string(txtstr(now)).substr(11, 3), " - ");
  EXPECT_EQ(txtstr(now)[16], 'h');

  txtlist l;
  lstadd(l, "x");
  stampline(l);
  ASSERT_EQ(lstcount(l), 2);
  EXPECT_TRUE(std::string(lstget(l, 1)).starts_with("A,DATE="));
  lstput(l, 1, "a,date=old");
  stampline(l);
  EXPECT_EQ(lstcount(l), 2);
  EXPECT_EQ(std::string(lstget(l, 1)).size(), std::string("A,DATE=aaaammjj-hhmmss").size());
}

TEST(YearLists, TemplatesAndSpecs) {
  txtlist l;
  EXPECT_EQ(yearlist(l, "bilan-<y>-<Y>.txt", "<y>", 2020, 2021, 0), 1);
  ASSERT_EQ(lstcount(l), 2);
  EXPECT_STREQ(lstget(l, 1), "bilan-2020-2020.txt");
  EXPECT_EQ(yearlist(l, "r<y>", "<y>", 2023, 2024, 2), 1);
  EXPECT_STREQ(lstget(l, 2), "r24");
  // A reversed range fails and also empties the list, so entries of the previous call do not
  // survive.
  EXPECT_EQ(yearlist(l, "r<y>", "<y>", 2024, 2023, 0), 0);
  EXPECT_EQ(lstcount(l), 0);
  EXPECT_EQ(yearlist(l, "none", "<y>", 2020, 2023, 0), 0);

  EXPECT_EQ(yearlistspec(l, "bilan-<annee>.txt", "deb=2020,fin=2022"), 1);
  ASSERT_EQ(lstcount(l), 3);
  EXPECT_STREQ(lstget(l, 3), "bilan-2022.txt");
  EXPECT_EQ(yearlistspec(l, "bilan-<annee>.txt", "nothing"), 0);
  EXPECT_EQ(yearlistspec(l, "bilan.txt", "deb=2020"), 0);
  stampnow();
  int year = (datestamp[0] - '0') * 1000 + (datestamp[1] - '0') * 100 +
             (datestamp[2] - '0') * 10 + (datestamp[3] - '0');
  // Without a start year the range begins at the current one, both ends included, hence the + 1 in
  // the count.
  EXPECT_EQ(yearlistspec(l, "<annee>", "until=2199"), 1);
  EXPECT_EQ(lstcount(l), 2199 - year + 1);
  EXPECT_STREQ(lstget(l, 1), std::to_string(year).c_str());
}
