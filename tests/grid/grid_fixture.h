// Helpers of the grid-model tests: grids defined from real definition items, and text lists
// read back as plain vectors.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/grid.h"

using strs = std::vector<std::string>;

void gridfrom(grid& g, const strs& items);  // setfromgrivecdef of the items
strs listof(const txtlist& l);
int numof(grid& g, const char* cellname);   // cell number, failing the test when absent

// Small figures: one hexagon, two side by side, three around a point, a ring of six.
extern const strs onehex, twohex, threehex, ringhex;

class GridTest : public ::testing::Test {
 protected:
  void SetUp() override;
  grid g;
};
