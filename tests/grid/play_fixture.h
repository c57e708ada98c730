// Helpers of the play tests: grids defined from real definition items and made ready to
// play the way the loader leaves them (cell list, cell and hexagon arrays, neighbour rows,
// hexagon cell numbers, candidates).
#pragma once

#include <vector>

#include "tests/grid/grid_fixture.h"

using itemlist = strs;

// The definition of g from the items, then every table a played grid has.
void defgrid(grid& g, const itemlist& items);
inline int cellno(grid& g, const char* name) { return numof(g, name); }
std::vector<int> values(grid& g);   // value of cells 1..ncells
std::vector<int> masks(grid& g);    // candidate masks
std::vector<int> markset(grid& g);  // pencil marks

// Starts every test with the digit-set tables and an empty play journal.
class PlayTest : public GridTest {
 protected:
  void SetUp() override;
};
