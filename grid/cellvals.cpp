/*
 * Works over the whole cell array, whose cells run from 1 to ncells. calccands rebuilds the masks
 * from the values through placeval, and the counting functions only read values and given flags.
 * countnbrs and distfilled write their measures into the same work field, so each overwrites what
 * the other left there.
 */
#include "grid/cellvals.h"

#include "grid/candidates.h"
#include "grid/derived.h"
#include "grid/geometry.h"
#include "grid/grid.h"
#include "grid/records.h"
#include "lattice/hexpos.h"
#include "lattice/topology.h"
#include "lib/nums.h"

void calccands(grid& g) {
  if (g.nocands) return;
  // The masks are struck through the neighbour rows: make sure both exist.
  needcellarr(g);
  ftbco(g);
  // All masks are filled before the first value is placed. In a single loop a later cell would be
  // set back to 63, all six digits, after an earlier value had already been struck from it.
  for (int i = 1; i <= g.ncells; i++) g.cells[i].cands = 63;
  for (int i = 1; i <= g.ncells; i++)
    if (g.cells[i].value > 0) placeval(g, i, g.cells[i].value);
}

// The pointer dies with the cell array, so it must not be kept across dropcellarr or makecellarr.
uint16_t* candsptr(grid& g, int i) { return &g.cells[i].cands; }

void clearuservals(grid& g) {
  if (!g.okcellarr) return;
  for (int i = 1; i <= g.ncells; i++)
    if (!g.cells[i].given) setcellval(g, i, 0);
  clearcands(g);
}

void fixvalues(grid& g) {
  if (!g.okcellarr) return;
  for (int i = 1; i <= g.ncells; i++) g.cells[i].given = g.cells[i].value > 0;
}

int hexhasval(grid& g, int h, int v) {
  if (v <= 0) return 0;
  for (int k = 0; k < 6; k++) {
    int c = g.hexes[h].hcell[k];
    if (c > 0 && g.cells[c].value == v) return 1;
  }
  return 0;
}

void hexvalues(grid& g, int h, int16_t* vals) {
  for (int k = 0; k < 6; k++) {
    int c = g.hexes[h].hcell[k];
    vals[k] = c > 0 ? g.cells[c].value : 0;
  }
}

int changecands(grid& g, int i, int m) {
  uint16_t mask = static_cast<uint16_t>(m);
  if (g.cells[i].cands == mask) return 0;
  g.cells[i].cands = mask;
  return 1;
}

int gridfull(grid& g) {
  for (int i = 1; i <= g.ncells; i++)
    if (g.cells[i].value == 0) return 0;
  return 1;
}

int countempty(grid& g) {
  int n = 0;
  for (int i = 1; i <= g.ncells; i++) n += g.cells[i].value <= 0;
  return n;
}

int countgiven(grid& g) {
  int n = 0;
  for (int i = 1; i <= g.ncells; i++) n += g.cells[i].given != 0;
  return n;
}

int countgivens(grid& g) { return countgiven(g); }

void calcsparse(grid& g) {
  hexpos pos;
  g.sparse = static_cast<uint16_t>(sparsebonus(pos, g.fullhexes));
}

static int emptynbrs(grid& g, int i) {
  int n = 0;
  for (int k = 0; k < 12; k++) {
    int a = g.nbrtab[i].nbr[k];
    n += a > 0 && g.cells[a].value <= 0;
  }
  return n;
}

void countnbrs(grid& g) {
  needcellarr(g);
  ftbco(g);
  for (int i = 1; i <= g.ncells; i++)
    g.cells[i].work = static_cast<int16_t>(g.cells[i].value <= 0 ? emptynbrs(g, i) : 0);
}

int pickcell(grid& g) {
  countnbrs(g);
  int n = g.ncells;
  if (n <= 0) return 0;
  int16_t* order = new int16_t[n];
  numsset(worknums, n, order);
  numsseq(worknums, 1);
  numsshuffle(worknums);
  int best = 0, most = 0;
  for (int k = 0; k < n; k++) {
    const cell& c = g.cells[order[k]];
    // The strict comparison keeps the first of equal cells, and the shuffled order makes that a
    // random one. As most starts at 0, an empty cell without empty neighbours is not picked, so a
    // result of 0 does not mean that the grid is full.
    if (c.value <= 0 && c.work > most) {
      best = order[k];
      most = c.work;
    }
  }
  delete[] order;
  return best;
}

// One relaxation pass; 1 when some distance shrank.
static int distpass(grid& g) {
  int changed = 0;
  for (int i = 1; i <= g.ncells; i++)
    for (int k = 0; k < 12; k++) {
      int a = g.nbrtab[i].nbr[k];
      if (a > 0 && g.cells[a].work + 1 < g.cells[i].work) {
        g.cells[i].work = static_cast<int16_t>(g.cells[a].work + 1);
        changed = 1;
      }
    }
  return changed;
}

void distfilled(grid& g) {
  needcellarr(g);
  ftbco(g);
  // ncells + 5 lies above any real distance and marks a cell not reached yet; with no filled cell
  // nothing shrinks and it stays. A chain of three empty cells leading away from a filled one ends
  // at 1, 2, 3.
  for (int i = 1; i <= g.ncells; i++)
    g.cells[i].work = static_cast<int16_t>(g.cells[i].value <= 0 ? g.ncells + 5 : 0);
  while (distpass(g)) {
  }
}

void geomdrop(grid& g) { dropgeom(g); }
