#include "lattice/topology.h"

#include "lattice/hexpos.h"
#include "lattice/reltabs.h"
#include "lib/txt.h"
#include "tests/lattice/topo_fixture.h"

namespace {

using TopologyTest = TopoTest;

TEST_F(TopologyTest, RelativeTables) {
  struct Case { const txt& table; const char* want; } cases[] = {
      {relcells, ":AB,C:AF,D:AB,D:AF,E:AB,:AF,"},
      {relsides, "B:AF,C:AB,CD:AF,DE:AB,E:AF,F:AB,"},
      {relcorners, "A:AB,A:AF,BC:AF,B:AB,CD:AB,CC:AF,DD:AF,DD:AB,EE:AB,DE:AF,F:AF,EF:AB,"},
      {relring, "B:AF,C:AB,CD:AF,DE:AB,E:AF,F:AB,"
                "A:AB,A:AF,BC:AF,B:AB,CD:AB,CC:AF,DD:AF,DD:AB,EE:AB,DE:AF,F:AF,EF:AB,"},
      {relspokes, ":A,:B,:C,D:A,E:B,F:C,"},
      {reledges, "C:A,D:B,E:C,E:A,F:B,A:C,"},
      {relopp, "C:AB,E:AF,B,C,E,F,CD:AF,F:AB,C,D,F,A,DE:AB,B:AF,D,E,A,B,"},
  };
  for (const Case& c : cases) EXPECT_STREQ(txtstr(c.table), c.want);
  inittopo();  // a second run leaves the tables as they are
  EXPECT_STREQ(txtstr(relcells), ":AB,C:AF,D:AB,D:AF,E:AB,:AF,");
}

TEST_F(TopologyTest, HexagonCells) {
  struct Case { const char* point; const char* cells; } cases[] = {
      {"A", "A:AB,B:AF,:AB,:AF,F:AB,A:AF,"},
      {"", ":AB,C:AF,D:AB,D:AF,E:AB,:AF,"},
      {"XA", "A:AB,B:AF,:AB,:AF,F:AB,A:AF,"},  // the hexagon mark is dropped
      {"BA", "AB:AB,BB:AF,B:AB,B:AF,A:AB,AB:AF,"},
  };
  txt out;
  for (const Case& c : cases) {
    hexcells(out, c.point);
    EXPECT_STREQ(txtstr(out), c.cells) << c.point;
  }
  txtlist l;
  setlist(l, {":AB", "a:ab", "B:AF", "Z"});
  EXPECT_EQ(hexcellcount("A", l), 3);
  EXPECT_EQ(hexcellcount("DD", l), 0);
}

TEST_F(TopologyTest, SingleHexagonAtA) {
  figure f({"A"});
  EXPECT_EQ(elems(f.cells), (names{":AB", ":AF", "A:AB", "A:AF", "B:AF", "F:AB"}));
  EXPECT_EQ(elems(f.full), (names{"A"}));
  EXPECT_EQ(elems(f.partial), names{});
  txtlist points;
  touchhexes(points, f.cells);
  EXPECT_EQ(elems(points), (names{"", "A", "AA", "AB", "AF", "B", "F"}));
  txtlist any, fulllines;
  peertables(any, fulllines, f.cells, f.full);
  const char* line = ":AB,  :AF,A:AB,A:AF,B:AF,F:AB,";
  EXPECT_STREQ(lstget(any, 1), line);
  EXPECT_STREQ(lstget(fulllines, 1), line);
  EXPECT_EQ(lstcount(any), 6);
  EXPECT_STREQ(lstget(any, 6), "F:AB,  :AB,:AF,A:AB,A:AF,B:AF,");
}

TEST_F(TopologyTest, HexagonAtOriginNumbersItsCells) {
  figure f({""});
  EXPECT_EQ(elems(f.cells), (names{":AB", ":AF", "C:AF", "D:AB", "D:AF", "E:AB"}));
  EXPECT_EQ(elems(f.full), (names{""}));
  // The origin is never found in the full list: no full peers.
  txt out;
  cellpeersfull(out, f.full, ":AB");
  EXPECT_STREQ(txtstr(out), "");
  cellpeers(out, f.cells, ":AB");
  EXPECT_STREQ(txtstr(out), ":AF,C:AF,D:AB,D:AF,E:AB,");
  txtlist any, fulllines;
  peertables(any, fulllines, f.cells, f.full);
  EXPECT_STREQ(lstget(fulllines, 1), ":AB,  ");
}

TEST_F(TopologyTest, ThreeHexagonsHaveThreePartials) {
  figure f({"A", "AB", "B"});
  EXPECT_EQ(elems(f.full), (names{"A", "AB", "B"}));
  EXPECT_EQ(elems(f.partial), (names{"", "AA", "BB"}));
  EXPECT_EQ(lstcount(f.cells), 13);
}

TEST_F(TopologyTest, RingOfSixCompletesTheCentre) {
  figure f({"A", "B", "C", "D", "E", "F"});
  EXPECT_EQ(elems(f.full), (names{"", "A", "B", "C", "D", "E", "F"}));
  EXPECT_EQ(lstcount(f.cells), 24);
}

TEST_F(TopologyTest, SingleCellTouchesThreePoints) {
  txtlist cells, points, full, partial;
  setlist(cells, {"A:AB"});
  touchhexes(points, cells);
  EXPECT_EQ(elems(points), (names{"A", "AA", "AB"}));
  setlist(full, {"Q"});
  setlist(partial, {"old"});
  hexcomplete(full, partial, cells);
  EXPECT_EQ(elems(full), names{"Q"});  // the full list keeps what it held
  EXPECT_EQ(elems(partial), names{});
}

TEST_F(TopologyTest, AllCellsKeepsWhatTheListHeld) {
  txtlist cells, hexes;
  setlist(cells, {"ZZ:AB", ":AB"});
  setlist(hexes, {"", "A"});
  hexallcells(cells, hexes);
  EXPECT_EQ(elems(cells), (names{":AB", ":AF", "A:AB", "A:AF", "B:AF", "C:AF", "D:AB",
                                 "D:AF", "E:AB", "F:AB", "ZZ:AB"}));
}

TEST_F(TopologyTest, ClassifyWithoutSorting) {
  figure f({"A", "AB", "B"});
  txtlist points, full, partial;
  setlist(points, {"BB", "AB", "", "AA", "C"});
  setlist(full, {"stale"});
  hexclassify(full, partial, f.cells, points);
  EXPECT_EQ(elems(full), (names{"AB"}));
  EXPECT_EQ(elems(partial), (names{"BB", "", "AA"}));
}

TEST_F(TopologyTest, PeersShareAPointWithTheCell) {
  figure f({"A", "AB", "B"});
  txt out;
  cellpeers(out, f.cells, "B:AF");  // points B, AB and A: all full
  EXPECT_EQ(items(txtstr(out)).size(), 12u);
  cellpeersfull(out, f.full, "B:AF");
  EXPECT_EQ(items(txtstr(out)).size(), 12u);
  // Points A, AA and AB; AA is partial and its grid cells are those of A and AB anyway.
  const char* want = ":AB,:AF,A:AF,AB:AB,AB:AF,B:AB,B:AF,BB:AF,F:AB,";
  cellpeers(out, f.cells, "A:AB");
  EXPECT_STREQ(txtstr(out), want);
  cellpeersfull(out, f.full, "A:AB");
  EXPECT_STREQ(txtstr(out), want);
}

// Figures whose cell lists the peer tables and the hexagon finding read from where each cell
// lies instead of from each point's six names: these must give what the names give, also
// where cells are missing, partial hexagons and the origin take part, and where the list is
// out of order, repeats a name, writes one in small letters, or holds names that are no
// canonical cell (the empty name, a point, a cell of either kind written another way, a
// marked one).
enum celledit { asbuilt, reversed, repeated, small, smallkind, pointnames, turned, unnormal, marked };
struct editedfigure {
  names hexes;
  names dropped;
  celledit how;
};

static std::vector<editedfigure> editedfigures() {
  std::vector<editedfigure> v = {
      {{"A", "AB", "B"}, {}, asbuilt},
      {{"", "A", "C", "DD", "DDE", "F"}, {}, asbuilt},
      {{"A", "B", "C", "D", "E", "F", "AA", "BB"}, {"A:AB", ":AF", "BB:AF"}, asbuilt},
      {{"A", "AB", "B", "DD"}, {}, reversed},
      {{"A", "AB", "B"}, {":AF"}, repeated},
      {{"A", "AB", "B", "C"}, {"B:AB"}, small},
      {{"D", "DD", "DDE"}, {}, pointnames},
      {{"A", "AB", "B", "C"}, {}, turned},
      {{"A", "AB", "B", "C"}, {}, marked},
      {{"A", "AB", "B", "C"}, {}, smallkind},
      {{"A", "AB", "B", "C"}, {}, unnormal},
  };
  // A few scattered figures within two steps of the origin, the same every run.
  const char* nearby[] = {"",   "A",  "B",  "C",  "D",  "E",  "F",  "AA", "AB", "BB",
                          "BC", "CC", "CD", "DD", "DE", "EE", "EF", "FF", "AF"};
  unsigned seed = 12345;
  for (int f = 0; f < 4; f++) {
    editedfigure e{{}, {}, asbuilt};
    for (const char* h : nearby) {
      seed = seed * 1103515245u + 12345u;
      if ((seed >> 16) % 3) e.hexes.push_back(h);
    }
    v.push_back(e);
  }
  return v;
}

static void editcells(txtlist& cells, const editedfigure& c) {
  for (const std::string& d : c.dropped) lstdel(cells, lstfind(cells, d.c_str()));
  if (c.how == reversed) lstreverse(cells);
  if (c.how == repeated) lstinsat(cells, lstfind(cells, "A:AF"), "a:af");
  if (c.how == small) lstput(cells, lstfind(cells, "A:AB"), "a:ab");
  if (c.how == marked) lstins(cells, "XA:AB");
  if (c.how == unnormal) lstins(cells, "CAB:AB");  // BB:AB, its path written another way
  if (c.how == smallkind) lstput(cells, lstfind(cells, "A:AB"), "A:ab");
  if (c.how == turned) lstput(cells, lstfind(cells, "A:AF"), "A:FA");
  if (c.how == pointnames) {
    lstins(cells, "A");
    lstins(cells, "");
  }
}

TEST_F(TopologyTest, PeerTablesMatchThePeersOfEachCell) {
  for (const editedfigure& c : editedfigures()) {
    figure f(c.hexes);
    editcells(f.cells, c);
    txtlist any, fulllines;
    peertables(any, fulllines, f.cells, f.full);
    ASSERT_EQ(lstcount(any), lstcount(f.cells));
    ASSERT_EQ(lstcount(fulllines), lstcount(f.cells));
    txt peers;
    int n = 0;
    for (const std::string& cell : elems(f.cells)) {
      ++n;
      cellpeers(peers, f.cells, cell.c_str());
      EXPECT_EQ(lstget(any, n), cell + ",  " + txtstr(peers)) << cell << " in " << lstcount(f.cells);
      cellpeersfull(peers, f.full, cell.c_str());
      EXPECT_EQ(lstget(fulllines, n), cell + ",  " + txtstr(peers)) << cell << " in " << lstcount(f.cells);
    }
  }
}

// The hexagons found from the cells are those that counting each touched point's six names
// in the list finds.
TEST_F(TopologyTest, HexagonsFoundMatchTheCountOfEachPoint) {
  for (const editedfigure& c : editedfigures()) {
    figure f(c.hexes);
    editcells(f.cells, c);
    txtlist full, partial, points, fullby, partialby;
    hexcomplete(full, partial, f.cells);
    touchhexes(points, f.cells);
    hexclassify(fullby, partialby, f.cells, points);
    lstsortuniq(fullby);
    lstsortuniq(partialby);
    EXPECT_EQ(elems(full), elems(fullby)) << lstcount(f.cells);
    EXPECT_EQ(elems(partial), elems(partialby)) << lstcount(f.cells);
  }
}

TEST_F(TopologyTest, PeerTablesOfNoCellsAreEmpty) {
  txtlist cells, full, any, fulllines;
  setlist(any, {"x"});
  setlist(fulllines, {"y"});
  peertables(any, fulllines, cells, full);
  EXPECT_EQ(lstcount(any), 0);
  EXPECT_EQ(lstcount(fulllines), 0);
}

TEST_F(TopologyTest, SparseBonus) {
  struct Case { names hexes; int bonus; } cases[] = {
      {{}, 3},
      {{"A"}, 3},
      {{"A", "AA", "AAA"}, 3},
      {{"AA", "AAA", "AAB", "AB", "A"}, 2},  // AA has four neighbours
      {{"AA", "AAA", "AAB", "AB", "A", "AF"}, 1},
      {{"AA", "AAA", "AAB", "AB", "A", "AF", "AAF"}, 0},
      {{"", "A", "B", "C", "D", "E"}, 1},  // the origin's hexagon counts its five
      {{"A2", "A3"}, 3},
  };
  hexpos pos;
  for (const Case& c : cases) {
    txtlist l;
    setlist(l, c.hexes);
    EXPECT_EQ(sparsebonus(pos, l), c.bonus) << c.hexes.size();
  }
}

}  // namespace
