// Bitmap images: loading from resources and files, sizes, releasing, copies and stretches,
// and the nine pictures of the rules pages.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "platform/headless.h"
#include "platform/win32/gdi_internal.h"
#include "screen/bmpimg.h"
#include "screen/colors.h"
#include "tests/screen/memdc_fixture.h"

namespace {

using bytes = std::vector<unsigned char>;

const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255), white = RGB(255, 255, 255);

// A 4 x 2 uncompressed 8-bit BMP file: the top row red, the bottom row blue.
bytes twobands() {
  return {
      'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0,        // file header: size, pixels at 62
      40, 0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 1, 0, 8, 0,       // 4 x 2, 8 bits
      0, 0, 0, 0, 8, 0, 0, 0, 0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0,
      2, 0, 0, 0, 0, 0, 0, 0,                                // two colours
      0, 0, 255, 0, 255, 0, 0, 0,                            // palette: red, blue (BGR0)
      1, 1, 1, 1, 0, 0, 0, 0,                                // rows bottom up
  };
}

const int bandsid = 200;

class images : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::hlreset();
    static const bytes data = twobands();
    plat::resadd(bandsid, data.data(), data.size());
  }
  void TearDown() override { plat::hlreset(); }
};

TEST_F(images, AMissingResourceLeavesTheImageEmpty) {
  bmpimg im;
  EXPECT_EQ(imgloadres(im, 99, nullptr), 0);
  EXPECT_EQ(im.owned, 0);
  EXPECT_EQ(im.bmp, nullptr);
  EXPECT_EQ(im.width, 0);
  EXPECT_EQ(im.height, 0);
  memsurface s(4, 4);
  EXPECT_EQ(imgblit(im, s.dc, 0, 0, 4, 4, 0, 0), 0);
  EXPECT_EQ(imgstretch(im, s.dc, 0, 0, 4, 4, 0, 0, 0, 0), 0);
  EXPECT_EQ(s.count(white), 16);
}

TEST_F(images, LoadingReleasesThePreviousBitmapAndReleasingEmptiesTheSize) {
  bmpimg im;
  ASSERT_EQ(imgloadres(im, bandsid, nullptr), 1);
  EXPECT_EQ(im.width, 4);
  EXPECT_EQ(im.height, 2);
  HBITMAP first = im.bmp;
  ASSERT_EQ(imgloadres(im, bandsid, nullptr), 1);
  EXPECT_FALSE(islive(first) && first != im.bmp);
  HBITMAP second = im.bmp;
  EXPECT_EQ(imgloadres(im, 99, nullptr), 0);
  EXPECT_FALSE(islive(second));
  im.width = 7;  // an empty image's release still zeroes the size
  imgrelease(im);
  EXPECT_EQ(im.width, 0);
  EXPECT_EQ(im.height, 0);
}

TEST_F(images, ABlitOfSizeZeroCopiesTheWholeBitmap) {
  bmpimg im;
  imgloadres(im, bandsid, nullptr);
  memsurface s(8, 6);
  EXPECT_EQ(imgblit(im, s.dc, 2, 3, 0, 0, 0, 0), 1);
  EXPECT_EQ(s.at(2, 3), red);
  EXPECT_EQ(s.at(5, 3), red);
  EXPECT_EQ(s.at(5, 4), blue);
  EXPECT_EQ(s.at(6, 3), white);
  EXPECT_EQ(s.at(2, 5), white);

  memsurface part(4, 4);
  EXPECT_EQ(imgblit(im, part.dc, 0, 0, 2, 1, 1, 1), 1);  // one row from the source's (1, 1)
  EXPECT_EQ(part.at(0, 0), blue);
  EXPECT_EQ(part.at(1, 0), blue);
  EXPECT_EQ(part.at(2, 0), white);
  EXPECT_EQ(part.at(0, 1), white);
}

TEST_F(images, AStretchWithASourceOfZeroUsesTheWholeBitmap) {
  bmpimg im;
  imgloadres(im, bandsid, nullptr);
  memsurface s(10, 10);
  EXPECT_EQ(imgstretch(im, s.dc, 1, 1, 8, 8, 3, 1, 0, 0), 1);
  EXPECT_EQ(s.at(1, 1), red);
  EXPECT_EQ(s.at(8, 4), red);
  EXPECT_EQ(s.at(1, 5), blue);
  EXPECT_EQ(s.at(8, 8), blue);
  EXPECT_EQ(s.at(9, 9), white);
  EXPECT_EQ(s.at(0, 0), white);

  memsurface half(4, 4);
  EXPECT_EQ(imgstretch(im, half.dc, 0, 0, 4, 4, 0, 1, 4, 1), 1);  // the blue row only
  EXPECT_EQ(half.count(blue), 16);
}

TEST_F(images, FilesLoadAndMissingFilesLeaveTheImageEmpty) {
  bmpimg im;
  EXPECT_EQ(imgloadfile(im, "/nonexistent/none.bmp"), 0);
  EXPECT_EQ(imgloadfile(im, nullptr), 0);
  EXPECT_EQ(im.width, 0);
  const char* path = "bmpimg_test.bmp";
  bytes data = twobands();
  FILE* f = std::fopen(path, "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(data.data(), 1, data.size(), f);
  std::fclose(f);
  EXPECT_EQ(imgloadfile(im, path), 1);
  std::remove(path);
  EXPECT_EQ(im.width, 4);
  EXPECT_EQ(im.height, 2);
}
}  // namespace

namespace {

TEST_F(images, EveryRulesPagePictureLoadsAndShrinksOntoThePage) {
  for (int n = 1; n <= pageimgcount; ++n) {
    bmpimg& im = pageimgs[n - 1];
    ASSERT_EQ(imgloadres(im, int16_t(n), nullptr), 1) << "page " << n;
    EXPECT_EQ(im.width, 2364);
    EXPECT_EQ(im.height, 1771);
  }
  memsurface page(800, 600);
  EXPECT_EQ(imgstretch(pageimgs[0], page.dc, 0, 0, 800, 600, 0, 0, 0, 0), 1);
  EXPECT_EQ(page.at(5, 5), white);          // the title band is left free
  EXPECT_EQ(page.at(795, 595), white);
  EXPECT_GT(page.count(RGB(0, 0, 0)), 500);  // the figure's outlines and givens
  EXPECT_GT(page.count(pastel(0x00FFFF)), 10000);  // its cells, in the game's fill
  EXPECT_GT(page.count(RGB(0xFF, 0, 0xFF)), 200);  // the player's values, as the game shows them
  for (bmpimg& im : pageimgs) imgrelease(im);
}

}  // namespace
