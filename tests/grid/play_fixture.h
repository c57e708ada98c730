// Helpers of the play tests: grids defined from real definition items and made ready to
// play the way the loader leaves them (cell list, cell and hexagon arrays, neighbour rows,
// hexagon cell numbers, candidates).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/grid.h"

using itemlist = std::vector<std::string>;

// The definition of g from the items, then every table a played grid has.
void defgrid(grid& g, const itemlist& items);
// The cell number of a long cell name, failing the test when the grid lacks it.
int cellno(grid& g, const char* name);
std::vector<int> values(grid& g);   // value of cells 1..ncells
std::vector<int> masks(grid& g);    // candidate masks
std::vector<int> markset(grid& g);  // pencil marks

class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override;
  grid g;
};

// Three full hexagons in a row around the origin and a clue of every level.
extern const itemlist threehexes;
