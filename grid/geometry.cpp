/*
 * Turns the names in the grid's lists into pixel centres, cell numbers and tables of related
 * cells. A need operation returns at once when the validity byte is set, a make operation fills
 * the table and sets the byte, and a drop operation frees or zeroes the data and clears it.
 * Lookups go through cellbyname, so the tables hold positions in cellnames, counted from 1.
 * Partner slots are written from the opposite pairs into the neighbour rows, so dropping the pairs
 * clears those slots as well.
 */
#include "grid/geometry.h"

#include "grid/derived.h"
#include "grid/grid.h"
#include "grid/gridnames.h"
#include "grid/gridpos.h"
#include "lattice/hexadj.h"
#include "lattice/topology.h"
#include "lattice/topowalk.h"
#include "lib/commaitems.h"
#include "lib/ctextsearch.h"
#include "lib/nums.h"
#include "lib/tmpring.h"

// Name of hexagon record h: full hexagons first, then the partial ones.
static const char* hexname(grid& g, int h) {
  return h <= g.nhex ? lstget(g.fullhexes, h) : lstget(g.parthexes, h - g.nhex);
}

// Hexagon records that both exist and have a name.
static int hexrecs(grid& g) { return g.nhexall < g.nhexrec ? g.nhexall : g.nhexrec; }

// Geometry. Building it needs both arrays: they are made first when missing.

void makegeom(grid& g) {
  needcellarr(g);
  needhexarr(g);
  for (int i = 1; i <= g.ncells; i++)
    cellpos(g, lstget(g.cellnames, i), g.cells[i].x, g.cells[i].y);
  for (int h = 1; h <= hexrecs(g); h++) {
    const char* name = hexname(g, h);
    if (name) namepos(g, name, g.hexes[h].hx, g.hexes[h].hy);
  }
  g.okgeom = 1;
}

void needgeom(grid& g) {
  if (!g.okgeom) makegeom(g);
}

void dropgeom(grid& g) {
  // The centres live inside the cell and hexagon records, so they can be zeroed only while those
  // arrays exist; the byte is cleared either way.
  if (g.okcellarr)
    for (int i = 1; i <= g.ncells; i++) g.cells[i].x = g.cells[i].y = 0;
  if (g.okhexarr)
    for (int h = 1; h <= g.nhexrec; h++) g.hexes[h].hx = g.hexes[h].hy = 0;
  g.okgeom = 0;
}

// Cell numbers of the hexagon records.

void makehexcells(grid& g) {
  needhexarr(g);
  txt six;
  for (int h = 1; h <= hexrecs(g); h++) {
    hexrec& r = g.hexes[h];
    numssetzero(worknums, 6, r.hcell);
    int k = 0;
    const char* name = hexname(g, h);
    if (name) {
      hexcells(six, name);
      foritems(txtstr(six), [&](const char* c) {
        int n = cellbyname(g, c);
        // Names that are not cells of the grid leave no gap: lookups of 0, 14, 0, 9, 10, 0 give
        // hcell 14, 9, 10, 0, 0, 0 and hcount 3.
        if (n > 0 && k < 6) r.hcell[k++] = static_cast<int16_t>(n);
      });
    }
    r.hcount = static_cast<int16_t>(k);
  }
  g.okhexcells = 1;
}

void needhexcells(grid& g) {
  if (g.okhexcells) return;
  needhexarr(g);
  makehexcells(g);
}

void drophexcells(grid& g) {
  if (g.okhexarr)
    for (int h = 1; h <= g.nhexrec; h++) numssetzero(worknums, 6, g.hexes[h].hcell);
  g.okhexcells = 0;
}

