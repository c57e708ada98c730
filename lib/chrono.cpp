#include "lib/chrono.h"

#include <cstdint>

#include "lib/ctextsearch.h"
#include "lib/tmpring.h"
#include "platform/win.h"

namespace {

// Milliseconds of the current run, now being read.
uint32_t runms(chrono& c) {
  c.last = GetTickCount();
  return c.last - c.start;
}

// a + b held at the bounds of a 32-bit count: seconds read from a damaged settings file never
// make the sum wrap.
int32_t addheld(int32_t a, int64_t b) {
  int64_t r = int64_t(a) + b;
  return static_cast<int32_t>(r > INT32_MAX ? INT32_MAX : r < INT32_MIN ? INT32_MIN : r);
}

}  // namespace

chrono::chrono() { chronoinit(*this); }
chrono::~chrono() { chronodone(*this); }

void chronoinit(chrono& c) { chronoreset(c); }
void chronodone(chrono& c) { chronoreset(c); }

void chronoreset(chrono& c) {
  c.start = c.last = GetTickCount();
  c.running = 0;
  c.seconds = 0;
  c.tenths = 0;
  c.hours = c.minutes = c.secpart = c.days = 0;
  c.nosecs = 0;
  c.nodays = 1;
  c.spare = 0;
}

void chronostart(chrono& c) {
  if (c.running) chronostop(c);
  c.start = c.last = GetTickCount();
  c.running = 1;
}

void chronostop(chrono& c) {
  if (!c.running) return;
  uint32_t d = runms(c);
  c.tenths = addheld(c.tenths, d / 100);
  c.seconds = addheld(c.seconds, d / 1000);
  c.running = 0;
}

void chronoadd(chrono& c, int n) { c.seconds = addheld(c.seconds, n); }

int chronosecs(chrono& c) {
  if (!c.running) return c.seconds;
  return addheld(c.seconds, runms(c) / 1000);
}

namespace {

// The record's units from t seconds.
void splitsecs(chrono& c, int t) {
  c.secpart = static_cast<int16_t>(t % 60);
  int m = (t - c.secpart) / 60;
  c.minutes = static_cast<int16_t>(m % 60);
  int h = (m - c.minutes) / 60;
  if (c.nodays) {
    c.hours = static_cast<int16_t>(h);
    c.days = 0;
  } else {
    c.hours = static_cast<int16_t>(h % 24);
    c.days = static_cast<int16_t>((h - c.hours) / 24);
  }
}

}  // namespace

void chronosplit(chrono& c) { splitsecs(c, chronosecs(c)); }

char* chronotxt(chrono& c, txt& out) {
  int t = chronosecs(c);
  splitsecs(c, t);
  // The hours are counted from the seconds, not from the 16-bit field, so that a long time is
  // shown as it is and never wrapped.
  int hrs = c.nodays ? t / 3600 : c.hours;
  // Days bring the hours with them; then the largest remaining unit and the one below it.
  bool days = !c.nodays && c.days > 0;
  bool hours = days, minutes = false, secs = false;
  if (hrs > 0)
    hours = minutes = true;
  else if (c.minutes > 0)
    minutes = secs = true;
  else
    secs = true;
  txt r;
  if (days) txtcat2(r, itos(c.days), "j ");
  if (hours) txtcat2(r, itos(hrs), "h ");
  if (minutes) txtcat2(r, itosz(c.minutes, 2), "mn");
  if (secs && !c.nosecs) txtcat3(r, " ", itosz(c.secpart, 2), "s");
  eatpfx(txtstr(r), "0");
  return txtset(out, txtstr(r));
}

int chronotenths(chrono& c) {
  if (!c.running) return c.tenths;
  return addheld(c.tenths, runms(c) / 100);
}

int chronoevery(chrono& c, int n) {
  if (chronotenths(c) < n) return 0;
  if (c.running) {
    c.start = c.last = GetTickCount();
    c.tenths = 0;
  }
  return 1;
}

void chronosubtenths(chrono& c, int n) { c.tenths = addheld(c.tenths, -int64_t(n)); }

void chronodays(chrono& c) {
  c.nodays = 0;
  c.spare = 1;
}

void chronodays2(chrono& c) {
  c.nodays = 0;
  c.spare = 0;
}

void chrononodays(chrono& c) {
  c.nodays = 1;
  c.spare = 0;
}

void chrononosecs(chrono& c) { c.nosecs = 1; }
