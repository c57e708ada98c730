// A solution of the playing grid, found the way a patient player would: its filled cells kept,
// the others tried with the digits in order; a value may stand in a cell when none of the
// twelve cells that share a hexagon with it holds it. Shared by the end-to-end tests.
#pragma once

#include <vector>

#include "grid/grid.h"
#include "tests/gamerun_fixture.h"

struct solver {
  grid& g;
  std::vector<int> vals;  // entry c: the value of cell c in the solution

  explicit solver(grid& gr);
  bool fits(int c, int v) const;
  bool solve(int c);  // from cell c on; true when the grid is solved
};

// The empty cells of the playing grid, in order.
std::vector<int> emptycells();

// Steps that write the solution into every empty cell of the playing grid but the last, with
// the digit keys and left clicks; the last one's cell and value go to last and lastval.
std::vector<gamestep> fillbutlast(int& last, int& lastval);
// The step that writes the value into the cell that way.
gamestep writestep(int c, int v);
