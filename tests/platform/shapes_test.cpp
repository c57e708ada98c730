// Pixel rules of lines and shapes, checked pixel by pixel on small memory surfaces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tests/platform/gdi_fixture.h"

namespace {

using art = std::vector<std::string>;

// No end cap or join flag is passed, and the zero values of those style bits mean round caps and
// round joins, which the width seven test relies on. The caller owns the pen and has to select
// another one into the DC before deleting it.
HPEN widepen(int width, COLORREF c) {
  LOGBRUSH lb = {BS_SOLID, c, 0};
  return ExtCreatePen(PS_GEOMETRIC | PS_SOLID, width, &lb, 0, nullptr);
}

// RECT has no comparison operator of its own, so the four edges are compared one by one.
bool equalrect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// In the art strings '#' is black, '.' is white and 'o' is another colour, here the red brush. The
// box 1, 1, 5, 4 inks columns 1 to 4 and rows 1 to 3, which leaves two red pixels inside the
// outline.
TEST(Shapes, RectangleCoversLeftToRightMinusOne) {
  memsurface m(7, 5);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  HGDIOBJ old = SelectObject(m.dc, red);
  EXPECT_TRUE(Rectangle(m.dc, 1, 1, 5, 4));
  EXPECT_EQ(m.art(0, 0, 7, 5), (art{".......", ".####..", ".#oo#..", ".####..", "......."}));
  EXPECT_EQ(m.at(2, 2), RGB(255, 0, 0));
  SelectObject(m.dc, old);
  DeleteObject(red);
}

TEST(Shapes, NullBrushDrawsTheOutlineOnly) {
  memsurface m(7, 5);
  RECT all = {0, 0, 7, 5};
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  // With a red ground, an interior wrongly filled with white would show; on the white surface it
  // would go unnoticed.
  FillRect(m.dc, &all, red);
  SelectObject(m.dc, GetStockObject(NULL_BRUSH));
  Rectangle(m.dc, 1, 1, 5, 4);
  EXPECT_EQ(m.art(0, 0, 7, 5), (art{"ooooooo", "o####oo", "o#oo#oo", "o####oo", "ooooooo"}));
  Ellipse(m.dc, 0, 0, 7, 5);
  EXPECT_EQ(m.at(3, 2), RGB(255, 0, 0));
  DeleteObject(red);
}

TEST(Shapes, EllipseAndRoundRectStayInsideTheirBox) {
  struct shape {
    int kind;  // 0 ellipse, 1 round rectangle
    RECT box;
  };
  for (const shape& s : {shape{0, {0, 0, 10, 10}}, shape{0, {3, 2, 16, 9}}, shape{1, {1, 1, 19, 12}}}) {
    for (bool withpen : {false, true}) {
      memsurface m(20, 14);
      SelectObject(m.dc, GetStockObject(withpen ? BLACK_PEN : NULL_PEN));
      SelectObject(m.dc, GetStockObject(BLACK_BRUSH));
      const RECT& b = s.box;
      if (s.kind == 0)
        Ellipse(m.dc, b.left, b.top, b.right, b.bottom);
      else
        RoundRect(m.dc, b.left, b.top, b.right, b.bottom, 8, 8);
      // The ink box has exclusive right and bottom edges like the shape's own box, so the same
      // rectangle is expected with the pen and without it.
      EXPECT_TRUE(equalrect(m.inkbox(), b)) << "shape " << s.kind << " pen " << withpen;
      EXPECT_EQ(m.at(b.left, b.top), 0xFFFFFFu);  // the corners are cut
      // The middle of the top and left edges must be inked. For the box 3, 2, 16, 9 these are the
      // pixels (9, 2) and (3, 5).
      EXPECT_EQ(m.at((b.left + b.right) / 2, b.top), 0u);
      EXPECT_EQ(m.at(b.left, (b.top + b.bottom) / 2), 0u);
    }
  }
}

TEST(Shapes, EllipseIsSymmetric) {
  memsurface m(12, 9);
  SelectObject(m.dc, GetStockObject(BLACK_BRUSH));
  Ellipse(m.dc, 1, 1, 11, 8);
  for (int y = 1; y < 8; ++y)
    for (int x = 1; x < 11; ++x) {
      // The box covers columns 1 to 10 and rows 1 to 7, so column x mirrors to 11 - x and row y to
      // 8 - y; column 1 pairs with 10, row 1 with 7.
      EXPECT_EQ(m.at(x, y), m.at(11 - x, y)) << x << "," << y;
      EXPECT_EQ(m.at(x, y), m.at(x, 8 - y)) << x << "," << y;
    }
}

TEST(Shapes, PolygonFillTakesLeftAndTopEdgesOnly) {
  memsurface m(10, 10);
  // Without a pen only the fill leaves ink, so the count shows exactly which edge pixels the fill
  // takes: columns 1 to 4 by rows 1 to 3 make 12.
  SelectObject(m.dc, GetStockObject(NULL_PEN));
  SelectObject(m.dc, GetStockObject(BLACK_BRUSH));
  POINT square[4] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}};
  Polygon(m.dc, square, 4);
  EXPECT_TRUE(equalrect(m.inkbox(), RECT{1, 1, 5, 4}));
  EXPECT_EQ(m.count(0), 12);

  memsurface t(10, 10);
  SelectObject(t.dc, GetStockObject(NULL_PEN));
  SelectObject(t.dc, GetStockObject(BLACK_BRUSH));
  POINT tri[3] = {{0, 0}, {8, 0}, {0, 8}};
  Polygon(t.dc, tri, 3);
  // Row y holds the columns 0 .. 7 - y: the slanted right edge is left out.
  EXPECT_EQ(t.count(0), 8 + 7 + 6 + 5 + 4 + 3 + 2 + 1);
  EXPECT_EQ(t.art(0, 0, 9, 2), (art{"########.", "#######.."}));
}

