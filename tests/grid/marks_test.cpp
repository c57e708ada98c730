/*
 * Checks pencil marks and candidates, both bit masks in which digit k is bit k - 1. markstri and
 * marksrows fill the offsets of the six marks; markpos and markhit combine them with a cell's
 * centre, so needgeom and a layout call come first. pickfewest reads the candidate masks to choose
 * an empty cell.
 */
#include "grid/marks.h"

#include <set>
#include <utility>

#include "grid/derived.h"
#include "grid/geometry.h"
#include "grid/records.h"
#include "lib/txt.h"
#include "tests/grid/play_fixture.h"

namespace {

using offs = std::vector<std::pair<int, int>>;

offs offsets(const markoff* m) {
  offs v;
  for (int k = 0; k < 6; k++) v.emplace_back(m[k].dx, m[k].dy);
  return v;
}

class MarksTest : public PlayTest {};

TEST_F(MarksTest, ToggleClearAndAny) {
  defgrid(g, {"X"});
  EXPECT_EQ(anymarks(g), 0);
  for (int k = 1; k <= 6; k++) togglemark(g, 2, k);
  EXPECT_EQ(g.cells[2].marks, 63);
  togglemark(g, 2, 3);
  togglemark(g, 2, 3);
  EXPECT_EQ(g.cells[2].marks, 63);
  // Dropping digit 1 clears bit 0: 63 becomes 62.
  togglemark(g, 2, 1);
  EXPECT_EQ(g.cells[2].marks, 62);
  EXPECT_EQ(anymarks(g), 1);
  togglemark(g, 5, 6);
  // Only cell 2 is cleared, so the mark just set in cell 5 still counts.
  clearmarks(g, 2);
  EXPECT_EQ(g.cells[2].marks, 0);
  EXPECT_EQ(anymarks(g), 1);
  clearallmarks(g);
  EXPECT_EQ(anymarks(g), 0);
  grid empty;
  EXPECT_EQ(anymarks(empty), 0);
}

TEST_F(MarksTest, LayoutsAtSize40) {
  defgrid(g, {"X"});
  markstri(g);  // b = 35: the shift is 35 / 12 + 0.5 = 3
  EXPECT_EQ(offsets(g.markab), (offs{{0, 11}, {-5, 3}, {5, 3}, {-10, -5}, {0, -5}, {10, -5}}));
  // The AF layout is the AB one turned half round: mark k sits at the negated offset of mark 7 -
  // k, so (0, 11) for 1 becomes (0, -11) for 6.
  EXPECT_EQ(offsets(g.markaf), (offs{{-10, 5}, {0, 5}, {10, 5}, {-5, -3}, {5, -3}, {0, -11}}));
  marksrows(g);
  offs rows = {{-6, 4}, {0, 4}, {6, 4}, {-6, -4}, {0, -4}, {6, -4}};
  EXPECT_EQ(offsets(g.markab), rows);
  EXPECT_EQ(offsets(g.markaf), rows);
}

TEST_F(MarksTest, HitsNearTheMarkPositions) {
  defgrid(g, {"X"});
  needgeom(g);
  int c = cellno(g, ":AB");
  ASSERT_EQ(cellisab(g, c), 1);
  // No layout yet: every position is the centre, and the first wins.
  int16_t x, y;
  markpos(g, c, 4, x, y);
  EXPECT_EQ(x, g.cells[c].x);
  EXPECT_EQ(markhit(g, c, g.cells[c].x, g.cells[c].y), 1);
  markstri(g);
  struct Case {
    int dx, dy, hit;
  } cases[] = {
      {0, 11, 1}, {-10, -5, 4}, {10, -5, 6}, {13, -2, 6},  // 6 away from position 6
      {14, -2, 0}, {0, 0, 5}, {-3, 4, 2}, {0, 3, 2},  // a tie goes to the lower
      {-20, 0, 0},
  };
  // Distance is the sum of both differences, and 6 still hits: (13, -2) is 3 + 3 from mark 6 at
  // (10, -5), while (14, -2) is 4 + 3 and misses.
  for (const auto& k : cases)
    EXPECT_EQ(markhit(g, c, g.cells[c].x + k.dx, g.cells[c].y + k.dy), k.hit)
        << k.dx << "," << k.dy;
  int f = cellno(g, ":AF");
  markpos(g, f, 6, x, y);
  EXPECT_EQ(x, g.cells[f].x);
  EXPECT_EQ(y, g.cells[f].y - 11);
}

TEST_F(MarksTest, CandidateTestsAndTexts) {
  defgrid(g, {"X"});
  // 21 is 1 + 4 + 16, the digits 1, 3 and 5.
  g.cells[1].cands = 21;
  EXPECT_EQ(iscand(g, 1, 1), 1);
  EXPECT_EQ(iscand(g, 1, 2), 0);
  EXPECT_EQ(iscand(g, 1, 5), 1);
  EXPECT_EQ(iscand(g, 1, 0), 0);
  EXPECT_EQ(iscand(g, 1, 7), 0);
  char* t = candtext(g, 1);
  EXPECT_STREQ(t, "1-3-5");
  freebuf(t);
  g.cells[1].cands = 0;
  t = candtext(g, 1);
  EXPECT_STREQ(t, "");
  freebuf(t);
}

TEST_F(MarksTest, PickfewestChoosesAmongTheTies) {
  defgrid(g, {"X"});
  int any = pickfewest(g);  // all six cells have six candidates
  EXPECT_TRUE(any >= 1 && any <= 6) << any;
  // A filled cell is out of the choice; cell 3 has three candidates and cell 4 still six, so
  // neither joins the tie.
  g.cells[1].value = 3;
  g.cells[2].cands = 3;  // two candidates each: cells 2, 5 and 6
  g.cells[5].cands = 6;
  g.cells[6].cands = 48;
  g.cells[3].cands = 7;
  std::set<int> seen;
  for (int round = 0; round < 200; round++) {
    int c = pickfewest(g);
    ASSERT_TRUE(c == 2 || c == 5 || c == 6) << c;
    seen.insert(c);
  }
  EXPECT_GT(seen.size(), 1u);  // ties are broken at random
  for (int i = 1; i <= 6; i++) g.cells[i].value = 1;
  // 0 means no empty cell is left, as cell numbers start at 1.
  EXPECT_EQ(pickfewest(g), 0);
}

}  // namespace
