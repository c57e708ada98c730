// The solution counter over the built-in grids and small figures, and each built-in grid
// played to solved from its one solution through the operations a player's clicks use.
#include "tools/gridcount.h"

#include <gtest/gtest.h>

#include <string>

#include "grid/builtin.h"
#include "grid/cellvals.h"
#include "grid/gridslot.h"
#include "grid/records.h"
#include "grid/refresh.h"
#include "lattice/digitsets.h"
#include "lib/txtlist.h"
#include "lib/unscramble.h"

namespace {

int countof(const std::vector<std::string>& lines, int pct, gridcountinfo* out = nullptr) {
  txtlist l;
  for (const std::string& s : lines) lstadd(l, s.c_str());
  gridcountinfo info = gridcountlines("test", l, pct);
  if (out) *out = info;
  return info.solutions;
}

TEST(GridCount, EveryBuiltInGridHasOneSolutionAtEveryThreshold) {
  for (int i = 0; i < storedgridcount; i++) {
    const char* code = storedgrids[i].code;
    for (int pct = 75; pct <= 100; pct++) {
      gridcountinfo info = gridcountcode(code, pct);
      ASSERT_EQ(info.loaded, 1) << code;
      EXPECT_EQ(info.solutions, 1) << code << " at " << pct << "%";
      EXPECT_GT(info.givens, 0) << code << " at " << pct << "%";
    }
  }
}

// The hexagon at AA has the cells AA:AB, AB:AF, A:AB, A:AF, AF:AB and AA:AF.
TEST(GridCount, CountsStopAtTwoAndSeeConflicts) {
  const std::string hex = "XA2,";
  struct {
    std::string clues;
    int solutions;
  } cases[] = {
      {"%100,A2WPJ,ABVQJ,AWRJ,AVSJ,AFWTJ,", 1},  // the sixth value is forced
      {"%100,A2WPJ,ABVQJ,AWRJ,AVSJ,", 2},        // two ways: stops at two
      {"", 2},
      {"%100,A2WPJ,ABVPJ,", 0},                  // two givens alike in one hexagon
      {"%90,A2WPJ,ABVQJ,AWRJ,AVSJ,AFWTJ,", 2},   // not shown at 100
  };
  for (auto& c : cases) EXPECT_EQ(countof({hex, c.clues}, 100), c.solutions) << c.clues;
  EXPECT_EQ(countof({hex, "%90,A2WPJ,ABVQJ,AWRJ,AVSJ,AFWTJ,"}, 90), 1);
}

// Two hexagons side by side without clues: the first solution found keeps every two cells
// that share a hexagon (complete or partial) different; all its values but one as givens
// leave that one forced.
TEST(GridCount, SolutionsKeepEveryHexagonDifferent) {
  gridcountinfo info;
  EXPECT_EQ(countof({"XA2,XA3,"}, 100, &info), 2);
  ASSERT_EQ(info.cells, 10);
  EXPECT_EQ(info.fullhexes, 2);
  ASSERT_EQ(info.solution.size(), 10u);
  gridslot& s = gridslots[15];
  for (int c = 1; c <= s.ncells; c++)
    for (int k = 0; k < 12; k++) {
      int n = s.nbrtab[c].nbr[k];
      if (n > 0) {
        EXPECT_NE(info.solution[c - 1], info.solution[n - 1]) << c << " " << n;
      }
    }
  std::string clues = "%100,";
  for (int c = 2; c <= 10; c++) {
    std::string name = lstget(s.cellnames, c);
    std::string kind = name.substr(name.size() - 3) == ":AB" ? "W" : "V";
    clues += name.substr(0, name.size() - 3) + kind + char('O' + info.solution[c - 1]) + "J,";
  }
  std::vector<int> first = info.solution;
  EXPECT_EQ(countof({"XA2,XA3,", clues}, 100, &info), 1);
  EXPECT_EQ(info.givens, 9);
  EXPECT_EQ(info.solution, first);
}

TEST(GridCount, ReportAndFigure) {
  gridcountinfo info = gridcountcode("1251-1", 80);
  std::string r = gridcountreport("1251-1", info);
  EXPECT_EQ(r.rfind("1251-1 at 80%: 24 cells, 7 full and 6 partial hexagons, ", 0), 0u) << r;
  EXPECT_NE(r.find("one solution"), std::string::npos);
  int cells = 0, givens = 0;
  for (char c : info.figure) {
    cells += c == '.' || (c >= '1' && c <= '6');
    givens += c >= '1' && c <= '6';
  }
  EXPECT_EQ(cells, 24);
  EXPECT_EQ(givens, info.givens);
  EXPECT_EQ(gridcountreport("none", gridcountcode("none", 80)), "none: no such grid\n");
  gridcountinfo empty;
  countof({}, 100, &empty);
  EXPECT_EQ(empty.cells, 0);
  EXPECT_EQ(gridcountreport("empty", empty), "empty: holds no cell\n");
}

// The plain lines kept for the makers are those the program stores, and so is the list of
// the codes that the grid buttons offer.
TEST(GridCount, PlainLinesOfTheMakersMatchTheStoredOnes) {
  for (int i = 0; i < storedgridcount; i++) {
    const storedgrid& g = storedgrids[i];
    std::string path = std::string(TESSAK_SOURCE_DIR) + "/tools/griddata/" + g.code + ".txt";
    txtlist lines;
    ASSERT_EQ(readdeffile(path.c_str(), lines), 1) << path;
    ASSERT_EQ(lstcount(lines), g.nlines) << g.code;
    for (int k = 0; k < g.nlines; k++)
      EXPECT_STREQ(lstget(lines, k + 1), unscramble(g.lines[k])) << g.code << " " << k;
    EXPECT_EQ(gridcountlines(g.code, lines, 100).solutions, 1) << g.code;
  }
  txtlist ids;
  ASSERT_EQ(readdeffile((std::string(TESSAK_SOURCE_DIR) + "/tools/griddata/gridids.txt").c_str(),
                        ids), 1);
  ASSERT_EQ(lstcount(ids), 1);
  EXPECT_STREQ(lstget(ids, 1), unscramble(storedgridids));
  txtlist none;
  EXPECT_EQ(readdeffile("/nonexistent/grid.txt", none), 0);
}

// Loaded into the playing slot and refreshed as before drawing, each grid is played the
// way the cell action does it: candidates first, a digit only where it is still possible.
TEST(GridCount, EveryBuiltInGridPlaysToSolvedFromItsSolution) {
  for (int i = 0; i < storedgridcount; i++) {
    const char* code = storedgrids[i].code;
    gridcountinfo info = gridcountcode(code, 100);
    ASSERT_EQ(info.solutions, 1) << code;
    ASSERT_EQ(loadgrid(0, code), 1) << code;
    gridslot& s = gridslots[0];
    gridrefresh(s);
    ASSERT_EQ(s.ncells, info.cells) << code;
    for (int c = 1; c <= s.ncells; c++) {
      int v = info.solution[c - 1];
      if (s.cells[c].cluevalue) {
        EXPECT_EQ(s.cells[c].cluevalue, v) << code << " cell " << c;
      }
      if (s.cells[c].given) {
        EXPECT_EQ(s.cells[c].value, v) << code;
        continue;
      }
      EXPECT_EQ(gridfull(s), 0) << code;
      calccands(s);
      ASSERT_TRUE(s.cells[c].cands & digitbit(v)) << code << " cell " << c;
      setcellval(s, c, v);
    }
    EXPECT_EQ(gridfull(s), 1) << code;
  }
}

}  // namespace
