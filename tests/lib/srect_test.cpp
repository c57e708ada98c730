// The rectangle: squares, ordering of the corners by the whole-rectangle setters only.
#include <gtest/gtest.h>

#include "lib/srect.h"

namespace {

// Compares the sides as stored, without ordering them, so a rectangle with right below left can be
// expected too.
void expectrect(const srect& r, int l, int t, int rt, int b) {
  EXPECT_EQ(r.left, l);
  EXPECT_EQ(r.top, t);
  EXPECT_EQ(r.right, rt);
  EXPECT_EQ(r.bottom, b);
}

TEST(Srect, InitClearsAndTakesOnlyAPositiveFlag) {
  struct {
    int16_t flag;
    int on;
  } cases[] = {{1, 1}, {5, 1}, {0, 0}, {-1, 0}};
  for (auto& c : cases) {
    srect r(c.flag);
    expectrect(r, 0, 0, 0, 0);
    EXPECT_EQ(r.autonormalise, c.on) << c.flag;
  }
}

TEST(Srect, SquareHalvesTheSideTruncated) {
  srect r;
  rectsquare(r, 40);
  expectrect(r, -20, -20, 20, 20);
  rectsquare(r, 41);
  expectrect(r, -20, -20, 20, 20);
}

TEST(Srect, WholeSettersOrderOnlyWhenAutonormalising) {
  srect on(1), off(0);
  // A width of -30 from 10 puts right at -20, and a height of -5 from 20 puts bottom at 15. With
  // the flag on, each pair is then swapped into order.
  rectsetxywh(on, 10, 20, -30, -5);
  expectrect(on, -20, 15, 10, 20);
  rectsetxywh(off, 10, 20, -30, -5);
  expectrect(off, 10, 20, -20, 15);
  rectset(on, 5, 9, 1, 2);
  expectrect(on, 1, 2, 5, 9);
  rectset(off, 5, 9, 1, 2);
  expectrect(off, 5, 9, 1, 2);
}

TEST(Srect, SingleSideSettersAndMovesNeverReorder) {
  srect r(1);
  rectset(r, 0, 0, 10, 10);
  rectsetleft(r, 20);
  rectsettop(r, 30);
  expectrect(r, 20, 30, 10, 10);
  rectsetright(r, -1);
  rectsetbottom(r, -2);
  // The sides are 20, 30, -1, -2 here. Moving adds 5 and -5 and leaves right below left, although
  // the flag is on.
  rectmove(r, 5, -5);
  expectrect(r, 25, 25, 4, -7);
}

}  // namespace
