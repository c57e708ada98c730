// Helpers of the grid-editing and definition-line tests: grids built from definition items,
// text lists as plain vectors, and the reader of level lines the built-in grids use.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "grid/grid.h"

namespace edittest {

using strs = std::vector<std::string>;

void setstrs(txtlist& l, const strs& v);   // l := v, in that order
strs elems(const txtlist& l);
std::map<std::string, std::string> cluemap(const grid& g);  // cell name -> "value,percent"

// The grid defined by the items: base collections, cell array and clue fields built.
void buildgrid(grid& g, const strs& items);

// Splits level lines ("%90,AB,C,%0,D,") into items, each followed by the last level token
// met on its line ("%0" none); "#" tokens are comments.
strs readlevellines(const strs& lines);

// Seven hexagons in a flower around the origin, with clues of several levels.
extern const strs flower;

}  // namespace edittest

class EditTest : public ::testing::Test {
 protected:
  void SetUp() override;
};
