// Grid placement: the current position on a slot's page positions, and the extent of the
// cells in whole millimetres, y upward.
#include <gtest/gtest.h>

#include "grid/derived.h"
#include "grid/geometry.h"
#include "grid/griddef.h"
#include "grid/gridslot.h"
#include "lattice/digitsets.h"
#include "screen/gridplace.h"
#include "screen/pagedc.h"

namespace {

TEST(GridPlace, OriginOnPositionOneTwoOrThree) {
  gridslot s;
  pagedc p;
  setdpi(p, 254, 254);
  p.orgx = 100;
  p.orgy = 200;
  gridorigin(s, 0, p);  // all positions 0: the context's origin
  EXPECT_EQ(p.curx, 100);
  EXPECT_EQ(p.cury, 200);
  slotsetpos(s, 1, 2, 3, -4, 5, 6);
  gridorigin(s, 0, p);
  EXPECT_EQ(p.curx, 110);
  EXPECT_EQ(p.cury, 180);
  gridorigin(s, 1, p);
  EXPECT_EQ(p.curx, 130);
  EXPECT_EQ(p.cury, 240);
  originpos3(s, p);
  EXPECT_EQ(p.curx, 150);
  EXPECT_EQ(p.cury, 140);
}

TEST(GridPlace, BoundingBoxInMillimetresTopLowest) {
  initmodes();
  gridslot s;
  txtlist items;
  lstadd(items, "X");
  setfromgrivecdef(s, items);
  needgeom(s);
  ASSERT_EQ(s.ncells, 6);
  // Cell centres from x -100 to 100 and y -60 to 60, at hexagon size 40.
  const int xs[6] = {-100, 100, 0, 0, 50, -50}, ys[6] = {0, 0, -60, 60, 10, -10};
  for (int i = 1; i <= 6; i++) {
    s.cells[i].x = static_cast<int16_t>(xs[i - 1]);
    s.cells[i].y = static_cast<int16_t>(ys[i - 1]);
  }
  s.hexsize = 40;
  pagedc p;
  setdpi(p, 96, 96);
  gridrect.left = gridrect.top = gridrect.right = gridrect.bottom = 99;
  gridbbox(s, p);
  EXPECT_EQ(gridrect.left, -37);  // -140 pixels are -37.04 mm
  EXPECT_EQ(gridrect.right, 37);
  EXPECT_EQ(gridrect.top, -26);  // -100 pixels are -26.46 mm
  EXPECT_EQ(gridrect.bottom, 26);
  EXPECT_EQ(gridrect.autonormalise, 1);
  pgzoom(p, 2.0f);  // the zoom counts
  gridbbox(s, p);
  EXPECT_EQ(gridrect.left, -18);
  EXPECT_EQ(gridrect.bottom, 13);
}

}  // namespace
