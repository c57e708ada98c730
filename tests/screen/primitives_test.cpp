// The drawing primitives: offsets from the current position with y upward, pens and brushes
// through the holders, rotations, polygons, curves, hexagons and texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/gdihold.h"
#include "screen/primitives.h"
#include "tests/screen/draw_fixture.h"

namespace {

constexpr COLORREF red = 0x0000FF, blue = 0xFF0000, white = 0xFFFFFF;

using Primitives = drawtest;

TEST_F(Primitives, LineRunsUpwardFromTheCurrentPosition) {
  surface(64, 64, 20, 40);
  setpen(p, 1, red);
  linerel(p, 0, 0, 10, 10);
  EXPECT_EQ(s->at(20, 40), red);
  EXPECT_EQ(s->at(29, 31), red);
  EXPECT_EQ(s->at(30, 30), white);  // a 1-pixel pen stops short of the end point
  expectbox(boxof(red), 20, 31, 30, 41);
}

TEST_F(Primitives, PenIsGeometricSolidOfTheWidthAndGoesToTheHolder) {
  setpen(p, 5, blue);
  EXPECT_EQ(p.penbrush.lbStyle, static_cast<UINT>(BS_SOLID));
  EXPECT_EQ(p.penbrush.lbColor, blue);
  EXPECT_EQ(selectedin(s->dc, GetStockObject(BLACK_PEN)), drawpen.pen);
  EXPECT_EQ(drawpen.owned, 1);
  linerel(p, -20, 0, 20, 0);
  RECT b = boxof(blue);
  EXPECT_EQ(b.bottom - b.top, 5);
  EXPECT_EQ(b.top, 30);
  // 2 mm at 254 dpi are 20 pixels.
  setdpi(p, 254, 254);
  setpenmm(p, 2.0f, red);
  linerel(p, -10, 0, 10, 0);
  b = boxof(red);
  EXPECT_EQ(b.bottom - b.top, 20);
}

TEST_F(Primitives, RotatedRectangleHalvesTruncateAndQuarterTurnsSwapExactly) {
  struct {
    int16_t angle, w, h;
    int left, top, right, bottom;  // device box of the pixels, pen and fill alike
  } cases[] = {
      {0, 10, 4, 27, 30, 38, 35},   // corners (curx -/+ 5, cury -/+ 2)
      {0, 9, 4, 28, 30, 37, 35},    // half-width 4
      {90, 10, 4, 30, 27, 35, 38},  // extents swapped
      {-90, 10, 4, 30, 27, 35, 38},
  };
  for (auto& c : cases) {
    fill(white);
    setpen(p, 1, red);
    setbrush(p, red);
    rotrect(p, 0, 0, c.angle, c.w, c.h);
    SCOPED_TRACE(c.angle);
    expectbox(boxof(red), c.left, c.top, c.right, c.bottom);
  }
}

TEST_F(Primitives, RotatedLineTurnsCounterClockwise) {
  setpen(p, 1, red);
  rotline(p, 0, 0, 90, 10, 0);  // straight up by 10 pixels
  expectbox(boxof(red), 32, 23, 33, 33);
  fill(white);
  rotline(p, 4, 0, 0, 10, 1);  // centred on (4, 0)
  expectbox(boxof(red), 31, 32, 41, 33);
  POINT pt[2] = {{3, 1}, {10, 0}};
  rotpoints(90, pt, 2);
  EXPECT_EQ(pt[0].x, -1);
  EXPECT_EQ(pt[0].y, 3);
  EXPECT_EQ(pt[1].x, 0);
  EXPECT_EQ(pt[1].y, 10);
}

TEST_F(Primitives, HollowFillDrawsOnlyTheOutline) {
  setpen(p, 1, red);
  setfill(p, blue);
  POINT sq[4] = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
  polyrel(p, 0, 0, sq, 4);
  EXPECT_EQ(s->at(32, 32), blue);
  fill(white);
  setfill(p, nofillcolor);
  EXPECT_EQ(selectedin(s->dc, GetStockObject(WHITE_BRUSH)), GetStockObject(NULL_BRUSH));
  polyrel(p, 5, 5, sq, 4);  // the offset moves the whole polygon
  EXPECT_EQ(s->at(37, 27), white);
  EXPECT_EQ(s->at(27, 37), red);
  EXPECT_EQ(boxof(blue).right, 0);
}

TEST_F(Primitives, FourPointsMakeABezierFiveAPolyline) {
  setpen(p, 1, red);
  POINT pts[5] = {{-20, -20}, {-20, 20}, {20, 20}, {20, -20}, {0, -20}};
  polycurve(p, pts, 4);
  EXPECT_EQ(s->at(12, 12), white);  // the curve passes inside its control points
  EXPECT_EQ(s->at(32, 22), red);    // and through the middle of its arc
  EXPECT_EQ(s->at(40, 52), white);
  fill(white);
  polycurve(p, pts, 5);
  EXPECT_EQ(s->at(12, 12), red);
  EXPECT_EQ(s->at(40, 52), red);  // on to the fifth point along the bottom
}

TEST_F(Primitives, EllipsesCircleAndRoundedBoxesAroundTheirCentre) {
  setpen(p, 1, red);
  setbrush(p, red);
  ellipserel(p, 4, -2, 8, 3);
  expectbox(boxof(red), 28, 31, 44, 37);
  fill(white);
  circlerel(p, 0, 0, 5);
  expectbox(boxof(red), 27, 27, 37, 37);
  fill(white);
  roundrel(p, 0, 10, 21, 9, 4);  // halves 10 and 4
  expectbox(boxof(red), 22, 18, 42, 26);
}

TEST_F(Primitives, MeshDrawsColumnsThenRowsAndCentres) {
  setpen(p, 1, red);
  meshrel(p, 0, 0, 2, 1, 10, 10, 1);  // corner moved to (-10, -5)
  RECT b = boxof(red);
  EXPECT_EQ(b.left, 22);
  EXPECT_EQ(b.right, 43);
  EXPECT_EQ(b.top, 27);
  EXPECT_EQ(b.bottom, 38);
  for (int x : {22, 32, 42}) EXPECT_EQ(s->at(x, 32), red) << x;  // three vertical lines
  EXPECT_EQ(s->at(27, 32), white);
  EXPECT_EQ(s->at(27, 37), red);  // the lower horizontal line (y0 on the page)
}

TEST_F(Primitives, HexagonKeepsItsRadiusEven) {
  surface(100, 100, 50, 50);
  auto hex = [&](int16_t r) {
    fill(white);
    setpen(p, 1, red);
    nobrush(p);
    drawhex(p, 0, 0, 0, r);
    return s->art(0, 0, 100, 100);
  };
  std::vector<std::string> r32 = hex(32);
  EXPECT_EQ(hex(31), r32);
  EXPECT_NE(hex(30), r32);
  hex(32);
  RECT b = boxof(red);
  EXPECT_EQ(b.left, 50 - 32);  // vertex 0 and 3 on the horizontal at angle 0
  EXPECT_EQ(s->at(18, 50), red);
  EXPECT_EQ(s->at(50, 50), white);
}

TEST_F(Primitives, CellTriangleTakesVertexOneOrFive) {
  surface(100, 100, 50, 50);
  for (int first : {1, 0}) {
    fill(white);
    setpen(p, 1, red);
    setbrush(p, red);
    celltri(p, 0, 0, first, 0, 30);
    RECT b = boxof(red);
    SCOPED_TRACE(first);
    EXPECT_EQ(b.left, 50);
    EXPECT_GE(b.right, 80);
    if (first) {
      EXPECT_EQ(b.bottom, 51);  // above the centre on the page
      EXPECT_LE(b.top, 50 - 25);
    } else {
      EXPECT_EQ(b.top, 50);
      EXPECT_GE(b.bottom, 50 + 25);
    }
  }
}

TEST_F(Primitives, TextGoesOnTheContextCentredOnItsPoint) {
  surface(120, 60, 60, 30);
  memsurface other(10, 10);
  fontmake(drawfont, 20, 0, 0, 0, 0, "Arial");
  fontsel(drawfont, other.dc);  // last met elsewhere
  fontcolor(drawfont, red);
  forgetdc(other.dc);
  textrel(p, 10, 5, "HH", 1);
  RECT b = s->inkbox();
  ASSERT_LT(b.left, b.right);
  // Centred on the device point (70, 25), both ways.
  EXPECT_NEAR((b.left + b.right) / 2.0, 70, 2);
  EXPECT_NEAR((b.top + b.bottom) / 2.0, 25, 3);
  fill(white);
  textat(10, 10, "HH", 0);  // absolute device point, left aligned from its top
  b = s->inkbox();
  EXPECT_GE(b.left, 10);
  EXPECT_LE(b.left, 13);
}

}  // namespace
