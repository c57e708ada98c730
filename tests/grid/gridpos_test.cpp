/*
 * Checks the way between names and positions in both directions: where a point, cell or outline
 * lies, and which point, cell or hexagon a position hits. Expected places come from the rose of
 * the grid or from the helpers centre and point, and hits are tried just inside and just outside
 * their limit. Distances are the sum of the x and y offsets, not a straight line. Hit functions
 * return 0 when nothing is close enough.
 */
#include "grid/gridpos.h"

#include <cstdlib>

#include "grid/derived.h"
#include "grid/geometry.h"
#include "lib/txt.h"
#include "tests/grid/grid_fixture.h"

namespace {

using GridPosTest = GridTest;

struct pt { int x, y; };

// Computes the place from the name alone, so it works before any cell exists and before the
// geometry is built.
pt centre(grid& g, const char* cellname) {
  int16_t x, y;
  cellpos(g, cellname, x, y);
  return {x, y};
}

pt point(grid& g, const char* name) {
  int16_t x, y;
  namepos(g, name, x, y);
  return {x, y};
}

TEST_F(GridPosTest, PositionsAndSteps) {
  const hexshape& h = g.bigrose;
  EXPECT_EQ(stepx(g), 40);
  EXPECT_EQ(stepy(g), hexvy(h, 1));
  pt a = point(g, "A"), ab = point(g, "AB"), c = point(g, "BC:AF");
  EXPECT_EQ(a.x, 40);
  EXPECT_EQ(a.y, 0);
  EXPECT_EQ(ab.x, 40 + hexvx(h, 1));
  EXPECT_EQ(ab.y, hexvy(h, 1));
  EXPECT_EQ(c.x, hexvx(h, 1) + hexvx(h, 2));  // a cell name places its point
  pt af = centre(g, "A:AF"), abl = centre(g, "a:ab");
  EXPECT_EQ(af.x, 40 + h.afcx);
  EXPECT_EQ(af.y, h.afcy);
  EXPECT_EQ(abl.y, h.abcy);  // the kind is found ignoring case
  EXPECT_EQ(cellptdist(g, "A:AF", "A"), std::abs(h.afcx) + std::abs(h.afcy));
  // The offsets are added: 3 + 3 = 6 is still near, 4 + 3 = 7 is not.
  EXPECT_EQ(nearorigin(g, 3, -3), 1);
  EXPECT_EQ(nearorigin(g, 4, 3), 0);
}

// A cell outline has four points, the last repeating the first to close the triangle. For A:AF the
// corners are A, AA and the point one step F from A; an :AB cell differs in the third corner.
TEST_F(GridPosTest, Polygons) {
  const hexshape& h = g.bigrose;
  POINT p[4];
  cellpoly(g, p, "A:AF");
  EXPECT_EQ(p[0].x, 40);
  EXPECT_EQ(p[1].x, 80);
  EXPECT_EQ(p[2].x, 40 + hexvx(h, 5));
  EXPECT_EQ(p[2].y, hexvy(h, 5));
  EXPECT_EQ(p[3].x, p[0].x);
  EXPECT_EQ(p[3].y, p[0].y);
  cellpoly(g, p, "A:ab");
  EXPECT_EQ(p[2].y, hexvy(h, 1));

  gridfrom(g, onehex);
  POINT q[4];
  cellpolyn(g, 3, q);  // C:AF
  cellpoly(g, p, "C:AF");
  // Packs x and y into one number so that a single check covers both.
  for (int i = 0; i < 4; i++) EXPECT_EQ(q[i].x * 1000 + q[i].y, p[i].x * 1000 + p[i].y);

  // The small rose is stored with radius 13 at size 40; its outline keeps radii even.
  POINT s[7];
  smallhexpts(g, 100, 50, s);
  EXPECT_EQ(s[6].x, s[0].x);
  EXPECT_EQ(s[6].y, s[0].y);
  // The centre 100 plus a radius of 14, one more than the stored 13.
  EXPECT_EQ(s[0].x, 114);
  EXPECT_EQ(s[0].y, 50);
}

TEST_F(GridPosTest, NearestLatticePoint) {
  struct Case { const char* target; const char* want; } cases[] = {
      {"", ""}, {"A", "A"}, {"AB", "AB"}, {"AA", "AA"}, {"DDE", "DDE"}, {"CF", ""},
  };
  txt out;
  for (const Case& c : cases) {
    pt p = point(g, c.target);
    // The small offset makes sure the nearest point is searched for, not matched exactly. C and F
    // cancel, so "CF" comes back as the empty origin name.
    nearpoint(g, out, p.x + 2, p.y - 1);
    EXPECT_STREQ(txtstr(out), c.want) << c.target;
  }
}

TEST_F(GridPosTest, CellHitThresholdAndTies) {
  gridfrom(g, {":AB"});
  ASSERT_EQ(g.ncells, 1);
  pt c = centre(g, ":AB");
  EXPECT_EQ(cellhit(g, c.x + 20, c.y), 1);   // exactly hexsize / 2
  // 12 + 8 = 20 reaches the limit exactly and still counts.
  EXPECT_EQ(cellhit(g, c.x + 12, c.y - 8), 1);
  EXPECT_EQ(cellhit(g, c.x + 21, c.y), 0);
  EXPECT_EQ(cellhit(g, c.x, c.y - 21), 0);

  gridfrom(g, onehex);
  pt ab = centre(g, ":AB"), af = centre(g, ":AF");
  ASSERT_EQ(ab.x, af.x);
  // The two centres share their x, so halfway in y is equally far from both.
  EXPECT_EQ(cellhit(g, ab.x, (ab.y + af.y) / 2), 1);  // a tie: the lower number
  EXPECT_EQ(cellhit(g, af.x, af.y), 2);
  EXPECT_EQ(cellhit(g, 500, 500), 0);

  grid none;
  EXPECT_EQ(cellhit(none, 0, 0), 0);
}

// Between a size change and the next geometry build the centres are 0.
TEST_F(GridPosTest, CellHitBuildsTheGeometry) {
  gridfrom(g, twohex);
  needgeom(g);
  sethexsize(g, 60);
  ASSERT_EQ(g.okgeom, 0);
  pt c = centre(g, "A:AF");
  // The centre was computed for size 60, so the hit succeeds only if cellhit renews the zeroed
  // centres first.
  EXPECT_EQ(cellhit(g, c.x, c.y), numof(g, "A:AF"));
  EXPECT_EQ(g.okgeom, 1);
}

TEST_F(GridPosTest, HexagonHits) {
  gridfrom(g, twohex);
  pt a = point(g, "A"), b = point(g, "B");
  // Around a full hexagon's centre the limit is 6 in summed offsets: 3 + 3 hits, 7 along either
  // axis misses.
  struct Case { int dx, dy, hex, any; } cases[] = {
      {0, 0, 2, 2}, {6, 0, 2, 2}, {3, -3, 2, 2}, {7, 0, 0, 0}, {0, 7, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hexhit(g, a.x + c.dx, a.y + c.dy), c.hex) << c.dx << "," << c.dy;
    EXPECT_EQ(hexorparthit(g, a.x + c.dx, a.y + c.dy), c.any) << c.dx << "," << c.dy;
  }
  // Partial hexagons are found within hexsize / 4, as nhex + their place.
  EXPECT_EQ(hexhit(g, b.x, b.y), 0);
  // B is the first partial hexagon after two full ones, hence 2 + 1 = 3. Its limit is 40 / 4 = 10,
  // wider than for a full one.
  EXPECT_EQ(hexorparthit(g, b.x, b.y), 3);
  EXPECT_EQ(hexorparthit(g, b.x + 10, b.y), 3);
  EXPECT_EQ(hexorparthit(g, b.x + 11, b.y), 0);
  EXPECT_EQ(hexorparthit(g, 2, 2), 1);
}

TEST_F(GridPosTest, TouchingPositionHits) {
  gridfrom(g, twohex);
  pt aa = point(g, "AA");
  EXPECT_EQ(nearhexhit(g, aa.x - 6, aa.y), 3);  // '', A, AA: the third touching point
  // AA is no hexagon of this figure, only a place where one could touch it; the limit of 6 applies
  // here too.
  EXPECT_EQ(nearhexhit(g, aa.x - 7, aa.y), 0);
  EXPECT_EQ(g.oktouch, 1);
}

TEST_F(GridPosTest, CellReference) {
  gridfrom(g, twohex);
  needcellarr(g);
  cell& c = g.cells[4];
  // Set by hand, so the expected text does not depend on how the figure is laid out.
  c.row = 3;
  c.col = 5;
  c.colrank = 2;
  txt out;
  cellref(g, out, refcol, 4, " ");
  EXPECT_STREQ(txtstr(out), "L3 C5");
  cellref(g, out, refrank, 4, ":");
  EXPECT_STREQ(txtstr(out), "L3:-P2");
  // The figure has 10 cells. A number beyond them must also clear the text left by the call
  // before.
  cellref(g, out, refcol, 11, " ");
  EXPECT_STREQ(txtstr(out), "");
}

TEST_F(GridPosTest, BoundsAndExtremes) {
  RECT r;
  cellbounds(g, r);  // no cells: one hexagon size around the origin
  EXPECT_EQ(r.left, -40);
  // y grows upwards here, so top is the larger number and bottom the smaller.
  EXPECT_EQ(r.top, 40);
  EXPECT_EQ(r.right, 40);
  EXPECT_EQ(r.bottom, -40);

  gridfrom(g, twohex);
  cellbounds(g, r);
  int minx = 9999, maxx = -9999, miny = 9999, maxy = -9999;
  for (int i = 1; i <= g.ncells; i++) {
    minx = std::min<int>(minx, g.cells[i].x);
    maxx = std::max<int>(maxx, g.cells[i].x);
    miny = std::min<int>(miny, g.cells[i].y);
    maxy = std::max<int>(maxy, g.cells[i].y);
  }
  // The bounds go one hexagon size beyond the outermost cell centres on all four sides.
  EXPECT_EQ(r.left, minx - 40);
  EXPECT_EQ(r.top, maxy + 40);
  EXPECT_EQ(r.right, maxx + 40);
  EXPECT_EQ(r.bottom, miny - 40);
  // The search for the least x starts from 0, so a figure lying wholly to the right gives 0.
  EXPECT_EQ(mincellx(g), std::min(0, minx));
  EXPECT_EQ(maxcelly(g), maxy);
  EXPECT_EQ(minhexx(g), 0);  // the hexagons at '' and A
  EXPECT_EQ(maxhexy(g), 0);

  gridfrom(g, {"XA", "XAA"});
  EXPECT_EQ(mincellx(g), 0);  // never above 0
  EXPECT_EQ(minhexx(g), 0);
  gridfrom(g, {"XD"});
  // The hexagon at D lies one step of 40 to the left, so here the result does go below 0.
  EXPECT_EQ(minhexx(g), -40);
  EXPECT_EQ(maxhexy(g), 0);
}

}  // namespace
