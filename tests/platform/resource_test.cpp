// Embedded BMP resources: run-length and uncompressed pictures, and damaged ones.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/win32/gdi_internal.h"
#include "tests/platform/gdi_fixture.h"

namespace {

using bytes = std::vector<unsigned char>;

void put16(bytes& b, unsigned v) { b.insert(b.end(), {(unsigned char)v, (unsigned char)(v >> 8)}); }
void put32(bytes& b, uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}

// A BMP file: file header, 40-byte info header, palette, pixel data.
bytes bmpfile(int w, int h, int bits, int compression, const std::vector<COLORREF>& palette,
              const bytes& data, bool fileheader = true) {
  bytes b;
  size_t off = (fileheader ? 14 : 0) + 40 + palette.size() * 4;
  if (fileheader) {
    b.insert(b.end(), {'B', 'M'});
    put32(b, uint32_t(off + data.size()));
    put32(b, 0);
    put32(b, uint32_t(off));
  }
  put32(b, 40);
  put32(b, uint32_t(w));
  put32(b, uint32_t(h));
  put16(b, 1);
  put16(b, bits);
  put32(b, compression);
  put32(b, uint32_t(data.size()));
  put32(b, 2835);
  put32(b, 2835);
  put32(b, uint32_t(palette.size()));
  put32(b, 0);
  for (COLORREF c : palette) b.insert(b.end(), {GetBValue(c), GetGValue(c), GetRValue(c), 0});
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

const COLORREF W = 0xFFFFFF, R = RGB(255, 0, 0), G = RGB(0, 255, 0), B = RGB(0, 0, 255);
const std::vector<COLORREF> palette = {W, R, G, B};

// Rows of a bitmap top down, as palette letters.
std::vector<std::string> pixels(HANDLE h) {
  std::vector<std::string> rows;
  cairo_surface_t* s = plat::bitmapsurface(static_cast<HBITMAP>(h));
  if (!s) return rows;
  cairo_surface_flush(s);
  for (int y = 0; y < cairo_image_surface_get_height(s); ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                            y * cairo_image_surface_get_stride(s));
    std::string t;
    for (int x = 0; x < cairo_image_surface_get_width(s); ++x) {
      uint32_t p = row[x] & 0xFFFFFF;
      COLORREF c = RGB(p >> 16, (p >> 8) & 0xFF, p & 0xFF);
      t += c == W ? 'w' : c == R ? 'r' : c == G ? 'g' : c == B ? 'b' : '?';
    }
    rows.push_back(t);
  }
  return rows;
}

HANDLE loadres(int id, const bytes& data) {
  plat::resadd(id, data.data(), data.size());
  return LoadImageA(nullptr, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, 0);
}

// Stored bottom row first: a run and an absolute run; a run, then a move of (2, 1) and a run;
// a full run and the end mark. Skipped pixels take palette colour 0.
const bytes rle8 = {3, 1, 0, 3, 2, 3, 2, 0,  // row 0: r r r, then absolute g b g (padded)
                    0, 0,                    // end of row
                    2, 3,                    // row 1: b b
                    0, 2, 2, 1,              // move right 2, up 1: row 2, x 4
                    2, 1,                    // r r
                    0, 0,                    // end of row: row 3
                    6, 2,                    // g x 6
                    0, 1};                   // end of picture

TEST(Resources, RunLengthPictureWithMoveAndAbsoluteRun) {
  static const bytes file = bmpfile(6, 4, 8, 1, palette, rle8);
  HANDLE h = loadres(9001, file);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(pixels(h), (std::vector<std::string>{"gggggg", "wwwwrr", "bbwwww", "rrrgbg"}));
  BITMAP bm;
  ASSERT_EQ(GetObjectA(h, sizeof bm, &bm), int(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 6);
  EXPECT_EQ(bm.bmHeight, 4);
  EXPECT_TRUE(DeleteObject(h));
}

TEST(Resources, UncompressedPictures) {
  // 8-bit, 3 x 2, rows padded to 4 bytes, bottom up.
  static const bytes p8 = bmpfile(3, 2, 8, 0, palette, {1, 2, 3, 0, 0, 0, 1, 0});
  HANDLE a = loadres(9002, p8);
  EXPECT_EQ(pixels(a), (std::vector<std::string>{"wwr", "rgb"}));
  // The same rows stored top down (negative height), without the file header.
  static const bytes top = bmpfile(3, -2, 8, 0, palette, {1, 2, 3, 0, 0, 0, 1, 0}, false);
  HANDLE b = loadres(9003, top);
  EXPECT_EQ(pixels(b), (std::vector<std::string>{"rgb", "wwr"}));
  // 24-bit, 2 x 2, blue-green-red bytes, rows padded to 8 bytes.
  static const bytes p24 =
      bmpfile(2, 2, 24, 0, {}, {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0});
  HANDLE c = loadres(9004, p24);
  EXPECT_EQ(pixels(c), (std::vector<std::string>{"bw", "rg"}));
  for (HANDLE h : {a, b, c}) DeleteObject(h);
}

TEST(Resources, MissingAndDamagedPicturesGiveNull) {
  EXPECT_EQ(LoadImageA(nullptr, MAKEINTRESOURCEA(9099), IMAGE_BITMAP, 0, 0, 0), nullptr);
  static const bytes good = bmpfile(6, 4, 8, 1, palette, rle8);
  static const bytes cut(good.begin(), good.end() - 20);  // inside the absolute run
  static const bytes header(good.begin(), good.begin() + 30);
  static const bytes huge = bmpfile(100000, 100000, 8, 1, palette, rle8);
  static const bytes fourbit = bmpfile(6, 4, 4, 0, palette, bytes(16, 0));
  static const bytes shortrows = bmpfile(40, 40, 24, 0, {}, bytes(100, 0));
  int id = 9010;
  for (const bytes* b : {&cut, &header, &huge, &fourbit, &shortrows})
    EXPECT_EQ(loadres(id++, *b), nullptr) << id;
  static const bytes noend(good.begin(), good.end() - 2);  // a missing end mark is tolerated
  HANDLE h = loadres(9020, noend);
  EXPECT_EQ(pixels(h), (std::vector<std::string>{"gggggg", "wwwwrr", "bbwwww", "rrrgbg"}));
  DeleteObject(h);
  EXPECT_EQ(LoadImageA(nullptr, MAKEINTRESOURCEA(9020), 1 /* icon */, 0, 0, 0), nullptr);
}

// A declared size is believed only as far as the data can hold it: run-length data covers
// at best 255 pixels with two bytes, and no picture is over 64 million pixels.
TEST(Resources, SizesTheDataCannotHoldAreRefused) {
  bytes rows(4000, 0);  // end-of-row marks
  rows.insert(rows.end(), {0, 1});
  static const bytes tiny = bmpfile(16384, 16384, 8, 1, palette, bytes{0, 1});
  static const bytes under =
      bmpfile(1000, 1000, 8, 1, palette, bytes(rows.end() - 3920, rows.end()));
  static const bytes enough =
      bmpfile(1000, 1000, 8, 1, palette, bytes(rows.end() - 3922, rows.end()));
  static const bytes over = bmpfile(8192, 8193, 8, 1, palette, bytes(263300, 0));
  static const bytes rawshort = bmpfile(16384, 16384, 24, 0, {}, bytes(1000, 0));
  int id = 9030;
  for (const bytes* b : {&tiny, &under, &over, &rawshort})
    EXPECT_EQ(loadres(id++, *b), nullptr) << id;
  HANDLE h = loadres(id, enough);
  ASSERT_NE(h, nullptr);
  BITMAP bm;
  ASSERT_EQ(GetObjectA(h, sizeof bm, &bm), int(sizeof bm));
  EXPECT_EQ(bm.bmWidth * bm.bmHeight, 1000000);
  DeleteObject(h);
}

TEST(Resources, LoadFromFile) {
  std::string path = ::testing::TempDir() + "tessak_rle8_test.bmp";
  bytes file = bmpfile(6, 4, 8, 1, palette, rle8);
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(file.data(), 1, file.size(), f);
  std::fclose(f);
  HANDLE h = LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0,
                        LR_LOADFROMFILE | LR_CREATEDIBSECTION | LR_LOADMAP3DCOLORS);
  EXPECT_EQ(pixels(h).size(), 4u);
  DeleteObject(h);
  std::remove(path.c_str());
  EXPECT_EQ(LoadImageA(nullptr, "/no/such/picture.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE),
            nullptr);
}

}  // namespace

namespace {

// An 8-bit picture is copied and stretched out of a memory DC as it was decoded, and a drawing
// on it shows in the next copy.
TEST(Resources, PicturesAreCopiedAsDecodedAndCanBeDrawnOn) {
  static const bytes file = bmpfile(6, 4, 8, 1, palette, rle8);
  HANDLE h = loadres(9002, file);
  ASSERT_NE(h, nullptr);
  memsurface out(6, 4), half(3, 2);
  HDC mem = CreateCompatibleDC(out.dc);
  HGDIOBJ old = SelectObject(mem, h);
  auto colours = [](const memsurface& m) {
    std::vector<COLORREF> v;
    for (int y = 0; y < m.h; ++y)
      for (int x = 0; x < m.w; ++x) v.push_back(m.at(x, y));
    return v;
  };
  ASSERT_TRUE(BitBlt(out.dc, 0, 0, 6, 4, mem, 0, 0, SRCCOPY));
  EXPECT_EQ(colours(out), (std::vector<COLORREF>{G, G, G, G, G, G, W, W, W, W, R, R,
                                                 B, B, W, W, W, W, R, R, R, G, B, G}));
  // Shrunk by two: each pixel the AND of its 2 x 2 block; the same stretch again, and again one
  // column further right, gives the same pixels there.
  for (int k = 0; k < 2; ++k) {
    ASSERT_TRUE(StretchBlt(half.dc, 0, 0, 3, 2, mem, 0, 0, 6, 4, SRCCOPY));
    EXPECT_EQ(colours(half), (std::vector<COLORREF>{G, G, 0, 0, 0, 0}));
  }
  memsurface wide(4, 2);
  ASSERT_TRUE(StretchBlt(wide.dc, 1, 0, 3, 2, mem, 0, 0, 6, 4, SRCCOPY));
  EXPECT_EQ(colours(wide), (std::vector<COLORREF>{W, G, G, 0, W, 0, 0, 0}));
  // The upper half only: the rows of the lower half take no part.
  ASSERT_TRUE(StretchBlt(half.dc, 0, 0, 3, 2, mem, 0, 0, 6, 2, SRCCOPY));
  EXPECT_EQ(colours(half), (std::vector<COLORREF>{G, G, G, W, W, R}));
  RECT r = {0, 0, 2, 1};
  HBRUSH brush = CreateSolidBrush(B);
  FillRect(mem, &r, brush);
  DeleteObject(brush);
  ASSERT_TRUE(BitBlt(out.dc, 0, 0, 6, 4, mem, 0, 0, SRCCOPY));
  EXPECT_EQ(out.at(0, 0), B);
  EXPECT_EQ(out.at(2, 0), G);
  SelectObject(mem, old);
  DeleteDC(mem);
  EXPECT_TRUE(DeleteObject(h));
}

}  // namespace
