/*
 * Checks the life of a grid object: its starting values, changes of size and angle, the reset
 * modes and the final release. Tests fill the grid through gridfrom and the need calls, then look
 * at which ok flags, counts, pointers and lists survive an operation. Flags are often added up and
 * compared with 0, which holds only when none of them is set.
 */
#include "grid/grid.h"

#include "grid/derived.h"
#include "grid/geometry.h"
#include "grid/records.h"
#include "tests/grid/grid_fixture.h"

namespace {

using GridClassTest = GridTest;

TEST_F(GridClassTest, NewGrid) {
  EXPECT_EQ(g.ncells, 0);
  EXPECT_EQ(g.nhex, 0);
  EXPECT_EQ(g.nhexall, 0);
  EXPECT_EQ(g.nhexrec, 0);
  EXPECT_EQ(g.cells, nullptr);
  EXPECT_EQ(g.hexes, nullptr);
  EXPECT_EQ(g.nbrtab, nullptr);
  EXPECT_EQ(g.pairtab, nullptr);
  EXPECT_EQ(g.hexsize, 40);
  EXPECT_EQ(g.gridangle, 0);
  EXPECT_EQ(g.reqpct, 100);
  EXPECT_EQ(g.threshpct, 100);
  EXPECT_EQ(g.appliedpct, 0);
  EXPECT_EQ(g.level, 6);
  EXPECT_EQ(g.efflevel, 6);
  EXPECT_EQ(g.shownlevel, 0);
  EXPECT_EQ(g.strikehex, 1);
  EXPECT_EQ(g.partout, 0);
  EXPECT_STREQ(txtstr(g.name), "");
  EXPECT_EQ(g.bigrose.radius, 40);
  EXPECT_EQ(g.smallrose.radius, 13);
  EXPECT_EQ(g.bigrose.mark, 1);
  EXPECT_EQ(g.okcelllist + g.okcellarr + g.okhexarr + g.okgeom + g.hasclues, 0);
  // The addresses are compared because the function must return the grid's own rose, not a copy.
  EXPECT_EQ(&bigrose(g), &g.bigrose);
}

TEST_F(GridClassTest, SmallRoseRadius) {
  struct Case { int16_t size, small; } cases[] = {
      {40, 13}, {41, 14}, {42, 14}, {43, 14}, {44, 15}, {50, 17}, {60, 20}, {70, 23},
  };
  for (const Case& c : cases) {
    sethexsize(g, c.size);
    EXPECT_EQ(g.hexsize, c.size);
    EXPECT_EQ(g.bigrose.radius, c.size);
    EXPECT_EQ(g.smallrose.radius, c.small) << c.size;
  }
}

TEST_F(GridClassTest, SizeOrAngleDropsOnlyTheGeometry) {
  gridfrom(g, twohex);
  needgeom(g);
  ASSERT_EQ(g.okgeom, 1);
  int a = numof(g, "A:AF");
  setcellval(g, a, 4);
  g.cells[a].marks = 9;
  // Saved before the size changes, since sethexsize zeroes the centres.
  int x40 = g.cells[a].x;
  ASSERT_NE(x40, 0);

  sethexsize(g, 60);
  EXPECT_EQ(g.okgeom, 0);
  for (int i = 1; i <= g.ncells; i++) EXPECT_EQ(g.cells[i].x | g.cells[i].y, 0) << i;
  for (int h = 1; h <= g.nhexrec; h++) EXPECT_EQ(g.hexes[h].hx | g.hexes[h].hy, 0) << h;
  EXPECT_EQ(g.okcelllist, 1);
  EXPECT_EQ(g.okcellarr, 1);
  EXPECT_EQ(g.okhexarr, 1);
  EXPECT_EQ(g.ncells, 10);
  EXPECT_EQ(cellval(g, a), 4);
  EXPECT_EQ(g.cells[a].marks, 9);

  needgeom(g);
  // Multiplying across avoids a division: an x of 60, for instance, would have to become 90, as 90
  // * 2 = 60 * 3.
  EXPECT_EQ(g.cells[a].x * 2, x40 * 3);  // 60 against 40, at angle 0

  setgridangle(g, 90);
  EXPECT_EQ(g.gridangle, 90);
  EXPECT_EQ(g.angle, 90);
  EXPECT_EQ(g.bigrose.angle, 90);
  EXPECT_EQ(g.smallrose.angle, 90);
  EXPECT_EQ(g.okgeom, 0);
  needgeom(g);
  // After a quarter turn the old x distance, scaled by 3 / 2, lies along y. One unit is allowed
  // for rounding.
  EXPECT_NEAR(g.cells[a].y, x40 * 3 / 2, 1);  // turned a quarter
}

TEST_F(GridClassTest, ResetModes) {
  gridfrom(g, twohex);
  needcellarr(g);
  needhexarr(g);
  ftbco(g);
  setgridname(g, "2148-10");
  g.level = 3;
  g.reqpct = 85;
  sethexsize(g, 50);

  // Any other letter resets the counts and the settings only.
  gridreset(g, '?');
  EXPECT_EQ(g.ncells, 0);
  EXPECT_EQ(g.nhex, 0);
  EXPECT_EQ(g.hexsize, 40);
  EXPECT_EQ(g.reqpct, 100);
  EXPECT_EQ(g.level, 3);
  EXPECT_STREQ(txtstr(g.name), "");
  // The counts are 0 by now, yet the cell array still counts as built and the hexagon names
  // remain. Only the pointer to the current neighbour table is checked as cleared.
  EXPECT_EQ(g.okcellarr, 1);
  EXPECT_EQ(g.nbrtab, nullptr);
  EXPECT_EQ(lstcount(g.fullhexes), 2);

  // 'N' frees every table and empties the lists.
  gridfrom(g, twohex);
  needcellarr(g);
  ftbco(g);
  gridreset(g, 'N');
  EXPECT_EQ(g.okcellarr + g.okhexarr + g.oknbrs + g.okcelllist + g.okpeers, 0);
  EXPECT_EQ(g.cells, nullptr);
  EXPECT_EQ(g.nbrtab1, nullptr);
  EXPECT_EQ(lstcount(g.fullhexes), 0);
  EXPECT_EQ(lstcount(g.cellnames), 0);
  // Freeing the tables leaves the difficulty alone; it takes 'C' to bring back 6.
  EXPECT_EQ(g.level, 3);

  // 'C' clears the flags and the current tables, and sets the difficulty back.
  gridreset(g, 'C');
  EXPECT_EQ(g.level, 6);
  EXPECT_EQ(g.efflevel, 6);
}

// griddone frees every table; the destructor then runs it a second time.
TEST_F(GridClassTest, DoneFreesEverything) {
  gridfrom(g, ringhex);
  needcellarr(g);
  needhexarr(g);
  needgeom(g);
  ftbco(g);
  needscratch(g);
  griddone(g);
  EXPECT_EQ(g.cells, nullptr);
  EXPECT_EQ(g.hexes, nullptr);
  EXPECT_EQ(g.nbrtab1, nullptr);
  EXPECT_EQ(g.nbrtab2, nullptr);
  EXPECT_EQ(g.scratch, nullptr);
  EXPECT_EQ(g.okcellarr + g.okhexarr + g.oknbrs + g.okscratch + g.okgeom, 0);
  EXPECT_EQ(lstcount(g.fullhexes) + lstcount(g.cellnames) + lstcount(g.peersany), 0);

  grid never;  // never defined: griddone has nothing but empty members to free
  griddone(never);
  EXPECT_EQ(never.cells, nullptr);
}

}  // namespace
