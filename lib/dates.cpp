/*
 * Computes calendar values, formats dates and times, and expands a template over a range of years.
 * Weekdays run from 1 for Monday to 7 and are counted from a fixed start in jan1wd, on which wkday
 * and weekno build. Compact dates are texts with the year, month and day at positions 1, 5 and 7,
 * and the formatters copy those pieces into patterns. The three global stamps change only in
 * stampnow, so nowtext and yearlistspec see the moment of its last call.
 */
#include "lib/dates.h"

#include <cstdio>
#include <cstring>

#include "lib/commaitems.h"
#include "lib/ctextedit.h"
#include "lib/ctextsearch.h"
#include "lib/numhelp.h"
#include "lib/tmpring.h"

// Until stampnow has run, the stamps hold letters, which midint reads as 0. Each array has exactly
// the room for its digits and a terminator.
char datestamp[9] = "aaaammjj";
char timestamp[7] = "hhmmss";
char hhmmstamp[5] = "hhmm";

namespace {

const char monthnames[] =
    "janvier,fevrier,mars,avril,mai,juin,juillet,aout,septembre,octobre,novembre,decembre";
const char daynames[] = "lundi,mardi,mercredi,jeudi,vendredi,samedi,dimanche";
const char daycodes[] = "lumamejevesadi";
const char monthcodes[] = "JANFEVMARAVRMAIJUNJULAOUSEPOCTNOVDEC";

// Item n (1-based, n <= 1 giving the first) of a comma list into out.
char* nthitem(char* out, const char* list, int n) {
  txt w;
  txtset(w, list);
  skipitems(txtstr(w), n - 1);
  popitem(out, txtstr(w));
  return out;
}

// The n bytes of t from 1-based position pos, or what of them t has ("" past its end).
char* piece(txt& out, const char* t, int pos, int n) {
  int len = slen(t);
  if (len < pos) return txtset(out, "");
  return txtsetn(out, t + pos - 1, n);
}

void overlaypiece(char* pattern, int at, const char* t, int pos, int n) {
  txt p;
  overlay(pattern, at, n, piece(p, t, pos, n));
}

// Rounds down where C++ division rounds toward zero: -1 gives -1 and -8 gives -2.
int floordiv7(int x) { return x >= 0 ? x / 7 : -((6 - x) / 7); }

// The result points to storage owned by the C library that a later call may overwrite, and it is
// null when the time cannot be represented.
const tm* brokendown(int mode, time_t t) { return mode == 0 ? gmtime(&t) : localtime(&t); }

}  // namespace

int isleap(int year) {
  return modsub(year, 4) == 0 && (modsub(year, 100) != 0 || modsub(year, 400) == 0) ? 1 : 0;
}

// Gives the number of days in the month, or 0 for a month outside 1..12, which makes datevalid
// fail for it.
int mondays(int year, int month) {
  static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return lengths[month - 1] + (month == 2 ? isleap(year) : 0);
}

int quarter(int month) { return month <= 3 ? 1 : 1 + (month - 1) / 3; }

int jan1wd(int year) {
  // 1 January 2000 was a Saturday, day 6. A common year moves the weekday by one and a leap year
  // by two, and only one of the loops runs: 2001 gives 6 + 2 = 8, which wraps to Monday.
  int w = 6;
  for (int i = 1999; i >= year; i--) w -= 1 + isleap(i);
  for (int i = 2000; i <= year - 1; i++) w += 1 + isleap(i);
  return cycle(w, 1, 7);
}

int wkday(int year, int month, int day) {
  int w = day + jan1wd(year) - 1;
  // Dropping 28 days, four whole weeks, leaves the weekday unchanged. For 1 March 2000, 6 + 3 + 1
  // = 10 wraps to 3, Wednesday.
  for (int i = 1; i < month; i++) w += mondays(year, i) - 28;
  return cycle(w, 1, 7);
}

int dayofyear(int year, int month, int day) {
  int d = day;
  for (int i = 1; i < month; i++) d += mondays(year, i);
  return d;
}

int weekno(int year, int month, int day) {
  int w = jan1wd(year);
  int x = w + dayofyear(year, month, day) - 1;
  // Week 1 is the Monday-based week holding 1 January if that day falls no later than Thursday,
  // else the next one. Days before it get 0: 1 January 2021 is a Friday, so x is 5 and the sum is
  // 0.
  return (w <= 4 ? 1 : 0) + floordiv7(x - 1);
}

int datevalid(int year, int month, int day) {
  return year >= 1980 && year <= 2200 && month >= 1 && month <= 12 && day >= 1 &&
                 day <= mondays(year, month)
             ? 1
             : 0;
}

void monthnorm(int16_t* year, int16_t* month, int n) {
  int m = *month + n, y = *year;
  while (m > 12) m -= 12, y++;
  while (m < 1) m += 12, y--;
  *year = static_cast<int16_t>(y);
  *month = static_cast<int16_t>(m);
}

void dayadd(int16_t* year, int16_t* month, int16_t* day, int n) {
  int d = *day + n;
  while (d <= 0) {
    // The month steps back before its length is added, because the borrowed days belong to the
    // earlier month: one day before 1 March 2024 makes d 0, then 29 in February. Going forward,
    // the current month's length is taken off first.
    monthnorm(year, month, -1);
    d += mondays(*year, *month);
  }
  while (mondays(*year, *month) < d) {
    d -= mondays(*year, *month);
    monthnorm(year, month, 1);
  }
  *day = static_cast<int16_t>(d);
}

// Missing or non-numeric parts come out as 0, which datevalid rejects.
void datesplit(const char* t, int16_t* year, int16_t* month, int16_t* day) {
  *year = static_cast<int16_t>(midint(t, 1, 4));
  *month = static_cast<int16_t>(midint(t, 5, 2));
  *day = static_cast<int16_t>(midint(t, 7, 2));
}

