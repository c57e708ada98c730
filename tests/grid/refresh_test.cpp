#include "grid/refresh.h"

#include "grid/cellvals.h"
#include "grid/derived.h"
#include "grid/geometry.h"
#include "grid/levels.h"
#include "grid/marks.h"
#include "grid/playstate.h"
#include "grid/records.h"
#include "lib/kvlist.h"
#include "tests/grid/play_fixture.h"

namespace {

using vec = std::vector<int>;

// Two hexagons, clues of level 100 on :AB (1) and A:AB (2), 90 on D:AB (3).
const itemlist twoclued = {"X", "XA", "WPJ%100", "AWQJ%100", "DWRJ%90"};

// The 24 validity bytes in their order.
vec flags(grid& g) {
  vec v;
  for (const uint8_t* p = &g.spare1; p <= &g.okcluevals; p++) v.push_back(*p);
  return v;
}

class RefreshTest : public PlayTest {};

TEST_F(RefreshTest, InvalidateDropsEverythingButTheHexagons) {
  defgrid(g, twoclued);
  gridneedall(g);
  gridrefresh(g);
  gridinvalidate(g);
  EXPECT_EQ(flags(g), vec(24, 0));
  EXPECT_EQ(lstcount(g.clues), 0);
  EXPECT_EQ(lstcount(g.cellnames), 0);
  EXPECT_EQ(g.ncells, 0);
  EXPECT_EQ(g.ntouch, 0);
  EXPECT_EQ(g.nparthex, 0);
  EXPECT_EQ(lstcount(g.fullhexes), 2);
  EXPECT_EQ(g.nhex, 2);
  EXPECT_EQ(g.cells, nullptr);
  gridclear(g);
  EXPECT_EQ(lstcount(g.fullhexes), 0);
  EXPECT_EQ(g.nhex, 0);
  EXPECT_EQ(g.nhexall, 0);
}

// The scratch array needs no cell array, so it can exist without one: a new definition
// must drop it too, or the next user works on an array of the old cell count.
TEST_F(RefreshTest, InvalidateDropsAScratchMadeWithoutCells) {
  gridfrom(g, onehex);
  needscratch(g);
  gridfrom(g, twohex);
  EXPECT_FALSE(g.okscratch);
  EXPECT_EQ(g.scratch, nullptr);
  EXPECT_GT(pickfewest(g), 0);
}

TEST_F(RefreshTest, NeedallBuildsEveryTable) {
  defgrid(g, twoclued);
  gridneedall(g);
  EXPECT_TRUE(g.okpairs && g.okpartners && g.oknbrs && g.okhexpairs && g.okquads);
  EXPECT_TRUE(g.okcluevals && g.okscratch && g.okhexcells && g.okgeom && g.okcellarr);
  droppairtabs(g);
  EXPECT_FALSE(g.okpairs || g.okpartners || g.oknbrs || g.okhexpairs || g.okquads);
  EXPECT_TRUE(g.okcellarr && g.okgeom);
}

TEST_F(RefreshTest, RefreshRevealsThenReplays) {
  defgrid(g, twoclued);
  int ab = cellno(g, ":AB"), aab = cellno(g, "A:AB"), dab = cellno(g, "D:AB");
  int free1 = cellno(g, "E:AB"), free2 = cellno(g, "F:AB");
  // The saved state as a grid switch reads it: no given is known yet, all are journalled.
  std::string text(g.ncells, 'G');
  text[ab - 1] = 'A';
  text[free1 - 1] = 'D';
  text[dab - 1] = 'F';   // the player's 6 where a hidden clue lies
  text[free2 - 1] = '7';
  text.insert(free2, "0");
  setplaystate(g, text.c_str());
  EXPECT_EQ(lstcount(playjournal), 4);
  gridrefresh(g);
  EXPECT_TRUE(g.okgeom && g.oktouch && g.okhexarr && g.oklines);
  EXPECT_EQ(lstcount(playjournal), 0);
  EXPECT_EQ(g.cells[ab].value, 1);
  EXPECT_EQ(g.cells[ab].given, 1);
  EXPECT_EQ(g.cells[aab].value, 2);  // a shown given with no token of its own
  EXPECT_EQ(g.cells[aab].given, 1);
  EXPECT_EQ(g.cells[free1].value, 4);
  EXPECT_EQ(g.cells[dab].value, 6);
  EXPECT_EQ(g.cells[dab].given, 0);
  EXPECT_EQ(g.cells[free2].marks, 7);
  EXPECT_EQ(g.cells[free2].cands, 7);  // a marks entry is replayed into the mask

  vec before = values(g);
  gridrefresh(g);  // nothing changed: nothing is touched
  EXPECT_EQ(values(g), before);

  // A new threshold with an empty journal: every cell that is not a shown given empties.
  setlevelpct(g, 75);  // level 1 and the bonus 3 of two hexagons: 90
  gridrefresh(g);
  EXPECT_EQ(g.cells[dab].value, 3);
  EXPECT_EQ(g.cells[dab].given, 1);
  EXPECT_EQ(g.cells[free1].value, 0);
  EXPECT_EQ(countgiven(g), 3);
}

TEST_F(RefreshTest, JournalEntriesOutsideTheGridAreSkipped) {
  defgrid(g, {"X"});
  g.cells[3].given = 1;
  g.cells[3].value = 5;
  const char* entries[] = {"v,0,4",  "v,7,4", "v,-1,2", "v,99999,3", "p,40000,9",
                           "V,2,6",  "v,3,1", "x,4,4",  "",          "p,4,33",
                           "v,5",    "v,6,2,"};
  for (const char* e : entries) lstadd(playjournal, e);
  replayjournal(g);
  EXPECT_EQ(lstcount(playjournal), 0);
  EXPECT_EQ(values(g), (vec{0, 6, 5, 0, 0, 2}));
  EXPECT_EQ(g.cells[4].cands, 33);
  grid none;  // a grid without cells takes nothing and still empties the journal
  lstadd(playjournal, "v,1,1");
  replayjournal(none);
  EXPECT_EQ(lstcount(playjournal), 0);
}

TEST_F(RefreshTest, DropByDepth) {
  struct Case {
    int depth;
    bool hexes, cells, clues, border;
  } cases[] = {
      {0, true, true, true, true},   {5, true, true, true, true},
      {4, true, true, true, true},   {3, true, true, false, false},
      {2, true, false, false, false}, {1, false, false, false, false},
  };
  for (const auto& c : cases) {
    grid h;
    defgrid(h, twoclued);
    needtouch(h);
    makeborder(h);
    needgeom(h);
    griddrop(h, c.depth);
    bool kept = c.depth < 1 || c.depth > 4;
    EXPECT_EQ(h.okcellarr == 1, kept) << c.depth;
    EXPECT_EQ(h.okgeom == 1, kept) << c.depth;
    EXPECT_EQ(lstcount(h.fullhexes) == 2, c.hexes) << c.depth;
    EXPECT_EQ(h.okcelllist == 1, c.cells) << c.depth;
    EXPECT_EQ(lstcount(h.clues) == 3, c.clues) << c.depth;
    EXPECT_EQ(h.okborder == 1, c.border) << c.depth;
    EXPECT_EQ(h.oktouch == 1, c.border) << c.depth;
  }
}

TEST_F(RefreshTest, RebuildKeepsTheShapeOnly) {
  defgrid(g, twoclued);
  gridrebuild(g);
  EXPECT_EQ(g.okcellarr, 0);
  EXPECT_EQ(g.oktouch, 1);
  EXPECT_EQ(g.ncells, 10);
  EXPECT_EQ(lstcount(g.clues), 0);
}

}  // namespace
