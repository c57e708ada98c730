// Selection and deletion of GDI objects, DC defaults, and handles that are null, stale or of the
// wrong kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/win32/gdi_internal.h"
#include "platform/win32/handles.h"
#include "tests/platform/gdi_fixture.h"

namespace {

using plat::handlecount;
using plat::hkind;

HPEN widepen(int width, COLORREF c) {
  LOGBRUSH lb = {BS_SOLID, c, 0};
  return ExtCreatePen(PS_GEOMETRIC | PS_SOLID, width, &lb, 0, nullptr);
}

void expectdefaults(HDC dc) {
  HPEN pen = widepen(2, 0);
  HBRUSH brush = CreateSolidBrush(0);
  HFONT font = CreateFontA(10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
  EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(SelectObject(dc, font), GetStockObject(SYSTEM_FONT));
  EXPECT_EQ(SetTextAlign(dc, TA_CENTER), UINT(TA_LEFT | TA_TOP));
  EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
  EXPECT_EQ(SetBkColor(dc, 0), 0xFFFFFFu);
  EXPECT_EQ(SetTextColor(dc, 0xFF), 0u);
  EXPECT_EQ(SetStretchBltMode(dc, COLORONCOLOR), BLACKONWHITE);
  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(pen);
  DeleteObject(brush);
  DeleteObject(font);
}

TEST(GdiObjects, NewDcsStartWithTheDefaults) {
  HDC mem = CreateCompatibleDC(nullptr);
  expectdefaults(mem);
  DeleteDC(mem);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4, 4);
  HDC win = plat::dcforsurface(s, 0, 0, nullptr);
  ASSERT_NE(win, nullptr);
  expectdefaults(win);
  plat::dcrelease(win);
  cairo_surface_destroy(s);
}

TEST(GdiObjects, SelectObjectReturnsWhatItDisplacedOfTheSameKind) {
  memsurface m(4, 4);
  HPEN a = widepen(3, 0), b = widepen(4, 0);
  HBRUSH br = CreateSolidBrush(0xFF);
  HGDIOBJ first = SelectObject(m.dc, a);
  EXPECT_EQ(SelectObject(m.dc, br), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(SelectObject(m.dc, b), a);
  EXPECT_EQ(SelectObject(m.dc, b), b);
  EXPECT_EQ(SelectObject(m.dc, first), b);
  EXPECT_EQ(SelectObject(m.dc, GetStockObject(WHITE_BRUSH)), br);
  for (HGDIOBJ o : {HGDIOBJ(a), HGDIOBJ(b), HGDIOBJ(br)}) EXPECT_TRUE(DeleteObject(o));
}

TEST(GdiObjects, DeletingASelectedPenDefersUntilItIsDeselected) {
  memsurface m(10, 10);
  HPEN red = widepen(1, RGB(255, 0, 0));
  int pens = handlecount(hkind::pen);
  HGDIOBJ old = SelectObject(m.dc, red);
  EXPECT_TRUE(DeleteObject(red));
  EXPECT_EQ(handlecount(hkind::pen), pens);  // still there for the DC that holds it
  MoveToEx(m.dc, 0, 5, nullptr);
  LineTo(m.dc, 9, 5);
  EXPECT_EQ(m.at(3, 5), RGB(255, 0, 0));
  HDC other = CreateCompatibleDC(nullptr);
  EXPECT_EQ(SelectObject(other, red), nullptr);  // a deleted pen is not handed out again
  DeleteDC(other);
  EXPECT_EQ(SelectObject(m.dc, old), red);
  EXPECT_EQ(handlecount(hkind::pen), pens - 1);
  EXPECT_FALSE(DeleteObject(red));  // stale now
  EXPECT_EQ(SelectObject(m.dc, red), nullptr);
}

TEST(GdiObjects, DeleteDcWithEverythingSelectedKeepsTheBitmap) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bmp = CreateCompatibleBitmap(dc, 6, 5);
  HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
  HFONT font = CreateFontA(12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  int fonts = handlecount(hkind::font);
  SelectObject(dc, bmp);
  SelectObject(dc, brush);
  SelectObject(dc, font);
  EXPECT_TRUE(DeleteObject(font));
  EXPECT_FALSE(DeleteObject(bmp));  // a bitmap selected into a DC cannot be deleted
  RECT r = {0, 0, 6, 5};
  FillRect(dc, &r, brush);
  HDC second = CreateCompatibleDC(nullptr);
  EXPECT_EQ(SelectObject(second, bmp), nullptr);  // one DC at a time
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_EQ(handlecount(hkind::font), fonts - 1);  // the doomed font went with the DC
  BITMAP bm;
  ASSERT_EQ(GetObjectA(bmp, sizeof bm, &bm), int(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 6);
  EXPECT_EQ(bm.bmHeight, 5);
  EXPECT_NE(SelectObject(second, bmp), nullptr);
  HDC third = CreateCompatibleDC(nullptr);
  HBITMAP probe = CreateCompatibleBitmap(third, 1, 1);
  SelectObject(third, probe);
  BitBlt(third, 0, 0, 1, 1, second, 5, 4, SRCCOPY);
  cairo_surface_t* ps = plat::bitmapsurface(probe);
  cairo_surface_flush(ps);
  EXPECT_EQ(*reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(ps)) & 0xFFFFFF, 0x0000FFu);
  DeleteDC(third);
  DeleteDC(second);
  EXPECT_TRUE(DeleteObject(probe));
  EXPECT_TRUE(DeleteObject(bmp));
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_FALSE(DeleteDC(dc));
}

TEST(GdiObjects, StockObjectsAreNeverDeleted) {
  HGDIOBJ stock[] = {GetStockObject(WHITE_BRUSH), GetStockObject(LTGRAY_BRUSH),
                     GetStockObject(NULL_BRUSH),  GetStockObject(BLACK_PEN),
                     GetStockObject(SYSTEM_FONT), GetStockObject(DEFAULT_GUI_FONT)};
  for (HGDIOBJ o : stock) {
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(DeleteObject(o));
  }
  memsurface m(4, 4);
  SelectObject(m.dc, GetStockObject(BLACK_PEN));
  SelectObject(m.dc, GetStockObject(LTGRAY_BRUSH));
  Rectangle(m.dc, 0, 0, 4, 4);
  EXPECT_EQ(m.at(0, 0), 0u);
  EXPECT_EQ(m.at(1, 1), 0xC0C0C0u);
  EXPECT_EQ(GetStockObject(BLACK_PEN), stock[3]);
  EXPECT_EQ(GetStockObject(99), nullptr);
}

TEST(GdiObjects, NullStaleAndWrongKindHandlesDoNothing) {
  HBRUSH gone = CreateSolidBrush(0);
  EXPECT_TRUE(DeleteObject(gone));
  HDC deaddc = CreateCompatibleDC(nullptr);
  DeleteDC(deaddc);
  memsurface m(4, 4);
  RECT r = {0, 0, 4, 4};
  EXPECT_EQ(SelectObject(m.dc, gone), nullptr);
  EXPECT_EQ(FillRect(m.dc, &r, gone), 0);
  EXPECT_FALSE(DeleteObject(gone));
  EXPECT_EQ(SelectObject(m.dc, m.dc), nullptr);
  EXPECT_FALSE(DeleteObject(m.dc));
  EXPECT_EQ(SelectObject(nullptr, GetStockObject(BLACK_PEN)), nullptr);
  EXPECT_EQ(SelectObject(m.dc, nullptr), nullptr);
  EXPECT_FALSE(DeleteObject(nullptr));
  EXPECT_FALSE(DeleteDC(nullptr));
  EXPECT_EQ(CreateCompatibleDC(deaddc), nullptr);
  EXPECT_EQ(CreateCompatibleBitmap(deaddc, 4, 4), nullptr);
  EXPECT_FALSE(Rectangle(deaddc, 0, 0, 2, 2));
  EXPECT_FALSE(LineTo(deaddc, 2, 2));
  EXPECT_FALSE(TextOutA(deaddc, 0, 0, "x", 1));
  EXPECT_FALSE(BitBlt(m.dc, 0, 0, 2, 2, deaddc, 0, 0, SRCCOPY));
  EXPECT_EQ(GetObjectA(gone, sizeof(BITMAP), nullptr), 0);
  EXPECT_EQ(GetDeviceCaps(deaddc, LOGPIXELSX), 0);
  EXPECT_EQ(SetBkMode(deaddc, OPAQUE), 0);
  EXPECT_EQ(m.count(0xFFFFFF), 16);  // nothing reached the surface
}

TEST(GdiObjects, DeviceCapsAndBitmapInfo) {
  HDC dc = CreateCompatibleDC(nullptr);
  int oldw = GetDeviceCaps(dc, HORZRES), oldh = GetDeviceCaps(dc, VERTRES);
  plat::gdisetscreen(1366, 768);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 1366);
  EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 768);
  plat::gdisetscreen(oldw, oldh);
  HBITMAP none = CreateCompatibleBitmap(dc, -1, 5);
  EXPECT_EQ(none, nullptr);
  HBITMAP empty = CreateCompatibleBitmap(dc, 0, 0);  // a minimised client area
  BITMAP bm;
  ASSERT_EQ(GetObjectA(empty, sizeof bm, &bm), int(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 1);
  EXPECT_EQ(GetObjectA(empty, 4, &bm), 0);
  DeleteObject(empty);
  DeleteDC(dc);
}

// Large surfaces are made in memory kept from those gone before. Each step takes a surface of
// the format and size of the table, or lets one go (some still held elsewhere); throughout, every
// surface is the one asked for and no two live ones share memory. Memory let go serves a later
// request it can hold, and memory of a surface still referenced is not handed out again.
struct surfstep {
  int give;  // index of a live surface to let go first, -1 none
  bool held;  // that surface is still referenced elsewhere
  cairo_format_t f;
  int w, h;  // 0: take nothing
};

TEST(Surfaces, KeptMemoryServesOneLiveSurfaceAtATime) {
  const surfstep steps[] = {
      {-1, false, CAIRO_FORMAT_RGB24, 800, 600},  {-1, false, CAIRO_FORMAT_RGB24, 800, 600},
      {0, false, CAIRO_FORMAT_RGB24, 800, 600},   // same size again: the memory of 0
      {1, false, CAIRO_FORMAT_A8, 800, 600},      // smaller: the memory of 1
      {2, true, CAIRO_FORMAT_RGB24, 800, 600},    // 2 still held: new memory
      {-1, false, CAIRO_FORMAT_ARGB32, 1200, 900},  // larger than any kept
      {3, false, CAIRO_FORMAT_RGB24, 20, 20},     // small: not from the kept memory
      {5, false, CAIRO_FORMAT_RGB24, 640, 480},   {6, false, CAIRO_FORMAT_RGB24, 0, 0},
      {4, false, CAIRO_FORMAT_RGB24, 700, 500},   {7, false, CAIRO_FORMAT_RGB24, 800, 600},
      {-1, false, CAIRO_FORMAT_RGB24, 1024, 512},  // exactly a huge page, beside the others
      {-1, false, CAIRO_FORMAT_RGB24, 1025, 513},  // just over
  };
  std::vector<cairo_surface_t*> live, others;
  std::vector<unsigned char*> freed;
  std::vector<unsigned char> otherbytes;
  unsigned char byte = 0;
  for (const surfstep& st : steps) {
    ++byte;
    SCOPED_TRACE(testing::Message() << "step taking " << st.w << "x" << st.h);
    bool reusable = false;
    if (st.give >= 0) {
      cairo_surface_t* g = live[size_t(st.give)];
      ASSERT_NE(g, nullptr);
      if (st.held) others.push_back(cairo_surface_reference(g));
      if (st.held) otherbytes.push_back(cairo_image_surface_get_data(g)[0]);
      unsigned char* data = cairo_image_surface_get_data(g);
      reusable = !st.held && cairo_image_surface_get_stride(g) * cairo_image_surface_get_height(g) >=
                                 cairo_format_stride_for_width(st.f, st.w) * st.h;
      if (!st.held) freed.push_back(data);
      plat::surfgive(g);
      live[size_t(st.give)] = nullptr;
    }
    if (st.w == 0) {
      live.push_back(nullptr);
      continue;
    }
    cairo_surface_t* s = plat::surftake(st.f, st.w, st.h);
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_format(s), st.f);
    EXPECT_EQ(cairo_image_surface_get_width(s), st.w);
    EXPECT_EQ(cairo_image_surface_get_height(s), st.h);
    EXPECT_EQ(cairo_image_surface_get_stride(s), cairo_format_stride_for_width(st.f, st.w));
    unsigned char* data = cairo_image_surface_get_data(s);
    bool fromfreed = std::find(freed.begin(), freed.end(), data) != freed.end();
    if (st.w * st.h < 65536) {
      EXPECT_FALSE(fromfreed);
    } else if (reusable) {
      EXPECT_TRUE(fromfreed);
    }
    // The whole surface is written; the surfaces held elsewhere keep their pixels.
    std::memset(data, byte, size_t(cairo_image_surface_get_stride(s)) * size_t(st.h));
    auto ends = [](cairo_surface_t* x) {
      unsigned char* d = cairo_image_surface_get_data(x);
      return std::pair{d, d + size_t(cairo_image_surface_get_stride(x)) * size_t(cairo_image_surface_get_height(x))};
    };
    for (cairo_surface_t* o : live) {
      if (!o) continue;
      EXPECT_TRUE(ends(o).second <= data || ends(s).second <= ends(o).first);
    }
    for (size_t k = 0; k < others.size(); ++k)
      EXPECT_EQ(cairo_image_surface_get_data(others[k])[0], otherbytes[k]);
    live.push_back(s);
  }
  for (cairo_surface_t* s : live) plat::surfgive(s);
  for (cairo_surface_t* s : others) cairo_surface_destroy(s);
}

