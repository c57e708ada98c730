// Regions: rectangles, ellipses and polygons as span sets, combined and moved; and the queries
// and ownership the window code needs.
#include <memory>
#include <utility>

#include "platform/win32/gdi.h"
#include "platform/win32/gdi_internal.h"
#include "platform/win32/gdiobj.h"

using namespace plat;

namespace {

HRGN newregion(spanset s) {
  auto r = std::make_unique<gdiregion>();
  r->set = std::move(s);
  return static_cast<HRGN>(handleadd(hkind::region, std::move(r)));
}

int regiontype(const spanset& s) {
  if (s.rows.empty()) return NULLREGION;
  const spanrow& first = s.rows.front();
  if (first.spans.size() != 1) return COMPLEXREGION;
  for (size_t i = 0; i < s.rows.size(); ++i) {
    const spanrow& r = s.rows[i];
    if (r.y != first.y + int(i) || r.spans.size() != 1 || r.spans[0].x0 != first.spans[0].x0 ||
        r.spans[0].x1 != first.spans[0].x1)
      return COMPLEXREGION;
  }
  return SIMPLEREGION;
}

}  // namespace

namespace plat {

bool rgncontains(HRGN rgn, int x, int y) {
  gdiregion* r = regionof(rgn);
  return r && spancontains(r->set, x, y);
}

bool rgnbox(HRGN rgn, RECT* box) {
  gdiregion* r = regionof(rgn);
  RECT b = {0, 0, 0, 0};
  bool any = r && spanbox(r->set, b);
  if (box) *box = b;
  return any;
}

bool rgnisempty(HRGN rgn) {
  gdiregion* r = regionof(rgn);
  return !r || r->set.rows.empty();
}

bool rgnmask(HRGN rgn, cairo_surface_t* mask, int dx, int dy) {
  gdiregion* r = regionof(rgn);
  if (!r || !mask || cairo_surface_get_type(mask) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(mask) != CAIRO_FORMAT_A8)
    return false;
  cairo_surface_flush(mask);
  unsigned char* data = cairo_image_surface_get_data(mask);
  int stride = cairo_image_surface_get_stride(mask);
  int w = surfw(mask), h = surfh(mask);
  for (int y = 0; y < h; ++y) {
    unsigned char* row = data + size_t(y) * stride;
    for (int x = 0; x < w; ++x) row[x] = 0;
    spanclip(spanfindrow(r->set, y - dy), -dx, w - dx, [&](int a, int b) {
      for (int x = a; x < b; ++x) row[x + dx] = 255;
    });
  }
  cairo_surface_mark_dirty(mask);
  return true;
}

HRGN rgnclone(HRGN rgn) {
  gdiregion* r = regionof(rgn);
  return r ? newregion(r->set) : nullptr;
}

bool rgnadopt(HRGN rgn) {
  gdiregion* r = regionof(rgn);
  if (!r) return false;
  r->adopted = true;
  return true;
}

void rgndrop(HRGN rgn) { handlefree(rgn, hkind::region); }

}  // namespace plat

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  return newregion(spanrect(left, top, right, bottom));
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  return newregion(spanroundbox(left, top, right, bottom, (double(right) - left) / 2,
                                (double(bottom) - top) / 2));
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillmode) {
  if (!points || count < 0 || (fillmode != ALTERNATE && fillmode != WINDING)) return nullptr;
  return newregion(spanpolygon(points, count, fillmode == WINDING));
}

int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode) {
  gdiregion* d = regionof(dest);
  gdiregion* a = regionof(src1);
  if (!d || !a) return ERROR;
  if (mode == RGN_COPY) {
    d->set = a->set;
    return regiontype(d->set);
  }
  gdiregion* b = regionof(src2);
  if (!b) return ERROR;
  spanop op;
  switch (mode) {
    case RGN_AND: op = spanop::andop; break;
    case RGN_OR: op = spanop::orop; break;
    case RGN_XOR: op = spanop::xorop; break;
    case RGN_DIFF: op = spanop::diffop; break;
    default: return ERROR;
  }
  d->set = spancombine(a->set, b->set, op);
  return regiontype(d->set);
}

int OffsetRgn(HRGN rgn, int dx, int dy) {
  gdiregion* r = regionof(rgn);
  if (!r) return ERROR;
  spanoffset(r->set, dx, dy);
  return regiontype(r->set);
}
