/*
 * Builds small grids from fixture shapes, changes their cell and hexagon records directly or
 * through accessors, and checks what clearing, resetting and dropping leave behind. Each grid test
 * loads a shape with gridfrom, then calls the need functions for the arrays it touches, since
 * resets act on what has been built. All tests work on the fixture's grid g, whose ok flags tell
 * which arrays exist.
 */
#include "grid/records.h"

#include "grid/derived.h"
#include "grid/geometry.h"
#include "tests/grid/grid_fixture.h"

namespace {

using RecordsTest = GridTest;

TEST_F(RecordsTest, ClearAndResetKeepMarksAndWork) {
  gridfrom(g, onehex);
  needcellarr(g);
  needgeom(g);
  cell& c = g.cells[3];
  // Every field starts nonzero, so one that a reset forgets shows up in the checks.
  c = cell{5, 6, 1, 2, 3, 4, 8, 9, 7, 1, 4, 90};
  cellclear(g, 3);
  EXPECT_EQ(c.value + c.given + c.cluevalue + c.cluelevel, 0);
  EXPECT_EQ(c.cands, 63);
  EXPECT_EQ(c.marks, 9);
  EXPECT_EQ(c.work, 7);
  EXPECT_EQ(c.x, 5);
  cellreset(g, 3);  // no neighbour table yet: only the record changes
  EXPECT_EQ(c.x | c.y | c.row | c.col | c.colrank, 0);
  EXPECT_EQ(c.marks, 9);
  EXPECT_EQ(c.work, 7);
}

TEST_F(RecordsTest, ResetClearsPartnerSlotsOfBothTables) {
  gridfrom(g, ringhex);
  needcellarr(g);
  needpartners(g);
  int i = numof(g, "C:AB");  // across a side of the origin's hexagon from E:AF
  // Without a partner here beforehand, the zero checks after the reset would prove nothing.
  ASSERT_NE(g.nbrtab1[i].partner[0], 0);
  int nbr0 = g.nbrtab1[i].nbr[0];
  cellreset(g, i);
  for (int k = 0; k < 3; k++) {
    EXPECT_EQ(g.nbrtab1[i].partner[k], 0);
    EXPECT_EQ(g.nbrtab2[i].partner[k], 0);
  }
  EXPECT_EQ(g.nbrtab1[i].nbr[0], nbr0);
}

TEST_F(RecordsTest, Accessors) {
  gridfrom(g, twohex);
  needcellarr(g);
  needgeom(g);
  ftbco(g);
  setcellval(g, 4, 6);
  EXPECT_EQ(cellval(g, 4), 6);
  EXPECT_EQ(cellfilled(g, 4), 1);
  EXPECT_EQ(cellempty(g, 4), 0);
  // A negative value counts as empty, just as zero would not count as filled.
  setcellval(g, 4, -1);
  EXPECT_EQ(cellempty(g, 4), 1);
  EXPECT_EQ(cellfilled(g, 4), 0);
  g.cells[2].given = 1;
  EXPECT_EQ(cellgiven(g, 2), 1);
  clrgiven(g, 2);
  EXPECT_EQ(cellgiven(g, 2), 0);
  // 42 is 2 + 8 + 32, the bits of values 2, 4 and 6, hence three candidates.
  setcands(g, 5, 42);
  EXPECT_EQ(cellcands(g, 5), 42);
  EXPECT_EQ(ncands(g, 5), 3);
  EXPECT_EQ(cellx(g, 7), g.cells[7].x);
  EXPECT_EQ(celly(g, 7), g.cells[7].y);
  EXPECT_EQ(hexcx(g, 2), g.hexes[2].hx);
  EXPECT_EQ(hexcy(g, 2), g.hexes[2].hy);
  EXPECT_EQ(cellnbr(g, 3, 0), 1);
  EXPECT_EQ(cellnbr(g, 3, 11), 0);
  EXPECT_EQ(cellpartner(g, 3, 0), 0);
  const nbrrec& row = g.nbrtab[3];
  EXPECT_EQ(rowentry(g, row, 4), row.nbr[4]);
  // Entry numbers run on from the twelve neighbours into the partners, so 13 is partner 13 - 12 =
  // 1.
  EXPECT_EQ(rowentry(g, row, 13), row.partner[1]);
}

TEST_F(RecordsTest, CandidateCounts) {
  // Masks outside 0 to 63 count as no candidates, even -1 with all its bits set.
  struct Case { int mask, count; } cases[] = {{0, 0}, {63, 6}, {64, 0}, {-1, 0}, {21, 3}};
  for (const Case& c : cases) EXPECT_EQ(candcount(g, c.mask), c.count) << c.mask;
}

TEST_F(RecordsTest, CellKind) {
  gridfrom(g, onehex);
  EXPECT_EQ(cellisab(g, 1), 1);  // :AB
  EXPECT_EQ(cellisab(g, 2), 0);  // :AF
  EXPECT_EQ(cellisab(g, 4), 1);  // D:AB
  lstput(g.cellnames, 4, "d:ab");
  EXPECT_EQ(cellisab(g, 4), 1);
  // The hexagon has cells 1 to 6, so 0 and 7 lie just outside and give 0.
  EXPECT_EQ(cellisab(g, 0), 0);
  EXPECT_EQ(cellisab(g, 7), 0);
}

TEST_F(RecordsTest, ResetRecordsNeedsTheHexagonArray) {
  gridfrom(g, twohex);
  needcellarr(g);
  g.cells[3].value = 2;
  g.cells[3].marks = 5;
  resetrecs(g);  // no hexagon array: nothing at all happens
  EXPECT_EQ(g.cells[3].value, 2);
  EXPECT_EQ(g.cells[3].marks, 5);

  needhexcells(g);
  needgeom(g);
  resetrecs(g);
  EXPECT_EQ(g.cells[3].value, 0);
  EXPECT_EQ(g.cells[3].marks, 0);
  EXPECT_EQ(g.cells[3].x, 0);
  for (int h = 0; h <= g.nhexall; h++) {
    EXPECT_EQ(g.hexes[h].hcount, 0);
    EXPECT_EQ(g.hexes[h].hcell[0], 0);
    EXPECT_EQ(g.hexes[h].hx, 0);
  }
}

TEST_F(RecordsTest, DropAndRebuildTheArrays) {
  gridfrom(g, onehex);
  needcellarr(g);
  needhexarr(g);
  needscratch(g);
  ftbco(g);
  needpairs(g);
  g.nocands = 1;
  droparrs(g);
  EXPECT_EQ(g.okcellarr + g.okhexarr + g.okscratch + g.oknbrs + g.okpairs, 0);
  EXPECT_EQ(g.nocands, 0);

  rebuildarrs(g);
  EXPECT_EQ(g.okcellarr, 1);
  EXPECT_EQ(g.okhexarr, 1);
  EXPECT_EQ(g.okscratch, 1);
  // Neighbour tables stay unbuilt after a rebuild; a caller that needs them must ask again.
  EXPECT_EQ(g.oknbrs, 0);
  EXPECT_EQ(g.sparse, 3);  // one lone hexagon
  EXPECT_EQ(g.cells[1].cands, 63);
}

}  // namespace
