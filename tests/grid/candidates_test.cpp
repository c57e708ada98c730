#include "grid/candidates.h"

#include "grid/cellvals.h"
#include "grid/records.h"
#include "lib/txt.h"
#include "tests/grid/play_fixture.h"

namespace {

using vec = std::vector<int>;

class CandidatesTest : public PlayTest {};

// Every neighbour is struck, not only up to the first one that changed.
TEST_F(CandidatesTest, PlacingStrikesEveryCellOfTheHexagon) {
  defgrid(g, {"X"});
  EXPECT_EQ(placeval(g, 2, 3), 1);
  EXPECT_EQ(masks(g), (vec{59, 4, 59, 59, 59, 59}));
  EXPECT_EQ(g.cells[2].value, 3);
  // Again: the value is in place and every neighbour already struck.
  EXPECT_EQ(placeval(g, 2, 3), 0);
  g.cells[2].cands = 63;
  EXPECT_EQ(placeval(g, 2, 3), 0);
  EXPECT_EQ(g.cells[2].cands, 4);
}

TEST_F(CandidatesTest, FilledNeighboursKeepTheirMasks) {
  defgrid(g, {"X"});
  placeval(g, 1, 5);
  EXPECT_EQ(placeval(g, 2, 5), 1);  // same value in one hexagon: no conflict reported
  EXPECT_EQ(g.cells[1].cands, 16);
  EXPECT_EQ(g.cells[2].cands, 16);
  EXPECT_EQ(strikeval(g, 1, 2), 0);  // a filled cell is never struck
  EXPECT_EQ(strikeval(g, 0, 2), 0);
  EXPECT_EQ(strikeval(g, 3, 2), 1);
  EXPECT_EQ(strikeval(g, 3, 2), 0);
  EXPECT_EQ(g.cells[3].cands, 63 - 16 - 2);
}

TEST_F(CandidatesTest, TwoHexagonsStrikeOnlyWhereTheyMeet) {
  defgrid(g, {"X", "XA"});
  int shared = cellno(g, ":AB");       // in both hexagons
  int farcell = cellno(g, "D:AB");     // in the origin's hexagon only
  int other = cellno(g, "A:AB");       // in the hexagon at A only
  placeval(g, farcell, 6);
  EXPECT_EQ(g.cells[shared].cands, 31);
  EXPECT_EQ(g.cells[other].cands, 63);
  strikenbrs(g, shared, 1);
  EXPECT_EQ(g.cells[other].cands, 62);
  g.strikehex = 0;
  EXPECT_EQ(strikenbrs(g, shared, 2), 0);
  EXPECT_EQ(g.cells[other].cands, 62);
}

TEST_F(CandidatesTest, PartnersStruckOnlyWhenInUse) {
  defgrid(g, {"X", "XA"});
  int a = cellno(g, "D:AB"), b = cellno(g, "A:AB");  // no hexagon holds both
  EXPECT_EQ(strikepartners(g, a, 1), 0);  // partner slots are empty
  g.nbrtab[a].partner[1] = static_cast<int16_t>(b);
  nopartners = 1;
  EXPECT_EQ(strikepartners(g, a, 1), 0);
  EXPECT_EQ(g.cells[b].cands, 63);
  nopartners = 0;
  EXPECT_EQ(strikenbrs(g, a, 1), 1);
  EXPECT_EQ(g.cells[b].cands, 63);
  // The neighbours are struck already: the change comes from the partner alone.
  EXPECT_EQ(strikeall(g, a, 1), 1);
  EXPECT_EQ(g.cells[b].cands, 62);
  EXPECT_EQ(strikeall(g, a, 1), 0);
  g.partout = 1;
  EXPECT_EQ(strikepartners(g, a, 2), 0);
  g.partout = 0;
  g.nbrtab[a].partner[1] = 0;
}

TEST_F(CandidatesTest, SeedhexWritesAPermutation) {
  defgrid(g, {"X", "XA", "XD"});
  for (int round = 0; round < 20; round++) {
    for (int i = 1; i <= g.ncells; i++) g.cells[i].value = 0;
    seedhex(g);
    // Hexagon 3, the last one, is never chosen; exactly one of the others is filled.
    int filled = 0;
    for (int h = 1; h <= 2; h++) {
      int mask = 0;
      for (int k = 0; k < 6; k++) {
        int v = g.cells[g.hexes[h].hcell[k]].value;
        if (v > 0) mask |= 1 << (v - 1);
      }
      filled += mask == 63;
    }
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(countempty(g), g.ncells - 6);
  }
  grid one;
  defgrid(one, {"X"});
  seedhex(one);
  EXPECT_EQ(countempty(one), 0);
  grid none;
  seedhex(none);
  EXPECT_EQ(none.ncells, 0);
}

TEST_F(CandidatesTest, SmallHelpers) {
  int16_t src[3] = {4, -2, 9}, dst[4] = {0, 0, 0, 7};
  copynums(dst, 3, src);
  EXPECT_EQ(dst[0], 4);
  EXPECT_EQ(dst[2], 9);
  EXPECT_EQ(dst[3], 7);
  txt t;
  txtset(t, "ab");
  EXPECT_STREQ(padcat(t, 6, "c"), "ab   c");
  EXPECT_STREQ(padcat(t, 2, "d"), "ab   cd");
}

// The listing has a budget of 150 for the whole program.
TEST_F(CandidatesTest, DumpvalsStopsAfterItsBudget) {
  defgrid(g, {"X"});
  int made = 0;
  for (int k = 0; k < 100; k++) made += dumpvals(g, "a");
  for (int k = 0; k < 100; k++) made += dumpvals2(g, "a", "b") + dumpvals3(g, "a", "b", "c");
  EXPECT_EQ(made, 150);
}

}  // namespace
