// The whole game on the headless backend, as a player meets it: the program starts, grid 1 is
// played to solved through real clicks and keys, the progress is saved, the window is closed,
// and a second start finds the progress again. Each start runs in a process of its own, forked
// from a test process that has not run the game, so that the second start is a fresh one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/shellvals.h"
#include "grid/cellvals.h"
#include "grid/records.h"
#include "tests/e2e/gamedir_fixture.h"
#include "tests/gamerun_fixture.h"

namespace fs = std::filesystem;

namespace {

using step = gamestep;

// The values of a solution of the playing grid: its filled cells kept, the others found by
// trying the digits in order; a value may stand in a cell when none of the twelve cells that
// share a hexagon with it holds it.
struct solver {
  grid& g;
  std::vector<int> vals;

  explicit solver(grid& gr) : g(gr), vals(gr.ncells + 1) {
    calccands(g);  // builds the neighbour rows
    for (int i = 1; i <= g.ncells; i++) vals[i] = cellval(g, i);
  }
  bool fits(int c, int v) const {
    for (int k = 0; k < 12; k++)
      if (int o = cellnbr(g, c, k); o > 0 && vals[o] == v) return false;
    return true;
  }
  bool solve(int c) {
    while (c <= g.ncells && vals[c] != 0) c++;
    if (c > g.ncells) return true;
    for (int v = 1; v <= 6; v++) {
      if (!fits(c, v)) continue;
      vals[c] = v;
      if (solve(c + 1)) return true;
    }
    vals[c] = 0;
    return false;
  }
};

std::string readfile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

using GameTest = GameDirTest;

// The first start: grid 1 shown, filled cell by cell with the digit keys and left clicks,
// congratulated, saved on the offer, and closed.
std::vector<step> playgrid1() {
  std::vector<step> steps;
  EXPECT_TRUE(plat::hlvisible(mainwnd));
  EXPECT_EQ(curgrid, 1);
  EXPECT_EQ(plat::hltext(mainwnd), std::string(wintitle));
  grid& g = gridslots[0];
  EXPECT_GT(g.ncells, 0);
  EXPECT_FALSE(gridfull(g));
  solver s(g);
  EXPECT_TRUE(s.solve(1));
  std::vector<int> todo;
  for (int i = 1; i <= g.ncells; i++)
    if (g.cells[i].value == 0) todo.push_back(i);
  for (size_t n = 0; n < todo.size(); n++) {
    int c = todo[n], v = s.vals[c];
    steps.push_back([c, v, last = n + 1 == todo.size()] {
      if (last) {
        plat::hlboxanswer(IDOK);   // the congratulation
        plat::hlboxanswer(IDYES);  // the offer to save
      }
      POINT p = cellpoint(c);
      plat::hlkey('0' + v);
      plat::hlclick(mainwnd, p.x, p.y);
    });
  }
  steps.push_back([] {
    EXPECT_TRUE(gridfull(gridslots[0]));
    const auto& b = plat::hlbeeps();
    ASSERT_GE(b.size(), 3u);
    EXPECT_EQ(b[b.size() - 3].freq, 800u);
    EXPECT_EQ(b[b.size() - 2].freq, 1200u);
    EXPECT_EQ(b[b.size() - 1].freq, 1600u);
    ASSERT_GE(plat::hlboxes().size(), 2u);
    EXPECT_EQ(plat::hlboxes().back().answer, IDYES);
  });
  steps.push_back(closestep());
  return steps;
}

// The second start: the saved progress is back, the grid full, and nothing else is asked.
std::vector<step> findprogress() {
  EXPECT_EQ(curgrid, 1);
  EXPECT_TRUE(gridfull(gridslots[0]));
  EXPECT_TRUE(plat::hlboxes().empty());
  return {closestep()};
}

TEST_F(GameTest, PlayedToSolvedSavedAndFoundAgain) {
  ASSERT_EQ(rungame(playgrid1), 0);
  std::string saved = readfile("Tessak demo 169.TXT");
  ASSERT_FALSE(saved.empty());
  EXPECT_NE(saved.find("***-Tessak demo 169-***"), std::string::npos);
  EXPECT_EQ(rungame(findprogress), 0);
  EXPECT_EQ(readfile("Tessak demo 169.TXT"), saved);  // closing saves nothing
}

// Closing without saving loses the play: the next start finds the grid as it was.
TEST_F(GameTest, ClosingWithoutSavingWritesNothing) {
  ASSERT_EQ(rungame([] {
              EXPECT_FALSE(gridfull(gridslots[0]));
              return std::vector<step>{closestep()};
            }),
            0);
  EXPECT_FALSE(fs::exists("Tessak demo 169.TXT"));
}

}  // namespace
