/*
 * Checks a group of up to six positions, each holding a mask of the values it may take, and the
 * rule that narrows positions when a set of values fits nowhere else. Most tests load the same six
 * masks, query or change them, and compare the result with sets written out by hand. Array indices
 * start at 0 while positions and values in masks start at 1, so index 1 is position 2.
 */
#include "lattice/candgrp.h"

#include <gtest/gtest.h>

#include <vector>

#include "lattice/digitsets.h"

namespace {

// Bits of a set of values 1..6 (also serves for positions 1..6).
int setof(std::initializer_list<int> vs) {
  // Value v takes bit v - 1: {1,2,5} becomes 1 + 2 + 16 = 19.
  int m = 0;
  for (int v : vs) m |= 1 << (v - 1);
  return m;
}

class CandgrpTest : public ::testing::Test {
 protected:
  void SetUp() override { initdigitbits(); }

  // The six positions of the worked example: {1,2,5} {1,2,6} {3,4} {3,4,5} {3,6} {4,5,6}.
  void example() {
    const std::vector<int> masks = {setof({1, 2, 5}), setof({1, 2, 6}), setof({3, 4}),
                                    setof({3, 4, 5}), setof({3, 6}), setof({4, 5, 6})};
    for (int i = 0; i < 6; i++) candgrpsetcand(g, i, masks[i]);
  }

  std::vector<int> masks() const {
    std::vector<int> out;
    for (int i = 0; i < 6; i++) out.push_back(candgrpcand(g, i));
    return out;
  }

