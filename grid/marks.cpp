/*
 * Keeps the pencil marks of each cell as a bit set, places the six mark positions around the cell
 * centre, and answers questions about candidates. One of the two layout functions must fill the
 * offset tables before marks are placed or hit. Drawing positions and hit tests then read the same
 * tables, so they agree.
 */
#include "grid/marks.h"

#include "grid/derived.h"
#include "lattice/digitsets.h"
#include "grid/grid.h"
#include "grid/records.h"
#include "lattice/dirrose.h"
#include "lib/bitlay.h"
#include "lib/nums.h"
#include "lib/numhelp.h"

void togglemark(grid& g, int i, int k) {
  uint16_t& m = g.cells[i].marks;
  int bit = digitbit(k);
  m = static_cast<uint16_t>(m & bit ? m & digitnot(k) : m | bit);
}

void clearmarks(grid& g, int i) { g.cells[i].marks = 0; }

void clearallmarks(grid& g) {
  for (int i = 1; i <= g.ncells; i++) g.cells[i].marks = 0;
}

int anymarks(grid& g) {
  for (int i = 1; i <= g.ncells; i++)
    if (g.cells[i].marks > 0) return 1;
  return 0;
}

void markpos(grid& g, int i, int k, int16_t& x, int16_t& y) {
  // Positions count from 1 and the tables from 0; k is not checked here, so it must lie in 1 to 6.
  const markoff& o = cellisab(g, i) ? g.markab[k - 1] : g.markaf[k - 1];
  x = static_cast<int16_t>(g.cells[i].x + o.dx);
  y = static_cast<int16_t>(g.cells[i].y + o.dy);
}

int markhit(grid& g, int i, int x, int y) {
  int best = 0, smallest = 32760;
  for (int k = 1; k <= 6; k++) {
    int16_t mx, my;
    markpos(g, i, k, mx, my);
    int d = mdist(x, y, mx, my);
    if (d < smallest) {
      smallest = d;
      best = k;
    }
  }
  return smallest > g.hexsize / 6 ? 0 : best;
}

// Offsets of the six positions in units of (ux, uy), then shifted by dyab or dyaf in y.
static void setmarks(grid& g, const int* ab, const int* af, int ux, int uy, int dyab,
                     int dyaf) {
  for (int k = 0; k < 6; k++) {
    g.markab[k].dx = ab[2 * k] * ux;
    g.markab[k].dy = ab[2 * k + 1] * uy + dyab;
    g.markaf[k].dx = af[2 * k] * ux;
    g.markaf[k].dy = af[2 * k + 1] * uy + dyaf;
  }
}

// The height of one lattice row at the grid's size and angle.
static int rowheight(grid& g) { return rosedy(g.bigrose, "B"); }

void marksrows(grid& g) {
  // Both triangle kinds use the same layout: 1 2 3 in the upper row and 4 5 6 in the lower.
  static const int rows[12] = {-1, 1, 0, 1, 1, 1, -1, -1, 0, -1, 1, -1};
  setmarks(g, rows, rows, g.hexsize / 6, rowheight(g) / 8, 0, 0);
}

void markstri(grid& g) {
  // The pairs are x then y, with y upward: one, two and three marks from the top down, and the
  // reverse for the other triangle.
  static const int up[12] = {0, 1, -1, 0, 1, 0, -2, -1, 0, -1, 2, -1};
  static const int down[12] = {-2, 1, 0, 1, 2, 1, -1, 0, 1, 0, 0, -1};
  int b = rowheight(g);
  // A real division, rounded half up: b = 35 gives 3, not 2.
  int r = static_cast<int>(b / 12.0 + 0.5);
  // With b = 35 the unit is 8 and r is 3, so mark 1 of an ':AB' cell sits 11 above the centre and
  // marks 4 to 6 sit 5 below it.
  setmarks(g, up, down, g.hexsize / 8, b / 4, r, -r);
}

int iscand(grid& g, int i, int v) {
  if (v < 1 || v > 6) return 0;
  return (g.cells[i].cands & digitbit(v)) != 0;
}

char* candtext(grid& g, int i) {
  uint8_t bits = static_cast<uint8_t>(g.cells[i].cands & 63);
  return bitstxt(candlay, &bits);
}

int pickfewest(grid& g) {
  needcellarr(g);
  needscratch(g);
  numssetzero(g.scratchv, g.ncells, g.scratch);
  int count = 0, fewest = 10;
  for (int i = 1; i <= g.ncells; i++) {
    if (g.cells[i].value > 0) continue;
    int n = ncands(g, i);
    // A new minimum discards the cells gathered so far. Counts 3, 1, 2, 1 for cells 1 to 4 leave
    // cells 2 and 4. An empty cell without candidates counts as 0 and so comes before the others.
    if (n < fewest) {
      numszero(g.scratchv);
      count = 0;
      fewest = n;
    }
    if (n == fewest) {
      numsput(g.scratchv, i);
      count++;
    }
  }
  if (count == 0) return 0;
  // The vector is set to the gathered entries alone before the shuffle, so that the first one is a
  // random choice among the tied cells.
  numsset(g.scratchv, count, g.scratch);
  numsshuffle(g.scratchv);
  return g.scratch[0];
}
