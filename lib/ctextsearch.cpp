/*
 * Searches, compares and parses C texts byte by byte, and edits some of them in place. Substring
 * searches end in findfrom, whose 0-based offset (-1 for none) becomes a 1-based position by
 * adding one. Equality rests on cmpci, natural order on natwalk with a digit-run comparer passed
 * in, and the keyword functions on eatpfx, which removes what it matched. The only shared state is
 * defcmpmode, which cmpdef reads at each call, so changing it also changes cmpfirst.
 */
#include "lib/ctextsearch.h"

#include <climits>
#include <cstring>

#include "lib/ctextedit.h"
#include "lib/numhelp.h"
#include "lib/txt.h"

int16_t defcmpmode = 0;

static const char* orempty(const char* s) { return s ? s : ""; }

// Has no length check of its own: it stops at the first difference, so the caller must ensure that
// len bytes exist or that a terminator will differ first.
static int sameat(const char* t, const char* p, int len, bool fold) {
  for (int i = 0; i < len; i++) {
    if (fold ? upch(t[i]) != upch(p[i]) : t[i] != p[i]) return 0;
  }
  return 1;
}

// 0-based offset of the first occurrence of p in t at or after off, -1 if none.
static int findfrom(const char* t, const char* p, int off, bool fold) {
  int lp = slen(p), lt = slen(t);
  // An empty pattern is never found, which also keeps scanall from looping forever on a step of 0.
  if (lp <= 0) return -1;
  for (int i = off; i <= lt - lp; i++) {
    if (sameat(t + i, p, lp, fold)) return i;
  }
  return -1;
}

// Count and last position of the non-overlapping occurrences found from the left.
static int scanall(const char* t, const char* p, bool fold, int* last) {
  int count = 0, lp = slen(p);
  *last = 0;
  // Each search starts behind the previous match. In "aaa" the pattern "aa" is counted once and
  // last is 1, although another occurrence starts at 2; lastci and lastcs inherit this.
  for (int o = findfrom(t, p, 0, fold); o >= 0; o = findfrom(t, p, o + lp, fold)) {
    count++;
    *last = o + 1;
  }
  return count;
}

int findci(const char* t, const char* p) { return findfrom(t, p, 0, true) + 1; }
int findcs(const char* t, const char* p) { return findfrom(t, p, 0, false) + 1; }
int hastexti(const char* t, const char* p) { return findci(t, p) > 0; }
int hastext(const char* t, const char* p) { return findcs(t, p) > 0; }

int cntci(const char* t, const char* p) {
  int last;
  return scanall(t, p, true, &last);
}
int cntcs(const char* t, const char* p) {
  int last;
  return scanall(t, p, false, &last);
}
int lastci(const char* t, const char* p) {
  int last;
  scanall(t, p, true, &last);
  return last;
}
int lastcs(const char* t, const char* p) {
  int last;
  scanall(t, p, false, &last);
  return last;
}

const char* afterci(const char* t, const char* p) {
  t = orempty(t);
  int pos = findci(t, p);
  // An absent pattern leaves nothing behind it: the end of t.
  if (pos == 0) return t + slen(t);
  return t + pos - 1 + slen(p);
}

// Equality.
int sameci(const char* a, const char* b) { return cmpci(a, b) == 0; }
int sameci2(const char* a, const char* b, const char* c) {
  return sameci(a, b) || sameci(a, c);
}
int diffci(const char* a, const char* b) { return !sameci(a, b); }

// Compares only what precedes the first comma by reading a comma as the terminator: "Ab,c" equals
// "aB". Spaces still count.
int samefirst(const char* a, const char* b) {
  a = orempty(a);
  b = orempty(b);
  for (int i = 0;; i++) {
    char x = a[i] == ',' ? 0 : upch(a[i]);
    char y = b[i] == ',' ? 0 : upch(b[i]);
    if (x != y) return 0;
    if (x == 0) return 1;
  }
}

// Three-way order.
static int order(unsigned x, unsigned y) { return y < x ? 1 : (x < y ? 2 : 0); }

int cmpci(const char* a, const char* b) {
  a = orempty(a);
  b = orempty(b);
  for (size_t i = 0;; i++) {
    // Compared as unsigned, so bytes from 0x80 up sort after ASCII, the reverse of sortch.
    unsigned x = static_cast<unsigned char>(upch(a[i]));
    unsigned y = static_cast<unsigned char>(upch(b[i]));
    if (x != y) return order(x, y);
    if (x == 0) return 0;
  }
}

