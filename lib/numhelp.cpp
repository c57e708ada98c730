/*
 * Supplies small tests, clamps, wrapping, digit texts and point moves, the larger ones built on
 * the smaller. cycle rests on cyclecnt, modsub and divsub share substeps, and hexcat and
 * overlayall only work out an argument for hexs and overlay. No state is kept here apart from that
 * of std::rand. sdup returns new memory, while the other text writers fill buffers the caller must
 * have sized.
 */
#include "lib/numhelp.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "lib/ctextedit.h"

// Booleans.
int non(int v) { return v == 0; }
int non(char c) { return c == 0; }
int non2(int v) { return v == 0; }
int nonsh(int v) { return static_cast<int16_t>(v) == 0; }
int nonsh2(int v) { return static_cast<int16_t>(v) == 0; }
int isnz(int v) { return v != 0; }
int isnzsh(int v) { return static_cast<int16_t>(v) != 0; }
int iseven(int v) { return v % 2 == 0; }
int isodd(int v) { return v % 2 != 0; }
int choose(int flag, int a, int b) { return static_cast<unsigned char>(flag) ? a : b; }

// Any value other than a leads to a, so a start outside the pair falls into it on the first call.
int toggle(int v, int a, int b) {
  return static_cast<int16_t>(v) == static_cast<int16_t>(a) ? static_cast<int16_t>(b)
                                                            : static_cast<int16_t>(a);
}
int toggle2(int v, int a, int b) { return toggle(v, a, b); }

// Comparisons and ranges.
int imax(int a, int b) { return a > b ? a : b; }
int imin(int a, int b) { return a < b ? a : b; }
int imax3(int a, int b, int c) { return imax(imax(a, b), c); }
int imin3(int a, int b, int c) { return imin(imin(a, b), c); }
int inrange(int v, int lo, int hi) { return lo <= v && v <= hi; }
int inranges2(int v, int lo1, int hi1, int lo2, int hi2) {
  return inrange(v, lo1, hi1) || inrange(v, lo2, hi2);
}
int eqint(int a, int b) { return a == b; }
int eqsh(int a, int b) { return static_cast<int16_t>(a) == static_cast<int16_t>(b); }
int eqany2(int v, int a, int b) { return v == a || v == b; }
int eqany3(int v, int a, int b, int c) { return v == a || v == b || v == c; }

int limit(int v, int lo, int hi) {
  if (v < lo) v = lo;
  if (v > hi) v = hi;
  return v;
}

// Wraps v into lo..hi and stores in *n how many spans were taken off, negative when they were
// added. With 1..5 the span is 5: 12 gives up = 11 / 5 = 2, so the result is 2 with *n = 2; -1
// gives k = -(6 / 5) = -1, so the result is 4 with *n = -1.
int cyclecnt(int v, int lo, int hi, int* n) {
  // Counted in 64 bits and by division, so that far-off values neither loop long nor wrap.
  long long span = static_cast<long long>(hi) - lo + 1;
  long long x = v, k = 0;
  if (x < lo) k = -((lo - x + span - 1) / span);
  x -= k * span;
  if (x > hi) {
    long long up = (x - hi + span - 1) / span;
    k += up;
    x -= up * span;
  }
  if (n) *n = static_cast<int>(k);
  return static_cast<int>(x);
}

int cycle(int v, int lo, int hi) { return cyclecnt(v, lo, hi, nullptr); }

int mdist(int x1, int y1, int x2, int y2) { return std::abs(x1 - x2) + std::abs(y1 - y2); }

// Arithmetic.
int rndrange(int lo, int hi) { return lo + std::rand() % (hi - lo); }

int16_t roundsh(float x) {
  // The cast to int cuts towards zero, so a negative value is rounded through its positive mirror:
  // -2.5 becomes -3, where adding 0.5 directly would give -2.
  if (x < 0) return static_cast<int16_t>(-roundsh(-x));
  // The half is added in double, so a float just below .5 never rounds up by the addition.
  return static_cast<int16_t>(static_cast<int>(static_cast<double>(x) + 0.5));
}

float degrad(float deg) {
  return static_cast<float>(static_cast<long double>(deg) * 3.141592653589793L / 180);
}

