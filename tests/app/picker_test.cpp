#include <gtest/gtest.h>

#include "app/picker.h"
#include "platform/headless.h"
#include "screen/gdihold.h"
#include "screen/shellstate.h"
#include "tests/app/ui_fixture.h"

using namespace plat;

namespace {

// The picker as the panel lays it out with five grids: its row at 290, its centre (55, 320).
class PickerTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    pickergeom();
    pickertop = 290;
    pickergeom();
  }
  hlimage drawn(int16_t digit) {
    curdigit = digit;
    hlpump();
    HDC dc = GetDC(win);
    drawpicker(dc);
    forgetdc(dc);
    ReleaseDC(win, dc);
    return hlsnap(win);
  }
  // Pixels of the 12 x 16 box under sector k's label point that are magenta, or else dark
  // (the digits' edges are smoothed).
  static int inlabel(const hlimage& img, int k, uint32_t c) {
    int n = 0;
    for (int y = pickerlabels[k].y; y < pickerlabels[k].y + 16; ++y)
      for (int x = pickerlabels[k].x - 6; x <= pickerlabels[k].x + 6; ++x) {
        uint32_t p = img.at(x, y);
        int r = p & 0xFF, g = p >> 8 & 0xFF, b = p >> 16 & 0xFF;
        n += c == 0xFF00FF ? r > 0xA0 && b > 0xA0 && g < 0x80 : r < 0x80 && g < 0x80 && b < 0x80;
      }
    return n;
  }
};

TEST_F(PickerTest, SectorDigitsRunClockwiseFromTheUpperRight) {
  const int16_t digits[] = {1, 6, 5, 4, 3, 2};
  for (int16_t k = 0; k < 6; ++k) EXPECT_EQ(pickerdigit(k), digits[k]) << k;
  EXPECT_EQ(pickerdigit(-1), 0);
  EXPECT_EQ(pickerdigit(6), 0);
}

TEST_F(PickerTest, GeometryAboutTheCentreOfTheRow) {
  EXPECT_EQ(pickerradius, 30);
  EXPECT_EQ(pickerhalf, 30);
  EXPECT_EQ(pickerdone, 1);
  EXPECT_EQ(pickercx, 55);
  EXPECT_EQ(pickercy, 320);
  EXPECT_EQ(pickerhits[0].x, 70);
  EXPECT_EQ(pickerhits[0].y, 312);
  EXPECT_EQ(pickerhits[1].y, 303);
  EXPECT_EQ(pickerhits[6].x, 85);
  EXPECT_EQ(pickerhits[6].y, 303);
  EXPECT_EQ(pickerhits[10].y, 354);
  EXPECT_EQ(pickerlabels[4].y, 320 + 17 - 8);
}

TEST_F(PickerTest, HitsFindTheNearestInnerCentroid) {
  struct {
    int16_t x, y, digit;
  } cases[] = {
      {70, 312, 1}, {55, 303, 6}, {40, 312, 5}, {40, 328, 4}, {55, 337, 3}, {70, 328, 2},
      {55, 320, 6},  // the centre: 17 from the top centroid, 23 from the two beside it
      {83, 318, 0},  // inside the outline, yet nearer the outer point of sector 0
      {55, 286, 0},  // beyond the top: nearer its outer point
      {300, 320, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(pickhit(c.x, c.y), c.digit) << c.x << "," << c.y;
}

TEST_F(PickerTest, NoHitBeforeTheGeometryExists) {
  pickerradius = 0;
  EXPECT_EQ(pickhit(55, 320), 0);
  EXPECT_EQ(pickhit(70, 312), 0);
}

TEST_F(PickerTest, DrawsSixGreyTrianglesAndTheCurrentDigitInMagenta) {
  hlimage img = drawn(3);
  EXPECT_EQ(img.at(55 + 20, 320), 0x999999u);   // the spoke to vertex 0
  EXPECT_EQ(img.at(55, 320 - 26), 0x999999u);   // the top edge
  EXPECT_EQ(img.at(55 + 22, 320 + 4), 0xF0F0F0u);  // inside sector 5, clear of its label
  EXPECT_EQ(img.at(55 + 40, 320), 0xFFFFFFu);   // outside
  EXPECT_GT(inlabel(img, 4, 0xFF00FF), 5);      // sector 4 holds the 3
  for (int k : {0, 1, 2, 3, 5}) {
    EXPECT_EQ(inlabel(img, k, 0xFF00FF), 0) << k;
    EXPECT_GT(inlabel(img, k, 0x000000), 5) << k;
  }
}

TEST_F(PickerTest, WithTheEraserNoLabelIsMagenta) {
  hlimage img = drawn(0);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(inlabel(img, k, 0xFF00FF), 0) << k;
    EXPECT_GT(inlabel(img, k, 0x000000), 5) << k;
  }
}

}  // namespace
