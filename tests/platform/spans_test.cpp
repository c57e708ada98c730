// Span sets: the row pieces the shapes are painted from give the same pixels as the sets
// the regions are built from.
#include <gtest/gtest.h>

#include <vector>

#include "platform/win32/spans.h"

namespace {

using plat::spanpiece;
using plat::spanset;

// The set of pieces in any order, overlapping or not.
spanset setof(std::vector<spanpiece> pieces) {
  plat::spanbuilder b;
  b.pieces = std::move(pieces);
  return plat::spanbuilddone(b);
}

void expectsame(const spanset& got, const spanset& want) {
  ASSERT_EQ(got.rows.size(), want.rows.size());
  for (size_t i = 0; i < got.rows.size(); ++i) {
    EXPECT_EQ(got.rows[i].y, want.rows[i].y);
    ASSERT_EQ(got.rows[i].spans.size(), want.rows[i].spans.size()) << "row " << want.rows[i].y;
    for (size_t k = 0; k < got.rows[i].spans.size(); ++k) {
      EXPECT_EQ(got.rows[i].spans[k].x0, want.rows[i].spans[k].x0) << "row " << want.rows[i].y;
      EXPECT_EQ(got.rows[i].spans[k].x1, want.rows[i].spans[k].x1) << "row " << want.rows[i].y;
    }
  }
}

struct boxcase {
  double l, t, r, b, rx, ry;
};

// Outlines of boxes, as the pen draws them: outer box minus inner box, against the general
// difference of the two sets. Inner boxes inside, crossing, beside and beyond the outer one.
TEST(Spans, BoxDifferenceMatchesTheGeneralCombination) {
  const boxcase pairs[][2] = {
      {{0, 0, 10, 8, 0, 0}, {1, 1, 9, 7, 0, 0}},         // thin square outline
      {{-1.5, -1.5, 12.5, 9.5, 0, 0}, {2.5, 2.5, 8.5, 5.5, 0, 0}},  // wide pen
      {{0, 0, 20, 14, 10, 7}, {1, 1, 19, 13, 9, 6}},     // ellipse outline
      {{0, 0, 30, 20, 6, 5}, {2.5, 2.5, 27.5, 17.5, 3.5, 2.5}},  // rounded corners
      {{0, 0, 10, 10, 0, 0}, {4, -3, 14, 5, 0, 0}},       // inner crosses the right edge
      {{0, 0, 10, 10, 0, 0}, {-6, 2, 3, 12, 0, 0}},       // inner crosses the left edge
      {{0, 0, 10, 10, 0, 0}, {12, 2, 16, 6, 0, 0}},       // inner beside it, right
      {{0, 0, 10, 10, 0, 0}, {-8, 2, -3, 6, 0, 0}},       // inner beside it, left
      {{0, 0, 10, 10, 0, 0}, {3, 3, 3, 3, 0, 0}},         // inner empty
      {{0, 0, 6, 6, 0, 0}, {-2, -2, 9, 9, 0, 0}},         // inner covers it
  };
  for (const auto& p : pairs) {
    const boxcase& o = p[0];
    const boxcase& i = p[1];
    SCOPED_TRACE(testing::Message() << "outer " << o.l << "," << o.t << "," << o.r << "," << o.b
                                    << " inner " << i.l << "," << i.t << "," << i.r << "," << i.b);
    std::vector<spanpiece> fast = plat::spanboxdiff(
        plat::spanroundboxpieces(o.l, o.t, o.r, o.b, o.rx, o.ry),
        plat::spanroundboxpieces(i.l, i.t, i.r, i.b, i.rx, i.ry));
    spanset want = plat::spancombine(plat::spanroundbox(o.l, o.t, o.r, o.b, o.rx, o.ry),
                                     plat::spanroundbox(i.l, i.t, i.r, i.b, i.rx, i.ry),
                                     plat::spanop::diffop);
    expectsame(setof(fast), want);
    // Already in order and apart, as a set's rows are.
    for (size_t k = 1; k < fast.size(); ++k)
      EXPECT_TRUE(fast[k - 1].y < fast[k].y || fast[k - 1].x1 < fast[k].x0);
  }
}

// Polygon pieces come sorted and disjoint: read as a set in their order they are the set.
TEST(Spans, PolygonPiecesAreTheSetInOrder) {
  const std::vector<std::vector<POINT>> shapes = {
      {{0, 0}, {10, 0}, {10, 6}, {0, 6}},
      {{5, 0}, {10, 9}, {0, 9}},
      {{0, 0}, {12, 0}, {12, 10}, {6, 3}, {0, 10}},        // two pieces on the lower rows
      {{0, 0}, {10, 10}, {10, 0}, {0, 10}},                // crossing itself
      {{0, 4}, {8, 0}, {16, 4}, {8, 8}, {0, 4}, {16, 4}},  // repeated points, a zero edge
  };
  for (bool winding : {false, true})
    for (const auto& pts : shapes) {
      std::vector<spanpiece> pieces = plat::spanpolygonpieces(pts.data(), int(pts.size()), winding);
      for (size_t k = 1; k < pieces.size(); ++k)
        EXPECT_TRUE(pieces[k - 1].y < pieces[k].y || pieces[k - 1].x1 < pieces[k].x0);
      expectsame(setof(pieces), plat::spanpolygon(pts.data(), int(pts.size()), winding));
    }
}

// Rows looked up near the last one found give what a search from scratch gives, whatever
// order the rows are asked in: down, up, in jumps, missing rows, beyond both ends.
TEST(Spans, NearRowLookupMatchesTheSearch) {
  plat::spanset s = plat::spancombine(plat::spanrect(0, 2, 9, 7),
                                      plat::spanrect(3, 12, 5, 30), plat::spanop::orop);
  const std::vector<std::vector<int>> orders = {
      {-3, 0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 29, 30, 31},
      {31, 29, 20, 12, 11, 6, 2, 1},
      {2, 6, 3, 3, 14, 25, 7, 2, 40, -1, 12},
  };
  for (const auto& order : orders) {
    size_t at = 0;
    for (int y : order) EXPECT_EQ(plat::spanfindrownear(s, y, at), plat::spanfindrow(s, y)) << y;
  }
  plat::spanset none;
  size_t at = 3;
  EXPECT_EQ(plat::spanfindrownear(none, 0, at), nullptr);
}

}  // namespace

