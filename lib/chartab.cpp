/*
 * Translates text byte by byte through a table that starts as the identity, is changed by the
 * mapping calls and is then run over a string by ctapply. Table indexes taken from text pass
 * through byteidx, because a plain char may be negative. The accent strippers each keep one table,
 * filled on first use.
 */
#include "lib/chartab.h"

#include <cstdio>
#include <cstring>

#include "lib/txt.h"

chartab::chartab() { ctinit(*this); }
chartab::~chartab() { ctdone(*this); }

void ctinit(chartab& ct) { ctreset(ct); }
void ctdone(chartab& ct) { ctreset(ct); }

void ctreset(chartab& ct) {
  for (int b = 0; b < 256; b++) ct.map[b] = static_cast<uint8_t>(b);
  ct.flag = 0;
}

void ctmap(chartab& ct, const char* a, const char* b) {
  if (!a || !b) return;
  size_t n = strlen(a);
  if (n == 0 || strlen(b) != n) return;
  // Each pair is written by its source byte, so mappings do not chain, and a source byte given
  // twice keeps its last target.
  for (size_t i = 0; i < n; i++) {
    int from = byteidx(a[i]);
    int to = byteidx(b[i]);
    ct.map[from] = static_cast<uint8_t>(to);
    if (from < 32 || to < 32) ct.flag = 1;
  }
}

void ctset(chartab& ct, char a, char b) { ct.map[byteidx(a)] = static_cast<uint8_t>(byteidx(b)); }

void ctsetrange(chartab& ct, int lo, int hi, int v) {
  if (lo < 0) lo = 0;
  if (hi > 255) hi = 255;
  // Only the low byte is kept: 300 stores 44, -1 stores 255.
  for (int i = lo; i <= hi; i++) ct.map[i] = static_cast<uint8_t>(v & 0xFF);
}

int ctapply(const chartab& ct, char* s) {
  if (!s) return 0;
  size_t n = 0;
  // A byte mapped to 0 ends the text early, but the loop and the returned length still cover the
  // original text.
  for (; s[n]; n++) s[n] = static_cast<char>(ct.map[byteidx(s[n])]);
  return static_cast<int>(n);
}

void cttranslate(chartab& ct, char* s, const char* a, const char* b) {
  // The mapping stays in the table and adds to later calls.
  ctmap(ct, a, b);
  ctapply(ct, s);
}

// Counts in ints: a count kept in a byte could wrap and hide a byte hit 256 times.
int ctisperm(const chartab& ct) {
  int hits[256] = {};
  for (int i = 0; i < 256; i++) hits[ct.map[i]]++;
  // Mapping only 'a' to 'b' fails: 'b' is hit twice, 'a' never.
  for (int i = 0; i < 256; i++)
    if (hits[i] != 1) return 0;
  return 1;
}

void ctdiff(const chartab& ct, txt& from, txt& to) {
  char f[256], t[256];
  int n = 0;
  for (int i = 32; i < 256; i++) {
    int m = ct.map[i];
    // Pairs keep the same position in both texts, so ctmap can take them back.
    if (m >= 32 && m != i) {
      f[n] = static_cast<char>(i);
      t[n] = static_cast<char>(m);
      n++;
    }
  }
  f[n] = t[n] = 0;
  txtset(from, f);
  txtset(to, t);
}

void unaccentup(char* s) {
  static chartab tab;
  // Both strings must keep equal lengths, or ctmap ignores the whole list.
  static const bool filled =
      (ctmap(tab, "\xC1\xC0\xC4\xC2\xC9\xCA\xC8\xCB\xCE\xCF\xD4\xD6\xDB\xDC", "AAAAEEEEIIOOUU"), true);
  (void)filled;
  ctapply(tab, s);
}

void unaccentlow(char* s) {
  static chartab tab;
  static const bool filled =
      (ctmap(tab, "\xE1\xE0\xE2\xE4\xE9\xE8\xEA\xEB\xED\xEE\xEF\xF3\xF4\xF6\xFA\xF9\xFB\xFC\xF1",
             "aaaaeeeeiiiooouuuun"),
       true);
  (void)filled;
  ctapply(tab, s);
}

void bytelist(txt& out, const char* s) {
  txtset(out, "{");
  char num[8];
  for (const char* p = s ? s : ""; *p; p++) {
    // The longest entry, '255,', fits with its terminator.
    snprintf(num, sizeof num, "%d,", byteidx(*p));
    txtcat(out, num);
  }
  txtcat(out, "0}");
}

int byteidx(char c) { return c < 0 ? c + 256 : c; }

int tosbyte(int v) {
  // Cut to 16 bits, then moved by one step at most: 200 gives -56, but 1000 gives 744.
  int x = static_cast<int16_t>(v);
  if (x >= 128) x -= 256;
  if (x < -128) x += 256;
  return x;
}

int wrapbyte(int v) {
  int x = static_cast<int16_t>(v);
  if (x < 0) return x + 256;
  if (x >= 256) return x - 256;
  return x;
}
