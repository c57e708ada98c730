/*
 * Builds the data derived from a grid's hexagon lists on first need and keeps it under ok flags
 * until a drop function clears them. The cell list comes first; from it follow the peer lines with
 * the neighbour tables, and the cell array, which takes its size from ncells. The position of a
 * name in cellnames is its cell number, so a changed list makes the tables numbered by it stale.
 * The flags do not notice this, and the caller has to drop those tables.
 */
#include "grid/derived.h"

#include <algorithm>

#include "grid/grid.h"
#include "grid/gridnames.h"
#include "grid/levels.h"
#include "grid/marks.h"
#include "grid/records.h"
#include "lattice/gridborder.h"
#include "lattice/gridlines.h"
#include "lattice/hexadj.h"
#include "lattice/latnames.h"
#include "lattice/topology.h"
#include "lattice/topowalk.h"
#include "lib/commaitems.h"
#include "lib/tmpring.h"

// Cell and partial-hexagon lists.

void needcelllist(grid& g) {
  if (g.okcelllist) return;
  lsteach(g.fullhexes, [](txt& t) { canonself(t); });
  hexallcells(g.cellnames, g.fullhexes);
  // Sorting and removing duplicates fixes the cell numbers, so it must come before ncells is
  // taken.
  lstsortuniq(g.cellnames);
  g.ncells = static_cast<int16_t>(lstcount(g.cellnames));
  hexcomplete(g.fullhexes, g.parthexes, g.cellnames);
  g.nhex = static_cast<int16_t>(lstcount(g.fullhexes));
  hexrecount(g);
  g.okcelllist = 1;
}

void dropcelllist(grid& g) {
  lstclear(g.cellnames);
  g.ncells = 0;
  droptouch(g);
  g.okcelllist = 0;
}

void droppartial(grid& g) {
  lstclear(g.parthexes);
  g.nparthex = 0;
  g.okpartial = 0;
}

void hexrecount(grid& g) {
  g.nhex = static_cast<int16_t>(lstcount(g.fullhexes));
  // With partout set the partial hexagons count as none: 7 full and 6 partial ones give a nhexall
  // of 7, otherwise 13.
  g.nparthex = static_cast<int16_t>(g.partout ? 0 : lstcount(g.parthexes));
  g.nhexall = static_cast<int16_t>(g.nhex + g.nparthex);
}

// Touching points and peer lines.

void needtouch(grid& g) {
  if (g.oktouch) return;
  needcelllist(g);
  touchhexes(g.touching, g.cellnames);
  g.oktouch = 1;
  g.ntouch = static_cast<int16_t>(lstcount(g.touching));
}

void droptouch(grid& g) {
  lstclear(g.touching);
  g.ntouch = 0;
  g.oktouch = 0;
}

void needpeers(grid& g) {
  if (g.okpeers) return;
  needcelllist(g);
  peertables(g.peersany, g.peersfull, g.cellnames, g.fullhexes);
  g.okpeers = 1;
}

void droppeers(grid& g) {
  lstclear(g.peersany);
  lstclear(g.peersfull);
  g.okpeers = 0;
}

// Neighbour tables.

static nbrrec* newnbrtab(int rows) { return new nbrrec[rows](); }

void creatbco(grid& g) {
  dropnbrs(g);
  // One row more than there are cells: numbers start at 1, and row 0 takes the lines whose first
  // item names no cell. The new rows are all zero, partners included, which is why okpartners is
  // cleared below.
  g.nbrtab1 = newnbrtab(g.ncells + 1);
  g.nbrtab2 = newnbrtab(g.ncells + 1);
  const txtlist& peers = g.partout ? g.peersfull : g.peersany;
  // Both tables get the same content: the second is a copy of the first, filled once.
  fillnbrs(g, g.nbrtab1, peers);
  std::copy(g.nbrtab1, g.nbrtab1 + g.ncells + 1, g.nbrtab2);
  g.nbrtab = g.nbrtab1;
  g.okpartners = 0;
  g.oknbrs = 1;
}

