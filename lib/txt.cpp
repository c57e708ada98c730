#include "lib/txt.h"

#include <cstring>

#include "lib/ctextedit.h"
#include "lib/ctextsearch.h"
#include "lib/numhelp.h"
#include "lib/tmpring.h"

// The longest text the game handles.
static constexpr size_t textlimit = 32767;

static size_t blen(const char* s) { return s ? std::strlen(s) : 0; }

static char* newbuf(size_t n) {
  char* b = new char[n + 1];
  b[0] = 0;
  return b;
}

// Stores a new buffer built by the caller, then frees the old one.
static char* txtput(txt& t, char* nb) {
  char* old = t.text;
  t.text = nb;
  freebuf(old);
  return t.text;
}

// The concatenation of n parts (null parts empty) in an exact-size heap buffer.
static char* joinparts(const char* const* parts, int n) {
  size_t total = 0;
  for (int i = 0; i < n; i++) total += blen(parts[i]);
  char* b = newbuf(total);
  char* w = b;
  for (int i = 0; i < n; i++) {
    size_t l = blen(parts[i]);
    if (l) std::memcpy(w, parts[i], l);
    w += l;
  }
  *w = 0;
  return b;
}

// The bytes s[0..n-1] in an exact-size heap buffer.
static char* piece(const char* s, size_t n) {
  char* b = newbuf(n);
  if (n) std::memcpy(b, s, n);
  b[n] = 0;
  return b;
}

// Construction, access and release.
void txtinit(txt& t) { t.text = hempty(); }
void txtdone(txt& t) { txtdrop(t); }
void txtclear(txt& t) { txtput(t, hempty()); }

void txtdrop(txt& t) {
  freebuf(t.text);
  t.text = nullptr;
}

char* txtstr(const txt& t) { return t.text; }
int txtlen(const txt& t) { return slen(t.text); }
int txtempty(const txt& t) { return txtlen(t) == 0; }
int txtany(const txt& t) { return txtlen(t) > 0; }
char txtch(const txt& t, int i) { return i >= 1 && i <= txtlen(t) ? t.text[i - 1] : 0; }

char* txtmid(const txt& t, int pos, int n) {
  clamprange(txtlen(t), &pos, &n);
  return n <= 0 ? hempty() : piece(t.text + pos - 1, n);
}

char* txtdup(const txt& t) { return sdup(t.text); }

void txtswap(txt& t, txt& other) {
  char* p = t.text;
  t.text = other.text;
  other.text = p;
}

// Assignment.
char* txtset(txt& t, const char* s) { return txtput(t, sdup(s)); }
char* txtset2(txt& t, const char* a, const char* b) { return txtput(t, hcat2(a, b)); }
char* txtset3(txt& t, const char* a, const char* b, const char* c) {
  return txtput(t, hcat3(a, b, c));
}
char* txtset4(txt& t, const char* a, const char* b, const char* c, const char* d) {
  const char* parts[] = {a, b, c, d};
  return txtput(t, joinparts(parts, 4));
}
char* txtset5(txt& t, const char* a, const char* b, const char* c, const char* d,
              const char* e) {
  const char* parts[] = {a, b, c, d, e};
  return txtput(t, joinparts(parts, 5));
}
char* txtset6(txt& t, const char* a, const char* b, const char* c, const char* d,
              const char* e, const char* f) {
  return txtput(t, hcat6(a, b, c, d, e, f));
}
char* txtsettxt(txt& t, const txt& other) { return txtset(t, other.text); }

char* txtsetn(txt& t, const char* s, int n) {
  return txtput(t, piece(s, limit(slen(s), 0, imax(n, 0))));
}

char* txtsetmid(txt& t, const char* s, int pos, int n) {
  txt mid;
  txtcatmid(mid, s, pos, n);
  txtswap(t, mid);
  return t.text;
}

char* txtcutleft(txt& t, char* buf, int n) {
  int m = imin(n, slen(buf));
  if (m <= 0) {
    txtclear(t);
    return t.text;
  }
  txtput(t, piece(buf, m));
  cuthead(buf, m);
  return t.text;
}

char* txttake(txt& t, char* h) {
  if (h == t.text) return t.text;
  return txtput(t, h ? h : hempty());
}

char* txtfill(txt& t, int n, char c) { return txtput(t, hfill(n, c)); }