int cmpint(int a, int b) { return a > b ? 1 : (a < b ? 2 : 0); }

static int digitrun(const char* s) {
  int n = 0;
  while (isdec(s[n])) n++;
  return n;
}

// Digit runs compared by their values: leading zeros dropped, the longer run is greater.
static int runcmpstrip(const char* a, int la, const char* b, int lb) {
  while (la > 0 && *a == '0') a++, la--;
  while (lb > 0 && *b == '0') b++, lb--;
  if (la != lb) return la > lb ? 1 : 2;
  // Both runs now have the same length and no leading zero, so byte order is numeric order however
  // many digits there are, with no integer to overflow.
  int c = std::memcmp(a, b, la);
  return c > 0 ? 1 : (c < 0 ? 2 : 0);
}

// Digit runs compared after the shorter one is padded on the left with '0'.
static int runcmppad(const char* a, int la, const char* b, int lb) {
  int w = imax(la, lb);
  for (int k = 0; k < w; k++) {
    // k counts columns of the padded width; those before the shorter run starts read as '0'. For
    // "7" against "12" the first column compares '0' with '1', so the first is smaller.
    unsigned x = k < w - la ? '0' : static_cast<unsigned char>(a[k - (w - la)]);
    unsigned y = k < w - lb ? '0' : static_cast<unsigned char>(b[k - (w - lb)]);
    if (x != y) return order(x, y);
  }
  return 0;
}

// Walks both texts together, taking a whole digit run as one unit when both sides stand on a
// digit. "a10" is therefore greater than "a9", where cmpci would find '1' below '9'. Runs of equal
// value do not decide, so "a07" and "a7" compare equal.
static int natwalk(const char* a, const char* b, int (*runcmp)(const char*, int, const char*, int)) {
  a = orempty(a);
  b = orempty(b);
  for (;;) {
    if (isdec(*a) && isdec(*b)) {
      int la = digitrun(a), lb = digitrun(b);
      int c = runcmp(a, la, b, lb);
      if (c) return c;
      a += la;
      b += lb;
      continue;
    }
    unsigned x = static_cast<unsigned char>(upch(*a));
    unsigned y = static_cast<unsigned char>(upch(*b));
    if (x != y) return order(x, y);
    if (x == 0) return 0;
    a++;
    b++;
  }
}

int cmpnat(const char* a, const char* b) { return natwalk(a, b, runcmpstrip); }
int cmpnatz(const char* a, const char* b) { return natwalk(a, b, runcmppad); }

int cmpby(int mode, const char* a, const char* b) {
  switch (static_cast<int16_t>(mode)) {
    case 0: return cmpci(a, b);
    case 1: return cmpnat(a, b);
    // An unknown mode makes all texts equal, so a sort using it would see no order.
    default: return 0;
  }
}

int cmpdef(const char* a, const char* b) { return cmpby(defcmpmode, a, b); }

// Works on copies because cutting at the comma writes into the text.
int cmpfirst(const char* a, const char* b) {
  char* ca = sdup(a);
  char* cb = sdup(b);
  ca[commalen(ca)] = 0;
  cb[commalen(cb)] = 0;
  int r = cmpdef(ca, cb);
  freebuf(ca);
  freebuf(cb);
  return r;
}

// Prefixes, suffixes and keywords.
int startsci(const char* t, const char* pre) {
  t = skipspp(orempty(t));
  // No length of t is needed: the comparison stops at t's end, where its NUL meets a byte
  // of pre that is not one.
  return sameat(t, pre, slen(pre), true);
}

int startswhich(const char* t, const char* prea, const char* preb) {
  if (startsci(t, prea)) return 1;
  return startsci(t, preb) ? 2 : 0;
}

// An empty suffix never matches, whereas startsci accepts an empty prefix.
int endsci(const char* t, const char* suf) {
  int lt = slen(t), ls = slen(suf);
  if (ls == 0 || lt < ls) return 0;
  return sameat(t + lt - ls, suf, ls, true);
}