// A peer line is 'cell,  peer,peer,'; a first item that is no cell (an empty line has an
// empty one) writes into row 0.
void fillnbrs(grid& g, nbrrec* table, const txtlist& peers) {
  forelems(peers, [&](const char* line) {
    int first = 1;
    auto fill = [&](const char* item) {
      int n = cellbyname(g, item);
      // The first item points worknums at the row of that cell, and the others are added to it: a
      // line for cell 5 with peers 2 and 9 leaves those two in row 5 and zeros in the other ten
      // places, which strikelist skips.
      if (first) numssetzero(worknums, 12, table[n].nbr);
      else if (n > 0) numsadd(worknums, n);
      first = 0;
    };
    if (*line)
      foritems(line, fill);
    else
      fill("");
  });
}

void ftbco(grid& g) {
  if (!g.oknbrs) {
    needpeers(g);
    creatbco(g);
  }
  // Runs even when the tables exist, so that nbrtab points to nbrtab1 afterwards whatever it
  // pointed to before.
  nbrfirst(g);
}

void dropnbrs(grid& g) {
  if (g.oknbrs) {
    delete[] g.nbrtab1;
    delete[] g.nbrtab2;
    g.nbrtab1 = g.nbrtab2 = nullptr;
    g.okpartners = 0;
    g.oknbrs = 0;
  }
  // nbrtab owns nothing, it only points to one of the tables freed above, so it is cleared and not
  // deleted.
  g.nbrtab = nullptr;
}

// Without tables there is nothing to make current.
void nbrfirst(grid& g) { g.nbrtab = g.nbrtab1; }

// Cell array.

void makecellarr(grid& g) {
  dropcellarr(g);
  g.cells = new cell[g.ncells + 1]();
  // Set before the calls below, since clearcands does nothing while it is 0.
  g.okcellarr = 1;
  for (int i = 0; i <= g.ncells; i++) cellreset(g, i);
  clearcands(g);
  calcrowcol(g);
  clearallmarks(g);
}

void needcellarr(grid& g) {
  if (g.okcellarr) return;
  needcelllist(g);
  makecellarr(g);
}

void dropcellarr(grid& g) {
  if (!g.okcellarr) return;
  delete[] g.cells;
  g.cells = nullptr;
  g.okcellarr = 0;
  g.spare13 = g.spare18 = g.spare20 = 0;
  dropscratch(g);
  g.okgeom = 0;
  g.okcluevals = 0;
  g.appliedpct = 0;
}

void clearcands(grid& g) {
  if (!g.okcellarr) return;
  for (int i = 1; i <= g.ncells; i++) g.cells[i].cands = 0;
}

// Hexagon array.

void makehexarr(grid& g) {
  drophexarr(g);
  g.nhexall = static_cast<int16_t>(g.nhex + g.nparthex);
  g.hexes = new hexrec[g.nhexall + 1]();
  // Keeps the size the array was built with; contex can change nhexall later without rebuilding
  // the array.
  g.nhexrec = g.nhexall;
  g.okhexarr = 1;
  g.okhexcells = 0;
}

void needhexarr(grid& g) {
  if (g.okhexarr) return;
  needcelllist(g);
  makehexarr(g);
}

void drophexarr(grid& g) {
  if (!g.okhexarr) return;
  delete[] g.hexes;
  g.hexes = nullptr;
  g.okhexarr = 0;
  g.okgeom = 0;
  g.okhexcells = 0;
  g.nhexrec = 0;
}

// Clue fields of the cells and the clue table.

// The byte is set before revealgivens, which starts with needcluevals.
void makecluevals(grid& g) {
  needcellarr(g);
  dropcluevals(g);
  txt key, value;
  int n = lstcount(g.clues);
  for (int e = 1; e <= n; e++) {
    kvsplit(g.clues, key, value, e);
    int c = cellbyname(g, txtstr(key));
    if (c <= 0) continue;
    cell& r = g.cells[c];
    // Each popint takes the leading number off value, so the order counts: "3,95" gives cluevalue
    // 3 and then cluelevel 95, the order in which cluesfromcells writes them.
    r.cluevalue = static_cast<int16_t>(popint(txtstr(value)));
    r.cluelevel = static_cast<int16_t>(popint(txtstr(value)));
    r.given = 1;
  }
  g.okcluevals = 1;
  revealgivens(g);
}