char* txtrepeat(txt& t, int n, const char* s) {
  // Sized in 64 bits; a result longer than the text limit is cut to what fits.
  size_t ls = blen(s);
  size_t total = n > 0 && ls ? static_cast<size_t>(n) * ls : 0;
  if (total > textlimit) total = textlimit;
  char* b = newbuf(total);
  for (size_t i = 0; i < total; i++) b[i] = s[i % ls];
  b[total] = 0;
  return txtput(t, b);
}

char* txtrange(txt& t, int a, int b) {
  long long step = a <= b ? 1 : -1;
  size_t n = static_cast<size_t>((b - static_cast<long long>(a)) * step) + 1;
  char* buf = newbuf(n);
  for (size_t i = 0; i < n; i++) buf[i] = static_cast<char>(a + step * static_cast<long long>(i));
  buf[n] = 0;
  return txtput(t, buf);
}

char* txtreserve(txt& t, int n) { return txtput(t, hroom(n)); }
char* txtsetup(txt& t, const char* s) { return upstr(txtset(t, s)); }
char* txtsetlow(txt& t, const char* s) { return lowstr(txtset(t, s)); }

// left right-trimmed + sep (when given) + right left-trimmed, both ends then trimmed.
static char* joinwith(txt& t, const char* sep, const char* s) {
  char* left = piece(t.text, rtrimlen(t.text));
  char* right = sdup(s);
  ltrim(right);
  txt whole;
  txtset3(whole, left, sep, right);
  freebuf(left);
  freebuf(right);
  txtltrim(whole);
  txtrtrim(whole);
  txtswap(t, whole);
  return t.text;
}

char* txtjoinsp(txt& t, const char* s) { return joinwith(t, " ", s); }

char* txtjoinitem(txt& t, const char* s) {
  int n = rtrimlen(t.text);
  return joinwith(t, n == 0 || t.text[n - 1] == ',' ? "" : ",", s);
}

// Appending.
char* txtcat(txt& t, const char* s) { return txtput(t, hcat2(t.text, s)); }
char* txtcat2(txt& t, const char* a, const char* b) { return txtput(t, hcat3(t.text, a, b)); }
char* txtcat3(txt& t, const char* a, const char* b, const char* c) {
  return txtset4(t, t.text, a, b, c);
}

char* txtcatitem(txt& t, const char* s) {
  return endsci(s, ",") ? txtcat(t, s) : txtcat2(t, s, ",");
}

char* txtcatmid(txt& t, const char* s, int pos, int n) {
  // A start below 1 is clamped as txtmid does: the piece is the part of the range that
  // lies inside s.
  int ls = slen(s);
  clamprange(ls, &pos, &n);
  if (ls < pos || n <= 0) return t.text;
  char* p = piece(s + pos - 1, n);
  txtcat(t, p);
  freebuf(p);
  return t.text;
}

char* txtcatfill(txt& t, int n, char c) {
  if (n <= 0) return t.text;
  int len = txtlen(t);
  txtgrow(t, n);
  fillch(t.text + len, n, c);
  return t.text;
}

char* txtcatfirst(txt& t, char* buf) {
  if (isempty(buf)) return t.text;
  char first[2] = {buf[0], 0};
  txtcat(t, first);
  cuthead(buf, 1);
  return t.text;
}

char* txtpad(txt& t, int w) { return txtpadch(t, " ", w); }

char* txtpadch(txt& t, const char* c, int w) {
  int len = txtlen(t);
  if (len >= w || isempty(c)) return t.text;
  return txtcatfill(t, w - len, c[0]);
}

char* txtgrow(txt& t, int n) {
  size_t len = blen(t.text);
  char* b = newbuf(len + imax(n, 0));
  std::memcpy(b, t.text, len + 1);
  return txtput(t, b);
}

char* txtindent(txt& t, int n) {
  int lead = skipsp(t.text);
  if (n < 0 || lead == n) return t.text;
  char* sp = spaces(n);
  txtset2(t, sp, t.text + lead);
  freebuf(sp);
  return t.text;
}

// Templates.
// Appends up to n bytes of s at b + *w, never past room.
static void putcut(char* b, size_t* w, size_t room, const char* s, size_t n) {
  if (n > room - *w) n = room - *w;
  if (n) std::memcpy(b + *w, s, n);
  *w += n;
}

