/*
 * Gives tests a bitmap to draw on through a DC, then reads the pixels straight from the bitmap's
 * cairo surface. The text, count and bounding box readers all go through at(), so they share its
 * colour conversion. Coordinates must lie inside the bitmap.
 */
#include "tests/platform/gdi_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/win32/gdi_internal.h"

memsurface::memsurface(int width, int height) : w(width), h(height) {
  dc = CreateCompatibleDC(nullptr);
  HDC screen = CreateCompatibleDC(nullptr);
  bmp = CreateCompatibleBitmap(screen, width, height);
  DeleteDC(screen);
  oldbmp = SelectObject(dc, bmp);
}

memsurface::~memsurface() {
  // A bitmap still selected into a DC cannot be deleted, so the old one goes back first.
  SelectObject(dc, oldbmp);
  DeleteDC(dc);
  DeleteObject(bmp);
}

COLORREF memsurface::at(int x, int y) const {
  cairo_surface_t* s = plat::bitmapsurface(bmp);
  // Pending cairo drawing must reach memory before the raw read.
  cairo_surface_flush(s);
  const unsigned char* row =
      cairo_image_surface_get_data(s) + size_t(y) * cairo_image_surface_get_stride(s);
  uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
  // Cairo keeps red in the high byte, COLORREF in the low: 0xFF0000 becomes 0x0000FF.
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

std::vector<std::string> memsurface::art(int left, int top, int right, int bottom) const {
  std::vector<std::string> rows;
  for (int y = top; y < bottom; ++y) {
    std::string r;
    for (int x = left; x < right; ++x) {
      COLORREF c = at(x, y);
      r += c == 0 ? '#' : c == 0xFFFFFF ? '.' : 'o';
    }
    rows.push_back(r);
  }
  return rows;
}

int memsurface::count(COLORREF c) const {
  int n = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) n += at(x, y) == c;
  return n;
}

RECT memsurface::inkbox() const {
  // Starts inverted so the first inked pixel sets every edge: (3, 5) alone gives {3, 5, 4, 6}. An
  // all-white surface returns {w, h, 0, 0}.
  RECT b = {w, h, 0, 0};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (at(x, y) != 0xFFFFFF) {
        b.left = std::min<LONG>(b.left, x);
        b.top = std::min<LONG>(b.top, y);
        b.right = std::max<LONG>(b.right, x + 1);
        b.bottom = std::max<LONG>(b.bottom, y + 1);
      }
  return b;
}

void pintestfonts() {
  // The static's initialiser runs on the first call only.
  static bool done = [] {
    if (!plat::fontpindefault()) {  // the test fonts are a build dependency
      std::fprintf(stderr, "test fonts missing: install fonts-liberation2 and fonts-dejavu-core\n");
      std::abort();
    }
    return true;
  }();
  (void)done;
}
