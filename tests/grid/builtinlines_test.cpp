// The line runs and border cells of every built-in grid against the rules followed step by
// step on the list by place: the folding of sides and the flood of the border work on the
// elements taken out of their lists, the joining of runs follows chains of edges, and the
// touched points are listed once each; each must leave the same texts in the same order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/builtin.h"
#include "grid/derived.h"
#include "grid/gridslot.h"
#include "lattice/digitsets.h"
#include "lattice/gridborder.h"
#include "lattice/gridlines.h"
#include "lattice/latnames.h"
#include "lattice/reltabs.h"
#include "lattice/topology.h"
#include "lattice/topowalk.h"
#include "lib/commaitems.h"
#include "lib/txt.h"
#include "lib/txtlist.h"

namespace {

const char* const codes[] = {"2148-10", "2040-8", "2225-13", "2324-8", "1703-6",
                             "1251-1",  "1251-2", "1251-3",  "1222-65", "1239-1"};

std::vector<std::string> elems(const txtlist& l) {
  std::vector<std::string> v;
  for (txtnode* n = l.head; n; n = n->next) v.emplace_back(n->text);
  return v;
}

// l := the texts, in that order; they are also returned as one comma list, to name the case.
std::string listof(txtlist& l, const std::vector<const char*>& texts) {
  std::string what;
  for (const char* t : texts) {
    lstadd(l, t);
    what += std::string(t) + ",";
  }
  return what;
}

// The fold by place: deletions walking from the last side, pairs inserted in sorted place.
void foldbyplace(txtlist& spokes, txtlist& sides) {
  for (int k = lstcount(sides); k >= 1; k--)
    if (lstfind(spokes, lstget(sides, k))) lstdel(sides, k);
  int k = lstcount(sides);
  while (k >= 2) {
    txt side;
    txtset(side, lstget(sides, k));
    if (txteq(side, lstget(sides, k - 1))) {
      lstins(spokes, txtstr(side));
      lstdel(sides, k);
      lstdel(sides, k - 1);
      k -= 2;
    } else {
      k--;
    }
  }
  lstsortuniq(spokes);
  lstsortuniq(sides);
}

// The border by place from the candidates (those cells outside the grid, sorted): seeds
// scanned from the last candidate, the flood moving each neighbour found out of the
// candidates by its place.
void borderbyplace(txtlist& holes, txtlist& outer, const txtlist& cands) {
  lstclear(holes);
  lstcopyall(holes, cands);
  lstclear(outer);
  foritems("AB,BC,CD,DE,EF,FA,", [&](const char* pair) {
    int best = 0, at = 1;
    for (int k = lstcount(holes); k >= 1; k--) {
      int sum = pathsum(lstget(holes, k), pair);
      if (sum > best) {
        best = sum;
        at = k;
      }
    }
    lstmoveto(holes, outer, at);
  });
  txtlist work;
  lstmoveall(work, outer);
  txt cell, nbrs;
  while (lstany(work)) {
    lstpop(work, cell);
    edgenbrs(nbrs, txtstr(cell));
    foritems(txtstr(nbrs), [&](const char* n) { lstmoveto(holes, work, lstfind(holes, n)); });
    lstadd(outer, txtstr(cell));
  }
  lstsortuniq(holes);
  lstsortuniq(outer);
}

// The candidates of a border: both its lists together, in name order.
void candidates(txtlist& all, const txtlist& holes, const txtlist& outer) {
  lstcopyall(all, holes);
  lstcopyall(all, outer);
  lstsortuniq(all);
}

// Spokes and sides of one direction of a grid, as the line builder collects them.
void edgesalong(txtlist& spokes, txtlist& sides, const txtlist& full, char letter) {
  txt e;
  auto collect = [&](const txt& table, txtlist& into, int uniq) {
    forelems(full, [&](const char* p) {
      foritems(txtstr(table), [&](const char* rel) {
        relat(e, p, rel);
        int n = txtlen(e);
        if (n < 2 || txtstr(e)[n - 2] != ':' || txtstr(e)[n - 1] != letter) return;
        if (uniq) lstadduniq(into, txtstr(e));
        else lstadd(into, txtstr(e));
      });
    });
    lstsort(into);
  };
  collect(relspokes, spokes, 1);
  collect(reledges, sides, 0);
}

// linemerge against its passes the general way.
void expectmergesame(const txtlist& l, const std::string& what) {
  txtlist fast, passes;
  lstcopyall(fast, l);
  lstcopyall(passes, l);
  linemerge(fast);
  lstsort(passes);
  while (linepass(passes)) {
  }
  EXPECT_EQ(elems(fast), elems(passes)) << what;
}

// The touched points listed from every cell, then sorted.
void expecttouchsame(const txtlist& cells, const std::string& what) {
  txtlist points, each;
  touchhexes(points, cells);
  txt three;
  forelems(cells, [&](const char* c) {
    cellhexes(three, c);
    foritems(txtstr(three), [&](const char* p) { lstadd(each, p); });
  });
  lstsortuniq(each);
  EXPECT_EQ(elems(points), elems(each)) << what;
}

class BuiltinLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    initmodes();
    for (gridslot& s : gridslots) slotreset(s);
  }
};

