/*
 * Searches by backtracking over a copy of the cell values. The search writes only to that copy, so
 * the grid's empty cells can still be listed afterwards and turned into key and click steps.
 */
#include "tests/e2e/solver_fixture.h"

#include "grid/cellvals.h"
#include "grid/gridslot.h"
#include "grid/records.h"

// Cells count from 1, so entry 0 stays unused.
solver::solver(grid& gr) : g(gr), vals(gr.ncells + 1) {
  calccands(g);  // builds the neighbour rows
  for (int i = 1; i <= g.ncells; i++) vals[i] = cellval(g, i);
}

bool solver::fits(int c, int v) const {
  for (int k = 0; k < 12; k++)
    if (int o = cellnbr(g, c, k); o > 0 && vals[o] == v) return false;
  return true;
}

bool solver::solve(int c) {
  while (c <= g.ncells && vals[c] != 0) c++;
  if (c > g.ncells) return true;
  for (int v = 1; v <= 6; v++) {
    if (!fits(c, v)) continue;
    vals[c] = v;
    if (solve(c + 1)) return true;
  }
  // Back to 0, or the skipping loop above would take this cell for a filled one on the next try.
  vals[c] = 0;
  return false;
}

std::vector<int> emptycells() {
  grid& g = gridslots[0];
  std::vector<int> todo;
  for (int i = 1; i <= g.ncells; i++)
    if (g.cells[i].value == 0) todo.push_back(i);
  return todo;
}

gamestep writestep(int c, int v) {
  return [c, v] {
    // Worked out when the step runs, because the point depends on the last paint's position.
    POINT p = cellpoint(c);
    plat::hlkey('0' + v);
    plat::hlclick(mainwnd, p.x, p.y);
  };
}

std::vector<gamestep> fillbutlast(int& last, int& lastval) {
  solver s(gridslots[0]);
  EXPECT_TRUE(s.solve(1));
  std::vector<int> todo = emptycells();
  std::vector<gamestep> steps;
  last = lastval = 0;
  if (todo.empty()) return steps;
  for (size_t n = 0; n + 1 < todo.size(); n++) steps.push_back(writestep(todo[n], s.vals[todo[n]]));
  last = todo.back();
  lastval = s.vals[last];
  return steps;
}
