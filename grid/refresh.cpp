/*
 * Controls the life of the derived data through the drop and need calls of other modules. A
 * refresh first builds the lists and arrays, then applies the clue levels, and replays the journal
 * after that, since both write into the cell array. The journal is shared with the play-state
 * reader, which fills it, and a replay leaves it empty.
 */
#include "grid/refresh.h"

#include "grid/derived.h"
#include "grid/geometry.h"
#include "grid/grid.h"
#include "grid/levels.h"
#include "lib/commaitems.h"
#include "lib/txt.h"

txtlist playjournal;

void gridinvalidate(grid& g) {
  dropquads(g);
  dropnbrs(g);
  dropcellarr(g);
  dropscratch(g);  // made without a cell array, it would outlive the cell count it was sized by
  drophexarr(g);
  droppairs(g);
  drophexpairs(g);
  dropadj(g);
  drophexcells(g);
  clearcands(g);
  dropcluevals(g);
  dropborder(g);
  droplines(g);
  droppeers(g);
  dropclues(g);
  droppartial(g);
  droptouch(g);
  dropcelllist(g);
  derivedstep1();
}

void gridclear(grid& g) {
  gridinvalidate(g);
  lstclear(g.fullhexes);
  g.nhexall = 0;
  g.nhex = 0;
  g.okcelllist = 0;
}

void gridrefresh(grid& g) {
  needcelllist(g);
  needtouch(g);
  needhexarr(g);
  needcellarr(g);
  needgeom(g);
  if (g.hasclues) applylevels(g);
  replayjournal(g);
  makelines(g);
}

void applylevels(grid& g) {
  if (!g.hasclues) {
    // Without clues the clue values are marked as not built, and the cells stay as they are.
    g.okcluevals = 0;
    return;
  }
  needcluevals(g);
  // Givens are revealed just when updlevels returns 0.
  if (!updlevels(g)) revealgivens(g);
}

// One journal entry; entries naming no cell of the grid are skipped.
static void replayentry(grid& g, char* e) {
  // The kind is read in upper case: "v,7,3" gives V, then cell 7 and number 3, so cell 7 takes
  // value 3 unless it is a given.
  txt kind;
  txtpopitemup(kind, e);
  int isv = txteq(kind, "V"), isp = txteq(kind, "P");
  if (!isv && !isp) return;
  auto [i, n] = popint2(e);
  if (i < 1 || i > g.ncells || !g.okcellarr) return;
  if (isv && !g.cells[i].given) g.cells[i].value = static_cast<int16_t>(n);
  if (isp) g.cells[i].cands = static_cast<uint16_t>(n);
}

void replayjournal(grid& g) {
  txt e;
  // Each entry is removed before it is applied, so a second refresh does not replay it.
  while (lstany(playjournal)) {
    lstpop(playjournal, e);
    replayentry(g, txtstr(e));
  }
}

void gridrebuild(grid& g) {
  gridinvalidate(g);
  needcelllist(g);
  needtouch(g);
}

static void droptables(grid& g) {
  dropcellarr(g);
  drophexarr(g);
  droppairs(g);
  dropnbrs(g);
  drophexpairs(g);
  dropquads(g);
  dropgeom(g);
  droppeers(g);
  dropadj(g);
  drophexcells(g);
  droppartners(g);
}

static void droplists(grid& g) {
  dropborder(g);
  droplines(g);
  dropclues(g);
  droptouch(g);
  dropcluevals(g);
}

// A smaller depth drops more, and any depth outside 1..4 does nothing. Depth 3, for example, drops
// the tables and the lists but keeps the cell list and the full hexagons; depth 2 drops the cell
// list as well.
void griddrop(grid& g, int depth) {
  if (depth < 1 || depth > 4) return;
  if (depth == 1) {
    lstclear(g.fullhexes);
    g.nhex = g.nhexall = 0;
    g.okcelllist = 0;
    droppartial(g);
  }
  if (depth <= 2) {
    dropcelllist(g);
    droppartial(g);
  }
  droptables(g);
  if (depth <= 3) droplists(g);
}

void droppairtabs(grid& g) {
  droppairs(g);
  dropquads(g);
  drophexpairs(g);
  dropnbrs(g);
}

void gridneedall(grid& g) {
  needhexarr(g);
  needcellarr(g);
  clearcands(g);
  needpairs(g);
  needpartners(g);
  ftbco(g);
  needhexpairs(g);
  needquads(g);
  needcluevals(g);
  needscratch(g);
  derivedstep2();
  needhexcells(g);
  needgeom(g);
}
