// chrono: a stopwatch on the system's millisecond tick count. Whole seconds and tenths are
// accumulated separately over runs, each truncated at every stop; a run's elapsed time is an
// unsigned 32-bit difference, so one wrap of the tick count is absorbed. The text gives the
// two largest units: '2j 3h', '1h 05mn', '5mn 07s', '7s'.
#pragma once

#include <cstdint>

#include "lib/txt.h"

struct chrono {
  uint32_t start;    // tick count at the start of the current run
  uint32_t last;     // tick count of the latest reading
  int32_t seconds;   // of the finished runs, plus seconds added
  int32_t tenths;    // of the finished runs
  int16_t hours;     // results of chronosplit
  int16_t minutes;
  int16_t secpart;
  int16_t days;
  uint8_t running;
  uint8_t spare;     // set and cleared by the day setters only
  uint8_t nodays;    // 1: hours are not folded into days
  uint8_t nosecs;    // 1: the text leaves the seconds out

  chrono();   // chronoinit
  ~chrono();  // chronodone
};

void chronoinit(chrono& c);
void chronodone(chrono& c);
void chronoreset(chrono& c);
void chronostart(chrono& c);
void chronostop(chrono& c);
void chronoadd(chrono& c, int n);
int chronosecs(chrono& c);
void chronosplit(chrono& c);
char* chronotxt(chrono& c, txt& out);
int chronotenths(chrono& c);
int chronoevery(chrono& c, int n);
void chronosubtenths(chrono& c, int n);
void chronodays(chrono& c);
void chronodays2(chrono& c);
void chrononodays(chrono& c);
void chrononosecs(chrono& c);
