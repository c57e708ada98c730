/*
 * Keeps the candidate masks in step with the values: placeval sets a cell, then strikeall takes
 * the value out of the neighbours and partners listed in the table that nbrtab points to. Strikes
 * only remove candidates, so after a value is cleared or replaced the masks have to be rebuilt
 * with calccands.
 */
#include "grid/candidates.h"

#include "grid/derived.h"
#include "grid/geometry.h"
#include "lattice/digitsets.h"
#include "grid/grid.h"
#include "lib/nums.h"
#include "lib/numhelp.h"
#include "lib/tmpring.h"
#include "lib/txt.h"

uint8_t nopartners = 0;

int placeval(grid& g, int c, int v) {
  int changed = 0;
  if (g.cells[c].value != v) {
    g.cells[c].value = static_cast<int16_t>(v);
    changed = 1;
  }
  g.cells[c].cands = static_cast<uint16_t>(digitbit(v));
  // The strike stands left of || so that it runs even when changed is already 1.
  return strikeall(g, c, v) || changed;
}

int strikeall(grid& g, int c, int v) {
  int r = strikenbrs(g, c, v);
  if (strikepartners(g, c, v)) return 1;
  return r;
}

// Strikes v from every empty cell of the list; each one is struck, whatever came before.
static int strikelist(grid& g, const int16_t* list, int n, int v) {
  int r = 0;
  for (int i = 0; i < n; i++)
    if (list[i] > 0 && g.cells[list[i]].value <= 0) r |= strikeval(g, list[i], v);
  return r;
}

int strikenbrs(grid& g, int c, int v) {
  if (!g.strikehex || !g.nbrtab) return 0;
  return strikelist(g, g.nbrtab[c].nbr, 12, v);
}

int strikepartners(grid& g, int c, int v) {
  if (g.partout || nopartners || !g.nbrtab) return 0;
  return strikelist(g, g.nbrtab[c].partner, 3, v);
}

int strikeval(grid& g, int n, int v) {
  if (n <= 0 || g.cells[n].value > 0) return 0;
  uint16_t m = g.cells[n].cands;
  uint16_t struck = static_cast<uint16_t>(m & digitnot(v));
  if (struck == m) return 0;
  g.cells[n].cands = struck;
  // A mask struck down to 0 also ends here; a cell left without candidates is not reported in any
  // other way.
  return 1;
}

// Draws among the records 1 to nhex. worknums is shared, so a binding made by the caller is
// replaced here. The masks are not touched, and calccands has to follow before they are used.
void seedhex(grid& g) {
  // With a single full hexagon that one is filled; without any there is nothing to fill.
  if (g.nhex < 1) return;
  needhexcells(g);
  int16_t vals[6];
  numsset(worknums, 6, vals);
  numsseq(worknums, 1);
  numsshuffle(worknums);
  int h = g.nhex < 2 ? 1 : rndrange(1, g.nhex);
  for (int k = 0; k < 6; k++) {
    int c = g.hexes[h].hcell[k];
    if (c > 0) g.cells[c].value = vals[k];
  }
}

void copynums(int16_t* dst, int n, const int16_t* src) {
  for (int i = 0; i < n; i++) dst[i] = src[i];
}

// With w = 5 the text "ab" gets two blanks, and s starts at the fifth character.
char* padcat(txt& t, int w, const char* s) {
  txtpad(t, w - 1);
  return txtcat(t, s);
}

static int dumpbudget = 150;

int dumpvals(grid& g, const char* label) {
  if (dumpbudget <= 0) return 0;
  dumpbudget--;
  txt vals, line;
  for (int i = 1; i <= g.ncells; i++) txtcat(vals, itos(g.cells[i].value));
  txtset2(line, label, ",");
  txtpad(line, 20);
  return 1;
}

int dumpvals2(grid& g, const char* a, const char* b) {
  txt label;
  txtset2(label, a, b);
  return dumpvals(g, txtstr(label));
}

int dumpvals3(grid& g, const char* a, const char* b, const char* c) {
  txt label;
  txtset3(label, a, b, c);
  return dumpvals(g, txtstr(label));
}
