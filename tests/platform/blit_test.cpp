// BitBlt and StretchBlt: copies clipped to both surfaces, and the shrinking of the rules pages.
#include <gtest/gtest.h>

#include "platform/win32/gdi_internal.h"
#include "tests/platform/gdi_fixture.h"

namespace {

void dot(memsurface& m, int x, int y, COLORREF c) {
  HBRUSH b = CreateSolidBrush(c);
  RECT r = {x, y, x + 1, y + 1};
  FillRect(m.dc, &r, b);
  DeleteObject(b);
}

TEST(Blits, BitBltCopiesWhatLiesInsideBothSurfaces) {
  memsurface src(4, 4), dst(6, 6);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) dot(src, x, y, RGB(10 * x, 10 * y, 7));
  RECT all = {0, 0, 6, 6};
  HBRUSH grey = CreateSolidBrush(0x808080);
  FillRect(dst.dc, &all, grey);
  DeleteObject(grey);
  // From source (-1, 1), 5 x 5, to (3, 2): only source columns 0..2 and rows 1..3 exist and fit.
  EXPECT_TRUE(BitBlt(dst.dc, 3, 2, 5, 5, src.dc, -1, 1, SRCCOPY));
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) {
      int sx = x - 3 - 1, sy = y - 2 + 1;
      bool copied = x >= 3 && y >= 2 && sx >= 0 && sy < 4;
      EXPECT_EQ(dst.at(x, y), copied ? RGB(10 * sx, 10 * sy, 7) : 0x808080u) << x << "," << y;
    }
  EXPECT_FALSE(BitBlt(dst.dc, 0, 0, 2, 2, src.dc, 0, 0, 0x00EE0086));  // only SRCCOPY is known
  EXPECT_FALSE(BitBlt(dst.dc, 0, 0, -2, 2, src.dc, 0, 0, SRCCOPY));
}

TEST(Blits, BitBltWithinOneSurfaceOverlapping) {
  memsurface m(8, 1);
  for (int x = 0; x < 8; ++x) dot(m, x, 0, RGB(x, 0, 0));
  BitBlt(m.dc, 2, 0, 6, 1, m.dc, 0, 0, SRCCOPY);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(m.at(x, 0), RGB(x < 2 ? x : x - 2, 0, 0));
}

TEST(Blits, StretchBltEnlargesByRepeatingPixels) {
  memsurface src(2, 2), dst(4, 4);
  dot(src, 0, 0, 0);
  dot(src, 1, 1, RGB(0, 0, 255));
  EXPECT_TRUE(StretchBlt(dst.dc, 0, 0, 4, 4, src.dc, 0, 0, 2, 2, SRCCOPY));
  EXPECT_EQ(dst.art(0, 0, 4, 4), (std::vector<std::string>{"##..", "##..", "..oo", "..oo"}));
  EXPECT_FALSE(StretchBlt(dst.dc, 0, 0, 4, 4, src.dc, 0, 0, 0, 2, SRCCOPY));
}

// The rules pages: 2364 x 1771 pictures of thin dark lines shown at 800 x 600.
struct RulesPage : ::testing::Test {
  static constexpr int sw = 2364, sh = 1771, dw = 800, dh = 600;
  std::vector<int> rows, cols;
  memsurface src{sw, sh};
  void SetUp() override {
    for (int y = 5; y < sh; y += 37) rows.push_back(y);
    for (int x = 7; x < sw; x += 41) cols.push_back(x);
    for (int y : rows) {
      MoveToEx(src.dc, 0, y, nullptr);
      LineTo(src.dc, sw, y);
    }
    for (int x : cols) {
      MoveToEx(src.dc, x, 0, nullptr);
      LineTo(src.dc, x, sh);
    }
  }
  // The target pixel whose source block [i * m / n, (i + 1) * m / n) holds source pixel v.
  static int target(int v, int n, int m) {
    int i = v * n / m;
    while ((i + 1) * m / n <= v) ++i;
    return i;
  }
  // Lines of the picture of which no trace is left in the shrunk copy.
  int lostlines(const memsurface& d) {
    int lost = 0;
    for (int y : rows) lost += d.at(dw / 2 + 3, target(y, dh, sh)) != 0;
    for (int x : cols) lost += d.at(target(x, dw, sw), dh / 2 + 3) != 0;
    return lost;
  }
};