void expectfoldsame(const txtlist& full, const std::string& what) {
  for (char letter : {'A', 'B', 'C'}) {
    txtlist spokes, sides, spokes2, sides2;
    edgesalong(spokes, sides, full, letter);
    ASSERT_GT(lstcount(sides), 0) << what;
    lstcopyall(spokes2, spokes);
    lstcopyall(sides2, sides);
    linefold(spokes, sides);
    foldbyplace(spokes2, sides2);
    EXPECT_EQ(elems(spokes), elems(spokes2)) << what << " " << letter;
    EXPECT_EQ(elems(sides), elems(sides2)) << what << " " << letter;
  }
}

TEST_F(BuiltinLinesTest, FoldingLeavesWhatTheWalkByPlaceLeaves) {
  for (const char* code : codes) {
    ASSERT_EQ(loadgrid(0, code), 1);
    expectfoldsame(gridslots[0].fullhexes, code);
  }
}

// Sides shared by two hexagons and by no spoke, which the built-in grids may not have: two
// hexagons side by side, and rows of them.
TEST_F(BuiltinLinesTest, FoldingOfSharedSidesLeavesWhatTheWalkByPlaceLeaves) {
  const std::vector<std::vector<const char*>> figures = {
      {"", "AB"}, {"", "AB", "AABB", "BC"}, {"AB", "AABB", "AAABBB", "ABBC", "AABBBC", "BC"}};
  for (const auto& f : figures) {
    txtlist full;
    expectfoldsame(full, listof(full, f));
  }
}

// The whole of the line runs: spokes and sides gathered with lstadduniq and lstadd, folded by
// place, joined by passes; the internal list along A, B, C, then the boundary list.
TEST_F(BuiltinLinesTest, RunsAreWhatTheRulesByPlaceGive) {
  for (const char* code : codes) {
    ASSERT_EQ(loadgrid(0, code), 1);
    const txtlist& full = gridslots[0].fullhexes;
    txtlist inner, boundary, inner2, boundary2;
    gridlines(full, inner, boundary);
    txtlist sides[3];
    for (int d = 0; d < 3; d++) {
      txtlist spokes;
      edgesalong(spokes, sides[d], full, char('A' + d));
      foldbyplace(spokes, sides[d]);
      for (txtlist* l : {&spokes, &sides[d]}) {
        lstsort(*l);
        while (linepass(*l)) {
        }
      }
      lstmoveall(inner2, spokes);
    }
    for (txtlist& l : sides) lstmoveall(boundary2, l);
    EXPECT_EQ(elems(inner), elems(inner2)) << code;
    EXPECT_EQ(elems(boundary), elems(boundary2)) << code;
  }
}

