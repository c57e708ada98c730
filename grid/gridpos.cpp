/*
 * Converts names to pixel positions and pixel positions back to names or numbers. Positions of
 * points and triangles come from bigrose, which parses a name and is then asked for its
 * coordinates, so each lookup replaces the path held there. Hit tests share one nearest-candidate
 * search and differ in the list they scan and the distance they allow. Cell centres and hexagon
 * records are read from the grid's arrays instead, after a call that brings the geometry up to
 * date.
 */
#include "grid/gridpos.h"

#include "grid/derived.h"
#include "grid/geometry.h"
#include "grid/grid.h"
#include "lattice/topowalk.h"
#include "lib/ctextsearch.h"
#include "lib/numhelp.h"
#include "lib/tmpring.h"

// Positions.

void namepos(grid& g, const char* name, int16_t& x, int16_t& y) {
  // pathdy takes no name: it reads what pathx has just left in the rose, so the two calls must
  // stay in this order.
  x = pathx(g.bigrose, name);
  y = pathdy(g.bigrose);
}

void cellpos(grid& g, const char* name, int16_t& x, int16_t& y) {
  hexposparse(g.bigrose, name);
  int kind = hastexti(name, ":AB");
  x = tridx(g.bigrose, kind);
  y = tridy(g.bigrose, kind);
}

static POINT ptat(int x, int y) { return POINT{x, y}; }

void cellpoly(grid& g, POINT* pts, const char* name) {
  int16_t px, py;
  namepos(g, name, px, py);
  // The triangle joins the lattice point to corner 0 and to the corner beside it, 1 on one side or
  // 5 on the other.
  int k = hastexti(name, ":AF") ? 5 : 1;
  pts[0] = ptat(px, py);
  pts[1] = ptat(px + hexvx(g.bigrose, 0), py + hexvy(g.bigrose, 0));
  pts[2] = ptat(px + hexvx(g.bigrose, k), py + hexvy(g.bigrose, k));
  pts[3] = pts[0];
}

void cellpolyn(grid& g, int n, POINT* pts) {
  const char* name = lstget(g.cellnames, n);
  cellpoly(g, pts, name ? name : "");
}

void smallhexpts(grid& g, int x, int y, POINT* pts) { hexoutline(g.smallrose, pts, x, y); }

int stepx(grid& g) { return hexvx(g.bigrose, 0); }

int stepy(grid& g) { return hexvy(g.bigrose, 1); }

int cellptdist(grid& g, const char* cellname, const char* point) {
  int16_t cx, cy, px, py;
  cellpos(g, cellname, cx, cy);
  namepos(g, point, px, py);
  return mdist(cx, cy, px, py);
}

int nearorigin(grid& g, int x, int y) {
  int16_t ox, oy;
  namepos(g, "", ox, oy);
  return mdist(x, y, ox, oy) <= g.hexsize / 6;
}

// Greedy walk from the origin: each round takes the first direction that comes nearer.
void nearpoint(grid& g, txt& out, int x, int y) {
  txt path, cand;
  // The high start value lets the first letter through even when it leads away. A later step can
  // undo it, as D undoes A, and pathlong normalises the result. Each accepted step strictly lowers
  // the distance, so the walk ends.
  int smallest = 32760;
  int improved = 1;
  while (improved) {
    improved = 0;
    for (char c = 'A'; c <= 'F'; c++) {
      char letter[2] = {c, 0};
      txtset2(cand, txtstr(path), letter);
      int16_t px, py;
      namepos(g, txtstr(cand), px, py);
      int d = mdist(px, py, x, y);
      if (d < smallest) {
        smallest = d;
        txtset(path, txtstr(cand));
        improved = 1;
        break;
      }
    }
  }
  hexposparse(g.bigrose, txtstr(path));
  pathlong(g.bigrose, out);
}

// Hit tests: the first candidate at the strictly smallest distance, within the threshold.

template <class F>
static int nearest(int n, int x, int y, int threshold, F posof) {
  int best = 0, smallest = 32760;
  for (int i = 1; i <= n; i++) {
    int16_t cx, cy;
    posof(i, cx, cy);
    int d = mdist(x, y, cx, cy);
    if (d < smallest) {
      smallest = d;
      best = i;
    }
  }
  // A distance equal to the threshold still counts: with hexsize 40, cellhit accepts 20 and
  // refuses 21. On a tie the lower number stays, and an empty list gives 0.
  return smallest > threshold ? 0 : best;
}

