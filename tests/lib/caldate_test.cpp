/*
 * Exercises calendar dates kept as separate year, month and day fields. The at helper builds a
 * date from three numbers and ymd folds it back into one integer, so a single comparison covers
 * all three fields. The library calls change the date in place, and several expectations rest on
 * the moves before them, so the order of statements within a test matters.
 */
#include "lib/caldate.h"

#include <gtest/gtest.h>

namespace {

// Gives decimal yyyymmdd: 2 January 2024 becomes 20240102. Nothing is normalised, so a month 13
// stays visible, as in 20241315.
int ymd(const caldate& d) { return d.year * 10000 + d.month * 100 + d.day; }

caldate at(int y, int m, int d) {
  caldate c;
  dateset(c, y, m, d);
  return c;
}

}  // namespace

TEST(Caldate, ResetAndBuildDate) {
  caldate d;
  txt out;
  EXPECT_STREQ(datefmt(d, out, "jj-mm-a4"), "01-01-2000");
  EXPECT_EQ(d.isbuild, 0);
  datebuild(d);
  EXPECT_EQ(d.isbuild, 1);
  EXPECT_GE(d.year, 2024);
  EXPECT_GE(d.month, 1);
  EXPECT_LE(d.month, 12);
  EXPECT_GE(d.day, 1);
  int built = ymd(d);
  dateadd(d, 40);
  datebuild(d);  // once only: the moved date stays
  EXPECT_NE(ymd(d), built);
  // The reset clears the isbuild mark, so the next datebuild fills the date in again and must give
  // the first result.
  datereset(d);
  datebuild(d);
  EXPECT_EQ(ymd(d), built);
}

TEST(Caldate, Format) {
  caldate d = at(2024, 1, 2);
  struct { const char* tmpl; const char* want; } cases[] = {
      {"jj-mm-a4", "02-01-2024"}, {"JJ-MM-A4", "02-01-2024"}, {"jj/mm/aa", "02/01/24"},
      {"xjsem B jj B xmois B a4", "mardi 02 janvier 2024"}, {"a4;mm;jj", "20240102"},
      {"ss", "01"}, {"jj.mm", "02?01"}, {"", ""}, {"q", "?"}, {"mmjj", "0102"},
      {" x jj", "??02"}, {"xmoisxjsem", "janviermardi"},
  };
  for (const auto& c : cases) {
    txt out;
    char buf[64];
    EXPECT_STREQ(datefmt(d, out, c.tmpl), c.want) << c.tmpl;
    EXPECT_STREQ(datefmtbuf(d, buf, c.tmpl), c.want);
  }
}

TEST(Caldate, SettersAndTexts) {
  caldate d;
  datesetstr(d, "20240229");
  EXPECT_EQ(ymd(d), 20240229);
  EXPECT_EQ(dateparse(d, "02/01/2024"), 1);
  EXPECT_EQ(ymd(d), 20240102);
  // A refused text returns 0 and leaves the date alone. One-digit fields and dots are both refused
  // here, so 20240102 survives.
  EXPECT_EQ(dateparse(d, "2-1-2024"), 0);
  EXPECT_EQ(dateparse(d, "02.01.2024"), 0);
  EXPECT_EQ(ymd(d), 20240102);
  EXPECT_EQ(dateparse(d, "15-13-2024"), 1);  // no range check
  EXPECT_EQ(ymd(d), 20241315);
  caldate c;
  datecopy(c, d);
  EXPECT_EQ(ymd(c), 20241315);
  int16_t y, m, dd;
  dateget(c, &y, &m, &dd);
  EXPECT_EQ(y * 10000 + m * 100 + dd, 20241315);

  char buf[16];
  txt out;
  caldate v = at(2024, 1, 2);
  EXPECT_STREQ(datestrbuf(v, buf), "20240102");
  EXPECT_STREQ(datestrtxt(v, out), "20240102");
  // The last argument replaces the day in the text only; v itself keeps day 2, as the next call
  // shows.
  EXPECT_STREQ(datestrday(v, buf, 31), "20240131");
  EXPECT_STREQ(datestrwd(v, out), "20240102ma");
  EXPECT_STREQ(datestrwdbuf(v, buf), "20240102ma");
  // 31 February has no weekday, so the two-letter suffix is left out.
  EXPECT_STREQ(datestrwd(at(2024, 2, 31), out), "20240231");
  EXPECT_EQ(datemondays(v), 31);
  EXPECT_EQ(datemondays(at(2024, 13, 1)), 0);
  EXPECT_EQ(datewkday(v), 2);
  EXPECT_EQ(dateweekno(v), 1);
  EXPECT_EQ(datequarter(at(2024, 8, 1)), 3);
}

TEST(Caldate, Moves) {
  caldate d = at(2023, 12, 31);
  dateadd(d, 1);
  EXPECT_EQ(ymd(d), 20240101);
  d = at(2024, 3, 1);
  dateadd(d, -1);
  EXPECT_EQ(ymd(d), 20240229);
  d = at(2023, 1, 31);
  // Adding months keeps the day even when the new month is too short. datenorm then carries the
  // excess: February 2023 has 28 days, so day 31 becomes 3 March.
  dateaddmonths(d, 1);
  EXPECT_EQ(ymd(d), 20230231);
  datenorm(d);
  EXPECT_EQ(ymd(d), 20230303);
  d = at(2024, 11, 5);
  // 24 months back from November 2024 is November 2022, and one month less is December 2022.
  dateaddmonths(d, -23);
  EXPECT_EQ(ymd(d), 20221205);

  // A target day before the current one moves to the next month, and one past the month's end
  // stops at its last day. Targets 0 and 32 change nothing.
  struct { int y, m, d, to, want; } days[] = {
      {2024, 1, 20, 5, 20240205}, {2024, 2, 10, 31, 20240229}, {2024, 1, 5, 5, 20240105},
      {2024, 1, 5, 0, 20240105},  {2024, 1, 5, 32, 20240105},  {2023, 13, 5, 10, 20240110},
      {2024, 0, 20, 3, 20240103},
  };
  for (const auto& c : days) {
    caldate x = at(c.y, c.m, c.d);
    datetoday(x, c.to);  // a month outside 1..12 is brought into range first
    EXPECT_EQ(ymd(x), c.want) << c.y << "-" << c.m << "-" << c.d << " to " << c.to;
  }
  d = at(2024, 2, 10);
  datetoend(d);
  EXPECT_EQ(ymd(d), 20240229);

  d = at(2024, 1, 3);
  // 3 January 2024 is a Wednesday. Weekdays run from 1 for Monday to 7 for Sunday, and the move
  // stays within the same week, so it can go backwards. 8 leaves the date alone.
  datetowday(d, 1);
  EXPECT_EQ(ymd(d), 20240101);
  datetowday(d, 7);
  EXPECT_EQ(ymd(d), 20240107);
  datetowday(d, 8);
  EXPECT_EQ(ymd(d), 20240107);
}