// Rows of n cell numbers, one per line, popped as comma items; row 0 stays empty.
static int16_t* cellrows(grid& g, txtlist& lines, int width, int rows) {
  // The trailing parentheses zero the array. The extra row lets row i start at i * width: with
  // width 2, row 3 takes elements 6 and 7. The caller owns the array and frees it with delete[].
  int16_t* tab = new int16_t[(rows + 1) * width]();
  txt rest, item;
  int i = 0;
  forelems(lines, [&](const char* line) {
    if (++i > rows) return;
    txtset(rest, line);
    for (int k = 0; k < width; k++) {
      txtpopitem(item, txtstr(rest));
      tab[i * width + k] = static_cast<int16_t>(cellbyname(g, txtstr(item)));
    }
  });
  return tab;
}

// Opposite-pair tables.

void makepairs(grid& g) {
  droppairs(g);
  txtlist all, strict;
  opppairs(all, strict, g.cellnames, g.fullhexes);
  lstsort(all);
  lstsort(strict);
  // Both tables are filled from the list chosen here, so after a change of partout the pairs must
  // be rebuilt; switching pairtab alone would show the old selection.
  txtlist& src = g.partout ? strict : all;
  int n = lstcount(src);
  g.npairs1 = g.npairs2 = static_cast<int16_t>(n);
  g.pairtab1 = cellrows(g, src, 2, n);
  g.pairtab2 = cellrows(g, src, 2, n);
  g.okpairs = 1;
  g.pairtab = g.partout ? g.pairtab2 : g.pairtab1;
}

void droppairs(grid& g) {
  if (g.okpairs) {
    delete[] g.pairtab1;
    delete[] g.pairtab2;
    g.pairtab1 = g.pairtab2 = g.pairtab = nullptr;
    g.okpairs = 0;
  }
  droppartners(g);
}

void needpairs(grid& g) {
  if (g.okpairs) return;
  needcelllist(g);
  makepairs(g);
}

// Partner slots.

static void addpartner(nbrrec& row, int c) {
  for (int16_t& p : row.partner) {
    // Zero marks a free slot, so partners fill from the front; once all three are taken, a further
    // one is ignored.
    if (p == 0) {
      p = static_cast<int16_t>(c);
      return;
    }
  }
}

// Both the pairs and the neighbour tables are needed: they are made first when missing.
void makepartners(grid& g) {
  needpairs(g);
  ftbco(g);
  // addpartner only appends, so slots from an earlier build must be emptied first, and only after
  // ftbco has made the rows.
  droppartners(g);
  const int16_t* tab = g.partout ? g.pairtab2 : g.pairtab1;
  int n = g.partout ? g.npairs2 : g.npairs1;
  for (int i = 1; i <= n; i++) {
    int a = tab[2 * i], b = tab[2 * i + 1];
    // A pair 4,9 puts 9 in row 4 and 4 in row 9, in both tables so that they stay alike.
    for (nbrrec* t : {g.nbrtab1, g.nbrtab2}) {
      addpartner(t[a], b);
      addpartner(t[b], a);
    }
  }
  g.okpartners = 1;
}

void droppartners(grid& g) {
  if (g.oknbrs) {
    for (int i = 1; i <= g.ncells; i++) {
      numssetzero(worknums, 3, g.nbrtab1[i].partner);
      numssetzero(worknums, 3, g.nbrtab2[i].partner);
    }
  }
  g.okpartners = 0;
}

void needpartners(grid& g) {
  if (g.okpartners) return;
  needpairs(g);
  ftbco(g);
  makepartners(g);
}

// Quad rows.

// A table built before is freed first.
void makequads(grid& g, txtlist& lines) {
  dropquads(g);
  int n = lstcount(lines);
  g.nquads = static_cast<int16_t>(n);
  g.quads = cellrows(g, lines, 4, n);
  g.okquads = 1;
  lstclear(lines);
}

void needquads(grid& g) {
  if (g.okquads) return;
  if (g.partout) {
    dropquads(g);
    return;
  }
  txtlist lines;
  cellquads(lines, g.cellnames, g.fullhexes);
  makequads(g, lines);
}

