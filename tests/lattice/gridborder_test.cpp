#include "lattice/gridborder.h"

#include "lattice/latnames.h"
#include "lattice/reltabs.h"
#include "lib/txt.h"
#include "tests/lattice/topo_fixture.h"

namespace {

using GridBorderTest = TopoTest;

TEST_F(GridBorderTest, SingleHexagonHasOuterRingOnly) {
  figure f({"A"});
  txtlist holes, outer;
  gridborder(holes, outer, f.cells, f.full);
  EXPECT_EQ(lstcount(holes), 0);
  txtlist ring;
  txt c;
  for (const std::string& rel : items(txtstr(relring))) {
    std::string name = "A" + rel;
    canonlong(c, name.c_str());
    lstadd(ring, txtstr(c));
  }
  lstsortuniq(ring);
  EXPECT_EQ(lstcount(ring), 18);
  EXPECT_EQ(elems(outer), elems(ring));
}

TEST_F(GridBorderTest, RingAtDistanceTwoEnclosesTheOrigin) {
  figure f({"AA", "AB", "BB", "BC", "CC", "CD", "DD", "DE", "EE", "EF", "FF", "AF"});
  txtlist holes, outer;
  gridborder(holes, outer, f.cells, f.full);
  EXPECT_EQ(elems(holes), (names{":AB", ":AF", "C:AF", "D:AB", "D:AF", "E:AB"}));
  for (const std::string& c : elems(outer)) EXPECT_EQ(lstfind(f.cells, c.c_str()), 0) << c;
  EXPECT_GT(lstcount(outer), 0);
}

// The cell :AB between the full hexagons F, AB and C shares its three edges with grid
// cells and only the vertex at the origin with D:AF outside: it stays a hole.
TEST_F(GridBorderTest, VertexContactDoesNotJoinTheOuterRing) {
  figure f({"AB", "C", "F"});
  EXPECT_EQ(lstfind(f.cells, ":AB"), 0);
  txtlist holes, outer;
  gridborder(holes, outer, f.cells, f.full);
  EXPECT_EQ(elems(holes), (names{":AB"}));
  EXPECT_NE(lstfind(outer, "D:AF"), 0);
}

}  // namespace