char* txtsubst(txt& t, const char* tmpl, const char* v) {
  // Sized in 64 bits; a result longer than the text limit is cut to what fits.
  size_t lt = blen(tmpl), lv = blen(v);
  size_t room = lt + lv > textlimit ? textlimit : lt + lv;
  char* b = newbuf(room);
  size_t w = 0;
  int p = chpos(tmpl, '#');
  if (p == 0) {
    putcut(b, &w, room, tmpl, lt);
  } else {
    putcut(b, &w, room, tmpl, p - 1);
    putcut(b, &w, room, v, lv);
    putcut(b, &w, room, tmpl + p, lt - p);
  }
  b[w] = 0;
  return txtput(t, b);
}

char* txtsubst2(txt& t, const char* tmpl, const char* a, const char* b) {
  txt first;
  txtsubst(first, tmpl, a);
  return txtsubst(t, first.text, b);
}

char* txtsubsti(txt& t, const char* tmpl, int i) { return txtsubst(t, tmpl, itos(i)); }

char* txtsubsti2(txt& t, const char* tmpl, int i, int j) {
  const char* sj = itos(j);
  const char* si = itos(i);
  return txtsubst2(t, tmpl, si, sj);
}

// Replacing. Returns the offset just behind the inserted b, or -1 when a was not found.
static long long replfrom(txt& t, size_t off, const char* a, const char* b) {
  if (isempty(a)) return -1;
  int pos = findci(t.text + off, a);
  if (pos == 0) return -1;
  size_t at = off + pos - 1, la = blen(a), lb = blen(b);
  char* head = piece(t.text, at);
  txtput(t, hcat3(head, b, t.text + at + la));
  freebuf(head);
  return static_cast<long long>(at + lb);
}

char* txtrepl(txt& t, const char* a, const char* b) {
  replfrom(t, 0, a, b);
  return t.text;
}

char* txtreplall(txt& t, const char* a, const char* b) {
  for (long long off = 0; off >= 0;) off = replfrom(t, static_cast<size_t>(off), a, b);
  return t.text;
}

// Comparing.
int txteq(const txt& t, const char* s) { return sameci(t.text, s); }
int txteq2(const txt& t, const char* a, const char* b) { return sameci2(t.text, a, b); }
int txteq3(const txt& t, const char* a, const char* b, const char* c) {
  return txteq2(t, a, b) || txteq(t, c);
}
int txtstarts(const txt& t, const char* p) { return startsci(t.text, p); }

// Trimming in place and shrinking.
char* txtltrim(txt& t) { return ltrim(t.text); }
char* txtrtrim(txt& t) { return rtrim(t.text); }
char* txtshrink(txt& t) { return txtput(t, sdup(t.text)); }

// Raw heap texts.
char* hcat2(const char* a, const char* b) {
  const char* parts[] = {a, b};
  return joinparts(parts, 2);
}
char* hcat3(const char* a, const char* b, const char* c) {
  const char* parts[] = {a, b, c};
  return joinparts(parts, 3);
}
char* hcat6(const char* a, const char* b, const char* c, const char* d, const char* e,
            const char* f) {
  const char* parts[] = {a, b, c, d, e, f};
  return joinparts(parts, 6);
}
char* hempty() { return newbuf(0); }
char* hroom(int n) { return newbuf(imax(n, 0)); }

char* hfill(int n, char c) {
  char* b = hroom(n);
  return fillch(b, n, c);
}

void freebuf(const char* p) { delete[] p; }

void freetext(void* rec) {
  char** field = static_cast<char**>(rec);
  freebuf(*field);
  *field = nullptr;
}

// Small helpers.
int isdec(char c) { return c >= '0' && c <= '9'; }
int bit0(unsigned v) { return v & 1; }
int bit1(unsigned v) { return (v >> 1) & 1; }
int bit2(unsigned v) { return (v >> 2) & 1; }
int bit3(unsigned v) { return (v >> 3) & 1; }
int bit4(unsigned v) { return (v >> 4) & 1; }
int bit5(unsigned v) { return (v >> 5) & 1; }
void stubvoid() {}
int stubone() { return 1; }

int revmatch(const char* d, int n, const std::string& s) {
  // Nothing to match (no count, an empty d or an empty s) gives 0; the count is held to
  // the bytes of d, so no byte past its terminator is read.
  int ls = static_cast<int>(s.size()), ld = slen(d);
  if (n <= 0 || ls == 0 || ld == 0) return 0;
  int k = imin3(ls - 1, n - 1, ld);
  int j = ls - 1, ok = 1;
  for (int i = 0; i < k && ok; i++, j--) ok = s[j] == d[i];
  for (; j > 0 && ok; j--) ok = s[j] == d[k];
  return static_cast<signed char>(s[0]) > static_cast<signed char>(d[k]) ? 0 : ok;
}