// A window's surface made anew at another size keeps what the old one showed and is white
// beyond it: the straight row copy against cairo's painting, growing and shrinking each way,
// from no surface, and from a surface of another format (which takes cairo's way).
TEST(Surfaces, ResizedSurfaceMatchesCairosPainting) {
  struct resize {
    cairo_format_t f;
    int ow, oh, w, h;  // ow 0: no old surface
  };
  const resize cases[] = {
      {CAIRO_FORMAT_RGB24, 300, 260, 420, 300}, {CAIRO_FORMAT_RGB24, 420, 300, 300, 260},
      {CAIRO_FORMAT_RGB24, 300, 260, 200, 400}, {CAIRO_FORMAT_RGB24, 37, 5, 301, 299},
      {CAIRO_FORMAT_RGB24, 300, 300, 300, 300}, {CAIRO_FORMAT_RGB24, 0, 0, 320, 240},
      {CAIRO_FORMAT_ARGB32, 300, 260, 420, 300},
  };
  for (const resize& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ow << "x" << c.oh << " to " << c.w << "x" << c.h);
    cairo_surface_t* old = c.ow ? cairo_image_surface_create(c.f, c.ow, c.oh) : nullptr;
    if (old) {
      cairo_t* cr = cairo_create(old);
      cairo_set_source_rgba(cr, 0.2, 0.5, 0.9, c.f == CAIRO_FORMAT_ARGB32 ? 0.5 : 1.0);
      cairo_paint(cr);
      cairo_set_source_rgb(cr, 0.8, 0.1, 0.3);
      cairo_rectangle(cr, 3, 2, c.ow / 2.0, c.oh / 3.0);
      cairo_fill(cr);
      cairo_destroy(cr);
    }
    cairo_surface_t* got = plat::surfresized(old, c.w, c.h);
    cairo_surface_t* want = plat::surfresizedcairo(cairo_image_surface_create(CAIRO_FORMAT_RGB24, c.w, c.h), old);
    cairo_surface_flush(got);
    cairo_surface_flush(want);
    ASSERT_EQ(cairo_image_surface_get_format(got), CAIRO_FORMAT_RGB24);
    int bad = 0;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x)
        bad += reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(got) + y * cairo_image_surface_get_stride(got))[x] !=
               reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(want) + y * cairo_image_surface_get_stride(want))[x];
    EXPECT_EQ(bad, 0);
    plat::surfgive(got);
    cairo_surface_destroy(want);
    if (old) cairo_surface_destroy(old);
  }
}

}  // namespace