TEST_F(RulesPage, ShrinkingInBlackOnWhiteModeKeepsThinDarkLines) {
  memsurface dst(dw, dh);
  EXPECT_EQ(SetStretchBltMode(dst.dc, BLACKONWHITE), BLACKONWHITE);
  ASSERT_TRUE(StretchBlt(dst.dc, 0, 0, dw, dh, src.dc, 0, 0, sw, sh, SRCCOPY));
  EXPECT_EQ(lostlines(dst), 0);
  // Between lines the page stays white: nothing but the lines darkens.
  int black = dst.count(0);
  EXPECT_LE(black, int(rows.size()) * dw + int(cols.size()) * dh);
  EXPECT_GE(black, int(rows.size()) * dw);
  EXPECT_EQ(black + dst.count(0xFFFFFF), dw * dh);

  // Sampling one source pixel per target pixel drops most of them: the mode is what keeps them.
  memsurface sampled(dw, dh);
  SetStretchBltMode(sampled.dc, COLORONCOLOR);
  StretchBlt(sampled.dc, 0, 0, dw, dh, src.dc, 0, 0, sw, sh, SRCCOPY);
  EXPECT_GT(lostlines(sampled), int(rows.size() + cols.size()) / 2);
}

TEST(Blits, ShrinkingCombinesColoursByAnd) {
  memsurface small(3, 1);
  memsurface pair(6, 1);
  dot(pair, 0, 0, RGB(0xF0, 0x0F, 0xFF));
  dot(pair, 1, 0, RGB(0x3C, 0xFF, 0x0F));
  StretchBlt(small.dc, 0, 0, 3, 1, pair.dc, 0, 0, 6, 1, SRCCOPY);
  EXPECT_EQ(small.at(0, 0), RGB(0x30, 0x0F, 0x0F));
  EXPECT_EQ(small.at(1, 0), 0xFFFFFFu);
}

}  // namespace

namespace {

// A stretch within one surface reads the source as it was before the copy began.
TEST(Blits, StretchBltWithinOneSurfaceReadsTheOldPixels) {
  memsurface m(4, 1);
  dot(m, 0, 0, RGB(1, 0, 0));
  dot(m, 1, 0, RGB(2, 0, 0));
  StretchBlt(m.dc, 0, 0, 4, 1, m.dc, 0, 0, 2, 1, SRCCOPY);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(m.at(x, 0), RGB(x < 2 ? 1 : 2, 0, 0)) << x;
}

// Source rectangles partly off their surface copy only what lies on it; a clip on the target
// limits the copy to the clip.
TEST(Blits, OnlyPixelsOnTheSourceAndInTheClipAreCopied) {
  memsurface src(3, 3), dst(5, 5);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) dot(src, x, y, 0);
  ASSERT_TRUE(BitBlt(dst.dc, 0, 0, 5, 5, src.dc, -1, -1, SRCCOPY));
  EXPECT_EQ(dst.art(0, 0, 5, 5), (std::vector<std::string>{".....", ".###.", ".###.", ".###.", "....."}));
  memsurface clipped(5, 5);
  HRGN r = CreateRectRgn(2, 0, 5, 5);
  plat::dcsetclip(clipped.dc, r);
  DeleteObject(r);
  ASSERT_TRUE(StretchBlt(clipped.dc, 0, 0, 4, 4, src.dc, 0, 0, 2, 2, SRCCOPY));
  EXPECT_EQ(clipped.art(0, 0, 5, 5), (std::vector<std::string>{"..##.", "..##.", "..##.", "..##.", "....."}));
}

}  // namespace

namespace {

// A new bitmap is white wherever a copy onto it did not reach, and a copy that covers it
// whole leaves nothing of that white.
TEST(Blits, ANewBitmapIsWhiteWhereNoCopyReached) {
  memsurface src(4, 2);
  for (int x = 0; x < 4; ++x) dot(src, x, 0, 0), dot(src, x, 1, RGB(0, 0, 255));
  memsurface part(4, 2), whole(4, 2);
  ASSERT_TRUE(BitBlt(part.dc, 1, 0, 2, 1, src.dc, 0, 0, SRCCOPY));
  EXPECT_EQ(part.art(0, 0, 4, 2), (std::vector<std::string>{".##.", "...."}));
  ASSERT_TRUE(BitBlt(whole.dc, 0, 0, 4, 2, src.dc, 0, 0, SRCCOPY));
  EXPECT_EQ(whole.art(0, 0, 4, 2), (std::vector<std::string>{"####", "oooo"}));
}

}  // namespace