// Repeated subtraction in steps of 100 b, 10 b and b; *q counts the quotient.
static int substeps(int a, int b, int* q) {
  // b must be positive or the inner loop would not end; both callers check that first. For a = 357
  // and b = 3 it takes 300 once, 30 once and 3 nine times: quotient 119, rest 0.
  int count = 0;
  for (int step : {100, 10, 1}) {
    // 64 bits, since 100 * b can exceed an int; the cast below fits because chunk is at most a
    // there.
    long long chunk = static_cast<long long>(step) * b;
    while (a >= chunk) {
      a -= static_cast<int>(chunk);
      count += step;
    }
  }
  *q = count;
  return a;
}

int modsub(int a, int b) {
  int q;
  if (a <= 0 || b <= 0) return 0;
  return substeps(a, b, &q);
}

int divsub(int a, int b) {
  int q;
  if (b <= 0 || a < b) return 0;
  substeps(a, b, &q);
  return q;
}

int ndigits(int v) {
  char buf[16];
  return std::snprintf(buf, sizeof buf, "%d", v);
}

// Builds a printf format that pads to the width of v: 250 gives "%03d". A minus sign counts as a
// digit, so -25 gives the same.
void zerofmt(char* out, int v) { std::snprintf(out, 8, "%%0%dd", ndigits(v)); }

// Writes the higher digits first by recursion, then its own. Width 0 writes as many digits as a
// non-negative v needs, a larger width exactly that many: 300 gives "12C" for 0, "012C" for 4 and
// "2C" for 2. out needs one more byte for the final NUL.
int hexs(char* out, int width, int v) {
  int q = (v - (v & 15)) / 16;
  int count = 0;
  if (width == 0 && q > 0) count = hexs(out, 0, q);
  else if (width >= 2) count = hexs(out, width - 1, q);
  out[count] = refhexa[v & 15];
  out[count + 1] = 0;
  return count + 1;
}

int hexcat(char* t, int width, int v) { return hexs(t + std::strlen(t), width, v); }

// Characters and small texts.
char ctrldot(char c) { return c >= 0 && c <= 31 ? '.' : c; }
int ishex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

char* sdup(const char* s) {
  size_t n = s ? std::strlen(s) : 0;
  char* r = new char[n + 1];
  if (n) std::memcpy(r, s, n);
  r[n] = 0;
  return r;
}

// pos is 1-based. The copy is clipped at both ends of t and never lengthens it: "XYZ" at 5 over
// "abcdef" gives "abcdXY", and at 0 it loses its X.
void overlay(char* t, int pos, int n, const char* s) {
  long long p0 = static_cast<long long>(pos) - 1;
  long long m = imin(n, slen(s));
  long long lt = slen(t);
  if (p0 + m > lt) m = lt - p0;
  for (long long i = p0 < 0 ? -p0 : 0; i < m; i++) t[p0 + i] = s[i];
}

void overlayall(char* t, int pos, const char* s) { overlay(t, pos, slen(s), s); }

int cntitems(const char* t) {
  int n = rtrimlen(t);
  if (n == 0) return 0;
  int commas = 0;
  for (int i = 0; i < n; i++) commas += t[i] == ',';
  // A final comma closes the last item instead of opening another: "a,b" and "a,b," both count 2,
  // while "a,,b" counts 3.
  return commas + (t[n - 1] != ',');
}

// Point arrays.
void ptsmove(const int* tpl, POINT* out, int count, int dx, int dy) {
  // A count of 32768 to 65535 turns negative here, and no point is written.
  int16_t c = static_cast<int16_t>(count), x = static_cast<int16_t>(dx),
          y = static_cast<int16_t>(dy);
  for (int i = 0; i < c; i++) {
    out[i].x = x + tpl[2 * i];
    out[i].y = y + tpl[2 * i + 1];
  }
}

void ptsflipy(const POINT* src, POINT* dst, int n) {
  int16_t c = static_cast<int16_t>(n);
  // Each point depends only on its own source, so dst may be src itself.
  for (int i = 0; i < c; i++) {
    dst[i].x = src[i].x;
    dst[i].y = -src[i].y;
  }
}
