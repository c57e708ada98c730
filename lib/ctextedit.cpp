/*
 * Edits C texts inside the caller's buffer by cutting, filling, shifting and reversing bytes. Head
 * cuts go through cuthead and fills through fillch, while insertion is an append followed by a
 * rotation in moveblock, which is built on revidx. Lengths are measured afresh from the
 * terminator, so nothing is cached between edits. No function receives the buffer's capacity, so
 * the caller must have made the room beforehand.
 */
#include "lib/ctextedit.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "lib/ctextsearch.h"
#include "lib/numhelp.h"
#include "lib/txt.h"

// Measuring and testing; a null text reads as empty.
int slen(const char* s) { return s ? static_cast<int>(std::strlen(s)) : 0; }
int isempty(const char* s) { return slen(s) == 0; }
int notempty(const char* s) { return slen(s) > 0; }
int hasnonsp(const char* s) { return slen(s) > skipsp(s); }
int lastch(const char* s) { return slen(s) ? s[slen(s) - 1] : 0; }

int skipsp(const char* s) {
  int n = 0;
  if (s) {
    while (s[n] == ' ') n++;
  }
  return n;
}

const char* skipspp(const char* s) { return s + skipsp(s); }
char* skipspp(char* s) { return s + skipsp(s); }

int rtrimlen(const char* s) {
  int n = slen(s);
  while (n > 0 && s[n - 1] == ' ') n--;
  return n;
}

int commalen(const char* s) {
  int n = 0;
  if (s) {
    while (s[n] && s[n] != ',') n++;
  }
  return n;
}

int spanranges(const char* s, const char* ranges) {
  int n = 0;
  if (s) {
    while (s[n] && chinranges(s[n], ranges)) n++;
  }
  return n;
}

// Trimming and cutting.
char* ltrimch(char* s, char c) {
  int n = 0;
  while (c && s[n] == c) n++;
  return cuthead(s, n);
}

char* rtrimch(char* s, char c) {
  int n = slen(s);
  while (c && n > 0 && s[n - 1] == c) n--;
  s[n] = 0;
  return s;
}

char* ltrim(char* s) { return ltrimch(s, ' '); }
char* rtrim(char* s) { return rtrimch(s, ' '); }
char* ltrimchs(char* s, const char* c) { return ltrimch(s, c ? c[0] : 0); }
char* rtrimchs(char* s, const char* c) { return rtrimch(s, c ? c[0] : 0); }
char* nospace(char* s) { return delch(s, ' '); }

char* squeezech(char* s, char c) {
  char* w = s;
  for (const char* r = s; *r; r++) {
    if (!(*r == c && w > s && w[-1] == c)) *w++ = *r;
  }
  *w = 0;
  return s;
}

static int isitembyte(char c) { return c != ' ' && c != ','; }

char* trimcommas(char* s) {
  int n = slen(s);
  while (n > 0 && !isitembyte(s[n - 1])) n--;
  s[n] = 0;
  return s;
}

// Keeps the first comma after the last item and cuts what follows: "a,b,, " becomes "a,b,", while
// "a  " has no comma to keep and becomes "a". Each item byte resets comma, so separators between
// items never decide the cut.
char* endcomma(char* s) {
  // With no item at all, a text that holds commas keeps what ends with its first comma.
  int last = -1, comma = -1;
  for (int i = 0; s[i]; i++) {
    if (isitembyte(s[i])) {
      last = i;
      comma = -1;
    } else if (s[i] == ',' && comma < 0) {
      comma = i;
    }
  }
  if (comma >= 0) s[comma + 1] = 0;
  else if (last >= 0) s[last + 1] = 0;
  return s;
}

char* cuthead(char* s, int n) {
  int len = slen(s);
  if (n <= 0) return s;
  if (n > len) n = len;
  // The two regions overlap, hence memmove; the extra byte carries the terminator along.
  std::memmove(s, s + n, len - n + 1);
  return s;
}

// Counts of the cuts below that are negative count as 0.
char* cuttail(char* s, int n) {
  int len = slen(s);
  s[len - limit(n, 0, len)] = 0;
  return s;
}

char* cutto(char* s, int n) {
  if (n < 0) n = 0;
  if (n < slen(s)) s[n] = 0;
  return s;
}

char* keeptail(char* s, int n) {
  int len = slen(s);
  if (n < 0) n = 0;
  if (n < len) cuthead(s, len - n);
  return s;
}

// Filling and padding.
char* clr(char* buf) {
  buf[0] = 0;
  return buf;
}

char* fillch(char* buf, int n, char c) {
  if (n < 0) n = 0;
  std::memset(buf, c, n);
  buf[n] = 0;
  return buf;
}

