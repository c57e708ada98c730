#include "lib/tmppool.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "lib/commaitems.h"
#include "lib/txt.h"

txtlist tmppool;
itemtxt tmpmarks;

// Puts the text in front of the pool and returns the pool's copy.
static char* pushtext(const std::string& s) {
  lstpush(tmppool, s.c_str());
  return tmppool.head->text;
}

static std::string format(const char* fmt, int i) {
  char buf[24];
  snprintf(buf, sizeof buf, fmt, i);
  return buf;
}

static std::string lastbytes(const std::string& s, size_t n) {
  return s.size() > n ? s.substr(s.size() - n) : s;
}

char* wi(int i) { return pushtext(format("%d", i)); }
char* wic(int i) { return pushtext(format("%d,", i)); }
char* wch(int c) { return pushtext(std::string(1, static_cast<char>(c & 0xFF)).c_str()); }
char* wi2(int i) { return pushtext(lastbytes(format("%02d", i), 2)); }
char* wi4(int i) { return pushtext(lastbytes(format("%04d", i), 4)); }

// s padded with spaces to w bytes, after it or (left) before it.
static char* pad(int w, const char* s, bool left) {
  std::string t = s ? s : "";
  int16_t w16 = static_cast<int16_t>(w);
  size_t width = w16 < 0 ? 0 : static_cast<size_t>(w16);
  if (t.size() < width) t.insert(left ? 0 : t.size(), width - t.size(), ' ');
  return pushtext(t);
}

char* wpadr(int w, const char* s) { return pad(w, s, false); }
char* wpadl(int w, const char* s) { return pad(w, s, true); }

// The buffer is handed out holding "", so it is a text even before the caller fills it.
char* wbuf(int n) {
  int16_t size = static_cast<int16_t>(n);
  char* h = hroom(size < 0 ? 0 : size);
  h[0] = 0;
  lstpushown(tmppool, h);
  return tmppool.head->text;
}

char* wstr(const char* s) { return pushtext(s ? s : ""); }

char* wcat2(const char* a, const char* b) { return wcat3(a, b, ""); }

char* wcat3(const char* a, const char* b, const char* c) {
  return pushtext(std::string(a ? a : "") + (b ? b : "") + (c ? c : ""));
}

char* wpick(int flag, const char* a, const char* b) {
  return wstr(static_cast<int16_t>(flag) ? a : b);
}

char* wcatn(int n, ...) {
  std::string all;
  va_list args;
  va_start(args, n);
  for (int i = 0; i < n; i++) {
    const char* s = va_arg(args, const char*);
    if (s) all += s;
  }
  va_end(args);
  return pushtext(all);
}

void pooltrim(int n) {
  if (n < 0) n = 0;
  for (int extra = lstcount(tmppool) - n; extra > 0; extra--) lstdel(tmppool, 1);
}

void poolfree() { pooltrim(0); }

void poolmark() {
  char count[16];
  snprintf(count, sizeof count, "%d", lstcount(tmppool));
  itempush(tmpmarks, count);
}

void poolrelease() {
  txt mark;
  itempop(tmpmarks, mark);
  pooltrim(popint(txtstr(mark)));
}
