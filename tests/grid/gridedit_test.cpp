/*
 * Checks edits that work on the names of a grid: turning, mirroring, shifting, and moving, adding
 * or deleting hexagons. A test builds a figure with buildgrid, edits it, and compares the sorted
 * hexagon names and the clue map. Transforms carry the clues along, while moves and deletions drop
 * them. Several edits leave the cell list invalid, so needcelllist has to run before cells are
 * counted or looked up again.
 */
#include "grid/gridedit.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "grid/derived.h"
#include "grid/gridnames.h"
#include "tests/grid/edit_fixture.h"

namespace {

using namespace edittest;

// Four hexagons in an L (no symmetry hides a wrong turn) with clues of several levels.
const strs ell = {"X",        "XA",      "XA2",      "XB",        "AWPJ%100", "BVQJ%120",
                  "DWRJ%95",  "CWTJ%75", "AFWUJ%90", "A2VSJ%85",  "CVPJ"};

strs sorted(strs v) {
  std::sort(v.begin(), v.end());
  return v;
}

// Leaves out the cell names, which a transform changes. The map is ordered by those names, so the
// values must be sorted before two figures can be compared.
strs cluevalues(const grid& g) {
  strs v;
  for (const auto& [key, value] : cluemap(g)) v.push_back(value);
  return sorted(v);
}

// What a transform must preserve: the counts and the clue values, wherever they now lie. The
// constructor needs a grid it can change, because it rebuilds an invalid cell list before reading
// the counts.
struct Shape {
  int ncells, nhex, nparthex;
  strs clues;
  explicit Shape(grid& g) {
    needcelllist(g);
    ncells = g.ncells;
    nhex = g.nhex;
    nparthex = g.nparthex;
    clues = cluevalues(g);
  }
  bool operator==(const Shape& o) const {
    return ncells == o.ncells && nhex == o.nhex && nparthex == o.nparthex && clues == o.clues;
  }
};

class GridEditTest : public EditTest {
 protected:
  void SetUp() override {
    EditTest::SetUp();
    buildgrid(g, ell);
  }
  grid g;
};

// Example for the 60 degree turn: A:AB is the triangle A, AA, AB. Its corners go to B, BB and BC,
// and since only :AB and :AF names exist, that triangle is called BC:AF. Kind 99 is unknown and
// leaves the names as they were.
TEST_F(GridEditTest, TransformsMoveHexagonsAndCluesTogether) {
  struct Case {
    int kind;
    const char* path;
    strs hexes;
    const char* clueat;  // where the clue of A:AB (1, level 100) goes
  } cases[] = {
      {xformshift, "A2B", {"AAAAB", "AAAB", "AAB", "AABB"}, "AAAB:AB"},
      {xformrot180, "", {"", "D", "DD", "E"}, "DD:AF"},
      {xformnone, "", {"", "A", "AA", "B"}, "A:AB"},
      {xformrot60, "", {"", "B", "BB", "C"}, "BC:AF"},
      {xformflipx, "", {"", "C", "D", "DD"}, "DD:AB"},
      {xformflipy, "", {"", "A", "AA", "F"}, "A:AF"},
      {99, "", {"", "A", "AA", "B"}, "A:AB"},
  };
  buildgrid(g, ell);
  const Shape before(g);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    buildgrid(g, ell);
    gridxform(g, c.kind, c.path);
    EXPECT_EQ(elems(g.fullhexes), sorted(c.hexes));
    EXPECT_EQ(g.hasclues, 1);
    EXPECT_EQ(g.okcelllist, 0);
    // A name missing from this temporary map yields an empty string, so a misplaced clue fails the
    // comparison.
    EXPECT_EQ(cluemap(g)[c.clueat], "1,100");
    EXPECT_TRUE(Shape(g) == before);
    // Relies on the Shape built just above, which has renewed the cell list the names are looked
    // up in.
    for (const auto& [key, value] : cluemap(g)) EXPECT_GT(cellbyname(g, key.c_str()), 0) << key;
  }
}

TEST_F(GridEditTest, SixTurnsAndTwoMirrorsGiveTheNamesBack) {
  needcelllist(g);
  const strs hexes = elems(g.fullhexes), cells = elems(g.cellnames);
  const auto clues = cluemap(g);
  for (int i = 1; i <= 6; i++) {
    gridturn(g, xformrot60);
    // The figure has no symmetry, so the names may match at the sixth turn and at no earlier one.
    EXPECT_EQ(elems(g.fullhexes) == hexes, i == 6) << i;
  }
  needcelllist(g);
  EXPECT_EQ(elems(g.cellnames), cells);
  EXPECT_EQ(cluemap(g), clues);
  // These three undo themselves when applied twice. The check after the first application makes
  // sure that something moved at all.
  for (int kind : {xformflipx, xformflipy, xformrot180}) {
    gridturn(g, kind);
    EXPECT_NE(cluemap(g), clues) << kind;
    gridturn(g, kind);
    EXPECT_EQ(elems(g.fullhexes), hexes) << kind;
    EXPECT_EQ(cluemap(g), clues) << kind;
  }
}

