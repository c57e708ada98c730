/*
 * Exercises views of 16-bit numbers over storage the test owns. Most tests aim a view at a
 * fixture's array, run operations through it and compare the whole array with a wanted list, so
 * order and trailing zeros are checked along with the values. A 0 counts as a free place: adding
 * fills it, and deleting or packing leaves zeros at the end. The view also carries a cursor, so
 * the results of sequential reads depend on the calls before them.
 */
#include "lib/nums.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "lib/txt.h"

namespace {

// A view over its own storage, filled from a list of values.
struct NumsFixture {
  int16_t store[40] = {};
  nums v;
  explicit NumsFixture(std::vector<int> vals, int lo = 0) {
    // The list may hold at most 40 values, the size of store. The cast wraps larger numbers: 65536
    // + 3 is stored as 3.
    for (size_t i = 0; i < vals.size(); i++) store[i] = static_cast<int16_t>(vals[i]);
    // Both ends of the range belong to the view, hence the - 1: three values from lo 4 give 4..6
    // and a count of 3.
    numsrange(v, lo, lo + static_cast<int>(vals.size()) - 1, store);
  }
  std::vector<int> values() const { return std::vector<int>(store, store + v.count); }
};

TEST(NumsTest, AimingSetsTheRange) {
  int16_t a[5] = {9, 9, 9, 9, 9};
  nums v;
  EXPECT_EQ(v.items, nullptr);
  EXPECT_EQ(v.count, 0);
  numsrange(v, 3, 7, a);
  EXPECT_EQ(v.count, 5);
  EXPECT_EQ(v.lo, 3);
  EXPECT_EQ(v.hi, 7);
  // Aiming by count numbers the places from 0, so the old range 3..7 becomes 0..2, and the first
  // three values are cleared.
  numssetzero(v, 3, a);
  EXPECT_EQ(v.lo, 0);
  EXPECT_EQ(v.hi, 2);
  EXPECT_EQ(a[2], 0);
  EXPECT_EQ(a[3], 9);  // only the viewed places
  // The pointer is valid but the count is 0. Since a[0] was cleared above, a stray write of the 1
  // below would show.
  numsset(v, 0, a);
  EXPECT_EQ(v.count, 0);
  numsfill(v, 1);  // an empty view writes nothing
  EXPECT_EQ(a[0], 0);
  numssettag(v, 12);
  EXPECT_EQ(v.tag, 12);
}

TEST(NumsTest, FillSeqCopy) {
  NumsFixture f({0, 0, 0, 0});
  numsseq(f.v, 5);
  EXPECT_EQ(f.values(), (std::vector<int>{5, 6, 7, 8}));
  numsfill(f.v, -2);
  EXPECT_EQ(f.values(), (std::vector<int>{-2, -2, -2, -2}));
  const int16_t src[4] = {4, 3, 2, 1};
  numscopyin(f.v, src);
  EXPECT_EQ(f.values(), (std::vector<int>{4, 3, 2, 1}));
}

TEST(NumsTest, PutAndAddUseTheFirstFreePlace) {
  NumsFixture f({3, 0, 5, 0});
  numsput(f.v, 7);
  EXPECT_EQ(f.values(), (std::vector<int>{3, 7, 5, 0}));
  numsadd(f.v, 5);  // present after the free place: nothing
  EXPECT_EQ(f.values(), (std::vector<int>{3, 7, 5, 0}));
  numsadd(f.v, 8);
  EXPECT_EQ(f.values(), (std::vector<int>{3, 7, 5, 8}));
  // With no 0 left, both calls must leave the view as it is rather than overwrite a value.
  numsput(f.v, 9);  // no free place
  numsadd(f.v, 10);
  EXPECT_EQ(f.values(), (std::vector<int>{3, 7, 5, 8}));
}

TEST(NumsTest, LogicalIndices) {
  // The places are numbered 4..6. Reading at 3 or 7 gives 0 and writing there does nothing, so
  // neither neighbour of the range is touched.
  NumsFixture f({10, 20, 30}, 4);
  EXPECT_EQ(numsgetat(f.v, 4), 10);
  EXPECT_EQ(numsgetat(f.v, 6), 30);
  EXPECT_EQ(numsgetat(f.v, 3), 0);
  EXPECT_EQ(numsgetat(f.v, 7), 0);
  numsputat(f.v, 3, 1);
  numsputat(f.v, 7, 1);
  numsputat(f.v, 5, 21);
  EXPECT_EQ(f.values(), (std::vector<int>{10, 21, 30}));
  // numsfind answers with the logical index, numspos with the place counted from 1: 30 is at 6 and
  // at 3. Both answer 0 for a missing value.
  EXPECT_EQ(numsfind(f.v, 30), 6);
  EXPECT_EQ(numsfind(f.v, 99), 0);
  EXPECT_EQ(numspos(f.v, 30), 3);
  // Deleting index 4 removes the first value; the later ones move down and a 0 enters at the end.
  numsdelat(f.v, 4);
  EXPECT_EQ(f.values(), (std::vector<int>{21, 30, 0}));
  numsdelat(f.v, 8);
  EXPECT_EQ(f.values(), (std::vector<int>{21, 30, 0}));
}

TEST(NumsTest, Searching) {
  NumsFixture f({4, 0, -1, 4, 0});
  EXPECT_EQ(numshas(f.v, -1), 1);
  EXPECT_EQ(numshas(f.v, 2), 0);
  EXPECT_EQ(numspos(f.v, 4), 1);
  EXPECT_EQ(numspos(f.v, 7), 0);
  // Here 0 means found at index 0, the same answer as for a missing value. numshas or numspos
  // tells the two apart.
  EXPECT_EQ(numsfind(f.v, 4), 0);  // first place of a view from 0
  EXPECT_EQ(numsfind(f.v, -1), 2);
  EXPECT_EQ(numscount(f.v, 4), 2);
  EXPECT_EQ(numsnz(f.v), 3);
  NumsFixture g({65536 + 3});
  EXPECT_EQ(numshas(g.v, 3), 1);  // values compare as 16-bit numbers
}

TEST(NumsTest, SequentialReads) {
  NumsFixture f({6, 7, 0, 8});
  int16_t x = -1;
  // The stored 0 must not end this loop: numsnext reports the end by its return value, and only
  // then sets x to 0.
  numsrewind(f.v);
  std::vector<int> seen;
  while (numsnext(f.v, x)) seen.push_back(x);
  EXPECT_EQ(seen, (std::vector<int>{6, 7, 0, 8}));
  EXPECT_EQ(x, 0);
  numsrewind(f.v);
  EXPECT_EQ(numsnextnz(f.v, x), 1);
  EXPECT_EQ(numsnextnz(f.v, x), 1);
  EXPECT_EQ(x, 7);
  // numsnextnz stops at the 0 in the third place and does not step over it. The cursor stays at 2
  // however often it is called, so the 8 is not reached.
  EXPECT_EQ(numsnextnz(f.v, x), 0);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(numsnextnz(f.v, x), 0);
  EXPECT_EQ(f.v.cursor, 2);
}

TEST(NumsTest, PopDeleteAndFront) {
  NumsFixture one({42});
  EXPECT_EQ(numspop(one.v), 42);
  EXPECT_EQ(one.values(), (std::vector<int>{0}));

  NumsFixture f({1, 2, 3, 2});
  EXPECT_EQ(numspop(f.v), 1);
  EXPECT_EQ(f.values(), (std::vector<int>{2, 3, 2, 0}));
  EXPECT_EQ(numsdel(f.v, 9), 0);
  EXPECT_EQ(f.values(), (std::vector<int>{2, 3, 2, 0}));
  // Only the first 2 goes; the one in the third place moves down to the second.
  EXPECT_EQ(numsdel(f.v, 2), 1);
  EXPECT_EQ(f.values(), (std::vector<int>{3, 2, 0, 0}));
  numsinsfront(f.v, 5);
  EXPECT_EQ(f.values(), (std::vector<int>{5, 3, 2, 0}));
  EXPECT_EQ(numstofront(f.v, 2), 1);
  EXPECT_EQ(f.values(), (std::vector<int>{2, 5, 3, 0}));
  EXPECT_EQ(numstofront(f.v, 8), 0);
  EXPECT_EQ(f.values(), (std::vector<int>{2, 5, 3, 0}));
  // The two insertions take {2, 5, 3, 0} to {1, 2, 5, 3} and then to {9, 1, 2, 5}: first the 0 is
  // lost, then the 3.
  numsinsfront(f.v, 1);
  numsinsfront(f.v, 9);  // the last value falls off
  EXPECT_EQ(f.values(), (std::vector<int>{9, 1, 2, 5}));
}

TEST(NumsTest, PackRemoveSortReverse) {
  NumsFixture f({0, 3, 0, 1, 3, 2});
  numspack(f.v);
  EXPECT_EQ(f.values(), (std::vector<int>{3, 1, 3, 2, 0, 0}));
  NumsFixture g({3, 0, 1, 3, 2});
  // The 0 between the values disappears as well, so the result is packed: 1 and 2 in their old
  // order, then zeros.
  numsremoveall(g.v, 3);
  EXPECT_EQ(g.values(), (std::vector<int>{1, 2, 0, 0, 0}));
  NumsFixture h({5, -1, 3, 0, 3, 9, 1});
  // Sorting treats 0 as an ordinary number, between -1 and 1, not as a free place to push to the
  // end.
  numssort(h.v);
  EXPECT_EQ(h.values(), (std::vector<int>{-1, 0, 1, 3, 3, 5, 9}));
  numsreverse(h.v);
  EXPECT_EQ(h.values(), (std::vector<int>{9, 5, 3, 3, 1, 0, -1}));
}

TEST(NumsTest, ShufflesPermute) {
  for (int n : {1, 2, 3, 5, 6, 12, 30}) {
    std::vector<int> vals;
    // The values are distinct and ascending, so a sorted result equals vals only if the shuffle
    // neither lost nor doubled one.
    for (int i = 1; i <= n; i++) vals.push_back(i * 3);
    for (int round = 0; round < 20; round++) {
      NumsFixture a(vals), b(vals);
      numsshuffle(a.v);
      numsshuffle2(b.v);
      std::vector<int> sa = a.values(), sb = b.values();
      std::sort(sa.begin(), sa.end());
      std::sort(sb.begin(), sb.end());
      EXPECT_EQ(sa, vals) << n;
      EXPECT_EQ(sb, vals) << n;
      if (n <= 2) {
        EXPECT_EQ(a.values(), vals);  // a step is at most count - 2 places
      }
    }
  }
}

TEST(NumsTest, ShufflesMoveValues) {
  std::vector<int> vals;
  for (int i = 1; i <= 12; i++) vals.push_back(i);
  int moved = 0, moved2 = 0, small2 = 0;
  for (int round = 0; round < 20; round++) {
    NumsFixture a(vals), b(vals), c({1, 2, 3});
    numsshuffle(a.v);
    numsshuffle2(b.v);
    numsshuffle2(c.v);
    moved += a.values() != vals;
    moved2 += b.values() != vals;
    small2 += c.values() != std::vector<int>{1, 2, 3};
  }
  // The bars lie below 20 because a random shuffle may return the starting order. Three values
  // have few orders, so their bar is lower still.
  EXPECT_GT(moved, 15);
  EXPECT_GT(moved2, 15);
  EXPECT_GT(small2, 5);
}

TEST(NumsTest, TextEndsEveryValueWithComma) {
  NumsFixture f({3, 0, 12});
  txt t;
  txtset(t, "old");
  numstext(f.v, t);
  EXPECT_STREQ(txtstr(t), "3,0,12,");
  nums empty;
  numstext(empty, t);
  EXPECT_STREQ(txtstr(t), "");
}

TEST(NumsTest, SharedViewExists) {
  int16_t a[2] = {1, 2};
  numsset(worknums, 2, a);
  EXPECT_EQ(numsgetat(worknums, 1), 2);
}

}  // namespace
