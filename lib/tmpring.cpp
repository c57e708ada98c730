#include "lib/tmpring.h"

#include <cstdio>
#include <cstring>

#include "lib/ctextedit.h"
#include "lib/ctextsearch.h"
#include "lib/numhelp.h"

char tmpring[ringsize];
int16_t ringused = 0;
char* ringnext = tmpring;

char* ringget(int n) {
  if (ringused == 0 || ringused + n + 1 > ringsize) {
    ringused = 0;
    ringnext = tmpring;
  }
  return ringnext;
}

void ringtake(const char* s) {
  ringused = static_cast<int16_t>(imin(ringused + slen(s) + 1, ringsize));
  ringnext = tmpring + ringused;
}

// Writes fmt with one value into a reservation of n bytes (the output is cut to fit).
template <typename T>
static char* ringprint(int n, const char* fmt, T v) {
  char* p = ringget(n);
  std::snprintf(p, n, fmt, v);
  ringtake(p);
  return p;
}

char* itos(int i) { return ringprint(16, "%d", i); }

char* itosz(int i, int w) {
  // A width above 11 would overrun the 12-byte reservation: it gives 11 bytes.
  // A negative value keeps its sign in front of the zeros, as "%0*d" does.
  if (w > 11) w = 11;
  char* p = ringget(12);
  std::snprintf(p, 12, "%d", i);
  while (slen(p) < w) insat(p, 1, "0");
  if (i < 0 && p[0] != '-') {
    delch(p, '-');
    insat(p, 1, "-");
  }
  keeptail(p, w);
  ringtake(p);
  return p;
}

char* ftos(float x) {
  // A value whose six-decimal text would not fit in 20 bytes is written with an exponent.
  char tmp[64];
  int n = std::snprintf(tmp, sizeof tmp, "%f", static_cast<double>(x));
  if (n > 20) return ringprint(21, "%e", static_cast<double>(x));
  char* p = ringget(21);
  ncopy2(p, 20, tmp);
  ringtake(p);
  return p;
}

char* lltos(int64_t v) {
  char* p = ringget(25);
  // The magnitude is taken unsigned, so even the most negative value has its text.
  uint64_t m = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  int n = 0;
  do {
    p[n++] = static_cast<char>('0' + m % 10);
    m /= 10;
  } while (m > 0);
  if (v < 0) p[n++] = '-';
  p[n] = 0;
  revstr(p);
  ringtake(p);
  return p;
}

char* chtos(char c) { return ringprint(3, "%c", c); }
char* plurals(int n) { return ringprint(2, "%s", n >= 2 ? "s" : ""); }
char* ouinon(int flag) { return ringprint(5, "%s", static_cast<int16_t>(flag) ? "oui" : "non"); }

char* ouinonfmt(int flag, const char* fmt) {
  char* p = ouinon(flag);
  if (hastexti(fmt, "U")) upstr(p);
  if (hastext(fmt, "1")) cutto(p, 1);
  return p;
}

char* trimzeros(char* s) {
  // A text with an exponent keeps its digits: they are not decimals.
  if (!chpos(s, '.') || chpos(s, 'e') || chpos(s, 'E')) return s;
  rtrimch(s, '0');
  if (lastch(s) == '.') cuttail(s, 1);
  return s;
}