// The names of a list, placed through the rose; only its first n entries are candidates.
static int nearestname(grid& g, const txtlist& l, int n, int x, int y, int threshold) {
  return nearest(n, x, y, threshold, [&](int i, int16_t& cx, int16_t& cy) {
    const char* name = lstget(l, i);
    namepos(g, name ? name : "", cx, cy);
  });
}

// The centres are 0 between a size change and the next geometry build: build it first.
int cellhit(grid& g, int x, int y) {
  needgeom(g);
  return nearest(g.ncells, x, y, g.hexsize / 2, [&](int i, int16_t& cx, int16_t& cy) {
    cx = g.cells[i].x;
    cy = g.cells[i].y;
  });
}

int hexhit(grid& g, int x, int y) {
  return nearestname(g, g.fullhexes, g.nhex, x, y, g.hexsize / 6);
}

int hexorparthit(grid& g, int x, int y) {
  // A full hexagon within its own reach wins even over a nearer partial one. With nhex 7, the
  // second partial hexagon is returned as 9.
  int h = hexhit(g, x, y);
  if (h) return h;
  int p = nearestname(g, g.parthexes, g.nparthex, x, y, g.hexsize / 4);
  return p ? g.nhex + p : 0;
}

int nearhexhit(grid& g, int x, int y) {
  // This must come first, because the list and its count are arguments of the search.
  needtouch(g);
  return nearestname(g, g.touching, g.ntouch, x, y, g.hexsize / 6);
}

// Cell reference and bounds.

// A number that is no cell of the grid gives the empty text.
void cellref(grid& g, txt& out, int flag, int i, const char* sep) {
  needcellarr(g);
  if (i < 0 || i > g.ncells) {
    txtclear(out);
    return;
  }
  const cell& c = g.cells[i];
  txtset3(out, "L", itos(c.row), sep);
  if (flag)
    txtcat2(out, "C", itos(c.col));
  else
    txtcat2(out, "-P", itos(c.colrank));
}

// Without cells, the box of one hexagon size around the origin.
void cellbounds(grid& g, RECT& r) {
  needgeom(g);
  if (g.ncells <= 0) {
    r = RECT{-g.hexsize, g.hexsize, g.hexsize, -g.hexsize};
    return;
  }
  // Starting from cell 1 rather than from 0 keeps the origin out of the box when the cells lie
  // away from it.
  int minx = g.cells[1].x, maxx = minx, miny = g.cells[1].y, maxy = miny;
  for (int i = 2; i <= g.ncells; i++) {
    minx = imin(minx, g.cells[i].x);
    maxx = imax(maxx, g.cells[i].x);
    miny = imin(miny, g.cells[i].y);
    maxy = imax(maxy, g.cells[i].y);
  }
  // The order is left, top, right, bottom. With hexsize 40 and centres from -20 to 60 in x and -10
  // to 30 in y, the box is -60, 70, 100, -50.
  r = RECT{minx - g.hexsize, maxy + g.hexsize, maxx + g.hexsize, miny - g.hexsize};
}

int mincellx(grid& g) {
  needgeom(g);
  // Starting at 0 means the result is never positive: cells lying wholly to the right of the
  // origin give 0.
  int m = 0;
  for (int i = 1; i <= g.ncells; i++) m = imin(m, g.cells[i].x);
  return m;
}

int maxcelly(grid& g) {
  needgeom(g);
  int m = 0;
  for (int i = 1; i <= g.ncells; i++) m = imax(m, g.cells[i].y);
  return m;
}

int minhexx(grid& g) {
  needgeom(g);
  int m = 0;
  // Both counts bound the loop, so no entry beyond the hexagon records is read.
  for (int h = 1; h <= g.nhex && h <= g.nhexrec; h++) m = imin(m, g.hexes[h].hx);
  return m;
}

int maxhexy(grid& g) {
  needgeom(g);
  int m = 0;
  for (int h = 1; h <= g.nhex && h <= g.nhexrec; h++) m = imax(m, g.hexes[h].hy);
  return m;
}

void posstep() {}
