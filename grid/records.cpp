/*
 * Puts the grid's records back to blank in layers: a cell's play fields, then its position and
 * partners, then the hexagon records. A rebuild drops the arrays, makes them again and resets them
 * near the end, because the reset writes into them. The ok flags of the grid decide how far a
 * reset goes. The accessors index straight into the same records, so the arrays must exist before
 * the calls.
 */
#include "grid/records.h"

#include "grid/cellvals.h"
#include "grid/derived.h"
#include "grid/grid.h"
#include "grid/gridslot.h"
#include "grid/marks.h"
#include "grid/refresh.h"
#include "lattice/digitsets.h"
#include "lib/ctextsearch.h"
#include "lib/nums.h"

void cellclear(grid& g, int i) {
  cell& c = g.cells[i];
  c.value = 0;
  c.given = 0;
  c.cands = 63;
  c.cluevalue = 0;
  c.cluelevel = 0;
}

void cellreset(grid& g, int i) {
  cellclear(g, i);
  cell& c = g.cells[i];
  c.x = c.y = 0;
  c.row = c.col = c.colrank = 0;
  // Without the neighbour tables there are no partner rows to write, so the reset ends here.
  if (!g.oknbrs) return;
  numssetzero(worknums, 3, g.nbrtab1[i].partner);
  numssetzero(worknums, 3, g.nbrtab2[i].partner);
}

// Without a cell array only the option and its consequences are reset.
void cellsclear(grid& g) {
  if (g.okcellarr)
    for (int i = 0; i <= g.ncells; i++) cellclear(g, i);
  g.partopt = 0;
  contex(g);
}

void resetrecs(grid& g) {
  if (!g.okhexarr) return;
  // Entry 0 is reset too, and the smaller of the two counts ends the loop.
  for (int h = 0; h <= g.nhexall && h <= g.nhexrec; h++) {
    hexrec& r = g.hexes[h];
    numssetzero(worknums, 6, r.hcell);
    r.hcount = 0;
    r.hx = r.hy = 0;
  }
  if (!g.okcellarr) return;  // nothing to reset in the cells either
  cellsclear(g);
  for (int i = 0; i <= g.ncells; i++) cellreset(g, i);
  clearallmarks(g);
}

void droparrs(grid& g) {
  // Without a hexagon array the cell array and scratch data stay, and just the pair tables go.
  if (g.okhexarr) {
    dropcellarr(g);
    drophexarr(g);
    dropscratch(g);
    dropnbrs(g);
    g.nocands = 0;
  }
  droppairtabs(g);
}

void rebuildarrs(grid& g) {
  droparrs(g);
  makecellarr(g);
  makehexarr(g);
  needscratch(g);
  dropnbrs(g);
  g.nocands = 0;
  resetrecs(g);
  calcsparse(g);
}

int cellval(grid& g, int i) { return g.cells[i].value; }

void setcellval(grid& g, int i, int v) { g.cells[i].value = static_cast<int16_t>(v); }

int cellempty(grid& g, int i) { return g.cells[i].value <= 0; }

int cellfilled(grid& g, int i) { return g.cells[i].value > 0; }

int cellgiven(grid& g, int i) { return g.cells[i].given; }

void clrgiven(grid& g, int i) { g.cells[i].given = 0; }

int cellcands(grid& g, int i) { return g.cells[i].cands; }

void setcands(grid& g, int i, int m) { g.cells[i].cands = static_cast<uint16_t>(m); }

int ncands(grid& g, int i) { return candcount(g, g.cells[i].cands); }

// Mask 5 holds values 1 and 3 and gives 2.
int candcount(grid&, int m) { return m >= 0 && m <= 63 ? maskcount(m) : 0; }

int cellx(grid& g, int i) { return g.cells[i].x; }

int celly(grid& g, int i) { return g.cells[i].y; }

int hexcx(grid& g, int h) { return g.hexes[h].hx; }

int hexcy(grid& g, int h) { return g.hexes[h].hy; }

int cellnbr(grid& g, int i, int k) { return g.nbrtab[i].nbr[k]; }

int cellpartner(grid& g, int i, int k) { return g.nbrtab[i].partner[k]; }

// The two arrays read as one row: k 11 is nbr[11], k 13 is partner[1].
int rowentry(grid&, const nbrrec& row, int k) { return k < 12 ? row.nbr[k] : row.partner[k - 12]; }

int cellisab(grid& g, int i) {
  const char* n = lstget(g.cellnames, i);
  return n && hastexti(n, ":AB");
}

void slotsetidx(gridslot& s, int n) { s.slotno = s.slotidx = int16_t(n); }