int eatpfx(char* b, const char* pre) {
  int lp = slen(pre);
  if (lp <= 0 || !startsci(b, pre)) return 0;
  // startsci matched behind leading spaces, so they must go before cuthead counts lp bytes from
  // the start. With pre "deb=", "  DEB= 2005" becomes "DEB= 2005", then " 2005", then "2005".
  ltrim(b);
  cuthead(b, lp);
  ltrim(b);
  return 1;
}

// The "=" must follow the key directly; "key =1" is not taken.
int eatkey(char* b, const char* key) {
  char* k = hcat2(key, "=");
  int r = eatpfx(b, k);
  freebuf(k);
  return r;
}

int startskey(const char* t, const char* key) {
  char* k = hcat2(key, "=");
  int r = startsci(t, k);
  freebuf(k);
  return r;
}

// The keywords of the comma list, trimmed, tried in order; out (when given) gets the one eaten.
static int eatkwcore(txt* out, char* b, const char* list) {
  if (out) txtclear(*out);
  const char* p = orempty(list);
  for (int n = 1; *p; n++) {
    int len = commalen(p);
    char* kw = new char[len + 1];
    bcopyn(kw, p, len);
    rtrim(ltrim(kw));
    // The first match wins and no word end is required: with the list "in,int", the text "int x"
    // loses "in" and keeps "t x", so longer keywords must come first. An empty item never matches
    // but still uses up a number.
    int ok = eatpfx(b, kw);
    if (ok && out) txtset(*out, kw);
    freebuf(kw);
    if (ok) return n;
    p += len;
    if (*p == ',') p++;
  }
  return 0;
}

int eatkw(txt& out, char* b, const char* list) { return eatkwcore(&out, b, list); }
int eatkwi(char* b, const char* list) { return eatkwcore(nullptr, b, list); }

// Matches on a copy, so t keeps its keyword.
int findkw(const char* t, const char* list) {
  char* w = sdup(t);
  int r = eatkwcore(nullptr, w, list);
  freebuf(w);
  return r;
}

int findkwt(txt& out, const char* t, const char* list) {
  char* w = sdup(t);
  int r = eatkwcore(&out, w, list);
  freebuf(w);
  return r;
}

// Character positions and counts.
int chpos(const char* t, char c) {
  t = orempty(t);
  for (int i = 0;; i++) {
    // c is tested before the end, so searching for 0 gives the terminator's position, length + 1;
    // chlast does the same.
    if (t[i] == c) return i + 1;
    if (t[i] == 0) return 0;
  }
}

int chlast(const char* t, char c) {
  t = orempty(t);
  int n = slen(t);
  for (int i = n; i >= 0; i--) {
    if (t[i] == c) return i + 1;
  }
  return 0;
}

int chcount(char c, const char* t) {
  int n = 0;
  for (t = orempty(t); *t; t++) n += *t == c;
  return n;
}

int commapos(int n, const char* t) {
  if (n <= 0) return 0;
  t = orempty(t);
  for (int i = 0; t[i]; i++) {
    // n drops only at a comma, so for n = 2 "a,b,c" gives 4, the position of the second comma.
    if (t[i] == ',' && --n == 0) return i + 1;
  }
  return 0;
}

char* strend(char* t) { return t + slen(t); }
const char* strend(const char* t) { return t + slen(t); }

// Character fixes in place.
int repch(char* b, char x, char y) {
  int n = slen(b);
  for (int i = 0; i < n; i++) {
    if (b[i] == x) b[i] = y;
  }
  return n;
}

int repchpair(char* b, const char* pair) {
  int n = slen(pair);
  return n == 2 ? repch(b, pair[0], pair[1]) : n;
}

int trch(char* b, const char* seta, const char* setb) {
  int m = imin(slen(seta), slen(setb)), n = slen(b);
  if (m == 0 || n == 0) return n;
  for (int i = 0; i < n; i++) {
    for (int j = 0; j < m; j++) {
      if (b[i] == seta[j]) {
        b[i] = setb[j];
        // Each byte is translated once. Without the break, sets "ab" and "bc" would turn 'a' into
        // 'b' and then into 'c'.
        break;
      }
    }
  }
  return n;
}

char* delch(char* b, char c) {
  if (c == 0) return b;
  char* w = b;
  for (const char* r = b; *r; r++) {
    if (*r != c) *w++ = *r;
  }
  *w = 0;
  return b;
}

