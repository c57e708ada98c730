// Selection and deletion of GDI objects, DC defaults, and handles that are null, stale or of the
// wrong kind.
#include <gtest/gtest.h>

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

}  // namespace
