#include "lib/textcat.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "lib/ctextedit.h"
#include "lib/ctextsearch.h"
#include "lib/numhelp.h"
#include "lib/txt.h"

namespace {

const char* nz(const char* s) {
  return s ? s : "";
}

char* catlist(char* dst, std::initializer_list<const char*> parts) {
  char* end = dst;
  for (const char* s : parts) {
    size_t n = strlen(nz(s));
    memcpy(end, nz(s), n);
    end += n;
  }
  *end = 0;
  return dst;
}

// New heap text of the n bytes at s.
char* newbytes(const char* s, size_t n) {
  char* h = new char[n + 1];
  memcpy(h, s, n);
  h[n] = 0;
  return h;
}

// A count n (negative counting 0) kept within len.
size_t upto(int n, size_t len) {
  return n < 0 ? 0 : size_t(n) < len ? size_t(n) : len;
}

char* trimmedcopy(const char* s, size_t n) {
  char* h = newbytes(s, n);
  ltrim(h);
  rtrim(h);
  return h;
}

}  // namespace

char* scpy(char* dst, const char* a) {
  return catlist(dst, {a});
}

char* cat2(char* dst, const char* a, const char* b) {
  return catlist(dst, {a, b});
}

char* cat3(char* dst, const char* a, const char* b, const char* c) {
  return catlist(dst, {a, b, c});
}

char* cat4(char* dst, const char* a, const char* b, const char* c, const char* d) {
  return catlist(dst, {a, b, c, d});
}

char* cat5(char* dst, const char* a, const char* b, const char* c, const char* d,
           const char* e) {
  return catlist(dst, {a, b, c, d, e});
}

char* cat6(char* dst, const char* a, const char* b, const char* c, const char* d,
           const char* e, const char* f) {
  return catlist(dst, {a, b, c, d, e, f});
}

char* replnew(const char* s, const char* a, const char* b) {
  s = nz(s), a = nz(a), b = nz(b);
  int p = findci(s, a);
  if (p == 0) return sdup(s);
  size_t la = strlen(a), lb = strlen(b), ls = strlen(s);
  char* h = new char[ls - la + lb + 1];
  memcpy(h, s, p - 1);
  memcpy(h + p - 1, b, lb);
  strcpy(h + p - 1 + lb, s + p - 1 + la);
  return h;
}

// Built as txtrepeat builds it, so a result longer than a text can hold (32767 bytes) is
// cut to what fits, where a 16-bit size would wrap and overrun the buffer.
char* repeatnew(int n, const char* s) {
  txt t;
  txtrepeat(t, n, s);
  return txtdup(t);
}

// Positions between the end of s and p get spaces, so that the result is a plain text.
char* overlaynew(const char* s, int p, const char* t) {
  s = nz(s), t = nz(t);
  int64_t ls = strlen(s), lt = strlen(t);
  int64_t len = ls > p + lt - 1 ? ls : p + lt - 1;
  char* h = new char[len + 1];
  memcpy(h, s, ls);
  memset(h + ls, ' ', len - ls);
  h[len] = 0;
  overlay(h, p, int(lt), t);
  return h;
}

char* headnew(const char* s, int n) {
  s = nz(s);
  return newbytes(s, upto(n, strlen(s)));
}

char* tailnew(const char* s, int n) {
  s = nz(s);
  size_t len = strlen(s), m = upto(n, len);
  return newbytes(s + (len - m), m);
}

char* popchnew(char* buf, char c) {
  size_t len = strlen(buf);
  const char* at = c ? static_cast<const char*>(memchr(buf, c, len)) : nullptr;
  if (!at) {
    char* h = trimmedcopy(buf, len);
    buf[0] = 0;
    return h;
  }
  size_t n = at - buf;
  char* h = trimmedcopy(buf, n);
  memmove(buf, buf + n + 1, len - n);
  return h;
}
