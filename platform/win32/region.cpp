// Regions: rectangles, ellipses and polygons as span sets, combined and moved; and the queries
// and ownership the window code needs.
#include <algorithm>
#include <array>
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

// A region's pixels as a chain of unions still to be made: this part's pixels with those of the
// rest. The window outline is built one shape at a time, each union through a copy of the
// growing region; sharing the pixels and putting the unions off makes each step cost the shape
// alone, and the union is made once, when the region is read. A region's type is known without
// making it: a set is one rectangle only when it holds the four corner pixels of its box.
struct rgnpart {
  std::shared_ptr<const rgnpart> rest;  // null: none
  spanset add;
  bool any = false;  // whether the chain holds a pixel
  RECT box = {0, 0, 0, 0};                    // of the whole chain
  std::array<bool, 4> corners = {};           // whether the chain holds each corner pixel of box
  int depth = 1;
};

}  // namespace plat

namespace {

// Parts beyond this are first made into one set: memory and the final union stay bounded.
constexpr int partsmax = 512;

POINT cornerof(const RECT& b, int k) {
  return {k & 1 ? b.right - 1 : b.left, k & 2 ? b.bottom - 1 : b.top};
}

std::shared_ptr<const rgnpart> partnew(std::shared_ptr<const rgnpart> rest, spanset add) {
  if (rest && !rest->any) rest.reset();
  auto p = std::make_shared<rgnpart>();
  RECT b;
  bool has = spanbox(add, b);
  if (!rest) {
    p->any = has;
    p->box = b;
  } else {
    p->any = true;
    p->box = rest->box;
    p->depth = rest->depth + 1;
    if (has)
      p->box = {std::min(b.left, p->box.left), std::min(b.top, p->box.top),
                std::max(b.right, p->box.right), std::max(b.bottom, p->box.bottom)};
  }
  // A corner of the new box lies in the old one only where it is the old box's same corner.
  for (int k = 0; k < 4 && p->any; ++k) {
    POINT c = cornerof(p->box, k), o = rest ? cornerof(rest->box, k) : POINT{};
    bool old = rest && c.x == o.x && c.y == o.y && rest->corners[k];
    p->corners[k] = old || (has && spancontains(add, c.x, c.y));
  }
  p->rest = std::move(rest);
  p->add = std::move(add);
  return p;
}

// The region's pixels as a chain that a copy can share.
std::shared_ptr<const rgnpart> shareof(gdiregion& r) {
  if (!r.later) r.later = partnew(nullptr, std::move(r.set)), r.set = {};
  return r.later;
}

int typeofregion(gdiregion& r) {
  if (!r.later) return regiontype(r.set);
  const rgnpart& p = *r.later;
  if (!p.any) return NULLREGION;
  if (!p.corners[0] || !p.corners[1] || !p.corners[2] || !p.corners[3]) return COMPLEXREGION;
  rgnsettle(r);
  return regiontype(r.set);
}

void setpixels(gdiregion& r, spanset s) {
  r.later.reset();
  r.set = std::move(s);
}

// d := a | b, put off.
int unitelater(gdiregion& d, gdiregion& a, gdiregion& b) {
  spanset add = b.later ? (rgnsettle(b), b.set) : b.set;
  if (a.later && a.later->depth >= partsmax) rgnsettle(a);
  d.later = partnew(shareof(a), std::move(add));
  d.set = {};
  return typeofregion(d);
}

}  // namespace

namespace plat {

void rgnsettle(gdiregion& r) {
  if (!r.later) return;
  std::vector<const spanset*> sets;
  for (const rgnpart* p = r.later.get(); p; p = p->rest.get()) sets.push_back(&p->add);
  spanset s = spanunion(sets);
  setpixels(r, std::move(s));
}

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
  gdiregion* r = regionpeek(rgn);
  return !r || (r->later ? !r->later->any : r->set.rows.empty());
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
  gdiregion* d = regionpeek(dest);
  gdiregion* a = regionpeek(src1);
  if (!d || !a) return ERROR;
  if (mode == RGN_COPY) {
    if (d != a) {
      d->later = shareof(*a);
      d->set = {};
    }
    return typeofregion(*d);
  }
  gdiregion* b = regionpeek(src2);
  if (!b) return ERROR;
  spanop op;
  switch (mode) {
    case RGN_AND: op = spanop::andop; break;
    case RGN_OR: return unitelater(*d, *a, *b);
    case RGN_XOR: op = spanop::xorop; break;
    case RGN_DIFF: op = spanop::diffop; break;
    default: return ERROR;
  }
  rgnsettle(*a);
  rgnsettle(*b);
  setpixels(*d, spancombine(a->set, b->set, op));
  return regiontype(d->set);
}

int OffsetRgn(HRGN rgn, int dx, int dy) {
  gdiregion* r = regionof(rgn);
  if (!r) return ERROR;
  spanoffset(r->set, dx, dy);
  return regiontype(r->set);
}
