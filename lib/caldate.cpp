/*
 * Stores a date as three 16-bit numbers and fills, moves, queries and prints it. The calendar
 * arithmetic is handed to shared date functions, which get pointers to the fields when they must
 * change them. The setters check no ranges, so a doubtful date goes through datenorm before its
 * weekday or text is asked for. Templates are consumed from the front of a private copy, pass
 * after pass, until nothing is left.
 */
#include "lib/caldate.h"

#include <cstring>

#include "lib/commaitems.h"
#include "lib/ctextedit.h"
#include "lib/ctextsearch.h"
#include "lib/dates.h"
#include "lib/tmpring.h"

namespace {

// The build date as the compiler writes it: "Jan  2 2024".
const char builddate[] = __DATE__;

// Counts pops until an item matches: 'mar' comes off third and gives 3. When no item matches, the
// list runs empty and the result is 0.
int monthofabbrev(const char* abbrev) {
  txt names, item;
  txtset(names, "jan,feb,mar,apr,may,jun,jul,aug,sep,oct,nov,dec");
  for (int m = 1; txtany(names); m++) {
    txtpopitem(item, txtstr(names));
    if (txteq(item, abbrev)) return m;
  }
  return 0;
}

// Appends the texts of the codes that stand, in this order, at the front of w.
void fmtpass(const caldate& d, char* w, txt& r) {
  char name[16];
  // The tests follow one another, so one pass can take several codes: 'jjmm' needs one pass,
  // 'mmjj' two.
  if (eatpfx(w, "jj")) txtcat(r, itosz(d.day, 2));
  if (eatpfx(w, "mm")) txtcat(r, itosz(d.month, 2));
  if (eatpfx(w, "aa")) txtcat(r, itosz(d.year, 2));
  if (eatpfx(w, "a4")) txtcat(r, itosz(d.year, 4));
  if (eatpfx(w, "ss")) txtcat(r, itosz(dateweekno(d), 2));
  if (eatpfx(w, "B")) txtcat(r, " ");
  if (eatpfx(w, "-")) txtcat(r, "-");
  if (eatpfx(w, "/")) txtcat(r, "/");
  int month = eatpfx(w, "xmois");
  if (month) txtcat(r, monthname(name, d.month));
  int wday = !month && eatpfx(w, "xjsem");
  if (wday) txtcat(r, dayname(name, datewkday(d)));
  if (!month && !wday) eatpfx(w, ";");
}

}  // namespace

caldate::caldate() { dateinit(*this); }
caldate::~caldate() { datedone(*this); }

void dateinit(caldate& d) { datereset(d); }
void datedone(caldate& d) { datereset(d); }

void datereset(caldate& d) {
  d.day = 1;
  d.month = 1;
  d.year = 2000;
  d.isbuild = 0;
}

void datebuild(caldate& d) {
  // Only datereset clears the flag, so a second call leaves a date changed by dateset as it is.
  if (d.isbuild) return;
  d.isbuild = 1;
  txt w, m;
  txtset(w, builddate);
  repch(txtstr(w), ' ', ',');
  // A one-digit day is padded, giving 'Jan,,2,2024'. Left double, the comma would make an empty
  // item, read by popint as day 0, and the 2 would become the year.
  squeezecomma(txtstr(w));
  txtpopitemup(m, txtstr(w));
  d.month = static_cast<int16_t>(monthofabbrev(txtstr(m)));
  d.day = static_cast<int16_t>(popint(txtstr(w)));
  d.year = static_cast<int16_t>(popint(txtstr(w)));
}

void dateset(caldate& d, int year, int month, int day) {
  d.year = static_cast<int16_t>(year);
  d.month = static_cast<int16_t>(month);
  d.day = static_cast<int16_t>(day);
}

void dateget(const caldate& d, int16_t* year, int16_t* month, int16_t* day) {
  *year = d.year;
  *month = d.month;
  *day = d.day;
}

void datecopy(caldate& d, const caldate& src) { dateset(d, src.year, src.month, src.day); }

void datesetstr(caldate& d, const char* t) { datesplit(t ? t : "", &d.year, &d.month, &d.day); }

int dateparse(caldate& d, const char* t) {
  const char* s = t ? t : "";
  // The length test comes first: strchr also finds the terminating zero, and s[5] must exist. On
  // failure d is untouched.
  if (strlen(s) <= 7 || !strchr("-/", s[2]) || !strchr("-/", s[5])) return 0;
  dateset(d, midint(s, 7, 4), midint(s, 4, 2), midint(s, 1, 2));
  return 1;
}

void dateadd(caldate& d, int n) { dayadd(&d.year, &d.month, &d.day, n); }

void dateaddmonths(caldate& d, int n) { monthnorm(&d.year, &d.month, n); }

void datenorm(caldate& d) {
  // The month goes first, since the day can only be carried over months that have a length.
  monthnorm(&d.year, &d.month, 0);
  dayadd(&d.year, &d.month, &d.day, 0);
}

void datetowday(caldate& d, int wd) {
  // Goes back as well as forward: from weekday 5 to 3 adds -2.
  if (wd >= 1 && wd <= 7) dateadd(d, wd - datewkday(d));
}

// A month outside 1..12 is brought into range first: it has no length to lower the day to,
// and the day steps would never meet the day asked for.
void datetoday(caldate& d, int day) {
  if (day < 1 || day > 31) return;
  if (datemondays(d) == 0) datenorm(d);
  // The limit is that of the starting month, and the steps only go forward: day 5 asked from 20
  // March ends on 5 April.
  if (day > datemondays(d)) day = datemondays(d);
  while (d.day != day) dateadd(d, 1);
}

void datetoend(caldate& d) { datetoday(d, datemondays(d)); }

int datemondays(const caldate& d) { return mondays(d.year, d.month); }
int datewkday(const caldate& d) { return wkday(d.year, d.month, d.day); }
int dateweekno(const caldate& d) { return weekno(d.year, d.month, d.day); }
int datequarter(const caldate& d) { return quarter(d.month); }

char* datefmt(const caldate& d, txt& out, const char* tmpl) {
  txt w, r;
  txtset(w, tmpl);
  while (txtany(w)) {
    int before = txtlen(w);
    fmtpass(d, txtstr(w), r);
    // A pass that took nothing drops one byte, so the loop ends: 'jj.mm' on 5 March gives '05?03'.
    if (txtlen(w) == before) {
      cuthead(txtstr(w), 1);
      txtcat(r, "?");
    }
  }
  return txtset(out, txtstr(r));
}

char* datefmtbuf(const caldate& d, char* out, const char* tmpl) {
  txt r;
  return strcpy(out, datefmt(d, r, tmpl));
}

char* datestrbuf(const caldate& d, char* out) { return datestr(out, d.year, d.month, d.day); }

char* datestrtxt(const caldate& d, txt& out) {
  char buf[12];
  return txtset(out, datestrbuf(d, buf));
}

char* datestrday(const caldate& d, char* out, int day) {
  return datestr(out, d.year, d.month, day);
}

char* datestrwd(const caldate& d, txt& out) {
  char date[12], code[4];
  datestrbuf(d, date);
  // daycode works from the date text, so that must be written first.
  return txtset2(out, date, daycode(code, date));
}

char* datestrwdbuf(const caldate& d, char* out) {
  txt r;
  return strcpy(out, datestrwd(d, r));
}
