/*
 * Checks the tables a grid derives from its definition: centres, the cells of a hexagon,
 * overlapping hexagon pairs, opposite cells with their partners, and quads. A test defines a
 * figure with gridfrom, asks for a table with a need call, which also builds what that table
 * depends on, and compares known rows. Cells and rows count from 1, so a 0 in a slot means no
 * cell. The drop calls then show which tables are zeroed in place and which are freed.
 */
#include "grid/geometry.h"

#include <vector>

#include "grid/derived.h"
#include "grid/gridpos.h"
#include "tests/grid/grid_fixture.h"

namespace {

using GeometryTest = GridTest;
using ints = std::vector<int>;

// Copies row i of a flat table out for comparison: with width 10, row 1 is elements 10 to 19. Row
// 0 exists in storage too.
ints rowof(const int16_t* tab, int width, int i) {
  return ints(tab + i * width, tab + (i + 1) * width);
}

TEST_F(GeometryTest, CentresOfCellsAndHexagons) {
  gridfrom(g, twohex);
  needgeom(g);
  ASSERT_EQ(g.okgeom, 1);
  const hexshape& h = g.bigrose;
  // A:AF: the step A plus the centroid offset of an :AF cell.
  const cell& af = g.cells[numof(g, "A:AF")];
  EXPECT_EQ(af.x, hexvx(h, 0) + h.afcx);
  EXPECT_EQ(af.y, hexvy(h, 0) + h.afcy);
  const cell& ab = g.cells[numof(g, ":AB")];
  EXPECT_EQ(ab.x, h.abcx);
  EXPECT_EQ(ab.y, h.abcy);
  // Records: the two full hexagons, then the partial ones at B and F.
  EXPECT_EQ(ints({g.hexes[1].hx, g.hexes[1].hy}), ints({0, 0}));
  EXPECT_EQ(ints({g.hexes[2].hx, g.hexes[2].hy}), ints({40, 0}));
  EXPECT_EQ(ints({g.hexes[3].hx, g.hexes[3].hy}), ints({hexvx(h, 1), hexvy(h, 1)}));
  EXPECT_EQ(ints({g.hexes[4].hx, g.hexes[4].hy}), ints({hexvx(h, 5), hexvy(h, 5)}));

  dropgeom(g);
  EXPECT_EQ(g.okgeom, 0);
  // The centres are zeroed inside the existing records, so the reference af is still valid here.
  // The OR is 0 only if all three numbers are.
  EXPECT_EQ(af.x | af.y | g.hexes[2].hx, 0);
}

// More hexagons named than records allocated: only the records that exist are written.
TEST_F(GeometryTest, GeometryStaysInsideTheRecords) {
  gridfrom(g, twohex);
  needhexarr(g);
  // Two full and two partial hexagons were allocated. The added name raises the count to 3 + 2 = 5
  // while the records stay at 4.
  lstadd(g.fullhexes, "AA");
  hexrecount(g);
  ASSERT_EQ(g.nhexall, 5);
  ASSERT_EQ(g.nhexrec, 4);
  makegeom(g);
  makehexcells(g);
  EXPECT_EQ(g.okgeom, 1);
  EXPECT_EQ(g.hexes[2].hx, 40);
}

TEST_F(GeometryTest, HexagonCellNumbers) {
  gridfrom(g, twohex);
  needhexcells(g);
  ASSERT_EQ(g.okhexcells, 1);
  // In order these are :AB, C:AF, D:AB, D:AF, E:AB and :AF, a walk around the origin rather than
  // ascending numbers.
  EXPECT_EQ(ints(g.hexes[1].hcell, g.hexes[1].hcell + 6), (ints{1, 6, 7, 8, 9, 2}));
  EXPECT_EQ(g.hexes[1].hcount, 6);
  EXPECT_EQ(g.hexes[2].hcount, 6);
  for (int h = 3; h <= 4; h++) {
    EXPECT_EQ(g.hexes[h].hcount, 3) << h;
    EXPECT_EQ(g.hexes[h].hcell[3], 0) << h;
  }
  drophexcells(g);
  EXPECT_EQ(g.okhexcells, 0);
  EXPECT_EQ(g.hexes[1].hcell[0], 0);
  EXPECT_EQ(g.hexes[1].hcount, 6);  // only the numbers go
}

TEST_F(GeometryTest, HexagonPairRows) {
  gridfrom(g, twohex);
  needhexpairs(g);
  ASSERT_EQ(g.okhexpairs, 1);
  EXPECT_EQ(g.nhexpairs, 5);
  EXPECT_EQ(g.ncc, 1);
  EXPECT_EQ(g.ncp, 4);
  // The shared cells, then the four others of each hexagon.
  EXPECT_EQ(rowof(g.hexpairs, 10, 1), (ints{1, 2, 6, 7, 8, 9, 3, 4, 5, 10}));
  // A full and a partial hexagon share two cells, which leaves four in the full one and one in the
  // partial one. That fills 2 + 4 + 1 = 7 slots, and the last three stay 0.
  for (int i = 2; i <= 5; i++) {
    ints r = rowof(g.hexpairs, 10, i);
    EXPECT_LT(r[0], r[1]);
    EXPECT_NE(r[6], 0);
    EXPECT_EQ(ints(r.begin() + 7, r.end()), ints(3, 0)) << i;
  }
  EXPECT_EQ(rowof(g.hexpairs, 10, 0), ints(10, 0));
  drophexpairs(g);
  EXPECT_EQ(g.hexpairs, nullptr);
  EXPECT_EQ(g.okhexpairs, 0);
}

TEST_F(GeometryTest, OppositePairsAndPartners) {
  gridfrom(g, ringhex);
  needpartners(g);
  // Asking for partners alone must also build the pairs and the neighbour tables.
  EXPECT_EQ(g.okpairs + g.okpartners + g.oknbrs, 3);
  EXPECT_EQ(g.npairs1, 9);
  EXPECT_EQ(g.npairs2, 9);
  EXPECT_EQ(g.pairtab, g.pairtab1);
  int a = numof(g, "B:AB"), b = numof(g, "F:AF");
  EXPECT_EQ(rowof(g.pairtab1, 2, 1), (ints{a, b}));
  EXPECT_EQ(rowof(g.pairtab2, 2, 1), (ints{a, b}));
  EXPECT_EQ(g.nbrtab1[a].partner[0], b);
  EXPECT_EQ(g.nbrtab2[b].partner[0], a);

  droppartners(g);
  EXPECT_EQ(g.okpartners, 0);
  EXPECT_EQ(g.nbrtab1[a].partner[0], 0);

  // A pair entered twice fills two slots with the same cell.
  g.pairtab1[4] = g.pairtab1[2];
  // With two columns, elements 4 and 5 are row 2, now a copy of row 1.
  g.pairtab1[5] = g.pairtab1[3];
  makepartners(g);
  EXPECT_EQ(ints(g.nbrtab1[a].partner, g.nbrtab1[a].partner + 3), (ints{b, b, 0}));

  droppairs(g);
  EXPECT_EQ(g.pairtab1, nullptr);
  EXPECT_EQ(g.pairtab, nullptr);
  EXPECT_EQ(g.okpairs + g.okpartners, 0);
  EXPECT_EQ(g.nbrtab1[a].partner[0], 0);
}

TEST_F(GeometryTest, StrictPairsWhilePartialHexagonsAreOut) {
  gridfrom(g, ringhex);
  // The option is set and contex run before the pairs are asked for; pairtab then points at the
  // second table instead of the first.
  g.partopt = 1;
  contex(g);
  needpairs(g);
  EXPECT_EQ(g.npairs1, 3);
  EXPECT_EQ(g.pairtab, g.pairtab2);
  needquads(g);
  EXPECT_EQ(g.okquads, 0);
  EXPECT_EQ(g.quads, nullptr);
}

TEST_F(GeometryTest, Quads) {
  struct Case { const strs& fig; int n; } cases[] = {{onehex, 0}, {twohex, 4}, {ringhex, 30}};
  for (const Case& c : cases) {
    gridfrom(g, c.fig);
    needquads(g);
    // The flag is set even for one hexagon, which has no quads, so an empty result still counts as
    // built.
    EXPECT_EQ(g.okquads, 1);
    EXPECT_EQ(g.nquads, c.n);
  }
  gridfrom(g, twohex);
  needquads(g);
  // 'B:AF,D:AB,D:AF,E:AB,' comes first.
  EXPECT_EQ(rowof(g.quads, 4, 1), (ints{5, 7, 8, 9}));
  txtlist lines;
  lstadd(lines, "A:AB,A:AF,Q:AB,:AB,");
  makequads(g, lines);  // rebuilds from the lines, freeing the rows before
  EXPECT_EQ(g.nquads, 1);
  // Q:AB is not in the grid, so its slot gets 0 while the other names keep their places.
  EXPECT_EQ(rowof(g.quads, 4, 1), (ints{3, 4, 0, 1}));
  EXPECT_EQ(lstcount(lines), 0);
  dropquads(g);
  EXPECT_EQ(g.nquads, 0);
  EXPECT_EQ(g.okquads, 0);
}

}  // namespace