namespace {

// The union of many sets in one pass, against the sets combined two at a time: none, one, two
// (the combination itself) and many, overlapping, touching, empty and apart.
TEST(Spans, UnionOfManyMatchesCombiningInTurn) {
  std::vector<spanset> sets;
  unsigned seed = 11;
  for (int i = 0; i < 60; ++i) {
    std::vector<spanpiece> pieces;
    for (int k = 0; k < i % 7; ++k) {
      seed = seed * 1103515245u + 12345u;
      int x = int(seed >> 9) % 40, y = int(seed >> 20) % 30 - 10;
      pieces.push_back({y, x, x + int(seed % 6)});  // may be empty
      pieces.push_back({y + 1, x + int(seed % 6), x + 8});  // may touch the one above's end
    }
    sets.push_back(setof(pieces));
  }
  for (size_t n : {0u, 1u, 2u, 3u, 60u}) {
    SCOPED_TRACE(testing::Message() << n << " sets");
    std::vector<const spanset*> some;
    spanset want;
    for (size_t i = 0; i < n; ++i) {
      some.push_back(&sets[i]);
      want = plat::spancombine(want, sets[i], plat::spanop::orop);
    }
    expectsame(plat::spanunion(some), want);
  }
}

}  // namespace

namespace {

std::vector<std::pair<int, int>> pairsof(const plat::spanrun& r) {
  std::vector<std::pair<int, int>> v;
  for (const plat::span& s : r) v.emplace_back(s.x0, s.x1);
  return v;
}

// A row's spans kept in place up to two, on the heap beyond: every way a row is filled,
// copied, moved and assigned keeps the same spans as a vector would, across that boundary.
TEST(Spans, RowSpansKeepTheirContentsInPlaceAndOnTheHeap) {
  for (int n : {0, 1, 2, 3, 5, 9}) {
    SCOPED_TRACE(n);
    plat::spanrun r;
    std::vector<std::pair<int, int>> want;
    for (int i = 0; i < n; ++i) {
      r.push_back({3 * i, 3 * i + 2});
      want.emplace_back(3 * i, 3 * i + 2);
    }
    ASSERT_EQ(r.size(), size_t(n));
    EXPECT_EQ(pairsof(r), want);
    if (n) {
      EXPECT_EQ(r.back().x1, 3 * n - 1);
    }

    plat::spanrun copy(r);
    EXPECT_EQ(pairsof(copy), want);
    copy.push_back({100, 101});  // the copy is its own
    EXPECT_EQ(pairsof(r), want);

    plat::spanrun moved(std::move(copy));
    EXPECT_EQ(moved.size(), size_t(n + 1));
    EXPECT_EQ(moved.back().x0, 100);
    EXPECT_TRUE(copy.empty());

    plat::spanrun small = {{7, 8}}, big = {{1, 2}, {4, 5}, {7, 8}, {10, 11}};
    small = r;
    EXPECT_EQ(pairsof(small), want);
    big = std::move(moved);
    EXPECT_EQ(big.size(), size_t(n + 1));
    const plat::spanrun& same = big;
    big = same;  // assigned to itself, unchanged
    EXPECT_EQ(big.size(), size_t(n + 1));
    EXPECT_EQ(big[0].x0, n ? 0 : 100);
  }
}

// Rows moved as a row vector grows keep their spans.
TEST(Spans, RowsKeepTheirSpansWhenTheSetGrows) {
  spanset s;
  for (int y = 0; y < 50; ++y) {
    s.rows.push_back({y, {}});
    for (int k = 0; k <= y % 4; ++k) s.rows.back().spans.push_back({10 * k, 10 * k + y % 7 + 1});
  }
  for (int y = 0; y < 50; ++y) {
    ASSERT_EQ(s.rows[y].spans.size(), size_t(y % 4 + 1));
    for (int k = 0; k <= y % 4; ++k) EXPECT_EQ(s.rows[y].spans[k].x1, 10 * k + y % 7 + 1);
  }
}

}  // namespace