TEST_F(GridEditTest, ShiftPutsThePointAtTheOriginAndKeepsTheClues) {
  const Shape before(g);
  gridshift(g, "A");
  // Shifting to A adds the opposite step D: the origin becomes D, A the origin, AA becomes A, and
  // B becomes BD, which is C.
  EXPECT_EQ(elems(g.fullhexes), (strs{"", "A", "C", "D"}));
  EXPECT_EQ(g.okcelllist, 1);  // rebuilt
  EXPECT_EQ(cluemap(g)[":AB"], "1,100");
  EXPECT_EQ(cluemap(g)["C:AF"], "2,120");  // from B:AF
  EXPECT_EQ(cluemap(g)["CD:AF"], "1,0");   // from C:AF
  EXPECT_TRUE(Shape(g) == before);
  // The shift updates the clue list; this call brings the clues into the cell records.
  needcluevals(g);
  const cell& c = g.cells[cellbyname(g, ":AB")];
  EXPECT_EQ(c.cluevalue, 1);
  EXPECT_EQ(c.cluelevel, 100);
}

TEST_F(GridEditTest, ShiftWithoutCluesLeavesNone) {
  buildgrid(g, {"X", "XB"});
  gridshift(g, "B");
  EXPECT_EQ(elems(g.fullhexes), (strs{"", "E"}));
  EXPECT_EQ(g.hasclues, 0);
  EXPECT_TRUE(lstisempty(g.clues));
}

TEST_F(GridEditTest, MoveAndDeleteDropTheClues) {
  // The path is a step from the old place, not a destination: AA moved by B lands on AAB.
  hexmove(g, hexbyname(g, "AA"), "B");
  EXPECT_EQ(elems(g.fullhexes), (strs{"", "A", "AAB", "B"}));
  EXPECT_TRUE(lstisempty(g.clues));
  EXPECT_EQ(g.hasclues, 0);

  buildgrid(g, ell);
  hexdel(g, "b");
  EXPECT_EQ(elems(g.fullhexes), (strs{"", "A", "AA"}));
  EXPECT_TRUE(lstisempty(g.clues));
}

TEST_F(GridEditTest, MoveOntoAnotherHexagonKeepsOneEntry) {
  // AA moved by D lands on A, which is taken, so four names become three.
  hexmove(g, hexbyname(g, "AA"), "D");
  EXPECT_EQ(elems(g.fullhexes), (strs{"", "A", "B"}));
}

TEST_F(GridEditTest, EditsThatFindNothingChangeNothing) {
  const strs hexes = elems(g.fullhexes);
  // The figure has hexagons 1 to 4, so all three numbers are out of range.
  for (int n : {0, 5, -1}) hexmove(g, n, "A");
  hexdel(g, "E");
  hexdel(g, "");  // the origin is not found by name
  EXPECT_EQ(elems(g.fullhexes), hexes);
  EXPECT_EQ(g.hasclues, 1);
  EXPECT_EQ(lstcount(g.clues), 7);
}

TEST_F(GridEditTest, AddKeepsTheListSortedAndUnique) {
  // The result is 1 only when a name was really added; "aa" matches AA regardless of case.
  EXPECT_EQ(hexadd(g, "aa"), 0);
  EXPECT_EQ(hexadd(g, ""), 0);  // the origin is there already
  EXPECT_EQ(hexadd(g, "E"), 1);
  EXPECT_EQ(elems(g.fullhexes), (strs{"", "A", "AA", "B", "E"}));
  EXPECT_EQ(g.okcellarr, 1);  // nothing dropped
  buildgrid(g, {"XA"});
  EXPECT_EQ(hexadd(g, ""), 1);
  EXPECT_EQ(elems(g.fullhexes), (strs{"", "A"}));
}

TEST_F(GridEditTest, DeletingACellDeletesItsHexagons) {
  // A cell belongs to the hexagons centred on its three corners, here the origin, A and B.
  hexdelcell(g, cellbyname(g, ":AB"));  // in the origin, A and B
  EXPECT_EQ(elems(g.fullhexes), (strs{"AA"}));
  EXPECT_EQ(g.okcelllist, 0);

  buildgrid(g, {"X", "A2WPJ%100"});  // AA:AB lies in no full hexagon
  hexdelcell(g, cellbyname(g, "AA:AB"));
  EXPECT_EQ(elems(g.fullhexes), (strs{""}));
  EXPECT_EQ(g.okcelllist, 0);
  EXPECT_TRUE(lstisempty(g.clues));
  needcelllist(g);
  EXPECT_EQ(g.ncells, 6);  // the cell named alone is gone

  hexdelcell(g, 99);  // no such cell: only invalidates
  EXPECT_EQ(elems(g.fullhexes), (strs{""}));
}

}  // namespace