void needcluevals(grid& g) {
  // Without a clue table every call clears the clue fields and the given flags again, so flags set
  // by fixvalues last only once cluesfromcells has put them into the table.
  if (!g.hasclues) {
    needcellarr(g);
    resetcluevals(g);
  } else if (!g.okcluevals) {
    makecluevals(g);
  }
}

void dropcluevals(grid& g) {
  if (g.okcellarr) {
    for (int i = 1; i <= g.ncells; i++) {
      cell& r = g.cells[i];
      r.cluelevel = 0;
      r.cluevalue = 0;
      r.given = 0;
    }
  }
  g.okcluevals = 0;
}

void resetcluevals(grid& g) {
  needcellarr(g);
  dropcluevals(g);
}

void cluesfromcells(grid& g) {
  needcellarr(g);
  dropclues(g);
  for (int i = 1; i <= g.ncells; i++) {
    const cell& r = g.cells[i];
    if (!r.given) continue;
    txt v;
    txtset3(v, itos(r.cluevalue), ",", itos(r.cluelevel));
    kvset(g.clues, lstget(g.cellnames, i), txtstr(v));
  }
  // The table was just written from the cells, so the two agree and makecluevals need not run.
  g.okcluevals = 1;
  g.hasclues = 1;
}

void dropclues(grid& g) {
  kvclear(g.clues);
  g.hasclues = 0;
}

// Line runs, border and adjacency lines: read the base lists as they stand.

void makelines(grid& g) {
  if (g.oklines) return;
  gridlines(g.fullhexes, g.innerruns, g.outerruns);
  g.oklines = 1;
}

void droplines(grid& g) {
  lstclear(g.innerruns);
  lstclear(g.outerruns);
  g.oklines = 0;
}

void makeborder(grid& g) {
  if (g.okborder) return;
  gridborder(g.holes, g.outerring, g.cellnames, g.fullhexes);
  g.okborder = 1;
}

void dropborder(grid& g) {
  lstclear(g.holes);
  lstclear(g.outerring);
  g.okborder = 0;
}

void needadj(grid& g) {
  if (g.okadj) return;
  needcelllist(g);
  txtlist none;
  hexlinks(g.adjlines, g.fullhexes, g.partout ? none : g.parthexes);
  g.okadj = 1;
}

void dropadj(grid& g) {
  lstclear(g.adjlines);
  g.okadj = 0;
}

// Scratch array.

void makescratch(grid& g) {
  dropscratch(g);
  // At least one element is allocated even without cells; the range bound below is then 0 to -1,
  // which is empty.
  g.scratch = new int16_t[g.ncells > 0 ? g.ncells : 1]();
  numdeqstep(g.scratchq, g.ncells);
  g.okscratch = 1;
  numsrange(g.scratchv, 0, g.ncells - 1, g.scratch);
  numszero(g.scratchv);
}

void needscratch(grid& g) {
  if (!g.okscratch) makescratch(g);
}

void dropscratch(grid& g) {
  if (!g.okscratch) return;
  delete[] g.scratch;
  g.scratch = nullptr;
  g.okscratch = 0;
  numdeqclr(g.scratchq);
}

// creatbco and needadj read partout only while they build, and nothing is rebuilt here: a result
// of 1 tells the caller that tables made earlier still follow the old setting. partexcl is not
// part of the grid, so the last grid passed in decides it.
int contex(grid& g) {
  uint8_t was = g.partout;
  g.partout = g.partopt;
  partexcl = g.partout;
  hexrecount(g);
  nbrfirst(g);
  return g.partout != was;
}

void derivedstep1() {}
void derivedstep2() {}
void derivedstep3() {}
void derivedstep4() {}
