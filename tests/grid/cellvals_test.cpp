/*
 * Tests the cell values of a grid and what is computed from them: candidate masks, counts of
 * filled and given cells, the sparse bonus, the choice of a cell and step distances. A test builds
 * a small grid with defgrid, writes values through setcellval and then calls the function under
 * test, since masks and distances are recomputed on request. The work field is shared: countnbrs
 * leaves counts there and distfilled overwrites them with distances.
 */
#include "grid/cellvals.h"

#include "grid/derived.h"
#include "grid/geometry.h"
#include "grid/records.h"
#include "tests/grid/play_fixture.h"

namespace {

using vec = std::vector<int>;

class CellValsTest : public PlayTest {};

TEST_F(CellValsTest, CandidatesFollowTheValues) {
  defgrid(g, {"X", "XA"});
  EXPECT_EQ(masks(g), vec(10, 63));
  int shared = cellno(g, ":AF"), lone = cellno(g, "A:AB"), farcell = cellno(g, "E:AB");
  setcellval(g, shared, 2);
  setcellval(g, lone, 5);
  calccands(g);
  EXPECT_EQ(g.cells[shared].cands, 2);
  EXPECT_EQ(g.cells[lone].cands, 16);
  EXPECT_EQ(g.cells[farcell].cands, 63 - 2);             // not beside the 5
  EXPECT_EQ(g.cells[cellno(g, "F:AB")].cands, 63 - 2 - 16);  // in the hexagon at A
  // The order of placing does not matter: recomputing gives the same masks.
  std::vector<int> once = masks(g);
  calccands(g);
  EXPECT_EQ(masks(g), once);
  // With nocands set calccands leaves the masks alone, so the 1 just placed must not show in them.
  g.nocands = 1;
  setcellval(g, farcell, 1);
  calccands(g);
  EXPECT_EQ(masks(g), once);
}

TEST_F(CellValsTest, CountsAndTheSolvedTest) {
  grid empty;
  EXPECT_EQ(gridfull(empty), 1);
  defgrid(g, {"X"});
  EXPECT_EQ(gridfull(g), 0);
  EXPECT_EQ(countempty(g), 6);
  for (int i = 1; i <= 6; i++) setcellval(g, i, i);
  // gridfull accepts any nonzero value, while countempty still counts this cell and fixvalues does
  // not make it a given: six cells, five givens.
  setcellval(g, 3, -1);  // a negative value fills the cell too
  EXPECT_EQ(gridfull(g), 1);
  EXPECT_EQ(countempty(g), 1);
  fixvalues(g);
  EXPECT_EQ(countgiven(g), 5);
  EXPECT_EQ(countgivens(g), 5);
  EXPECT_EQ(g.cells[3].given, 0);
}

TEST_F(CellValsTest, ClearuservalsKeepsGivensAndMarks) {
  defgrid(g, {"X"});
  for (int i = 1; i <= 6; i++) setcellval(g, i, i);
  g.cells[2].given = 1;
  g.cells[4].marks = 12;
  clearuservals(g);
  EXPECT_EQ(values(g), (vec{0, 2, 0, 0, 0, 0}));
  EXPECT_EQ(masks(g), vec(6, 0));
  EXPECT_EQ(g.cells[4].marks, 12);
}

TEST_F(CellValsTest, HexagonValuesAndMaskChanges) {
  defgrid(g, {"X"});
  setcellval(g, 3, 4);
  EXPECT_EQ(hexhasval(g, 1, 4), 1);
  EXPECT_EQ(hexhasval(g, 1, 5), 0);
  EXPECT_EQ(hexhasval(g, 1, 0), 0);  // even with empty cells
  int16_t vals[6];
  hexvalues(g, 1, vals);
  int seen = 0;
  for (int k = 0; k < 6; k++) seen += vals[k] == 4;
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(changecands(g, 1, 63), 0);
  EXPECT_EQ(changecands(g, 1, 7), 1);
  EXPECT_EQ(*candsptr(g, 1), 7);
  EXPECT_EQ(changecands(g, 1, 7 + 65536), 0);  // compared in 16 bits
}

// Up to three full neighbours the bonus stays 3, four give 2 and six give 0. In the last case A
// has five, but only four count without the origin, hence 2.
TEST_F(CellValsTest, SparseBonus) {
  struct Case {
    itemlist items;
    int bonus;
  } cases[] = {
      {{"X"}, 3},
      {{"X", "XA", "XD"}, 3},                              // at most two neighbours
      {{"X", "XA", "XB", "XC"}, 3},                         // the origin has three
      {{"X", "XA", "XB", "XC", "XD"}, 2},
      {{"X", "XA", "XB", "XC", "XD", "XE", "XF"}, 0},       // surrounded
      // The hexagon at A has five full neighbours, but the origin is never counted.
      {{"X", "XA", "XB", "XF", "XAA", "XAB"}, 2},
  };
  for (const auto& c : cases) {
    grid h;
    defgrid(h, c.items);
    calcsparse(h);
    EXPECT_EQ(h.sparse, c.bonus) << c.items.size();
  }
  grid none;
  calcsparse(none);
  EXPECT_EQ(none.sparse, 3);
}

TEST_F(CellValsTest, NeighbourCountsPickAndDistances) {
  defgrid(g, {"X", "XA"});
  int shared = cellno(g, ":AB");
  countnbrs(g);
  EXPECT_EQ(g.cells[cellno(g, "A:AB")].work, 5);
  EXPECT_GT(g.cells[shared].work, 5);
  for (int round = 0; round < 10; round++) {
    int best = pickcell(g);
    // Compared by count, not by cell number: :AB and :AF both lie in the two hexagons and tie, so
    // either may be picked.
    EXPECT_EQ(g.cells[best].work, g.cells[shared].work);
  }
  distfilled(g);
  // With nothing filled each cell gets ncells + 5, here 15, which no real distance reaches.
  for (int i = 1; i <= g.ncells; i++) EXPECT_EQ(g.cells[i].work, g.ncells + 5);
  setcellval(g, cellno(g, "D:AB"), 1);
  distfilled(g);
  EXPECT_EQ(g.cells[cellno(g, "D:AB")].work, 0);
  EXPECT_EQ(g.cells[cellno(g, "E:AB")].work, 1);
  // Two steps: D:AB shares the origin's hexagon with :AB, which shares the one at A with A:AB.
  EXPECT_EQ(g.cells[cellno(g, "A:AB")].work, 2);
  for (int i = 1; i <= g.ncells; i++) setcellval(g, i, 1);
  EXPECT_EQ(pickcell(g), 0);
}

TEST_F(CellValsTest, GeomdropZeroesTheCentres) {
  defgrid(g, {"X"});
  needgeom(g);
  // Nonzero beforehand, or the zeros checked after the drop would prove nothing.
  ASSERT_NE(g.cells[1].x * 1000 + g.cells[1].y, 0);
  geomdrop(g);
  EXPECT_EQ(g.okgeom, 0);
  for (int i = 1; i <= g.ncells; i++) EXPECT_EQ(g.cells[i].x * 1000 + g.cells[i].y, 0);
  EXPECT_EQ(g.ncells, 6);
}

TEST_F(CellValsTest, LoneCellsHaveNoEmptyNeighbours) {
  defgrid(g, {":AB", "DD:AF"});
  EXPECT_EQ(pickcell(g), 0);
  setcellval(g, 1, 2);
  distfilled(g);
  EXPECT_EQ(g.cells[1].work, 0);
  EXPECT_EQ(g.cells[2].work, g.ncells + 5);  // no filled cell reaches it
}

}  // namespace
