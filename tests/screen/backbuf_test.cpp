// The back buffers: the cyan background, the grid and top copies, freeing down the stack and
// remaking at a new client size.
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/win32/gdi_internal.h"
#include "screen/backbuf.h"
#include "screen/gdihold.h"
#include "tests/screen/memdc_fixture.h"

namespace {

// A COLORREF is 0xBBGGRR: blue and green full give cyan, the low byte alone red.
constexpr COLORREF cyan = 0xFFFF00, red = 0x0000FF;

// Reads a pixel straight from the bitmap's memory, without selecting it into a context. The flush
// brings pending drawing into that memory first. x and y must lie inside the bitmap, as nothing
// checks them here.
COLORREF pixel(HBITMAP b, int x, int y) {
  cairo_surface_t* s = plat::bitmapsurface(b);
  cairo_surface_flush(s);
  const unsigned char* row =
      cairo_image_surface_get_data(s) + size_t(y) * cairo_image_surface_get_stride(s);
  uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
  // The surface keeps 0xRRGGBB and a COLORREF the reverse, so a red pixel 0xFF0000 comes back as
  // 0x0000FF.
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

SIZE sizeof_(HBITMAP b) {
  BITMAP bm = {};
  GetObjectA(b, sizeof bm, &bm);
  return SIZE{bm.bmWidth, bm.bmHeight};
}

// Paints a red dot into a buffer, as the paint draws the grid layer.
void dot(HBITMAP b, int x, int y) {
  HDC mem = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(mem, b);
  RECT r = {x, y, x + 1, y + 1};
  HBRUSH br = CreateSolidBrush(red);
  FillRect(mem, &r, br);
  DeleteObject(br);
  // The bitmap is taken out of the context before that is deleted, because GDI lets a bitmap be
  // selected into only one context at a time and the buffer code has to select it again.
  SelectObject(mem, old);
  DeleteDC(mem);
}

class BackBuf : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::hlreset();
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "buftest";
    RegisterClassA(&wc);
    win = CreateWindowExA(0, "buftest", "", WS_POPUP, 0, 0, 40, 30, nullptr, nullptr,
                          nullptr, nullptr);
    dc = GetDC(win);
    buffree();
    // The buffers and their size are globals. Zeroing the size makes the first bufcheck of a test
    // see a change, whatever the test before left.
    bufw = bufh = 0;
  }
  void TearDown() override {
    buffree();
    // The context is forgotten and the brush released while dc still exists; ReleaseDC and
    // DestroyWindow come after.
    forgetdc(dc);
    brushrelease(drawbrush);
    ReleaseDC(win, dc);
    DestroyWindow(win);
    plat::hlreset();
  }
  SIZE client() const {
    RECT r;
    GetClientRect(win, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
  }
  HWND win = nullptr;
  HDC dc = nullptr;
};

TEST_F(BackBuf, TopFromNothingMakesAllThreeOfTheClientSize) {
  bufmaketop(win, dc);
  ASSERT_TRUE(bufbg.valid && bufgrid.valid && buftop.valid);
  SIZE c = client();
  EXPECT_EQ(bufw, c.cx);
  EXPECT_EQ(bufh, c.cy);
  for (HBITMAP b : {bufbg.bmp, bufgrid.bmp, buftop.bmp}) {
    EXPECT_EQ(sizeof_(b).cx, c.cx);
    EXPECT_EQ(pixel(b, 0, 0), 0u);  // the default black pen frames the cyan
    EXPECT_EQ(pixel(b, c.cx - 1, c.cy - 1), 0u);
    EXPECT_EQ(pixel(b, 1, 1), cyan);
    EXPECT_EQ(pixel(b, c.cx / 2, c.cy / 2), cyan);
  }
  EXPECT_NE(bufbg.bmp, bufgrid.bmp);
  EXPECT_NE(bufgrid.bmp, buftop.bmp);
}

TEST_F(BackBuf, TopCopiesTheGridLayerAndTheBrushHolderLetsGoOfItsContext) {
  bufmakegrid(win, dc);
  EXPECT_EQ(drawbrush.owned, 1);
  EXPECT_EQ(drawbrush.dc, nullptr);  // its memory context is gone
  // The dot goes in after the background was made, so finding it in the top but not in the
  // background shows that the top is copied from the grid layer and that the grid has a bitmap of
  // its own.
  dot(bufgrid.bmp, 5, 5);
  bufmaketop(win, dc);
  EXPECT_EQ(pixel(buftop.bmp, 5, 5), red);
  EXPECT_EQ(pixel(bufbg.bmp, 5, 5), cyan);
  HBITMAP grid = bufgrid.bmp;
  bufmaketop(win, dc);  // remade at every paint, over the same grid buffer
  EXPECT_EQ(bufgrid.bmp, grid);
  EXPECT_EQ(pixel(buftop.bmp, 5, 5), red);
}

// The buffers stack as background, grid, top, and one is valid only while those below it are.
// Freeing a layer therefore takes the layers above it along and leaves those below.
TEST_F(BackBuf, FreeingKeepsTheStackInvariant) {
  bufmaketop(win, dc);
  HBITMAP bg = bufbg.bmp, top = buftop.bmp;
  EXPECT_EQ(buftopfree(), 1);
  EXPECT_FALSE(islive(top));
  EXPECT_TRUE(bufgrid.valid);
  bufmaketop(win, dc);
  bufgridfree();  // the top goes with it, the background stays and is reused
  EXPECT_FALSE(bufgrid.valid || buftop.valid);
  EXPECT_TRUE(bufbg.valid);
  bufmakegrid(win, dc);
  // The same handle as before shows that the grid was rebuilt over the kept background, not over a
  // new one.
  EXPECT_EQ(bufbg.bmp, bg);
  buffree();
  EXPECT_FALSE(bufbg.valid || bufgrid.valid || buftop.valid);
  EXPECT_FALSE(islive(bg));
  EXPECT_EQ(buftopfree(), 1);  // nothing left to free
}

TEST_F(BackBuf, FreeWithOnlyTheBackgroundFreesJustIt) {
  bufmakebg(win, dc);
  HBITMAP bg = bufbg.bmp;
  ASSERT_TRUE(bufbg.valid);
  EXPECT_FALSE(bufgrid.valid || buftop.valid);
  buffree();
  EXPECT_FALSE(bufbg.valid);
  EXPECT_FALSE(islive(bg));
}

TEST_F(BackBuf, CheckRemakesAtANewClientSizeOnly) {
  EXPECT_EQ(bufcheck(win, dc), 1);  // first paint: 0 x 0 before
  ASSERT_TRUE(bufbg.valid);
  bufmaketop(win, dc);
  HBITMAP bg = bufbg.bmp, grid = bufgrid.bmp;
  // The client size still equals bufw and bufh, so the check returns 0 and leaves all three
  // buffers alone.
  EXPECT_EQ(bufcheck(win, dc), 0);
  EXPECT_EQ(bufbg.bmp, bg);
  EXPECT_EQ(bufgrid.bmp, grid);
  EXPECT_TRUE(buftop.valid);
  SetWindowPos(win, nullptr, 0, 0, 60, 50, 0);
  SIZE c = client();
  // At a new size the check frees all the layers but remakes only the background; the grid and top
  // stay invalid until they are asked for.
  EXPECT_EQ(bufcheck(win, dc), 1);
  EXPECT_FALSE(bufgrid.valid || buftop.valid);
  EXPECT_FALSE(islive(grid));
  ASSERT_TRUE(bufbg.valid);
  EXPECT_EQ(sizeof_(bufbg.bmp).cx, c.cx);
  EXPECT_EQ(sizeof_(bufbg.bmp).cy, c.cy);
  EXPECT_EQ(bufw, c.cx);
}

TEST_F(BackBuf, ABitmapThatCannotBeMadeIsNeverValid) {
  // With a null context no bitmap can be made. The failure at the background leaves the layers
  // above it invalid too, and as no flag is set, the next call with a real context tries again.
  bufmaketop(win, nullptr);
  EXPECT_FALSE(bufbg.valid || bufgrid.valid || buftop.valid);
  EXPECT_EQ(bufbg.bmp, nullptr);
  bufmaketop(win, dc);  // a later paint makes them
  EXPECT_TRUE(bufbg.valid && bufgrid.valid && buftop.valid);
}

}  // namespace
