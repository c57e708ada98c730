#include "lattice/hexitem.h"

#include "lib/commaitems.h"
#include "lib/ctextedit.h"
#include "lib/ctextsearch.h"
#include "lib/tmpring.h"
#include "lib/txtlist.h"

hexitem::hexitem() { hexiteminit(*this); }
hexitem::~hexitem() { hexitemdone(*this); }

void hexiteminit(hexitem& it) { hexitemclear(it); }
void hexitemdone(hexitem& it) { hexitemclear(it); }

void hexitemclear(hexitem& it) {
  txtclear(it.itemtext);
  it.digit = 0;
  it.percent = 0;
  it.state = 0;
  it.hexmark = 0;
  it.hascell = 0;
  it.digitjo = 0;
  it.cellab = 0;
}

static int ishexdigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// The next letter of the item, or 0 at its end; the item is only consumed when not at the end.
static char takeletter(char*& rest) {
  char c = *rest;
  if (c) ++rest;
  return c;
}

// After "W" or "V": the digit letter, the state letter and an optional "%" clue level.
static void readvalue(hexitem& it, char* rest) {
  char d = takeletter(rest);
  if (d >= 'J' && d <= 'O') {
    it.digit = static_cast<int16_t>(d - 'J' + 1);
    it.digitjo = 1;
  } else if (d >= 'P' && d <= 'U') {
    it.digit = static_cast<int16_t>(d - 'P' + 1);
  }
  it.state = static_cast<int16_t>(takeletter(rest) - 'J');
  if (eatpfx(rest, "%")) it.percent = static_cast<int16_t>(popint(rest));
}

void hexitemparse(hexitem& it, const char* item) {
  hexitemclear(it);
  txt work;
  txtset(work, item);
  upstr(txtstr(work));
  char* rest = txtstr(work);
  it.hexmark = static_cast<uint8_t>(eatpfx(rest, "X"));
  int n = 0;
  while (ishexdigit(rest[n])) ++n;
  txtsetn(it.itemtext, rest, n);
  hexposparse(it, txtstr(it.itemtext));
  rest += n;
  rest += skipsp(rest);
  if (*rest == 'W' || *rest == 'V') {
    it.hascell = 1;
    it.cellab = static_cast<uint8_t>(*rest == 'W');
    readvalue(it, rest + 1);
  } else if (startsci(rest, ":AB") || startsci(rest, ":AF")) {
    it.hascell = 1;
    it.cellab = static_cast<uint8_t>(rest[2] == 'B');
  }
}

char* hexitemlong(hexitem& it) { return pathlong(it, it.itemtext); }
char* hexitemcompact(hexitem& it) { return pathcompact(it, it.itemtext); }

char* hexitemhexname(hexitem& it, txt& out) {
  hexitemlong(it);
  return txtset(out, it.hexmark ? txtstr(it.itemtext) : "");
}

char* hexitemcellname(hexitem& it, txt& out) {
  hexitemlong(it);
  if (!it.hascell) return txtset(out, "");
  return txtset2(out, txtstr(it.itemtext), it.cellab ? ":AB" : ":AF");
}

int hexitemhexonly(const hexitem& it) { return it.hexmark && !it.hascell ? 1 : 0; }

// A cell without a value is written with the letter Z, which reads back as no value (the
// letter O would read back as a 6).
static char digitletter(int digit) {
  return digit >= 1 && digit <= 6 ? static_cast<char>('O' + digit) : 'Z';
}

char* hexitemtext(hexitem& it, txt& out) {
  txt s;
  txtset2(s, it.hexmark ? "X" : "", hexitemcompact(it));
  if (it.hascell) {
    char value[3] = {digitletter(it.digit), static_cast<char>('J' + it.state), 0};
    txtcat2(s, it.cellab ? "W" : "V", value);
    if (it.percent >= 50) txtcat2(s, "%", itos(it.percent));
  }
  txtswap(out, s);
  return txtstr(out);
}

void hexitemput(hexitem& it, txtlist& l, int n) {
  txt s;
  hexitemtext(it, s);
  lstput(l, n, txtstr(s));
}

int16_t hexitemcx(hexitem& it) { return tridx(it, it.cellab); }
int16_t hexitemcy(hexitem& it) { return tridy(it, it.cellab); }
