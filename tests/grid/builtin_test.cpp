// The built-in grids and the loader: the placeholder code, level sections and comments of
// definition lines, the stored lines and their rules, the codes of the grid buttons, and a
// fresh load against a second load of the same code.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <tuple>

#include "grid/builtin.h"
#include "grid/cellvals.h"
#include "grid/gridnames.h"
#include "grid/gridpos.h"
#include "grid/gridslot.h"
#include "grid/levels.h"
#include "grid/records.h"
#include "grid/refresh.h"
#include "lattice/digitsets.h"
#include "lattice/hexitem.h"
#include "lib/commaitems.h"
#include "lib/unscramble.h"
#include "tests/grid/grid_fixture.h"

namespace {

struct tablerow {
  const char* code;
  int level, lines;
};
const tablerow table[] = {{"2148-10", 3, 13}, {"2040-8", 4, 14}, {"2225-13", 5, 15},
                          {"2324-8", 6, 16},  {"1703-6", 6, 20}, {"1251-1", 2, 5},
                          {"1251-2", 3, 6},   {"1251-3", 4, 6},  {"1222-65", 5, 5},
                          {"1239-1", 6, 13}};

class LoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    initmodes();
    for (gridslot& s : gridslots) slotreset(s);
  }
};

void loadlines(gridslot& s, const char* code, const strs& lines) {
  txtlist l;
  for (const std::string& x : lines) lstadd(l, x.c_str());
  slotloadlines(s, code, l, 0);
}

TEST_F(LoaderTest, ThePlaceholderCodeLoadsNothing) {
  gridslot& s = gridslots[0];
  ASSERT_EQ(loadgrid(0, "1251-1"), 1);
  int cells = s.ncells;
  editionno = gridcount = deflevel = loadmode = 0;
  EXPECT_EQ(loadgrid(0, "X"), 0);
  EXPECT_EQ(editionno, 169);
  EXPECT_EQ(gridcount, 5);
  EXPECT_EQ(deflevel, 0);
  EXPECT_EQ(loadmode, disphexes);
  EXPECT_STREQ(txtstr(s.gridid), "1251-1");
  EXPECT_EQ(s.ncells, cells);
  EXPECT_TRUE(lstisempty(deflines));
  EXPECT_EQ(loadgrid(-1, "1251-1"), 0);  // no such slot
  EXPECT_EQ(loadgrid(16, "1251-1"), 0);
}

TEST_F(LoaderTest, LevelSectionsCommentsAndEmptyTokens) {
  gridslot& s = gridslots[0];
  loadlines(s, "T-1",
            {"%90, A2WPJ ,A2VQJ,%0,AWRJ,#note,XA2,",
             "AVSJ,%100,A3WUJ,,", "%1234567890123456789,B2WPJ"});
  // The section suffix is cut to 15 characters; it ends with its line.
  EXPECT_EQ(listof(s.deftokens), (strs{"A2WPJ%90", "A2VQJ%90", "AWRJ", "XA2", "AVSJ",
                                       "A3WUJ%100", "%100", "B2WPJ%12345678901234"}));
  EXPECT_STREQ(txtstr(s.gridid), "T-1");
  EXPECT_EQ(lstcount(s.clues), 6);
}

TEST_F(LoaderTest, TheTenGridsAreStoredAsTheTableSays) {
  ASSERT_EQ(storedgridcount, 10);
  for (const tablerow& r : table) {
    lstclear(deflines);
    ASSERT_EQ(builtingrid(r.code), 1) << r.code;
    EXPECT_EQ(deflevel, r.level) << r.code;
    EXPECT_EQ(lstcount(deflines), r.lines) << r.code;
  }
  lstclear(deflines);
  EXPECT_EQ(builtingrid("2148-1"), 0);
  EXPECT_EQ(builtingrid(""), 0);
  EXPECT_EQ(builtingrid(nullptr), 0);
  for (int i = 0; i < storedgridcount; i++)
    for (int k = 0; k < storedgrids[i].nlines; k++)
      EXPECT_LE(std::strlen(storedgrids[i].lines[k]), 151u) << storedgrids[i].code << " " << k;
}

