// caldate: a calendar date (day, month, year) with a flag set once it holds the build date.
// Setters store what they are given; only the day steps and datenorm bring values into range.
// Format templates are read code by code ignoring case: jj day, mm month, aa two-digit year,
// a4 year, ss week number, B a space, - and /, xmois month name, xjsem weekday name, ';' a
// separator; any other byte gives "?".
#pragma once

#include <cstdint>

#include "lib/txt.h"

struct caldate {
  int16_t day;
  int16_t month;
  int16_t year;
  uint8_t isbuild;

  caldate();   // dateinit
  ~caldate();  // datedone
};

void dateinit(caldate& d);
void datedone(caldate& d);
void datereset(caldate& d);                  // 1 January 2000, not the build date
void datebuild(caldate& d);                  // the build date, once
void dateset(caldate& d, int year, int month, int day);
void dateget(const caldate& d, int16_t* year, int16_t* month, int16_t* day);
void datecopy(caldate& d, const caldate& src);
void datesetstr(caldate& d, const char* t);  // 'aaaammjj'
int dateparse(caldate& d, const char* t);    // 'jj-mm-aaaa' or 'jj/mm/aaaa'; 1 when read
void dateadd(caldate& d, int n);
void dateaddmonths(caldate& d, int n);
void datenorm(caldate& d);
void datetowday(caldate& d, int wd);
void datetoday(caldate& d, int day);
void datetoend(caldate& d);
int datemondays(const caldate& d);
int datewkday(const caldate& d);
int dateweekno(const caldate& d);
int datequarter(const caldate& d);
char* datefmt(const caldate& d, txt& out, const char* tmpl);
char* datefmtbuf(const caldate& d, char* out, const char* tmpl);  // out needs room
char* datestrbuf(const caldate& d, char* out);                    // out needs 12 bytes
char* datestrtxt(const caldate& d, txt& out);
char* datestrday(const caldate& d, char* out, int day);           // out needs 12 bytes
char* datestrwd(const caldate& d, txt& out);                      // 'aaaammjj' + 'ma'
char* datestrwdbuf(const caldate& d, char* out);                  // out needs 14 bytes
