/*
 * Brings a grid to its starting state, releases it, and keeps its two direction roses in step with
 * size and angle. Construction nulls the raw pointers and then goes through gridreset, which also
 * serves destruction with mode 'N'. Changes of size or angle end in rebuildroses, which discards
 * the pixel centres worked out before the change.
 */
#include "grid/grid.h"

#include "grid/geometry.h"
#include "grid/refresh.h"
#include <cstring>

grid::grid() { gridinit(*this); }
grid::~grid() { griddone(*this); }

// The members themselves are constructed by the language before this runs, in declaration
// order; here they get their values.
void gridinit(grid& g) {
  g.hexes = nullptr;
  g.cells = nullptr;
  g.hexpairs = nullptr;
  g.pairtab1 = nullptr;
  g.pairtab2 = nullptr;
  g.quads = nullptr;
  g.nbrtab1 = nullptr;
  g.nbrtab2 = nullptr;
  g.scratch = nullptr;
  g.shownlevel = 0;
  memset(g.markab, 0, sizeof g.markab);
  memset(g.markaf, 0, sizeof g.markaf);
  gridreset(g, 'C');
  g.nhexrec = 0;
  sethexsize(g, 40);
}

void griddone(grid& g) { gridreset(g, 'N'); }

static void clearflags(grid& g) {
  // A validity byte added to the struct must be listed here too, or it starts with an
  // indeterminate value.
  uint8_t* flags[] = {&g.spare1,     &g.okhexcells, &g.okgeom,     &g.okborder,  &g.oklines,
                      &g.spare6,     &g.okpeers,    &g.okadj,      &g.hasclues,  &g.okcelllist,
                      &g.okpartial,  &g.oktouch,    &g.spare13,    &g.okcellarr, &g.okhexarr,
                      &g.okpairs,    &g.okpartners, &g.spare18,    &g.oknbrs,    &g.spare20,
                      &g.okhexpairs, &g.okquads,    &g.okscratch,  &g.okcluevals};
  for (uint8_t* f : flags) *f = 0;
}

void gridreset(grid& g, char mode) {
  if (mode == 'C') {
    g.nbrtab = nullptr;
    g.pairtab = nullptr;
    // The bytes hold nothing meaningful before this, and rebuildroses at the end tests okhexarr; a
    // stray non-zero value there would send dropgeom into records that do not exist yet.
    clearflags(g);
    g.level = 6;
    g.efflevel = 6;
  } else if (mode == 'N') {
    // Comes before the counts are zeroed, since drop operations such as dropgeom loop up to
    // ncells.
    gridclear(g);
  }
  g.nhex = g.nparthex = g.nhexall = g.ncells = g.ntouch = 0;
  g.nhexpairs = g.ncc = g.ncp = g.npairs1 = g.npairs2 = g.nquads = 0;
  g.nrows = g.ncols = 0;
  g.partopt = g.partout = 0;
  g.strikehex = 1;
  g.nbrtab = nullptr;
  g.pairtab = nullptr;
  txtset(g.name, "");
  g.nocands = 0;
  g.gridangle = 0;
  g.sparse = 0;
  g.levelsok = 0;
  g.reqpct = g.threshpct = 100;
  g.appliedpct = 0;
  g.hexsize = 40;
  rebuildroses(g);
}

void setgridname(grid& g, const char* s) { txtset(g.name, s); }

void setgridangle(grid& g, int16_t degrees) {
  g.gridangle = degrees;
  hexangle(g, degrees);
  roseangle(g.bigrose, degrees);
  roseangle(g.smallrose, degrees);
  rebuildroses(g);
}

void sethexsize(grid& g, int16_t size) {
  g.hexsize = size;
  rebuildroses(g);
}

// q = hexsize / 3, rounded up when the remainder is 2: 40 gives 13, 50 gives 17.
void rebuildroses(grid& g) {
  roseset(g.bigrose, 6, g.hexsize);
  int q = g.hexsize / 3;
  if (3 * q < g.hexsize - 1) q++;
  roseset(g.smallrose, 6, static_cast<int16_t>(q));
  rosemark(g.bigrose);
  rosemark(g.smallrose);
  if (g.okhexarr) dropgeom(g);
}

dirrose& bigrose(grid& g) { return g.bigrose; }
