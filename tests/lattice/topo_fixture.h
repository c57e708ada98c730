// Helpers of the topology tests: text lists from and to plain vectors, figures of
// hexagons, and a fixture that builds the relative-name tables.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/txtlist.h"

using names = std::vector<std::string>;

void setlist(txtlist& l, const names& v);  // l := v, in that order
names elems(const txtlist& l);
names items(const char* comma);            // the items of a comma list, empty ones included
names unitedges(const txtlist& runs);      // the one-step edges of runs 'P:AAA', canonical

// Cells, full and partial hexagons of a figure of full hexagons, built like the grid does.
struct figure {
  txtlist hexes, cells, full, partial;
  explicit figure(const names& hexagons);
};

class TopoTest : public ::testing::Test {
 protected:
  void SetUp() override;
};
