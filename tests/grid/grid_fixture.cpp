/*
 * Turns definition items into a grid and reads lists and cell numbers back for comparison.
 */
#include "tests/grid/grid_fixture.h"

#include "grid/griddef.h"
#include "grid/gridnames.h"
#include "lattice/digitsets.h"

const strs onehex = {"X"};
const strs twohex = {"X", "XA"};
const strs threehex = {"X", "XA", "XB"};
const strs ringhex = {"XA", "XB", "XC", "XD", "XE", "XF"};

void gridfrom(grid& g, const strs& items) {
  txtlist l;
  for (const std::string& s : items) lstadd(l, s.c_str());
  setfromgrivecdef(g, l);
}

strs listof(const txtlist& l) {
  strs v;
  for (const txtnode* n = l.head; n; n = n->next) v.push_back(n->text);
  return v;
}

// EXPECT_GT reports a missing name without stopping the test, so the caller goes on with the 0.
int numof(grid& g, const char* cellname) {
  int n = cellbyname(g, cellname);
  EXPECT_GT(n, 0) << cellname;
  return n;
}

void GridTest::SetUp() { initmodes(); }
