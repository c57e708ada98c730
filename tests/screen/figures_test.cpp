// The figures in millimetres: conversions along each axis, bar patterns, arrows, the Times
// signs, ladders, the logo band, pictures, frames and the page frame.
#include <gtest/gtest.h>

#include <cmath>

#include "lib/srect.h"
#include "screen/figures.h"
#include "screen/gdihold.h"
#include "screen/primitives.h"
#include "tests/screen/draw_fixture.h"

namespace {

constexpr COLORREF red = 0x0000FF, green = 0x00FF00, yellow = 0x00FFFF, grey = 0x808080,
                   white = 0xFFFFFF;

class Figures : public drawtest {
 protected:
  void SetUp() override {
    drawtest::SetUp();
    pageformat = 0;
  }
  void redpen() {
    setpen(p, 1, red);
    setbrush(p, red);
  }
};

// 254 dpi across and 127 down: 10 and 5 pixels a millimetre, so an axis mix-up shows.
TEST_F(Figures, EachFigureConvertsXAlongXAndYAlongY) {
  surface(100, 100, 50, 50);
  setdpi(p, 254, 127);
  struct {
    const char* name;
    void (*draw)(pagedc&);
    int left, top, right, bottom;
  } cases[] = {
      {"rotrectmm", [](pagedc& q) { rotrectmm(q, 1, 2, 0, 4, 4); }, 40, 30, 81, 51},
      {"ellipsemm", [](pagedc& q) { ellipsemm(q, -1, -2, 2, 2); }, 20, 50, 60, 70},
      {"circlemm", [](pagedc& q) { circlemm(q, 0, 0, 1); }, 40, 45, 60, 55},
      {"roundmm", [](pagedc& q) { roundmm(q, 0, 0, 4, 4, 1); }, 30, 40, 70, 60},
      {"linemm", [](pagedc& q) { linemm(q, -2, 0, 2, 0); }, 30, 50, 70, 51},
      {"rotlinemm", [](pagedc& q) { rotlinemm(q, 0, 4, 0, 4, 1); }, 30, 30, 70, 31},
      {"meshmm", [](pagedc& q) { meshmm(q, 0, 0, 2, 2, 1, 1, 0); }, 50, 40, 71, 51},
      {"hexmm", [](pagedc& q) { hexmm(q, 0, 2, 0, 2); }, 30, 23, 71, 58},
  };
  for (auto& c : cases) {
    fill(white);
    redpen();
    c.draw(p);
    SCOPED_TRACE(c.name);
    expectbox(boxof(red), c.left, c.top, c.right, c.bottom);
  }
}

TEST_F(Figures, BarsOfTheDigitsCentredOnThePoint) {
  surface(340, 60, 170, 30);
  setdpi(p, 254, 254);
  fill(grey);
  barsmm(p, 0, 0, 30, 2, "12");  // sum 3, 300 pixels, unit 100, bars 20 pixels thick
  expectbox(boxof(0), 20, 20, 120, 40);
  expectbox(boxof(white), 120, 20, 320, 40);
  surface(60, 340, 30, 170);
  fill(grey);
  barsmm(p, 0, 0, 2, 30, "21");  // vertical: from the bottom upward, black first
  expectbox(boxof(0), 20, 120, 40, 320);
  expectbox(boxof(white), 20, 20, 40, 120);
}

TEST_F(Figures, BarsWithoutAnyUnitFillThePlainRectangle) {
  surface(100, 60, 50, 30);
  setdpi(p, 254, 254);
  for (const char* t : {"0000", "", "ab", "1111111111111111111111111111111111111111"}) {
    fill(white);
    redpen();
    barsmm(p, 0, 0, 3, 2, t);
    SCOPED_TRACE(t);
    expectbox(boxof(red), 35, 20, 66, 41);
    EXPECT_EQ(boxof(0).right, 0);
  }
}

TEST_F(Figures, ATooWideArrowHeadIsTwiceItsLength) {
  surface(100, 100, 50, 50);
  struct {
    int kind;
    int16_t angle, headwid;
    int left, top, right, bottom;
  } cases[] = {
      {1, 0, 100, 30, 40, 70, 60},  // head width 2 x 10
      {1, 0, 1, 30, 40, 70, 60},    // below half the shaft: the same
      {1, 0, 12, 30, 44, 70, 56},   // kept
      {2, 90, 12, 44, 30, 56, 70},  // two heads, turned upright
  };
  for (auto& c : cases) {
    fill(white);
    redpen();
    arrowrel(p, c.kind, 0, 0, c.angle, 40, 4, 10, c.headwid);
    SCOPED_TRACE(c.headwid);
    RECT b = boxof(red);
    EXPECT_NEAR(b.left, c.left, 1);
    EXPECT_NEAR(b.top, c.top, 1);
    EXPECT_NEAR(b.right, c.right, 1);
    EXPECT_NEAR(b.bottom, c.bottom, 1);
  }
  // One head: the left end is the shaft's width; two heads: a point.
  fill(white);
  redpen();
  arrowrel(p, 1, 0, 0, 0, 40, 4, 10, 12);
  EXPECT_EQ(s->at(31, 44), white);
  EXPECT_EQ(s->at(31, 50), red);
  EXPECT_EQ(s->at(31, 48), red);
  fill(white);
  redpen();
  arrowrel(p, 2, 0, 0, 0, 40, 4, 10, 12);
  EXPECT_EQ(s->at(31, 48), white);
}

// Mean x of the dark pixels of the text, and the red pixels' box of the circle.
double darkmeanx(const memsurface& m) {
  double sum = 0;
  int n = 0;
  for (int y = 0; y < m.h; y++)
    for (int x = 0; x < m.w; x++) {
      COLORREF c = m.at(x, y);
      if ((c & 0xFF) < 100 && ((c >> 8) & 0xFF) < 100) sum += x, n++;
    }
  return n ? sum / n : -1;
}

TEST_F(Figures, RegisteredCircleTruncatesOnlyTheLetter) {
  surface(260, 200, 0, 100);
  setdpi(p, 254, 254);
  setpen(p, 1, red);
  nobrush(p);
  fontcolor(drawfont, 0);
  regcircle(p, 12.7f, 0, 8);  // circle at 127 pixels, letter at 120
  RECT b = boxof(red);
  EXPECT_EQ(b.left, 127 - 40);
  EXPECT_EQ(b.right, 127 + 40);
  EXPECT_NEAR(darkmeanx(*s), 120, 3);
  EXPECT_NE(drawfont.font, nullptr);
  EXPECT_EQ(selectedin(s->dc, GetStockObject(SYSTEM_FONT)), drawfont.displaced);
}

TEST_F(Figures, RegisteredMarkIsTheSignInTwiceTheSize) {
  surface(200, 200, 100, 100);
  setdpi(p, 254, 254);
  fontcolor(drawfont, 0);
  regmark(p, 3.9f, 0, 4);  // at 3 mm: 30 pixels right of the origin
  RECT b = s->inkbox();
  ASSERT_LT(b.left, b.right);
  EXPECT_NEAR((b.left + b.right) / 2.0, 130, 4);
  EXPECT_GT(b.bottom - b.top, 25);  // the sign of an 80-pixel font
  EXPECT_EQ(selectedin(s->dc, GetStockObject(SYSTEM_FONT)), drawfont.displaced);
}

TEST_F(Figures, DiscStartsFromTheOrigin) {
  surface(100, 100, 50, 50);
  setdpi(p, 254, 254);
  p.curx = p.cury = 5;
  discmm(p, 1, 0, 2, red, green);
  EXPECT_EQ(s->at(60, 50), green);
  EXPECT_EQ(s->at(60 - 20, 50), red);  // the 12-pixel pen on the rim
  EXPECT_EQ(p.curx, 50);
}

TEST_F(Figures, LadderOpensDownwardEachRungWider) {
  surface(100, 100, 50, 20);
  setpen(p, 1, red);
  ladderrel(p, 0, 0, 20, 5, 3, 10);  // b 10, t 25, bottom at 50
  EXPECT_EQ(s->at(40, 20), red);
  EXPECT_EQ(s->at(59, 20), red);
  EXPECT_EQ(s->at(26, 50), red);
  EXPECT_EQ(s->at(74, 50), red);
  EXPECT_EQ(s->at(36, 30), red);  // rung 1 from 50 - 15 to 50 + 15
  EXPECT_EQ(s->at(50, 30), red);
  EXPECT_EQ(s->at(50, 40), red);  // rung 2
  EXPECT_EQ(s->at(50, 35), white);
  RECT b = boxof(red);
  EXPECT_EQ(b.top, 20);
  EXPECT_EQ(b.bottom, 51);
}

TEST_F(Figures, LogoFillsItsBandFromXRightward) {
  surface(200, 100, 10, 50);
  setpen(p, 1, red);
  logorel(p, 5, 0, 0, 40);  // letters 30 wide, band from 30 to 70 down the device
  RECT b = boxof(red);
  EXPECT_EQ(b.left, 15);
  EXPECT_GE(b.top, 30);
  EXPECT_LE(b.top, 31);
  EXPECT_LE(b.bottom, 71);
  EXPECT_GE(b.bottom, 69);
  EXPECT_GT(b.right, 15 + 5 * 30);
}

TEST_F(Figures, PictureStretchesTheWholeBitmap) {
  surface(100, 100, 50, 50);
  setdpi(p, 254, 254);
  memsurface pic(2, 2);
  HBRUSH b = CreateSolidBrush(red);
  RECT r = {0, 0, 2, 2};
  FillRect(pic.dc, &r, b);
  DeleteObject(b);
  SelectObject(pic.dc, pic.oldbmp);  // the bitmap goes to the holder alone
  bmphold h;
  h.bmp = pic.bmp;  // held, not owned
  picturemm(p, -1, 2, 3, 2, h);
  EXPECT_EQ(h.width, 2);
  expectbox(boxof(red), 40, 30, 70, 50);
  SelectObject(pic.dc, pic.bmp);
  forgetdc(s->dc);
}

TEST_F(Figures, FrameOutlinesTheRectangleInGreen) {
  surface(100, 100, 50, 50);
  setdpi(p, 254, 254);
  srect r;
  rectset(r, -2, -1, 2, 3);
  framemm(p, r);
  expectbox(boxof(green), 30, 20, 71, 61);
  EXPECT_EQ(s->at(50, 40), white);
}

TEST_F(Figures, PageFrameByFormat) {
  surface(240, 240, 120, 120);
  setdpi(p, 20, 20);  // 210 x 297 mm are 165 x 233 pixels: halves 82 and 116
  struct {
    int16_t format;
    int u, v;
  } cases[] = {{0, 82, 116}, {1, 82, 116}, {2, 82, 116}, {3, 57, 82}, {4, 82, 57},
               {5, 41, 58},  {6, 58, 41}};
  for (auto& c : cases) {
    fill(white);
    pageformat = c.format;
    pageframe(p, 0);
    SCOPED_TRACE(c.format);
    RECT y = boxof(yellow), g = boxof(green);
    EXPECT_EQ(y.left, 120 - c.u + 1);
    EXPECT_EQ(g.left, 120 - c.u);
    EXPECT_EQ(g.top, 120 - c.v);
    EXPECT_EQ(g.right, 120 + c.u);
    EXPECT_EQ(g.bottom, 120 + c.v);
    EXPECT_EQ(p.devwmm, 210);
    EXPECT_EQ(p.devhmm, 297);
  }
  EXPECT_EQ(pageformat, 6);
}

TEST_F(Figures, PageFrameGuidesAndWhatItPutsBack) {
  surface(240, 240, 120, 120);
  setdpi(p, 20, 20);
  setdevsize(p, 200, 200);
  setprnsize(p, 100, 60);  // 126 x 76 mm: guide halves 49 and 29
  pageframe(p, 1);
  EXPECT_EQ(pageformat, 1);
  EXPECT_EQ(s->at(38, 120), red);   // page outline
  EXPECT_EQ(s->at(71, 100), red);   // printable outline
  EXPECT_EQ(s->at(120 + 49, 120 - 29), red);
  EXPECT_EQ(s->at(150, 120), red);  // axis to the right
  EXPECT_EQ(s->at(120, 100), red);  // axis upward
  EXPECT_EQ(s->at(100, 130), yellow);
  EXPECT_EQ(selectedin(s->dc, GetStockObject(BLACK_PEN)), drawpen.displaced);
  EXPECT_EQ(selectedin(s->dc, GetStockObject(WHITE_BRUSH)), drawbrush.displaced);
}

TEST_F(Figures, TextInMillimetres) {
  surface(200, 100, 100, 50);
  setdpi(p, 254, 254);
  fontmake(drawfont, 20, 0, 0, 0, 0, "Arial");
  fontcolor(drawfont, 0);
  textmm(p, 4, 2, "HH", 1);  // centred on (140, 30)
  RECT b = s->inkbox();
  EXPECT_NEAR((b.left + b.right) / 2.0, 140, 2);
  EXPECT_NEAR((b.top + b.bottom) / 2.0, 30, 3);
}

}  // namespace
