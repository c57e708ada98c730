#include "lib/commaitems.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "lib/ctextedit.h"
#include "lib/ctextsearch.h"
#include "lib/numhelp.h"
#include "lib/txt.h"

namespace {

// Moves the untrimmed first item of buf into dst; buf keeps what followed its comma.
void takeitem(char* dst, char* buf) {
  size_t n = commalen(buf);
  memcpy(dst, buf, n);
  dst[n] = 0;
  if (buf[n] == ',') {
    memmove(buf, buf + n + 1, strlen(buf + n + 1) + 1);
  } else {
    buf[0] = 0;
  }
}

void trimboth(char* s) {
  ltrim(s);
  rtrim(s);
}

char* newitem(char* buf) {
  char* h = new char[commalen(buf) + 1];
  popitemt(h, buf);
  return h;
}

// Value of the decimal digits at p, which moves past them; the magnitude stops growing at
// 2^31 so that a long run of digits saturates instead of overflowing.
int64_t readdigits(const char*& p) {
  const int64_t cap = int64_t(INT_MAX) + 1;
  int64_t v = 0;
  for (; isdec(*p); ++p) {
    v = v * 10 + (*p - '0');
    if (v > cap) v = cap;
  }
  return v;
}

// Item starting at b, n bytes, trimmed of spaces, equal to x ignoring case.
int itemequals(const char* b, size_t n, const char* x) {
  while (n > 0 && *b == ' ') ++b, --n;
  while (n > 0 && b[n - 1] == ' ') --n;
  if (n != strlen(x)) return 0;
  for (size_t i = 0; i < n; ++i) {
    if (upch(b[i]) != upch(x[i])) return 0;
  }
  return 1;
}

void revspan(char* s, int off, int len) {
  if (len > 1) revidx(s, off, off + len - 1);
}

// Exchanges item i (at pi, li bytes) with item j (at pj, lj bytes), i before j, by reversals;
// the bytes between them stay in order.
void exchange(char* s, int pi, int li, int pj, int lj) {
  int e = pi + li + 1;
  revspan(s, pi, li);
  revspan(s, pj, lj);
  revspan(s, e, pj - e - 1);
  revspan(s, pi, pj + lj - pi);
}

int itembytes(const char* s, int off) {
  return commalen(s + off);
}

// Compares two items up to their commas: upper-cased bytes taken as signed values.
int itemgreater(const char* a, const char* b) {
  for (;; ++a, ++b) {
    signed char x = *a == ',' ? 0 : upch(*a);
    signed char y = *b == ',' ? 0 : upch(*b);
    if (x != y) return x > y;
    if (x == 0) return 0;
  }
}

}  // namespace

void popitemt(char* dst, char* buf) {
  takeitem(dst, buf);
  trimboth(dst);
}

void popitem(char* dst, char* buf) {
  popitemt(dst, buf);
  ltrim(buf);
}

void popitemup(char* dst, char* buf) {
  popitemt(dst, buf);
  upstr(dst);
}

void popitemupl(char* dst, char* buf) {
  popitem(dst, buf);
  upstr(dst);
}

void popitemnt(char* dst, char* buf) {
  takeitem(dst, buf);
}

char* popitemnew(char* buf) {
  return newitem(buf);
}

char* popitemnewl(char* buf) {
  char* h = newitem(buf);
  ltrim(buf);
  return h;
}

char* popitemnewup(char* buf) {
  char* h = popitemnew(buf);
  upstr(h);
  return h;
}

char* popitemnewupl(char* buf) {
  char* h = popitemnewl(buf);
  upstr(h);
  return h;
}

// The item is taken before the txt lets go of its old text, so buf may even lie in t.
void txtpopitem(txt& t, char* buf) {
  txttake(t, popitemnewl(buf));
}

void txtpopitemup(txt& t, char* buf) {
  txttake(t, popitemnewupl(buf));
}

// Every '-' (spaces around it allowed) flips the sign; the digits that follow give the
// magnitude, which saturates at the limits of int.
int popint(char* buf) {
  txt item;
  txtpopitem(item, buf);
  const char* p = txtstr(item);
  int neg = 0;
  for (p = skipspp(p); *p == '-'; p = skipspp(p + 1)) neg = !neg;
  int64_t v = readdigits(p);
  if (neg) return int(-v);
  return v > INT_MAX ? INT_MAX : int(v);
}

std::pair<int, int> popint2(char* buf) {
  int first = popint(buf);
  int second = popint(buf);
  return {first, second};
}

float popreal(char* buf) {
  txt item;
  txtpopitem(item, buf);
  return float(atof(txtstr(item)));
}

int popitemeq(char* buf, const char* s) {
  txt item;
  txtpopitem(item, buf);
  return sameci(txtstr(item), s);
}

int popdigits(char* buf) {
  ltrim(buf);
  const char* p = buf;
  int64_t v = readdigits(p);
  memmove(buf, p, strlen(p) + 1);
  return v > INT_MAX ? INT_MAX : int(v);
}

void skipitems(char* buf, int n) {
  if (n <= 0) return;
  int p = commapos(n, buf);
  if (p == 0) {
    buf[0] = 0;
  } else {
    memmove(buf, buf + p, strlen(buf + p) + 1);
  }
}

int itemoff(int n, const char* s) {
  if (n <= 1) return 0;
  int p = commapos(n - 1, s);
  return p == 0 ? slen(s) : p;
}

char* itemptr(int n, char* s) {
  return s + itemoff(n, s);
}

const char* itemptr(int n, const char* s) {
  return s + itemoff(n, s);
}

int hasitem(const char* s, const char* x) {
  if (isempty(x) || !hastexti(s, x)) return 0;
  for (const char* p = s;; ++p) {
    size_t n = commalen(p);
    if (itemequals(p, n, x)) return 1;
    p += n;
    if (*p == 0) return 0;
  }
}

int additemuniq(txt& t, const char* x) {
  if (hasitem(txtstr(t), x)) return 0;
  txtcat2(t, x, ",");
  return 1;
}

void swapitems(char* s, int i, int j) {
  if (i > j) std::swap(i, j);
  if (i == j || i < 1 || j > cntitems(s)) return;
  int pi = itemoff(i, s);
  int pj = itemoff(j, s);
  exchange(s, pi, itembytes(s, pi), pj, itembytes(s, pj));
}

// Gnome sort: an item moves back past every item greater than itself, never past an equal
// one, so equal items keep their order.
void sortitems(char* s) {
  int j = 1;
  for (const char* p = s; *p; ++p) {
    if (*p == ',' && p[1] != 0) ++j;
  }
  for (int k = 1; k < j;) {
    int pa = itemoff(k, s);
    int la = itembytes(s, pa);
    if (itemgreater(s + pa, s + pa + la + 1)) {
      exchange(s, pa, la, pa + la + 1, itembytes(s, pa + la + 1));
      k = k > 1 ? k - 1 : 2;
    } else {
      ++k;
    }
  }
}

void squeezecomma(char* s) {
  squeezech(s, ',');
}
