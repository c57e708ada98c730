// Calendar arithmetic and date texts. Dates travel as (year, month, day) or as the text
// 'aaaammjj'; weekdays run from Monday 1 to Sunday 7 and weeks begin on Monday. Month and day
// names are French, lower case, without accents.
#pragma once

#include <cstdint>
#include <ctime>

#include "lib/txt.h"
#include "lib/txtlist.h"

// The start-up stamps, filled together by stampnow from the local time; until then they hold
// their own names.
extern char datestamp[9];  // 'aaaammjj'
extern char timestamp[7];  // 'hhmmss'
extern char hhmmstamp[5];  // 'hhmm'

// Calendar arithmetic.
int isleap(int year);
int mondays(int year, int month);             // 0 for a month outside 1..12
int quarter(int month);
int jan1wd(int year);
int wkday(int year, int month, int day);
int weekno(int year, int month, int day);     // 0 for the days before a late first Monday
int dayofyear(int year, int month, int day);
int datevalid(int year, int month, int day);  // years 1980..2200
void monthnorm(int16_t* year, int16_t* month, int n);
void dayadd(int16_t* year, int16_t* month, int16_t* day, int n);
void datesplit(const char* t, int16_t* year, int16_t* month, int16_t* day);

// Names and texts; char* outputs need room for the text (a name fits in 10 bytes).
char* monthname(char* out, int m);
char* dayname(char* out, int d);
char* daycode(char* out, const char* t);     // 'lu' .. 'di', "" for an invalid date
char* datestr(char* out, int year, int month, int day);  // out needs 12 bytes
char* datetext(txt& out, int style, const char* t);      // 3: '02-JAN-2024', else '02-01-2024'
char* nowtext(txt& out);                                 // '02-JAN-2024 - 21h54'
char* timetext(txt& out, int mode, time_t t);            // mode 0 UTC, else local time
void timeparts(int mode, time_t t, int* year, int* month, int* day, int* hour, int* minute,
               int* second, int* weekday, int* yearday);
void stampnow();
char* stamptext(txt& out);                               // "A,DATE=aaaammjj-hhmmss"
void stampline(txtlist& l);
int yearlist(txtlist& l, const char* tmpl, const char* placeholder, int from, int to,
             int width);
int yearlistspec(txtlist& l, const char* tmpl, const char* spec);