void dropquads(grid& g) {
  if (!g.okquads) return;
  delete[] g.quads;
  g.quads = nullptr;
  g.okquads = 0;
  g.nquads = 0;
}

// Hexagon-pair rows.

// The numbers of the hexagon's cells that belong to the grid, from the front, 0 for the rest.
static void hexset(grid& g, int16_t* six, const char* point) {
  txt cells;
  hexcells(cells, point);
  // This call aims the shared worknums at six, and the numsput calls below write through it, so
  // nothing in between may aim it elsewhere.
  numssetzero(worknums, 6, six);
  foritems(txtstr(cells), [&](const char* c) {
    int n = cellbyname(g, c);
    if (n > 0) numsput(worknums, n);
  });
}

// One row from an adjacency line 'A,B' (prefix removed); 0 when the hexagons share no two cells.
static int hexpairrow(grid& g, txt& out, const char* line) {
  txt rest, item;
  int16_t a[6], b[6];
  txtset(rest, line);
  txtpopitem(item, txtstr(rest));
  hexset(g, a, txtstr(item));
  txtpopitem(item, txtstr(rest));
  hexset(g, b, txtstr(item));
  nums va, vb;
  numsset(va, 6, a);
  numsset(vb, 6, b);
  numssort(va);
  numssort(vb);
  numspack(vb);
  int older = 0, newest = 0, found = 0;
  for (int k = 0; k < 6; k++) {
    // Keeps the last two shared cells: sharing 8 and 9 gives found 2, lo 8 and hi 9. Zeros in a
    // are absent cells and must not count as shared.
    if (a[k] > 0 && numshas(vb, a[k])) {
      older = newest;
      newest = a[k];
      found++;
    }
  }
  if (found < 2) return 0;
  int lo = older < newest ? older : newest, hi = older < newest ? newest : older;
  txtset4(out, itos(lo), ",", itos(hi), ",");
  for (nums* v : {&va, &vb}) {
    numsdel(*v, lo);
    numsdel(*v, hi);
  }
  for (const int16_t* s : {a, b})
    for (int k = 0; k < 4; k++) txtcat2(out, itos(s[k]), ",");
  return 1;
}

void makehexpairs(grid& g) {
  needadj(g);
  g.ncc = g.ncp = 0;
  lstsort(g.adjlines);
  txtlist rows;
  txt row;
  forelems(g.adjlines, [&](const char* line) {
    // A line without either prefix is taken whole and counted with the full pairs.
    int partial = startsci(line, "cp:");
    int full = startsci(line, "cc:");
    if (!hexpairrow(g, row, line + (partial || full ? 3 : 0))) return;
    lstadd(rows, txtstr(row));
    if (partial)
      g.ncp++;
    else
      g.ncc++;
  });
  drophexpairs(g);
  int n = lstcount(rows);
  g.nhexpairs = static_cast<int16_t>(n);
  // The rows were collected as text because their number is known only after lines with fewer than
  // two shared cells have been left out.
  g.hexpairs = new int16_t[(n + 1) * 10]();
  g.okhexpairs = 1;
  int i = 0;
  forelems(rows, [&](const char* line) {
    txtset(row, line);
    i++;
    for (int k = 0; k < 10; k++) g.hexpairs[i * 10 + k] = static_cast<int16_t>(popint(txtstr(row)));
  });
}

void drophexpairs(grid& g) {
  if (!g.okhexpairs) return;
  delete[] g.hexpairs;
  g.hexpairs = nullptr;
  g.okhexpairs = 0;
}

void needhexpairs(grid& g) {
  if (g.okhexpairs) return;
  needadj(g);
  makehexpairs(g);
}

void tracepartners(grid& g) {
  if (!g.oknbrs) return;
  txt t;
  for (int i = 1; i <= g.ncells; i++) {
    txtcat3(t, "//", itosz(i, 3), " ");
    for (int16_t p : g.nbrtab[i].partner) txtcat2(t, itos(p), ",");
  }
}
