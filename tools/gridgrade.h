// gridgrade: how hard a grid is to solve by hand when the givens of one clue threshold are
// shown, on the game's own grid model. The givens are solved step by step, always with the
// simplest means that still makes progress (the levels of tools/griddata/README.md):
//   2 a cell with one candidate left
//   3 a value with one place left in a full hexagon
//   4 a value whose places in a full hexagon all share a hexagon with some other cell: it
//     is struck from that cell
//   5 two or three cells of a hexagon holding as many values between them (struck from the
//     cells that share a hexagon with all of them), or as many values of a full hexagon left
//     in as many cells (their other candidates struck)
//   6 a trial: a candidate that leads to a contradiction by the means of level 3 is struck;
//     of all candidates the one refuted in the fewest forced moves is taken
// A grid that these means cannot finish is graded 7.
#pragma once

#include <string>
#include <vector>

struct gridslot;
struct txtlist;

enum gradelevel {
  gradesingle = 2,
  gradehidden = 3,
  gradepointing = 4,
  gradesubset = 5,
  gradetrial = 6,
  gradestuck = 7,
};

struct gradeinfo {
  int loaded = 0;     // the grid was found and built
  int threshold = 0;  // clue threshold, per cent
  int played = 0;     // the threshold the grid is played at (its level and sparse bonus)
  int grade = 0;      // hardest means needed, gradesingle..gradetrial; gradestuck: unsolved
  int steps = 0;      // steps taken: values placed and candidate strikes
  int uses[gradestuck + 1] = {};  // steps taken by each means
  std::vector<int> trials;        // forced moves that refuted each trial, in order
};

// Grades the grid of a loaded slot at a threshold; the slot's cells are left solved as far
// as the means went.
gradeinfo gradeslot(gridslot& s, int pct);

// Forced moves (values placed by the means of level 3) after value v is written into cell c
// until a cell or a full hexagon has no way left; -1 when none shows within limit moves.
// The cells are left as they were.
int refutation(gridslot& s, int c, int v, int limit);

// A built-in grid by its code, or the plain definition lines of a file with a level, at a
// threshold (0: the threshold it is played at).
gradeinfo gradecode(const char* code, int pct);
gradeinfo gradelines(const char* name, const txtlist& lines, int level, int pct);

std::string gradereport(const char* name, const gradeinfo& info);

// The limits of a level-6 grid at the threshold it is played at.
constexpr int maxtrials = 2;
constexpr int maxrefutation = 8;

// What breaks the grading rules for a grid of a level graded at every threshold from 75 to
// 100 (grades[0] at 75): its grade where it is played must be its level, no lower threshold
// may need more, and a level-6 grid stays within the trial limits. Empty when nothing does.
std::string gradefaults(const char* name, int level, const std::vector<gradeinfo>& grades);
