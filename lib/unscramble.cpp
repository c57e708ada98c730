#include "lib/unscramble.h"

#include <cstring>

#include "lib/chartab.h"
#include "lib/ctextedit.h"
#include "lib/ctextsearch.h"

char unscrbuf[unscrsize];

namespace {

// The first alphabet: letters, digits and the punctuation of the game's texts. Bytes of
// neither alphabet (accented letters among them) pass unchanged.
const char letters[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,;:!?'-()/=#%+*<>[]_@&$\"";

// The second alphabet takes every 17th character of the first, from the 29th on, around the
// circle; 17 shares no factor with the length, so each character is taken once.
constexpr int stride = 17;
constexpr int origin = 28;

chartab table;
bool built = false;

void buildtable() {
  txt first, second;
  alphabets(first, second);
  ctreset(table);
  ctmap(table, txtstr(second), txtstr(first));
  built = true;
}

// A byte moved by k within 1..255, so that no shift makes a terminator.
char shifted(char c, int k) {
  int v = static_cast<unsigned char>(c);
  return static_cast<char>((v - 1 + k + 255 * 4) % 255 + 1);
}

// Full blocks of size n rearranged by order (and shifted by offs when given); returns the
// length that the blocks cover.
int blocks(char* t, int n, const int* order, const int* offs) {
  int len = slen(t), whole = len - len % n;
  char tmp[8];
  for (int at = 0; at < whole; at += n) {
    for (int j = 0; j < n; j++) tmp[j] = offs ? shifted(t[at + order[j]], offs[j]) : t[at + order[j]];
    memcpy(t + at, tmp, static_cast<size_t>(n));
  }
  return whole;
}

}  // namespace

char* unscramble(const char* stored) {
  ncopy(unscrbuf, unscrsize - 1, stored ? stored : "");
  substitute(unscrbuf);
  halfrev(unscrbuf);
  return interleave(unscrbuf);
}

char* substitute(char* text) {
  if (!built) buildtable();
  ctapply(table, text);
  return text;
}

void alphabets(txt& first, txt& second) {
  txtset(first, letters);
  int n = txtlen(first);
  txtfill(second, n, ' ');
  for (int i = 0; i < n; i++) txtstr(second)[i] = letters[(origin + i * stride) % n];
}

char* halfrev(char* text) {
  int n = slen(text);
  if (n < 3) return text;
  int h = n / 2;
  revidx(text, 0, h - 1);
  revidx(text, h, n - 1);
  return text;
}

char* interleave(char* text) {
  int n = slen(text);
  if (n <= 1) return text;
  txt copy;
  txtset(copy, text);
  int pos = 1;
  for (int i = 0; i < n; i++) {
    text[pos] = txtstr(copy)[i];
    pos += 2;
    if (pos >= n && pos % 2 == 1) pos = 0;
  }
  return text;
}

void unscrdone() {
  ctreset(table);
  built = false;
}

char* unscrvar1(char* text) {
  static const int offs[] = {3, -5, 7, -2};
  for (int i = 0; text[i]; i++) text[i] = shifted(text[i], offs[i % 4]);
  return revstr(text);
}

char* unscrvar2(char* text) {
  static const int order[] = {2, 0, 3, 1};
  blocks(text, 4, order, nullptr);
  return text;
}

char* unscrvar3(char* text) {
  static const int order[] = {1, 2, 0};
  static const int offs[] = {1, 0, -1};
  substitute(text);
  int whole = blocks(text, 3, order, offs);
  revstr(text + whole);
  return text;
}
