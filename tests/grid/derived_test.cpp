/*
 * Tests the tables a grid derives from its hexagons and clues, and the validity byte that goes
 * with each. A need function builds its table only while the byte is clear, a make function of the
 * cell, hexagon or scratch array builds afresh, and a drop function frees or empties the table and
 * clears the byte, along with those of tables resting on it. The single tests cover one table
 * each; the last one builds everything, drops it and builds it again, comparing snapshots.
 */
#include "grid/derived.h"

#include <vector>

#include "grid/geometry.h"
#include "grid/records.h"
#include "lattice/hexadj.h"
#include "lib/kvlist.h"
#include "tests/grid/grid_fixture.h"

namespace {

using DerivedTest = GridTest;
using ints = std::vector<int>;

// Copies all twelve neighbour slots of cell i, so the expected rows must spell out the zeros that
// fill the unused ones.
ints nbrrow(grid& g, int i) {
  ints v;
  for (int k = 0; k < 12; k++) v.push_back(cellnbr(g, i, k));
  return v;
}

TEST_F(DerivedTest, CellListAndPartialHexagons) {
  gridfrom(g, twohex);
  EXPECT_EQ(listof(g.cellnames), (strs{":AB", ":AF", "A:AB", "A:AF", "B:AF", "C:AF", "D:AB",
                                       "D:AF", "E:AB", "F:AB"}));
  EXPECT_EQ(listof(g.parthexes), (strs{"B", "F"}));
  // Two full hexagons plus the partial ones at B and F.
  EXPECT_EQ(g.nhexall, 4);

  // need builds only while the byte is clear.
  lstadd(g.cellnames, "Q:AB");
  needcelllist(g);
  EXPECT_EQ(g.ncells, 10);

  dropcelllist(g);
  EXPECT_EQ(g.okcelllist, 0);
  EXPECT_EQ(g.ncells, 0);
  EXPECT_EQ(lstcount(g.cellnames), 0);
  // The partial hexagons are dropped separately; needcelllist below has to restore them as well as
  // the cells.
  droppartial(g);
  EXPECT_EQ(g.nparthex, 0);
  EXPECT_EQ(lstcount(g.parthexes), 0);
  // The full hexagons alone bring the cells back.
  needcelllist(g);
  EXPECT_EQ(g.ncells, 10);
  EXPECT_EQ(g.nparthex, 2);
}

TEST_F(DerivedTest, TouchingPoints) {
  gridfrom(g, twohex);
  needtouch(g);
  EXPECT_EQ(g.oktouch, 1);
  // The empty name is the origin. The ten points are the two full hexagons and the eight places
  // around them.
  EXPECT_EQ(listof(g.touching), (strs{"", "A", "AA", "AB", "AF", "B", "C", "D", "E", "F"}));
  EXPECT_EQ(g.ntouch, 10);
  dropcelllist(g);  // takes the touching points with it
  EXPECT_EQ(g.oktouch, 0);
  EXPECT_EQ(g.ntouch, 0);
  EXPECT_EQ(lstcount(g.touching), 0);
}

// Cells are numbered from 1 in the order of their sorted names: :AB 1, :AF 2, A:AB 3, A:AF 4, B:AF
// 5, C:AF 6, and F:AB last with 10. The expected rows use these numbers, and 0 means no neighbour.
TEST_F(DerivedTest, NeighbourRows) {
  gridfrom(g, twohex);
  ftbco(g);
  ASSERT_EQ(g.oknbrs, 1);
  EXPECT_EQ(g.okpeers, 1);
  EXPECT_EQ(g.nbrtab, g.nbrtab1);
  // A:AB shares a hexagon with :AB, :AF, A:AF, B:AF and F:AB.
  EXPECT_EQ(nbrrow(g, numof(g, "A:AB")), (ints{1, 2, 4, 5, 10, 0, 0, 0, 0, 0, 0, 0}));
  // B:AF also meets C:AF through the partial hexagon at B.
  EXPECT_EQ(nbrrow(g, numof(g, "B:AF")), (ints{1, 2, 3, 4, 6, 10, 0, 0, 0, 0, 0, 0}));
  // Both tables hold the same rows.
  for (int i = 0; i <= g.ncells; i++) {
    for (int k = 0; k < 12; k++) EXPECT_EQ(g.nbrtab1[i].nbr[k], g.nbrtab2[i].nbr[k]);
    for (int k = 0; k < 3; k++) EXPECT_EQ(g.nbrtab1[i].partner[k], g.nbrtab2[i].partner[k]);
  }
}

// Peer lines as they come: spaces around items, names in any case, peers that are no
// cell or come twice; a line whose first item is no cell, and an empty line, write row 0.
TEST_F(DerivedTest, NeighbourRowsFromPeerLines) {
  gridfrom(g, twohex);
  int ab = numof(g, ":AB"), af = numof(g, ":AF"), aab = numof(g, "A:AB");
  struct Case { const char* line; int row; ints want; } cases[] = {
      {"A:AB,  :AB,:AF,", aab, {ab, af}},
      {" a:ab , :af ,Q:AB,:af,:AB", aab, {af, ab}},
      {":AB,  ", ab, {}},
      {"Q:AB,  :AF,", 0, {af}},
      {"", 0, {}},
      {" ,A:AB,", 0, {aab}},
  };
  // Peers keep the order of the line. In the second case :AF comes first, Q:AB is no cell, the
  // repeated :af is skipped and :AB follows, which gives 2, 1 and then zeros.
  for (const Case& c : cases) {
    std::vector<nbrrec> table(size_t(g.ncells + 1));
    // 99 is no cell number of this grid, so a row that still starts with it was not written; a
    // written row must replace all twelve slots.
    for (nbrrec& r : table)
      for (int16_t& n : r.nbr) n = 99;
    txtlist lines;
    lstadd(lines, c.line);
    fillnbrs(g, table.data(), lines);
    ints want = c.want, got;
    want.resize(12, 0);
    for (int16_t n : table[size_t(c.row)].nbr) got.push_back(n);
    EXPECT_EQ(got, want) << '"' << c.line << '"';
    for (int i = 0; i <= g.ncells; i++) {
      if (i == c.row) continue;
      EXPECT_EQ(table[size_t(i)].nbr[0], 99) << c.line << " row " << i;
    }
  }
}

TEST_F(DerivedTest, NeighbourRowsOfARing) {
  gridfrom(g, ringhex);
  ftbco(g);
  int full = 0;
  for (int i = 1; i <= g.ncells; i++) {
    ints row = nbrrow(g, i);
    int n = 0;
    for (int k = 0; k < 12; k++) {
      EXPECT_NE(row[k], i);
      if (row[k]) n++;
      else
        for (int m = k; m < 12; m++) EXPECT_EQ(row[m], 0);  // zeros fill the rest
    }
    // Twelve is the most a row can need: a cell lies in three hexagons with five others each, and
    // three of those 15 are met twice, 15 - 3 = 12.
    full += n == 12;
  }
  EXPECT_GT(full, 0);  // the cells around the origin meet twelve others
  EXPECT_EQ(nbrrow(g, 0), ints(12, 0));
}

TEST_F(DerivedTest, PartialHexagonsExcluded) {
  gridfrom(g, twohex);
  g.partopt = 1;
  // contex returns 1 when it changes the grid and 0 when the option is already applied, as the
  // second call shows.
  EXPECT_EQ(contex(g), 1);
  EXPECT_EQ(g.partout, 1);
  EXPECT_EQ(partexcl, 1);
  EXPECT_EQ(g.nparthex, 0);
  EXPECT_EQ(g.nhexall, 2);
  EXPECT_EQ(contex(g), 0);
  ftbco(g);
  // The same row as in NeighbourRows without 6: C:AF was met only through the partial hexagon at
  // B.
  EXPECT_EQ(nbrrow(g, numof(g, "B:AF")), (ints{1, 2, 3, 4, 10, 0, 0, 0, 0, 0, 0, 0}));
  needadj(g);
  EXPECT_EQ(listof(g.adjlines), (strs{"cc:,A"}));
  g.partopt = 0;
  // Clearing the option is not enough; contex has to run again, and it brings the partial hexagons
  // back by itself.
  contex(g);
  EXPECT_EQ(g.nparthex, 2);
}

TEST_F(DerivedTest, CellArray) {
  gridfrom(g, twohex);
  needcellarr(g);
  ASSERT_EQ(g.okcellarr, 1);
  for (int i = 0; i <= g.ncells; i++) {
    EXPECT_EQ(g.cells[i].value, 0);
    EXPECT_EQ(g.cells[i].marks, 0);
    EXPECT_EQ(g.cells[i].work, 0);  // new records start zeroed
    // Record 0 belongs to no cell, and it alone starts with all six candidate bits set.
    EXPECT_EQ(g.cells[i].cands, i == 0 ? 63 : 0);
  }
  EXPECT_GT(g.nrows, 0);
  EXPECT_GT(g.cells[1].row, 0);

  g.cells[3].value = 5;
  g.cells[3].marks = 7;
  needcellarr(g);  // built: nothing changes
  EXPECT_EQ(g.cells[3].value, 5);
  makecellarr(g);  // always rebuilds
  EXPECT_EQ(g.cells[3].value, 0);
  EXPECT_EQ(g.cells[3].marks, 0);

  needgeom(g);
  needscratch(g);
  // Set by hand, since this grid has no clues, to show that dropping the cells also clears the
  // clue state.
  g.appliedpct = 100;
  g.okcluevals = 1;
  dropcellarr(g);
  EXPECT_EQ(g.cells, nullptr);
  // The bytes are unsigned, so a sum of 0 means that each of them is 0.
  EXPECT_EQ(g.okgeom + g.okcluevals + g.okscratch + g.okcellarr, 0);
  EXPECT_EQ(g.appliedpct, 0);
  dropcellarr(g);  // a second drop does nothing
  EXPECT_EQ(g.okcellarr, 0);
}

TEST_F(DerivedTest, HexagonArray) {
  gridfrom(g, threehex);
  needhexcells(g);
  ASSERT_EQ(g.okhexcells, 1);
  // The records made here hold no cells yet, so okhexcells has to fall back to 0 or later code
  // would read zeros as cell numbers.
  makehexarr(g);  // fresh records, zeroed, and the cell numbers invalid
  EXPECT_EQ(g.nhexrec, 6);
  EXPECT_EQ(g.okhexcells, 0);
  for (int h = 0; h <= g.nhexrec; h++) {
    EXPECT_EQ(g.hexes[h].hcount, 0);
    EXPECT_EQ(g.hexes[h].hcell[0], 0);
  }
  needgeom(g);
  drophexarr(g);
  EXPECT_EQ(g.hexes, nullptr);
  EXPECT_EQ(g.nhexrec, 0);
  EXPECT_EQ(g.okgeom + g.okhexarr, 0);
}

TEST_F(DerivedTest, ClueFieldsAndTheReveal) {
  gridfrom(g, {"X", "WPJ%100", "DVRJ%85"});
  kvset(g.clues, "Q:AB", "2,100");  // names no cell: skipped
  needcluevals(g);
  EXPECT_EQ(g.okcluevals, 1);
  // Both references are read again after further calls, so neither needcluevals nor dropcluevals
  // may replace the cell array.
  const cell& ab = g.cells[numof(g, ":AB")];
  const cell& df = g.cells[numof(g, "D:AF")];
  EXPECT_EQ(ab.cluevalue, 1);
  EXPECT_EQ(ab.cluelevel, 100);
  EXPECT_EQ(ab.given, 1);
  EXPECT_EQ(ab.value, 1);
  EXPECT_EQ(df.cluevalue, 3);
  EXPECT_EQ(df.cluelevel, 85);
  EXPECT_EQ(df.given, 0);  // below the threshold of 100: hidden
  EXPECT_EQ(df.value, 0);
  EXPECT_EQ(g.appliedpct, 100);

  // A value typed in after the reveal; a second reveal could overwrite it, which is why the valid
  // byte must stop the call.
  g.cells[numof(g, "C:AF")].value = 4;
  needcluevals(g);  // valid: nothing happens
  EXPECT_EQ(g.cells[numof(g, "C:AF")].value, 4);

  dropcluevals(g);
  EXPECT_EQ(g.okcluevals, 0);
  EXPECT_EQ(ab.cluevalue + ab.cluelevel + ab.given, 0);
}

TEST_F(DerivedTest, WithoutCluesTheFieldsAreZeroedEachTime) {
  gridfrom(g, onehex);
  needcellarr(g);
  // Two passes, because okcluevals stays 0 without clues: the second call must do the zeroing
  // again instead of taking the fields as valid.
  for (int pass = 0; pass < 2; pass++) {
    g.cells[2].cluevalue = 4;
    g.cells[2].cluelevel = 90;
    g.cells[2].given = 1;
    needcluevals(g);
    EXPECT_EQ(g.cells[2].cluevalue + g.cells[2].cluelevel + g.cells[2].given, 0) << pass;
    EXPECT_EQ(g.okcluevals, 0);
  }
}

TEST_F(DerivedTest, CluesFromTheGivens) {
  gridfrom(g, onehex);
  cluesfromcells(g);  // no given at all: an empty table that counts as clues
  EXPECT_EQ(g.hasclues, 1);
  EXPECT_EQ(g.okcluevals, 1);
  EXPECT_EQ(lstcount(g.clues), 0);
  g.cells[4].given = 1;
  g.cells[4].cluevalue = 6;
  g.cells[4].cluelevel = 95;
  cluesfromcells(g);
  // Cell 4 of a single hexagon is D:AB, and a clue is stored as name=value,level.
  EXPECT_EQ(listof(g.clues), (strs{"D:AB=6,95"}));
  dropclues(g);
  EXPECT_EQ(g.hasclues, 0);
  EXPECT_EQ(lstcount(g.clues), 0);
}

TEST_F(DerivedTest, ScratchArray) {
  gridfrom(g, twohex);
  needscratch(g);
  ASSERT_EQ(g.okscratch, 1);
  EXPECT_EQ(g.scratchq.step, 10);
  EXPECT_EQ(g.scratchv.items, g.scratch);
  EXPECT_EQ(g.scratchv.lo, 0);
  // Scratch entries count from 0, unlike cells: ten cells use 0 to 9.
  EXPECT_EQ(g.scratchv.hi, 9);
  for (int i = 0; i < g.ncells; i++) EXPECT_EQ(g.scratch[i], 0);
  g.scratch[0] = 5;
  needscratch(g);
  EXPECT_EQ(g.scratch[0], 5);
  gridfrom(g, ringhex);
  // The array has to follow the new cell count, 24 for the ring, instead of keeping the size of
  // the old grid.
  makescratch(g);
  EXPECT_EQ(g.scratchq.step, 24);
  dropscratch(g);
  EXPECT_EQ(g.scratch, nullptr);
  EXPECT_EQ(g.okscratch, 0);
  EXPECT_EQ(g.scratchq.used, 0);
}

TEST_F(DerivedTest, RunsBorderAndAdjacency) {
  gridfrom(g, twohex);
  makelines(g);
  makeborder(g);
  needadj(g);
  EXPECT_EQ(g.oklines + g.okborder + g.okadj, 3);
  EXPECT_GT(lstcount(g.innerruns), 0);
  EXPECT_GT(lstcount(g.outerruns), 0);
  EXPECT_GT(lstcount(g.outerring), 0);
  // A cc line joins two full hexagons and a cp line a full and a partial one; nothing before the
  // comma means the origin.
  EXPECT_EQ(listof(g.adjlines), (strs{"cc:,A", "cp:,B", "cp:,F", "cp:A,B", "cp:A,F"}));
  // Emptied behind the grid's back while oklines stays set: a rebuild would fill the list again.
  lstclear(g.innerruns);
  makelines(g);  // built only while the byte is clear
  EXPECT_EQ(lstcount(g.innerruns), 0);
  droplines(g);
  dropborder(g);
  dropadj(g);
  EXPECT_EQ(g.oklines + g.okborder + g.okadj, 0);
  EXPECT_EQ(lstcount(g.outerruns) + lstcount(g.outerring) + lstcount(g.holes), 0);
  EXPECT_EQ(lstcount(g.adjlines), 0);
}

// Everything a grid can derive, as plain values.
struct derived {
  strs cells, part, touch, peersany, peersfull, adj, inner, outer, holes, ring;
  // Counts, records and tables one after another in a fixed order, so one vector comparison covers
  // them.
  ints nums;
};

// All tables must be built before the call, since the loops read the arrays without looking at the
// validity bytes.
derived snapshot(grid& g) {
  derived d{listof(g.cellnames), listof(g.parthexes), listof(g.touching), listof(g.peersany),
            listof(g.peersfull), listof(g.adjlines),  listof(g.innerruns), listof(g.outerruns),
            listof(g.holes),     listof(g.outerring), {}};
  ints& n = d.nums;
  for (int v : {g.ncells, g.nhex, g.nparthex, g.nhexall, g.ntouch, g.nhexrec, g.npairs1,
                g.nquads, g.nhexpairs, g.ncc, g.ncp})
    n.push_back(v);
  for (int i = 0; i <= g.ncells; i++) {
    const cell& c = g.cells[i];
    // A braced list in a range-for needs one element type, so given is widened to int16_t like the
    // other fields.
    for (int v : {c.x, c.y, c.row, c.col, c.value, int16_t{c.given}, c.cluevalue, c.cluelevel})
      n.push_back(v);
    for (int k = 0; k < 12; k++) n.push_back(g.nbrtab[i].nbr[k]);
    for (int k = 0; k < 3; k++) n.push_back(g.nbrtab[i].partner[k]);
  }
  for (int h = 0; h <= g.nhexrec; h++) {
    const hexrec& r = g.hexes[h];
    for (int v : {r.hx, r.hy, r.hcount, r.hcell[0], r.hcell[5]}) n.push_back(v);
  }
  // Entries are numbered from 1 and lie flat, so pair k is at 2k and 2k + 1 and the unused entry 0
  // is skipped. The quads and hexpairs below work alike with strides of 4 and 10.
  for (int i = 2; i < 2 * (g.npairs1 + 1); i++) n.push_back(g.pairtab[i]);
  for (int i = 4; i < 4 * (g.nquads + 1); i++) n.push_back(g.quads[i]);
  for (int i = 10; i < 10 * (g.nhexpairs + 1); i++) n.push_back(g.hexpairs[i]);
  return d;
}

void needeverything(grid& g) {
  needcelllist(g);
  needtouch(g);
  needpeers(g);
  ftbco(g);
  needcellarr(g);
  needhexarr(g);
  needcluevals(g);
  needscratch(g);
  makelines(g);
  makeborder(g);
  needadj(g);
  needgeom(g);
  needhexcells(g);
  needpairs(g);
  needpartners(g);
  needquads(g);
  needhexpairs(g);
}

// Runs from the dependent tables down to the cell list. dropcellarr would also invalidate
// geometry, clue values and scratch, so those go first, each through its own function.
void dropeverything(grid& g) {
  dropquads(g);
  drophexpairs(g);
  droppairs(g);
  drophexcells(g);
  dropgeom(g);
  dropadj(g);
  dropborder(g);
  droplines(g);
  dropscratch(g);
  dropcluevals(g);
  drophexarr(g);
  dropcellarr(g);
  dropnbrs(g);
  droppeers(g);
  droptouch(g);
  droppartial(g);
  dropcelllist(g);
}

bool same(const derived& a, const derived& b) {
  return a.cells == b.cells && a.part == b.part && a.touch == b.touch &&
         a.peersany == b.peersany && a.peersfull == b.peersfull && a.adj == b.adj &&
         a.inner == b.inner && a.outer == b.outer && a.holes == b.holes && a.ring == b.ring &&
         a.nums == b.nums;
}

TEST_F(DerivedTest, DropEverythingAndBuildItAgain) {
  for (const strs& fig : {onehex, twohex, threehex, ringhex}) {
    strs items = fig;
    // One clue at full level, because without clues okcluevals would never be set and the reveal
    // would go untested.
    items.push_back("WPJ%100");
    gridfrom(g, items);
    needeverything(g);
    derived first = snapshot(g);
    EXPECT_EQ(g.cells[1].value, 1);  // the clue of :AB is shown

    dropeverything(g);
    // okpartners has no call of its own in dropeverything, so one of the other drops has to clear
    // it.
    for (uint8_t f : {g.okhexcells, g.okgeom, g.okborder, g.oklines, g.okpeers, g.okadj,
                      g.okcelllist, g.oktouch, g.okcellarr, g.okhexarr, g.okpairs,
                      g.okpartners, g.oknbrs, g.okhexpairs, g.okquads, g.okscratch,
                      g.okcluevals})
      EXPECT_EQ(f, 0);
    EXPECT_EQ(g.cells, nullptr);
    EXPECT_EQ(g.hexes, nullptr);
    EXPECT_EQ(g.nbrtab1, nullptr);
    EXPECT_EQ(g.pairtab1, nullptr);
    EXPECT_EQ(g.quads, nullptr);
    EXPECT_EQ(g.hexpairs, nullptr);
    EXPECT_EQ(g.ncells + g.ntouch + g.nparthex, 0);

    // The rebuild starts from what the drops leave behind, the full hexagons and the clues, and
    // must give the same numbers.
    needeverything(g);
    EXPECT_TRUE(same(first, snapshot(g))) << fig.size();
  }
}

}  // namespace