// Every token of a stored line is a level section among the seven clue levels, a comment,
// a full hexagon, or a clue cell of the figure whose level was read after its state letter.
TEST_F(LoaderTest, EveryStoredItemFollowsTheRules) {
  for (const tablerow& r : table) {
    ASSERT_EQ(loadgrid(0, r.code), 1);
    gridslot& s = gridslots[0];
    hexitem it;
    int hexes = 0;
    for (txtnode* n = s.deftokens.head; n; n = n->next) {
      hexitemparse(it, n->text);
      if (it.hexmark) {
        EXPECT_FALSE(it.hascell) << r.code << " " << n->text;
        hexes++;
        continue;
      }
      ASSERT_TRUE(it.hascell) << r.code << " " << n->text;
      EXPECT_GE(it.digit, 1) << n->text;
      EXPECT_EQ(it.state, 0) << n->text;
      EXPECT_TRUE(std::set<int>({75, 80, 85, 90, 95, 100, 120}).count(it.percent)) << n->text;
      txt name;
      hexitemcellname(it, name);
      EXPECT_GT(cellbyname(s, txtstr(name)), 0) << n->text;
    }
    // Made of full hexagons: the clue cells add no cell to those of the hexagons.
    gridslot bare;
    for (txtnode* n = s.deftokens.head; n; n = n->next)
      if (n->text[0] == 'X') lstadd(bare.deftokens, n->text);
    slotapply(bare);
    EXPECT_EQ(bare.ncells, s.ncells) << r.code;
    EXPECT_GE(hexes, 7) << r.code;
    EXPECT_EQ(s.hasclues, 1);
  }
}

TEST_F(LoaderTest, FiguresAreAllDifferentFromSmallToTall) {
  std::set<std::tuple<int, int, int>> shapes;
  int smallest = 1 << 20, tallest = 0;
  for (const tablerow& r : table) {
    ASSERT_EQ(loadgrid(0, r.code), 1);
    gridslot& s = gridslots[0];
    shapes.insert({s.ncells, s.nhex, s.nparthex});
    RECT at40, at70;
    slotsetsize(s, 0, 40);
    cellbounds(s, at40);
    slotsetsize(s, 0, 70);
    cellbounds(s, at70);
    smallest = std::min<int>(smallest, std::max(at40.right - at40.left, at40.top - at40.bottom));
    tallest = std::max<int>(tallest, at70.top - at70.bottom);
  }
  EXPECT_EQ(shapes.size(), 10u);
  EXPECT_LT(smallest, 250) << smallest;  // fits any window at cell size 40
  EXPECT_GT(tallest, 1100) << tallest;  // taller than a 1080-line screen at cell size 70
}

TEST_F(LoaderTest, TheGridButtonsOfferFiveCodesOfRisingLevel) {
  loadgridids();
  txt ids;
  txtsettxt(ids, defgridids);
  EXPECT_STREQ(unscramble(storedgridids), txtstr(ids));
  int count = 0, last = 0;
  txt code;
  while (txtany(ids)) {
    txtpopitem(code, txtstr(ids));
    lstclear(deflines);
    ASSERT_EQ(builtingrid(txtstr(code)), 1) << txtstr(code);
    EXPECT_GT(deflevel, last) << txtstr(code);
    last = deflevel;
    count++;
  }
  EXPECT_EQ(count, gridcount);
  lstclear(deflines);
}

TEST_F(LoaderTest, AFreshLoadHasEveryCandidateUntilTheFirstRefresh) {
  gridslot& s = gridslots[0];
  ASSERT_EQ(loadgrid(0, "2148-10"), 1);
  EXPECT_EQ(s.level, 3);
  EXPECT_EQ(s.shownlevel, 3);
  EXPECT_EQ(s.threshpct, pctoflevel(s, std::min(6, 3 + s.sparse)));
  EXPECT_EQ(s.okcellarr, 1);
  EXPECT_EQ(s.oknbrs, 1);
  for (int i = 1; i <= s.ncells; i++) {
    ASSERT_EQ(s.cells[i].cands, 63) << i;
    ASSERT_EQ(s.cells[i].value, 0) << i;
  }
  gridrefresh(s);
  EXPECT_GT(countgivens(s), 0);
  int given = 0;
  for (int i = 1; i <= s.ncells && !given; i++)
    if (s.cells[i].given) given = i;
  calccands(s);
  EXPECT_EQ(s.cells[given].cands, digitbit(s.cells[given].value));
}

TEST_F(LoaderTest, LoadingTheSameCodeAgainKeepsTheGridAndAppliesLevelAndCandidates) {
  gridslot& s = gridslots[0];
  ASSERT_EQ(loadgrid(0, "1251-2"), 1);
  gridrefresh(s);
  int empty = 0;
  for (int i = 1; i <= s.ncells && !empty; i++)
    if (!s.cells[i].given) empty = i;
  ASSERT_GT(empty, 0);
  int v = bitdigit(s.cells[empty].cands & -s.cells[empty].cands);
  ASSERT_GT(v, 0);
  setcellval(s, empty, v);
  s.level = 6;
  ASSERT_EQ(loadgrid(0, "1251-2"), 1);
  EXPECT_EQ(s.cells[empty].value, v);  // the grid built the first time, with its values
  EXPECT_EQ(s.level, 3);
  EXPECT_EQ(s.cells[empty].cands, digitbit(v));
  for (int k = 0; k < 12; k++) {
    int n = s.nbrtab[empty].nbr[k];
    if (n > 0 && s.cells[n].value == 0) {
      EXPECT_EQ(s.cells[n].cands & digitbit(v), 0) << n;
    }
  }
}

}  // namespace