  candgrp g;
};

TEST_F(CandgrpTest, ResetClearsEverythingAndUsesSixPositions) {
  example();
  // Dirty the masks, an id, both stored sets and the count first, so that the reset has something
  // to undo.
  candgrpsetid(g, 2, 77);
  candgrpsetpos(g, 5);
  candgrpsetdig(g, 9);
  candgrpsetn(g, 3);
  candgrpreset(g);
  EXPECT_EQ(g.n, 6);
  EXPECT_EQ(masks(), std::vector<int>(6, 0));
  EXPECT_EQ(g.memberids[2], 0);
  EXPECT_EQ(g.posmask + g.digmask + g.spare, 0);
}

TEST_F(CandgrpTest, WhereAValueCanGo) {
  example();
  // The expected masks hold positions, not values: 3 occurs in the third, fourth and fifth masks.
  // Values 0 and 7 are out of range and go nowhere.
  struct Case {
    int v, where, count;
  } cases[] = {
      {1, setof({1, 2}), 2},       {3, setof({3, 4, 5}), 2}, {5, setof({1, 4, 6}), 2},
      {6, setof({2, 5, 6}), 2},    {0, 0, 0},                {7, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(candwhere(g, c.v), c.where) << c.v;
    EXPECT_EQ(candwherecount(g, c.v), c.count) << c.v;
  }
  candgrpsetcand(g, 1, setof({2, 6}));
  EXPECT_EQ(candwhere(g, 1), setof({1}));
  EXPECT_EQ(candwherecount(g, 1), 1);
}

TEST_F(CandgrpTest, OnlyPositionsInUseCount) {
  example();
  // With two positions in use, the 5s at positions 4 and 6 no longer count, though their masks are
  // still stored.
  candgrpsetn(g, 2);
  EXPECT_EQ(candwhere(g, 5), setof({1}));
  EXPECT_EQ(candunion(g), 4);  // {1,2,5,6}
  candgrpsetn(g, 7);           // refused: stays 2
  candgrpsetn(g, 0);
  EXPECT_EQ(g.n, 2);
  candgrpsetn(g, 6);
  EXPECT_EQ(candunion(g), 6);
}

TEST_F(CandgrpTest, UnionsOverChosenPositionsAndValues) {
  example();
  // Positions 3 and 5 hold {3,4} and {3,6}, which together give the three values 3, 4 and 6.
  candgrpsetpos(g, setof({3, 5}));
  EXPECT_EQ(candposunion(g), 3);  // {3,4,6}
  // The reverse lookup: 1 fits positions 1 and 2, 6 fits 2, 5 and 6, and the union is {1,2,5,6}.
  candgrpsetdig(g, setof({1, 6}));
  EXPECT_EQ(candposof(g), setof({1, 2, 5, 6}));
  candgrpsetdig(g, 0);
  EXPECT_EQ(candposof(g), 0);
}

TEST_F(CandgrpTest, SettersKeepTheLowByteAndIgnoreBadIndices) {
  candgrpsetcand(g, 0, 0x1FF);
  EXPECT_EQ(candgrpcand(g, 0), -1);  // the low 8 bits, signed
  // Writes at indices 6 and -1 are dropped, and reads there give 0.
  candgrpsetcand(g, 6, 7);
  candgrpsetcand(g, -1, 7);
  candgrpsetid(g, 6, 5);
  EXPECT_EQ(candgrpcand(g, 6), 0);
  EXPECT_EQ(candgrpcand(g, -1), 0);
  EXPECT_EQ(candunion(g), 6);  // bits above the six values are no values
}

TEST_F(CandgrpTest, HiddenPairNarrowsItsTwoPositions) {
  example();
  // Values 1 and 2 fit only positions 1 and 2, so those two lose 5 and 6. The result 1 means that
  // some mask changed.
  EXPECT_EQ(hiddensubset(g, setof({1, 2})), 1);
  EXPECT_EQ(masks(), (std::vector<int>{setof({1, 2}), setof({1, 2}), setof({3, 4}),
                                       setof({3, 4, 5}), setof({3, 6}), setof({4, 5, 6})}));
  EXPECT_EQ(g.digmask, setof({1, 2}));
  EXPECT_EQ(hiddensubset(g, setof({1, 2})), 0);  // nothing left to narrow
}

TEST_F(CandgrpTest, HiddenTripleFindsThreePositions) {
  // 4, 5 and 6 can go only into positions 1, 2 and 3.
  const int m[6] = {setof({1, 4, 5}), setof({2, 5, 6}), setof({3, 4, 6}),
                    setof({1, 2}),    setof({2, 3}),    setof({1, 3})};
  for (int i = 0; i < 6; i++) candgrpsetcand(g, i, m[i]);
  candgrpsetdig(g, setof({1}));  // a stale stored mask does not mislead the rule
  // Three values share exactly three positions, although each value fits only two of them. The
  // other values 1, 2 and 3 leave those positions.
  EXPECT_EQ(hiddensubset(g, setof({4, 5, 6})), 1);
  EXPECT_EQ(masks(), (std::vector<int>{setof({4, 5}), setof({5, 6}), setof({4, 6}),
                                       setof({1, 2}), setof({2, 3}), setof({1, 3})}));
}

TEST_F(CandgrpTest, HiddenSubsetRefusals) {
  example();
  const std::vector<int> before = masks();
  // 3 and 4 together reach positions 3, 4, 5 and 6, more than two values can fill; 1, 2 and 5
  // reach 1, 2, 4 and 6. A refusal must leave every mask as it was.
  struct Case {
    const char* why;
    int d;
  } cases[] = {
      {"two values over four positions", setof({3, 4})},
      {"three values over four positions", setof({1, 2, 5})},
      {"one value alone", setof({1})},
      {"no value at all", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hiddensubset(g, c.d), 0) << c.why;
    EXPECT_EQ(masks(), before) << c.why;
  }
  candgrpsetcand(g, 0, setof({2, 5}));  // 1 now goes only into position 2
  // Two values still cover two positions, but 1 has a single place, so the call refuses and
  // position 2 keeps its 6.
  EXPECT_EQ(hiddensubset(g, setof({1, 2})), 0);
  EXPECT_EQ(candgrpcand(g, 1), setof({1, 2, 6}));
}

}  // namespace