char* monthname(char* out, int m) { return nthitem(out, monthnames, m); }

char* dayname(char* out, int d) { return nthitem(out, daynames, d); }

char* daycode(char* out, const char* t) {
  int16_t y, m, d;
  datesplit(t, &y, &m, &d);
  clr(out);
  // The codes have no separators, so day n starts at offset 2 * (n - 1). An invalid date leaves
  // out empty.
  if (datevalid(y, m, d)) ncopy(out, 2, daycodes + 2 * (wkday(y, m, d) - 1));
  return out;
}

char* datestr(char* out, int year, int month, int day) {
  char buf[48];
  snprintf(buf, sizeof buf, "%04d%02d%02d", year, month, day);
  // ncopy fills the whole field, so out needs 12 bytes even though a usual date takes 8.
  ncopy(out, 11, buf);
  return out;
}

// Style 3 gives the month's three-letter code; a month outside 1..12 leaves "xxx" in place.
char* datetext(txt& out, int style, const char* t) {
  const char* s = t ? t : "";
  if (style == 3) {
    txtset(out, "jj-xxx-aaaa");
    overlaypiece(txtstr(out), 1, s, 7, 2);
    int m = midint(s, 5, 2);
    // Codes are three bytes each, so March starts at offset 6.
    if (m >= 1 && m <= 12) overlay(txtstr(out), 4, 3, monthcodes + 3 * (m - 1));
    overlaypiece(txtstr(out), 8, s, 1, 4);
  } else {
    txtset(out, "jj-mm-aaaa");
    overlaypiece(txtstr(out), 1, s, 7, 2);
    overlaypiece(txtstr(out), 4, s, 5, 2);
    overlaypiece(txtstr(out), 7, s, 1, 4);
  }
  return txtstr(out);
}

char* nowtext(txt& out) {
  txt hm;
  txtset(hm, "HHhMM");
  overlaypiece(txtstr(hm), 1, timestamp, 1, 2);
  overlaypiece(txtstr(hm), 4, timestamp, 3, 2);
  datetext(out, 3, datestamp);
  return txtcat2(out, " - ", txtstr(hm));
}

char* timetext(txt& out, int mode, time_t t) {
  const tm* b = brokendown(mode, t);
  if (!b) return txtset(out, "");
  char buf[40];
  snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", b->tm_year + 1900, b->tm_mon + 1,
           b->tm_mday, b->tm_hour, b->tm_min, b->tm_sec);
  return txtset(out, buf);
}

void timeparts(int mode, time_t t, int* year, int* month, int* day, int* hour, int* minute,
               int* second, int* weekday, int* yearday) {
  const tm* b = brokendown(mode, t);
  tm zero = {};
  // With a zeroed tm a failed conversion reads as year 1900, month 1, day 0 and year day 1.
  if (!b) b = &zero;
  *year = b->tm_year + 1900;
  *month = b->tm_mon + 1;
  *day = b->tm_mday;
  *hour = b->tm_hour;
  *minute = b->tm_min;
  *second = b->tm_sec;
  *weekday = b->tm_wday;
  *yearday = b->tm_yday + 1;
}

void stampnow() {
  const tm* b = brokendown(1, time(nullptr));
  if (!b) return;
  char buf[48];
  snprintf(buf, sizeof buf, "%04d%02d%02d", b->tm_year + 1900, b->tm_mon + 1, b->tm_mday);
  ncopy(datestamp, 8, buf);
  snprintf(buf, sizeof buf, "%02d%02d%02d", b->tm_hour, b->tm_min, b->tm_sec);
  ncopy(timestamp, 6, buf);
  // buf still holds the six time digits; their first four are the hour and minute.
  ncopy(hhmmstamp, 4, buf);
}

char* stamptext(txt& out) {
  stampnow();
  return txtset4(out, "A,DATE=", datestamp, "-", timestamp);
}

void stampline(txtlist& l) {
  txt line;
  stamptext(line);
  int n = lstfindpre(l, "A,DATE=");
  if (n)
    lstput(l, n, txtstr(line));
  else
    lstpush(l, txtstr(line));
}

int yearlist(txtlist& l, const char* tmpl, const char* placeholder, int from, int to,
             int width) {
  // Cleared before the checks, so a return of 0 leaves an empty list.
  lstclear(l);
  if (!hastext(tmpl, placeholder) || to < from) return 0;
  txt copy, year;
  for (int y = from; y <= to; y++) {
    txtset(year, width <= 0 ? itos(y) : itosz(y, width));
    txtset(copy, tmpl);
    txtreplall(copy, placeholder, txtstr(year));
    lstadd(l, txtstr(copy));
  }
  return 1;
}

int yearlistspec(txtlist& l, const char* tmpl, const char* spec) {
  lstclear(l);
  if (!hastext(tmpl, "<annee>")) return 0;
  int first = midint(datestamp, 1, 4), last = first, keys = 0;
  txt w;
  txtset(w, spec);
  // Each pass takes at most one key, so two passes accept the bounds in either order. A missing
  // bound keeps the year from datestamp, and with no key at all the list stays empty.
  for (int pass = 0; pass < 2; pass++) {
    char* b = txtstr(w);
    if (eatpfx(b, "deb=") || eatpfx(b, "from=")) {
      first = popint(b);
      keys++;
    } else if (eatpfx(b, "fin=") || eatpfx(b, "until=")) {
      last = popint(b);
      keys++;
    }
  }
  return keys ? yearlist(l, tmpl, "<annee>", first, last, 4) : 0;
}
