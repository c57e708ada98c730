#include "lattice/hexadj.h"

#include "lattice/topology.h"
#include "lib/kvlist.h"
#include "tests/lattice/topo_fixture.h"

namespace {

class HexAdjTest : public TopoTest {
 protected:
  void TearDown() override { partexcl = 0; }
};

TEST_F(HexAdjTest, TwoFullHexagonsWithoutPartials) {
  txtlist full, partial, lines;
  setlist(full, {"A", "AB"});
  hexlinks(lines, full, partial);
  EXPECT_EQ(elems(lines), (names{"cc:A,AB"}));
}

TEST_F(HexAdjTest, PartialNeighboursInAllSixDirections) {
  figure f({"A", "AB"});
  EXPECT_EQ(elems(f.partial), (names{"AA", "B"}));
  txtlist lines;
  hexlinks(lines, f.full, f.partial);
  EXPECT_EQ(elems(lines),
            (names{"cc:A,AB", "cp:A,AA", "cp:A,B", "cp:AB,AA", "cp:AB,B"}));
  partexcl = 1;
  hexlinks(lines, f.full, f.partial);
  EXPECT_EQ(elems(lines), (names{"cc:A,AB"}));
}

TEST_F(HexAdjTest, PartialAlongDAndAtTheOrigin) {
  figure shifted({"AA", "AAB", "AB"});
  EXPECT_EQ(elems(shifted.partial), (names{"A", "AAA", "ABB"}));
  txtlist lines;
  hexlinks(lines, shifted.full, shifted.partial);
  EXPECT_NE(lstfind(lines, "cp:AA,A"), 0);  // A lies along D of AA

  figure f({"A", "AB", "B"});  // the origin is partial, but its empty name is never found
  hexlinks(lines, f.full, f.partial);
  EXPECT_EQ(elems(lines), (names{"cc:A,AB", "cc:A,B", "cc:B,AB", "cp:A,AA", "cp:AB,AA",
                                 "cp:AB,BB", "cp:B,BB"}));
}

TEST_F(HexAdjTest, OppositePairsNeedFlankingHexagonsForTheStrictList) {
  struct Case { names hexes; bool strict; } cases[] = {
      {{"", "B", "E"}, false},
      {{"", "B", "C", "E", "F"}, true},
  };
  for (const Case& c : cases) {
    figure f(c.hexes);
    txtlist pairs, strict;
    opppairs(pairs, strict, f.cells, f.full);
    EXPECT_EQ(lstget(pairs, 1), std::string("C:AB,E:AF,  hx=1"));
    EXPECT_EQ(lstfind(strict, "C:AB,E:AF,  hx=1") != 0, c.strict);
  }
}

TEST_F(HexAdjTest, OppositePairsOfARow) {
  figure f({"", "A", "AA"});
  txtlist pairs, strict;
  opppairs(pairs, strict, f.cells, f.full);
  // Only the middle hexagon A (number 2) has grid cells across two opposite sides; no
  // pair has all four flanking hexagons.
  EXPECT_EQ(elems(pairs), (names{"C:AF,AF:AB,  hx=2", "E:AB,AB:AF,  hx=2"}));
  EXPECT_EQ(lstcount(strict), 0);
}

TEST_F(HexAdjTest, QuadsOfOuterCells) {
  figure f({"", "A"});
  txtlist quads;
  cellquads(quads, f.cells, f.full);
  // Each hexagon has two cells across its sides in the other one; sorted.
  EXPECT_EQ(elems(quads), (names{"B:AF,D:AB,D:AF,E:AB,", "C:AF,F:AB,A:AF,A:AB,",
                                 "E:AB,A:AF,A:AB,B:AF,", "F:AB,C:AF,D:AB,D:AF,"}));
}

TEST_F(HexAdjTest, PruneRemovesTheCoveredCentre) {
  txtlist hexes, unused;
  kvlist keys;
  setlist(hexes, {"AB", "AAB", "ABB", "BB", "B", "A", "AA"});  // AB and its six neighbours
  hexprune(hexes, unused, keys);
  EXPECT_EQ(elems(hexes), (names{"AAB", "ABB", "BB", "B", "A", "AA"}));
}

}  // namespace
