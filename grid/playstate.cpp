#include "grid/playstate.h"

#include "grid/cellvals.h"
#include "grid/derived.h"
#include "grid/grid.h"
#include "grid/marks.h"
#include "grid/refresh.h"
#include "lib/numhelp.h"
#include "lib/tmpring.h"
#include "lib/txt.h"

// The token of one cell in a mode; "" for an unknown mode.
static void celltok(const cell& c, int mode, txt& tok) {
  int m = c.marks & 63;
  int d1 = m & 7, d2 = m >> 3;
  int v = c.value;
  if (v > 0) d1 = d2 = 0;
  char digits[3] = {static_cast<char>('0' + d1), static_cast<char>('0' + d2), 0};
  if (mode == stateplay && v > 0) txtset(tok, chtos(static_cast<char>(64 + v)));
  else if (mode == stateplay) txtset(tok, d1 + d2 > 0 ? digits : "G");
  else if (mode == statemarks) txtset(tok, digits);
  else if (mode == statevalues) txtset(tok, itos(v > 0 ? v : 0));
  else if (mode == stateboth) txtset3(tok, chtos(digits[0]), itos(v > 0 ? v : 0), chtos(digits[1]));
  else txtclear(tok);
}

void getplaystate(grid& g, int mode, txt& out) {
  txt text, tok;
  if (g.okcellarr)
    for (int i = 1; i <= g.ncells; i++) {
      celltok(g.cells[i], mode, tok);
      txtcat(text, txtstr(tok));
    }
  txtreplall(text, "GGG", "K");
  txtreplall(text, "GG", "H");
  txtswap(out, text);
}

static void journal(const char* tmpl, int i, int n) {
  txt e;
  txtsubsti2(e, tmpl, i, n);
  lstadd(playjournal, txtstr(e));
}

static int isdigit07(char c) { return c >= '0' && c <= '7'; }

// Cell i empties; a given keeps its value.
static void emptycell(grid& g, int i) {
  g.cells[i].marks = 0;
  if (!g.cells[i].given) g.cells[i].value = 0;
}

// Value v (1..6) into cell i; 0 when it contradicts a given.
static int valuecell(grid& g, int i, int v) {
  cell& c = g.cells[i];
  c.marks = 0;
  if (c.given) return c.value == v;
  c.value = static_cast<int16_t>(v);
  journal("v,#,#", i, v);
  return 1;
}

static void markcell(grid& g, int i, int m) {
  g.cells[i].marks = static_cast<uint16_t>(m);
  if (!g.cells[i].given) g.cells[i].value = 0;
  journal("p,#,#", i, m);
}

// Reads one token at p into the cells from cell *i on; the characters it took, or 0 for a
// token that does not fit: malformed, beyond the last cell, or against a given.
static int readtoken(grid& g, const char* p, int* i) {
  char c = upch(p[0]);
  int runs = c == 'K' ? 3 : c == 'H' ? 2 : 1;
  if (*i + runs > g.ncells) return 0;
  if (c == 'G' || c == 'H' || c == 'K') {
    for (int k = 0; k < runs; k++) emptycell(g, ++*i);
    return 1;
  }
  if (c >= 'A' && c <= 'F') return valuecell(g, ++*i, c - 64);
  // Two digits 0..7, both present. A marks token cut short or with a second character
  // beyond "7", and a character of no token at all, come only from a hand-edited file:
  // like a contradicted given they discard the whole text rather than guess at a cell.
  if (!isdigit07(c) || !isdigit07(p[1])) return 0;
  markcell(g, ++*i, (c - '0') + 8 * (p[1] - '0'));
  return 2;
}

void setplaystate(grid& g, const char* text) {
  needcellarr(g);
  lstclear(playjournal);
  const char* p = text ? text : "";
  int i = 0;  // the cells taken so far, in int so that no text can make it wrap
  while (*p) {
    int used = readtoken(g, p, &i);
    if (used == 0) {
      clearuservals(g);
      clearallmarks(g);
      lstclear(playjournal);
      return;
    }
    p += used;
  }
}