TEST_F(BuiltinLinesTest, JoiningLeavesWhatThePassesLeave) {
  for (const char* code : codes) {
    ASSERT_EQ(loadgrid(0, code), 1);
    for (char letter : {'A', 'B', 'C'}) {
      txtlist spokes, sides;
      edgesalong(spokes, sides, gridslots[0].fullhexes, letter);
      linefold(spokes, sides);
      ASSERT_GT(lstcount(spokes), 0) << code;
      expectmergesame(spokes, std::string(code) + " spokes " + letter);
      expectmergesame(sides, std::string(code) + " sides " + letter);
    }
  }
}

// Lists that are no set of one-step edges along one letter from distinct points go the
// general way, with its results.
TEST_F(BuiltinLinesTest, JoiningOtherListsLeavesWhatThePassesLeave) {
  const std::vector<std::vector<const char*>> lists = {
      {},
      {":A", "A:A", "AA:A", "AAAA:A"},    // one step each: the chain way
      {":A", "A:A", "AA:B", "AAB:B"},     // two letters
      {":AA", "AA:A", "AAA:A"},           // runs of two steps
      {":A", "A:AA", "AAA:A"},
      {"a:A", ":A", "AA:A"},              // a point in small letters
      {":A", ":a", "A:A"},                // two edges from one point
      {" A:A", ":A", "AA:A"},             // a leading space
      {"B:A", "AB:A", "AAB:A", ":A", "A:A"},
      {"AAB:A", "AB:A", "B:A"},           // the first in name order continues another
      {"XA:A", "A:A"},                    // no long name
      {":A", "AD:A", "A:A"},              // two edges ending at one point
  };
  for (const auto& v : lists) {
    txtlist l;
    expectmergesame(l, listof(l, v));
  }
}

TEST_F(BuiltinLinesTest, TouchedPointsAreThoseOfEveryCell) {
  for (const char* code : codes) {
    ASSERT_EQ(loadgrid(0, code), 1);
    expecttouchsame(gridslots[0].cellnames, code);
  }
  // Lists the map is not made for: out of name order, a cell in small letters, a marked one.
  const std::vector<std::vector<const char*>> lists = {
      {}, {"A:AB", ":AB"}, {":AB", "a:AB", "B:AF"}, {":AB", "XA:AF"}, {":AB", "A:AB", "A:AF"}};
  for (const auto& v : lists) {
    txtlist l;
    expecttouchsame(l, listof(l, v));
  }
}

TEST_F(BuiltinLinesTest, BorderLeavesWhatTheFloodByPlaceLeaves) {
  for (const char* code : codes) {
    ASSERT_EQ(loadgrid(0, code), 1);
    const gridslot& s = gridslots[0];
    txtlist holes, outer, holes2, outer2;
    gridborder(holes, outer, s.cellnames, s.fullhexes);
    txtlist cands;
    candidates(cands, holes, outer);
    borderbyplace(holes2, outer2, cands);
    ASSERT_GT(lstcount(outer), 6) << code;
    EXPECT_EQ(elems(outer), elems(outer2)) << code;
    EXPECT_EQ(elems(holes), elems(holes2)) << code;
  }
}

// A ring at distance two round the origin, and one with a hexagon on its outside: the
// origin's cells are a hole the flood must leave.
TEST_F(BuiltinLinesTest, BorderWithAHoleLeavesWhatTheFloodByPlaceLeaves) {
  for (const char* extra : {"", "AAA"}) {
    txtlist full, cells, holes, outer, holes2, outer2;
    for (const char* h : {"AA", "AB", "BB", "BC", "CC", "CD", "DD", "DE", "EE", "EF", "FF", "AF"})
      lstadd(full, h);
    if (*extra) lstadd(full, extra);
    hexallcells(cells, full);
    gridborder(holes, outer, cells, full);
    txtlist cands;
    candidates(cands, holes, outer);
    borderbyplace(holes2, outer2, cands);
    EXPECT_EQ(lstcount(holes), 6);
    EXPECT_EQ(elems(outer), elems(outer2)) << extra;
    EXPECT_EQ(elems(holes), elems(holes2)) << extra;
  }
}

}  // namespace
