// The grader: the means it finds on small figures, the refutation of a trial, the grading
// rules it checks, and the ten built-in grids graded at their levels.
#include "tools/gridgrade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/builtin.h"
#include "grid/gridslot.h"
#include "lib/txtlist.h"
#include "tools/gridcount.h"

namespace {

gradeinfo gradeof(const std::vector<std::string>& lines, int pct = 100) {
  txtlist l;
  for (const std::string& s : lines) lstadd(l, s.c_str());
  return gradelines("test", l, 0, pct);
}

// The hexagon at AA has the cells AA:AB (A2W), AA:AF (A2V), AB:AF (ABV), A:AB (AW),
// A:AF (AV) and AF:AB (AFW).
TEST(GridGrade, SmallFiguresThatTheMeansFinishOrNot) {
  const std::string hex = "XA2,";
  struct {
    std::string clues;
    int grade, steps;
  } cases[] = {
      {"%100,A2WPJ,ABVQJ,AWRJ,AVSJ,AFWTJ,", gradesingle, 1},  // the sixth cell's one value
      {"%100,A2WPJ,ABVQJ,AWRJ,AVSJ,", gradestuck, 0},  // two solutions: nothing is forced
      {"%100,A2WPJ,ABVPJ,", gradestuck, 0},            // no solution at all
  };
  for (auto& c : cases) {
    gradeinfo g = gradeof({hex, c.clues});
    EXPECT_EQ(g.loaded, 1);
    EXPECT_EQ(g.grade, c.grade) << c.clues;
    EXPECT_EQ(g.steps, c.steps) << c.clues;
    EXPECT_TRUE(g.trials.empty());
  }
  EXPECT_NE(gradereport("two", gradeof({hex, cases[1].clues})).find(", unsolved"),
            std::string::npos);
}

// The grid of the star: graded step by step, each step by the simplest means that works.
TEST(GridGrade, AGridIsSolvedByItsSimplestMeansAndReportsThem) {
  gradeinfo g = gradecode("1239-1", 0);
  ASSERT_EQ(g.loaded, 1);
  EXPECT_EQ(g.threshold, g.played);
  EXPECT_EQ(g.grade, gradetrial);
  ASSERT_FALSE(g.trials.empty());
  EXPECT_EQ(int(g.trials.size()), g.uses[gradetrial]);
  gridslot& s = gridslots[15];
  for (int c = 1; c <= s.ncells; c++) EXPECT_GT(s.cells[c].value, 0) << c;  // solved
  std::string r = gradereport("1239-1", g);
  EXPECT_EQ(r.rfind("1239-1 at 100% (played): grade 6, ", 0), 0u) << r;
  EXPECT_NE(r.find(" trials refuted in "), std::string::npos) << r;
  EXPECT_EQ(gradereport("none", gradecode("none", 0)), "none: no such grid\n");
  // Every lower threshold shows more givens: never harder, and at 75 no trial.
  gradeinfo easy = gradecode("1239-1", 75);
  EXPECT_LT(easy.grade, gradetrial);
  EXPECT_NE(gradereport("1239-1", easy).find(" at 75%: "), std::string::npos);
}

// On the givens of the star: the value of the solution never leads to a contradiction,
// some other candidate does, a limit below its moves hides it, and the cells are left as
// they were.
TEST(GridGrade, RefutationCountsForcedMovesUpToItsLimit) {
  gridcountinfo info = gridcountcode("1239-1", 100);
  ASSERT_EQ(info.solutions, 1);
  gridslot& s = gridslots[15];
  showgivens(s, 100);
  std::vector<cell> before(s.cells, s.cells + s.ncells + 1);
  int refuted = 0;
  for (int c = 1; c <= s.ncells; c++) {
    if (s.cells[c].value > 0) continue;
    for (int v = 1; v <= 6; v++) {
      if (!(s.cells[c].cands & (1 << (v - 1)))) continue;
      int moves = refutation(s, c, v, 100);
      if (v == info.solution[c - 1]) {
        EXPECT_EQ(moves, -1) << c;
        continue;
      }
      if (moves < 0) continue;
      refuted++;
      EXPECT_EQ(refutation(s, c, v, moves), moves) << c << " " << v;
      if (moves > 0) {
        EXPECT_EQ(refutation(s, c, v, moves - 1), -1) << c << " " << v;
      }
    }
  }
  EXPECT_GT(refuted, 0);
  for (int c = 0; c <= s.ncells; c++) {
    EXPECT_EQ(s.cells[c].value, before[c].value) << c;
    EXPECT_EQ(s.cells[c].cands, before[c].cands) << c;
  }
}

gradeinfo made(int pct, int played, int grade, std::vector<int> trials = {}) {
  gradeinfo g;
  g.loaded = 1;
  g.threshold = pct;
  g.played = played;
  g.grade = grade;
  g.trials = trials;
  return g;
}

TEST(GridGrade, TheRulesCheckLevelLowerThresholdsAndTrialLimits) {
  struct {
    int level;
    std::vector<gradeinfo> grades;
    std::string fault;  // empty: none
  } cases[] = {
      {4, {made(85, 90, 3), made(90, 90, 4)}, ""},
      {4, {made(85, 90, 4), made(90, 90, 4), made(95, 90, 6, {1})}, ""},  // above: free
      {4, {made(90, 90, 3)}, "grade 3 where it is played"},
      {4, {made(85, 90, 5), made(90, 90, 4)}, "grade 5 at 85%, above its level 4"},
      {6, {made(100, 100, 6, {3, 8})}, ""},
      {6, {made(100, 100, 6, {1, 2, 3})}, "3 trials where it is played"},
      {6, {made(100, 100, 6, {9})}, "1 trials where it is played"},
      {6, {made(100, 100, 7)}, "grade 7 where it is played"},
  };
  for (auto& c : cases) {
    std::string f = gradefaults("g", c.level, c.grades);
    if (c.fault.empty())
      EXPECT_EQ(f, "");
    else
      EXPECT_NE(f.find(c.fault), std::string::npos) << f;
  }
  EXPECT_EQ(gradefaults("g", 4, {gradeinfo{}}), "g: no such grid\n");
}

// Each built-in grid needs exactly the means of its level where it is played, no more at
// any lower threshold, and a level-6 grid at most two short trials.
TEST(GridGrade, EveryBuiltInGridIsGradedAtItsLevel) {
  for (int i = 0; i < storedgridcount; i++) {
    const storedgrid& g = storedgrids[i];
    std::vector<gradeinfo> grades;
    for (int pct = 75; pct <= 100; pct++) grades.push_back(gradecode(g.code, pct));
    EXPECT_EQ(gradefaults(g.code, g.level, grades), "");
    EXPECT_EQ(gradecode(g.code, 0).grade, g.level) << g.code;
  }
}

}  // namespace
