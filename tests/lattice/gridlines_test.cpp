/*
 * Checks how the edges of a figure of full hexagons are split: spokes and sides shared by two
 * hexagons go to inner, the remaining sides to boundary. A name is a point, a colon and a
 * direction path, so F:BB runs two steps along B from F. The last tests take the merging and the
 * folding of edges separately, on lists made by hand.
 */
#include "lattice/gridlines.h"

#include "lattice/gridborder.h"
#include "lattice/latnames.h"
#include "lib/txt.h"
#include "tests/lattice/topo_fixture.h"

namespace {

using GridLinesTest = TopoTest;

bool has(const names& v, const char* s) {
  for (const std::string& x : v)
    if (x == s) return true;
  return false;
}

// The inner runs are the three diameters, two spokes each: F:BB goes from F through A to AB. The
// entry "old" must vanish because the output lists are refilled, not extended.
TEST_F(GridLinesTest, SingleHexagonAtA) {
  txtlist full, inner, boundary;
  setlist(full, {"A"});
  setlist(inner, {"old"});
  gridlines(full, inner, boundary);
  EXPECT_EQ(elems(inner), (names{":AA", "F:BB", "AF:CC"}));
  EXPECT_EQ(elems(boundary), (names{"B:A", "F:A", ":B", "AF:B", "AA:C", "F:C"}));
}

TEST_F(GridLinesTest, EmptyFigureGivesEmptyLists) {
  txtlist full, cells, inner, boundary, holes, outer;
  setlist(inner, {"x"});
  setlist(boundary, {"x"});
  setlist(holes, {"x"});
  setlist(outer, {"x"});
  gridlines(full, inner, boundary);
  gridborder(holes, outer, cells, full);
  EXPECT_EQ(lstcount(inner) + lstcount(boundary) + lstcount(holes) + lstcount(outer), 0);
}

TEST_F(GridLinesTest, SharedEdgesAreInternal) {
  struct Case { names full; const char* edge; } cases[] = {
      {{"", "A"}, "A:C"},    // a side of the origin, a spoke of A
      {{"", "AB"}, "A:C"},   // a side of both hexagons
  };
  for (const Case& c : cases) {
    txtlist full, inner, boundary;
    setlist(full, c.full);
    gridlines(full, inner, boundary);
    // Runs are cut into unit edges first, since A:C could lie inside a longer run and not be found
    // by its own name.
    EXPECT_TRUE(has(unitedges(inner), c.edge)) << c.full[1];
    EXPECT_FALSE(has(unitedges(boundary), c.edge)) << c.full[1];
  }
}

// Twelve spokes and the one shared side make 13; twelve sides less the shared one, counted once
// for each hexagon, leave 10.
TEST_F(GridLinesTest, TwoHexagonsAtOriginAndAB) {
  txtlist full, inner, boundary;
  setlist(full, {"", "AB"});
  gridlines(full, inner, boundary);
  // Every side and spoke of both hexagons appears once; the shared side inside.
  EXPECT_EQ(unitedges(inner).size(), 13u);
  EXPECT_EQ(unitedges(boundary).size(), 10u);
}

TEST_F(GridLinesTest, MergeJoinsRunsThatContinue) {
  txtlist l;
  setlist(l, {"AA:A", "A:A", ":A", "B:A", "C:A"});
  linemerge(l);
  EXPECT_EQ(elems(l), (names{":AAA", "C:AA"}));  // from C one step A reaches B
}

// B:A is a spoke already, so it just leaves the sides; C:A is listed twice, as a side of two
// hexagons, and becomes a single spoke.
TEST_F(GridLinesTest, FoldMovesSharedSidesToSpokes) {
  txtlist spokes, sides;
  setlist(spokes, {"B:A", ":A"});
  setlist(sides, {"AA:A", "B:A", "C:A", "C:A", "F:A"});
  linefold(spokes, sides);
  EXPECT_EQ(elems(spokes), (names{":A", "B:A", "C:A"}));
  EXPECT_EQ(elems(sides), (names{"AA:A", "F:A"}));
}

}  // namespace
