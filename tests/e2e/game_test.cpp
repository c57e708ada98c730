// The whole game on the headless backend, as a player meets it: the program starts, grid 1 is
// played to solved through real clicks and keys, the progress is saved, the window is closed,
// and a second start finds the progress again. Each start runs in a process of its own, forked
// from a test process that has not run the game, so that the second start is a fresh one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/shellvals.h"
#include "grid/cellvals.h"
#include "tests/e2e/gamedir_fixture.h"
#include "tests/e2e/solver_fixture.h"
#include "tests/gamerun_fixture.h"

namespace fs = std::filesystem;

namespace {

using step = gamestep;

using GameTest = GameDir;

// The first start: grid 1 shown, filled cell by cell with the digit keys and left clicks,
// congratulated, saved on the offer, and closed.
std::vector<step> playgrid1() {
  EXPECT_TRUE(plat::hlvisible(mainwnd));
  EXPECT_EQ(curgrid, 1);
  EXPECT_EQ(plat::hltext(mainwnd), std::string(wintitle));
  grid& g = gridslots[0];
  EXPECT_GT(g.ncells, 0);
  EXPECT_FALSE(gridfull(g));
  int c = 0, v = 0;
  std::vector<step> steps = fillbutlast(c, v);
  EXPECT_GT(c, 0);
  steps.push_back([c, v] {
    plat::hlboxanswer(IDOK);   // the congratulation
    plat::hlboxanswer(IDYES);  // the offer to save
    writestep(c, v)();
  });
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