int uniqch(char* b) {
  int before = slen(b);
  if (before < 2) return 0;
  // Each byte kept removes its later copies, so first occurrences stay in order: "banana" becomes
  // "ban" and the result is 3.
  for (char* p = b; *p; p++) delch(p + 1, *p);
  return before - slen(b);
}

char* fixquote(char* b) {
  repch(b, static_cast<char>(0x92), '\'');
  return b;
}

char* fixcedil(char* b) {
  repch(b, static_cast<char>(0xE7), 'c');
  return b;
}

char* upstr(char* b) {
  for (char* p = b; *p; p++) *p = upch(*p);
  return b;
}

char* lowstr(char* b) {
  for (char* p = b; *p; p++) *p = lowch(*p);
  return b;
}

void printable(const char* src, int n, char* dst) {
  int i = 0;
  // The cast keeps bytes from 0x80 up from reading as negative and turning into dots. Zero bytes
  // within n become dots too, and dst needs n + 1 bytes.
  for (; i < n; i++) dst[i] = static_cast<unsigned char>(src[i]) < 32 ? '.' : src[i];
  dst[i] = 0;
}

char* plural(char* b, int count) { return xsecureplace(b, 999, "(s)", count >= 2 ? "s" : ""); }

// Reversals in place.
char* revbuf(char* b, int n) {
  for (int i = 0, j = n - 1; i < j; i++, j--) swapch(b + i, b + j);
  return b;
}

char* revidx(char* b, int i, int j) {
  if (slen(b) < 2 || i < 0 || j >= slen(b) || i > j) return b;
  revbuf(b + i, j - i + 1);
  return b;
}

char* revstr(char* b) { return revbuf(b, slen(b)); }

char* revpart(char* b, int from, int to) {
  if (slen(b) < 2 || from <= 0 || to > slen(b)) return b;
  return revidx(b, from - 1, to - 1);
}

// Character classes.
int chinranges(char c, const char* ranges) {
  int n = slen(ranges);
  // ranges holds low and high bounds in pairs, such as "azAZ"; an odd last byte is ignored.
  for (int i = 0; i + 1 < n; i += 2) {
    if (ranges[i] <= c && c <= ranges[i + 1]) return 1;
  }
  return 0;
}

int allinset(const char* t, const char* set) {
  set = orempty(set);
  for (t = orempty(t); *t; t++) {
    if (!std::strchr(set, *t)) return 0;
  }
  return 1;
}

int isaf(char c) { return inrange(upch(c), 'A', 'F'); }

// Reading integers.
static const char* eatsign(const char* p, char sign, bool* found) {
  p = skipspp(p);
  *found = *p == sign;
  return *found ? skipspp(p + 1) : p;
}

// A number too long for 32 bits reads as the nearest value that fits.
static int readdigits(const char* p, bool neg) {
  long long v = 0;
  for (; isdec(*p); p++) {
    v = v * 10 + (*p - '0');
    // Clamping at 2147483648 after each digit keeps the next multiplication within range. The
    // value is one above INT_MAX so that a negated number can still reach -2147483648.
    if (v > 1LL + INT_MAX) v = 1LL + INT_MAX;
  }
  if (neg) return static_cast<int>(-v);
  return v > INT_MAX ? INT_MAX : static_cast<int>(v);
}

int parseint(const char* t) {
  bool plus, minus = false;
  const char* p = eatsign(orempty(t), '+', &plus);
  if (!plus) p = eatsign(p, '-', &minus);
  return readdigits(p, minus);
}

// Accepts a minus after a plus, so "+-5" gives -5, where parseint stops at the '-' and gives 0.
int parseint2(const char* t) {
  bool plus, minus;
  const char* p = eatsign(orempty(t), '+', &plus);
  p = eatsign(p, '-', &minus);
  return readdigits(p, minus);
}

int midint(const char* t, int start, int n) {
  int len = slen(t);
  if (start < 1) start = 1;  // positions start at 1; nothing lies before the text
  if (len < start) return 0;
  int m = limit(n, 0, len - start + 1);
  char* piece = new char[m + 1];
  // The terminated copy stops the digits at the window's edge: start 5 and n 2 in "20240307" read
  // "03" and give 3.
  bcopyn(piece, t + start - 1, m);
  int r = parseint(piece);
  freebuf(piece);
  return r;
}