char* fillsp(char* buf, int n) { return fillch(buf, n, ' '); }

char* padsp(char* s, int n) {
  int len = slen(s);
  if (len < n) fillch(s + len, n - len, ' ');
  return s;
}

char* spaces(int n) { return hfill(n, ' '); }

// Bounded copies.
char* ncopy(char* dst, int n, const char* src) {
  if (n < 0) n = 0;
  int m = imin(n, slen(src));
  if (m) std::memcpy(dst, src, m);
  // The rest of the field is zeroed, so n + 1 bytes of dst are written whatever the length of src,
  // and the result is dst + n rather than the end of the text.
  std::memset(dst + m, 0, n - m + 1);
  return dst + n;
}

char* ncopy2(char* dst, int n, const char* src) {
  int m = limit(slen(src), 0, imax(n, 0));
  return bcopyn(dst, src, m);
}

char* bcopyn(char* dst, const char* src, int n) {
  if (n < 0) n = 0;
  if (n) std::memcpy(dst, src, n);
  dst[n] = 0;
  return dst + n;
}

// Clips a 1-based range to a text of the given length. With length 10, pos -1 and n 5 become 1 and
// 3, and pos 8 with n 5 gets n 3. A start beyond the end leaves n at zero or below.
void clamprange(int length, int* pos, int* n) {
  if (*pos < 1) {
    *n -= 1 - *pos;
    *pos = 1;
  }
  if (*pos + *n - 1 > length) *n = length + 1 - *pos;
}

// Inserting, moving and replacing.
char* insat(char* buf, int p, const char* s) {
  // A position below 1 inserts at the start.
  return insat0(buf, imax(p, 1) - 1, s);
}

char* insat0(char* buf, int t, const char* s) {
  int len = slen(buf), ls = slen(s);
  if (ls == 0) return buf;
  std::memcpy(buf + len, s, ls + 1);
  if (t < len) moveblock(buf, len, len + ls - 1, t);
  return buf;
}

// Rotates the block a..b to offset t by three reversals, without a second buffer. In "abefcd",
// moving 4..5 to 2 gives "abfecd", "abfedc", then "abcdef". When moving right, t is the old offset
// of the byte the block lands in front of; a t inside the block or just after it changes nothing.
char* moveblock(char* s, int a, int b, int t) {
  int len = slen(s);
  if (a < 0 || a > b || b >= len) return s;
  if (0 <= t && t < a) {
    revidx(s, t, a - 1);
    revidx(s, a, b);
    revidx(s, t, b);
  } else if (b + 1 < t && t <= len) {
    revidx(s, a, b);
    revidx(s, b + 1, t - 1);
    revidx(s, a, t - 1);
  }
  return s;
}

char* replacen(char* buf, int n, const char* a, const char* b) {
  int la = slen(a), lb = slen(b);
  size_t off = 0;
  for (;;) {
    int pos = findci(buf + off, a);
    if (la == 0 || pos == 0) return buf;
    char* at = buf + off + pos - 1;
    // The tail is copied aside because a and b may differ in length, and writing b could overwrite
    // its start.
    char* rest = sdup(at + la);
    std::memcpy(at, b, lb);
    std::strcpy(at + lb, rest);
    freebuf(rest);
    // The search resumes behind the inserted b, so a b that contains a is not replaced again. The
    // count is tested only afterwards, so an n of 0 still replaces one occurrence.
    off = at - buf + lb;
    if (n <= 1) return buf;
    n--;
  }
}

// Refuses a b longer than a, so the text cannot grow and needs no spare room.
char* xsecureplace(char* buf, int n, const char* a, const char* b) {
  if (slen(b) > slen(a)) return buf;
  return replacen(buf, n, a, b);
}

// Exchanging and sorting.
void swapi(int* p, int* q) { std::swap(*p, *q); }
void swapsh(int16_t* p, int16_t* q) { std::swap(*p, *q); }
void swapch(char* p, char* q) { std::swap(*p, *q); }

void swapbytes(char* p, char* q, int n) {
  for (int i = 0; i < n; i++) swapch(p + i, q + i);
}

// The swap runs through the longer text's terminator, so both buffers need room for that text.
void swapstr(char* p, char* q) { swapbytes(p, q, imax(slen(p), slen(q)) + 1); }

char* sortch(char* s) {
  // Bytes compare as signed values: 0x80 to 0xFF sort first.
  std::sort(s, s + slen(s), [](char x, char y) {
    return static_cast<signed char>(x) < static_cast<signed char>(y);
  });
  return s;
}

void seedrand() {
  static bool seeded = false;
  if (seeded) return;
  seeded = true;
  std::srand(static_cast<unsigned>(std::time(nullptr)));
}