TEST(Shapes, PolygonWithPenOutlinesOverTheFill) {
  memsurface m(8, 7);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  SelectObject(m.dc, red);
  POINT square[4] = {{1, 1}, {5, 1}, {5, 5}, {1, 5}};
  Polygon(m.dc, square, 4);
  // The outline passes through the vertices themselves, so it reaches column 5 and row 5, one
  // further than the fill alone. Red stays visible only in the 3 x 3 block from 2 to 4.
  EXPECT_EQ(m.art(0, 0, 7, 7),
            (art{".......", ".#####.", ".#ooo#.", ".#ooo#.", ".#ooo#.", ".#####.", "......."}));
  // The brush is taken out of the DC first, since an object must not be deleted while it is
  // selected.
  SelectObject(m.dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(red);
}

TEST(Shapes, ThinLinesStopOnePixelShort) {
  struct line {
    POINT a, b;
  };
  // The cosmetic stock pen and a geometric pen one pixel wide behave alike.
  for (bool geometric : {false, true}) {
    // The second line runs right to left, so the pixel left out has to follow the drawing
    // direction and not simply be the rightmost one.
    for (const line& l : {line{{2, 2}, {7, 2}}, line{{7, 3}, {2, 3}}, line{{4, 1}, {4, 6}},
                          line{{1, 1}, {6, 6}}}) {
      memsurface m(9, 9);
      HPEN pen = geometric ? widepen(1, 0) : nullptr;
      if (pen) SelectObject(m.dc, pen);
      MoveToEx(m.dc, l.a.x, l.a.y, nullptr);
      LineTo(m.dc, l.b.x, l.b.y);
      // A thin line inks one pixel per step along its longer axis. The diagonal from (1, 1) to (6,
      // 6) gives 5 pixels, with (6, 6) left white.
      int len = std::max(std::abs(l.b.x - l.a.x), std::abs(l.b.y - l.a.y));
      EXPECT_EQ(m.count(0), len);
      EXPECT_EQ(m.at(l.a.x, l.a.y), 0u);
      EXPECT_EQ(m.at(l.b.x, l.b.y), 0xFFFFFFu);
      if (pen) {
        SelectObject(m.dc, GetStockObject(BLACK_PEN));
        DeleteObject(pen);
      }
    }
  }
}

TEST(Shapes, LineToMovesTheCurrentPosition) {
  memsurface m(9, 9);
  POINT old;
  MoveToEx(m.dc, 1, 1, nullptr);
  LineTo(m.dc, 5, 1);
  LineTo(m.dc, 5, 5);
  // The previous position comes back through the last argument, which is how the end point of the
  // second line is read.
  MoveToEx(m.dc, 0, 0, &old);
  EXPECT_EQ(old.x, 5);
  EXPECT_EQ(old.y, 5);
  EXPECT_EQ(m.at(5, 1), 0u);  // the corner is the start of the second line
  EXPECT_EQ(m.at(5, 5), 0xFFFFFFu);
  // Four pixels from (1, 1) to (4, 1), then four from (5, 1) to (5, 4).
  EXPECT_EQ(m.count(0), 8);
}

TEST(Shapes, GeometricPenOfWidthSevenIsRound) {
  memsurface m(40, 20);
  HPEN pen = widepen(7, 0);
  HGDIOBJ old = SelectObject(m.dc, pen);
  MoveToEx(m.dc, 10, 10, nullptr);
  LineTo(m.dc, 30, 10);
  for (int x = 10; x <= 30; x += 5) {
    int n = 0;
    for (int y = 0; y < 20; ++y) n += m.at(x, y) == 0;
    // Seven pixels centred on row 10 are rows 7 to 13, at both end points as well as between them.
    EXPECT_EQ(n, 7) << "column " << x;
    EXPECT_EQ(m.at(x, 7), 0u);
    EXPECT_EQ(m.at(x, 13), 0u);
  }
  // Round caps reach three pixels beyond both ends, but not into the corners.
  EXPECT_TRUE(equalrect(m.inkbox(), RECT{7, 7, 34, 14}));
  EXPECT_EQ(m.at(7, 10), 0u);
  EXPECT_EQ(m.at(33, 10), 0u);
  EXPECT_EQ(m.at(7, 7), 0xFFFFFFu);
  EXPECT_EQ(m.at(33, 13), 0xFFFFFFu);
  SelectObject(m.dc, old);
  DeleteObject(pen);
}

TEST(Shapes, WidePenCoversItsWidthAtAnyParity) {
  for (int w : {2, 3, 4, 12}) {
    memsurface m(60, 40);
    HPEN pen = widepen(w, 0);
    SelectObject(m.dc, pen);
    MoveToEx(m.dc, 20, 5, nullptr);
    LineTo(m.dc, 20, 35);
    // Only the width is counted, not its position, because an even width cannot be centred on one
    // pixel column. Row 20 is far from both ends, so the caps play no part.
    int n = 0;
    for (int x = 0; x < 60; ++x) n += m.at(x, 20) == 0;
    EXPECT_EQ(n, w) << "width " << w;
    SelectObject(m.dc, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
  }
}

TEST(Shapes, NothingIsAntiAliased) {
  memsurface m(40, 40);
  HPEN pen = widepen(5, 0);
  SelectObject(m.dc, pen);
  SelectObject(m.dc, GetStockObject(BLACK_BRUSH));
  MoveToEx(m.dc, 3, 2, nullptr);
  LineTo(m.dc, 35, 29);
  Ellipse(m.dc, 5, 20, 30, 37);
  POINT tri[3] = {{30, 3}, {38, 17}, {21, 11}};
  Polygon(m.dc, tri, 3);
  POINT curve[4] = {{2, 38}, {10, 20}, {25, 45}, {38, 30}};
  PolyBezier(m.dc, curve, 4);
  // Black and white together must account for all 1600 pixels; a single blended shade would make
  // the sum fall short.
  EXPECT_EQ(m.count(0) + m.count(0xFFFFFF), 40 * 40);
  SelectObject(m.dc, GetStockObject(BLACK_PEN));
  DeleteObject(pen);
}

TEST(Shapes, PolylineAndBezier) {
  memsurface a(12, 6), b(12, 6);
  // The control points lie on one line, so the curve is a straight line and must match the
  // polyline, including the end pixel at column 10 that is left out.
  POINT straight[4] = {{1, 3}, {4, 3}, {7, 3}, {10, 3}};
  EXPECT_TRUE(Polyline(a.dc, straight, 4));
  EXPECT_TRUE(PolyBezier(b.dc, straight, 4));
  EXPECT_EQ(a.art(0, 3, 12, 4), (art{".#########.."}));
  EXPECT_EQ(b.art(0, 3, 12, 4), a.art(0, 3, 12, 4));
  EXPECT_FALSE(PolyBezier(b.dc, straight, 3));  // a chain needs 1 + 3k points

  memsurface c(20, 20);
  POINT arc[4] = {{1, 18}, {1, 1}, {18, 1}, {18, 18}};
  PolyBezier(c.dc, arc, 4);
  EXPECT_EQ(c.at(1, 18), 0u);
  // At its middle the curve has y = (18 + 3 * 1 + 3 * 1 + 18) / 8 = 5.25, so the topmost ink lies
  // between the two limits below.
  RECT ink = c.inkbox();
  EXPECT_LT(ink.top, 8);  // bends up toward the control points, well short of them
  EXPECT_GT(ink.top, 1);
}

TEST(Shapes, FillRectUsesTheBrushNotThePen) {
  memsurface m(6, 6);
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  RECT r = {1, 2, 4, 5};
  EXPECT_EQ(FillRect(m.dc, &r, blue), 1);
  EXPECT_EQ(m.count(RGB(0, 0, 255)), 9);
  // An ink box equal to the rectangle shows that the selected pen added no outline, and the 9 blue
  // pixels that it covered none of the fill.
  EXPECT_TRUE(equalrect(m.inkbox(), r));
  EXPECT_EQ(FillRect(m.dc, &r, nullptr), 0);
  DeleteObject(blue);
}

TEST(Shapes, DrawingIsClippedToTheSurface) {
  memsurface m(5, 5);
  SelectObject(m.dc, GetStockObject(BLACK_BRUSH));
  // The right and bottom edges are exclusive, so (2, 2) is the last corner pixel inked and (3, 0)
  // stays white.
  Rectangle(m.dc, -20, -20, 3, 3);
  Ellipse(m.dc, 3, 3, 40000, 40000);
  MoveToEx(m.dc, -100, 4, nullptr);
  LineTo(m.dc, 100, 4);
  EXPECT_EQ(m.at(0, 0), 0u);
  EXPECT_EQ(m.at(2, 2), 0u);
  EXPECT_EQ(m.at(3, 0), 0xFFFFFFu);
  // Absurd coordinates are drawn where they meet the surface, in bounded time.
  const int big = 2000000000;
  memsurface n(5, 5);
  SelectObject(n.dc, GetStockObject(BLACK_BRUSH));
  EXPECT_TRUE(Rectangle(n.dc, -big, -big, big, 1));
  POINT huge[3] = {{-big, 2}, {big, 2}, {0, big}};
  EXPECT_TRUE(Polygon(n.dc, huge, 3));
  EXPECT_TRUE(Ellipse(n.dc, -big, -big, big, big));
  MoveToEx(n.dc, -big, -big, nullptr);
  EXPECT_TRUE(LineTo(n.dc, big, big));
  EXPECT_EQ(n.at(0, 0), 0u);
  EXPECT_EQ(n.at(2, 3), 0u);
}

}  // namespace
