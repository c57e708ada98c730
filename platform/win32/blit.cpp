// Bitmaps and blits: BitBlt copies, StretchBlt scales (combining by AND when it shrinks in
// BLACKONWHITE mode, so that thin dark lines survive), both clipped to the two surfaces and to
// the destination's clip.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/win32/gdi.h"
#include "platform/win32/gdiobj.h"

using namespace plat;

namespace {

// A copy of the part of a source rectangle that lies inside its surface; (i, j) are positions
// in the requested rectangle.
struct pixelblock {
  int i0 = 0, j0 = 0, w = 0, h = 0;
  std::vector<uint32_t> px;
  const uint32_t* at(int i, int j) const {
    i -= i0;
    j -= j0;
    return (i < 0 || j < 0 || i >= w || j >= h) ? nullptr : &px[size_t(j) * w + i];
  }
};

pixelblock grab(const gdidc& src, int sx, int sy, int w, int h) {
  pixelblock b;
  int x0 = std::max(0, sx + src.ox), y0 = std::max(0, sy + src.oy);
  int x1 = std::min<int64_t>(surfw(src.surface), int64_t(sx) + src.ox + w);
  int y1 = std::min<int64_t>(surfh(src.surface), int64_t(sy) + src.oy + h);
  if (x0 >= x1 || y0 >= y1) return b;
  b.i0 = x0 - sx - src.ox;
  b.j0 = y0 - sy - src.oy;
  b.w = x1 - x0;
  b.h = y1 - y0;
  b.px.resize(size_t(b.w) * b.h);
  cairo_surface_flush(src.surface);
  for (int j = 0; j < b.h; ++j) {
    const uint32_t* row = surfrow(src.surface, y0 + j);
    std::copy(row + x0, row + x1, b.px.begin() + size_t(j) * b.w);
  }
  return b;
}

// The source range [a, b) of source pixels meeting in destination pixel i of n (from m).
void sourcerange(int i, int n, int m, int& a, int& b) {
  a = int(int64_t(i) * m / n);
  b = int(int64_t(i + 1) * m / n);
  if (b <= a) b = a + 1;
}

// One destination pixel of a stretch: the AND of its source block, or its first pixel.
bool stretchpixel(const pixelblock& s, int x0, int x1, int y0, int y1, bool andmode, uint32_t& out) {
  bool any = false;
  uint32_t acc = 0xFFFFFFFFu;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint32_t* p = s.at(x, y);
      if (!p) continue;
      if (!andmode) {
        out = *p;
        return true;
      }
      acc &= *p;
      any = true;
    }
  out = acc | 0xFF000000u;
  return any;
}

// The destination rows j of a height-row blit at y that fall on the surface.
void rowrange(const gdidc& d, int y, int height, int& j0, int& j1) {
  int64_t top = int64_t(y) + d.oy;
  j0 = int(std::max<int64_t>(0, -top));
  j1 = int(std::min<int64_t>(height, surfh(d.surface) - top));
}

bool blitready(gdidc* d, gdidc* s, int w, int h, DWORD rop) {
  return d && s && d->surface && s->surface && rop == SRCCOPY && w > 0 && h > 0;
}

}  // namespace

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
  if (!dcof(hdc) || width < 0 || height < 0) return nullptr;
  // A zero size (a minimised window's client area) still gives a usable bitmap, as on Windows.
  return bitmapnew(width ? width : 1, height ? height : 1);
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int sx, int sy, DWORD rop) {
  gdidc* d = dcof(dest);
  gdidc* s = dcof(src);
  if (!blitready(d, s, width, height, rop)) return FALSE;
  pixelblock b = grab(*s, sx, sy, width, height);
  cairo_surface_flush(d->surface);
  int j0, j1;
  rowrange(*d, y, height, j0, j1);
  for (int j = j0; j < j1; ++j) {
    int dy = y + d->oy + j;
    dcrowclip(*d, dy, x + d->ox, x + d->ox + width, [&](int a, int e) {
      uint32_t* row = surfrow(d->surface, dy);
      for (int dx = a; dx < e; ++dx)
        if (const uint32_t* p = b.at(dx - x - d->ox, j)) row[dx] = *p | 0xFF000000u;
    });
  }
  cairo_surface_mark_dirty(d->surface);
  return TRUE;
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int sx, int sy, int swidth,
                int sheight, DWORD rop) {
  gdidc* d = dcof(dest);
  gdidc* s = dcof(src);
  if (!blitready(d, s, width, height, rop) || swidth <= 0 || sheight <= 0) return FALSE;
  if (swidth == width && sheight == height) return BitBlt(dest, x, y, width, height, src, sx, sy, rop);
  pixelblock b = grab(*s, sx, sy, swidth, sheight);
  bool andmode = d->stretchmode == BLACKONWHITE;
  cairo_surface_flush(d->surface);
  int j0, j1;
  rowrange(*d, y, height, j0, j1);
  for (int j = j0; j < j1; ++j) {
    int dy = y + d->oy + j, y0, y1;
    sourcerange(j, height, sheight, y0, y1);
    dcrowclip(*d, dy, x + d->ox, x + d->ox + width, [&](int a, int e) {
      uint32_t* row = surfrow(d->surface, dy);
      for (int dx = a; dx < e; ++dx) {
        int x0, x1;
        sourcerange(dx - x - d->ox, width, swidth, x0, x1);
        uint32_t p;
        if (stretchpixel(b, x0, x1, y0, y1, andmode, p)) row[dx] = p;
      }
    });
  }
  cairo_surface_mark_dirty(d->surface);
  return TRUE;
}
