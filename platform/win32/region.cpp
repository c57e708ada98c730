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

// A region's pixels as a union still to be made: a part is a set, or the union of two parts.
// The window outline is built one shape at a time, each union through a copy of the growing
// region; sharing the pixels (a copy, and the shape united) and putting the unions off makes
// each step cost nearly nothing, and the union is made once, when the region is read. A
// region's type is known without making it: a set is one rectangle only when it holds the four
// corner pixels of its box.
struct rgnpart {
  std::shared_ptr<const rgnpart> a, b;  // the two united, or both null for a set
  spanset set;
  bool any = false;  // whether the part holds a pixel
  RECT box = {0, 0, 0, 0};
  std::array<bool, 4> corners = {};  // whether the part holds each corner pixel of box
  int sets = 1;                      // the sets reached through it
};

}  // namespace plat

namespace {

// Unions of more sets than this are made at once: memory and the final union stay bounded.
constexpr int setsmax = 512;

POINT cornerof(const RECT& b, int k) {
  return {k & 1 ? b.right - 1 : b.left, k & 2 ? b.bottom - 1 : b.top};
}

std::shared_ptr<const rgnpart> partofset(spanset s) {
  auto p = std::make_shared<rgnpart>();
  p->any = spanbox(s, p->box);
  for (int k = 0; k < 4 && p->any; ++k) {
    POINT c = cornerof(p->box, k);
    p->corners[k] = spancontains(s, c.x, c.y);
  }
  p->set = std::move(s);
  return p;
}

// A corner of the union's box lies in one part's box only where it is that box's same corner.
bool holdscorner(const rgnpart& p, POINT c, int k) {
  POINT o = cornerof(p.box, k);
  return p.corners[k] && o.x == c.x && o.y == c.y;
}

std::shared_ptr<const rgnpart> partunion(std::shared_ptr<const rgnpart> a,
                                         std::shared_ptr<const rgnpart> b) {
  if (!a->any) return b;
  if (!b->any) return a;
  auto p = std::make_shared<rgnpart>();
  p->any = true;
  p->box = {std::min(a->box.left, b->box.left), std::min(a->box.top, b->box.top),
            std::max(a->box.right, b->box.right), std::max(a->box.bottom, b->box.bottom)};
  for (int k = 0; k < 4; ++k) {
    POINT c = cornerof(p->box, k);
    p->corners[k] = holdscorner(*a, c, k) || holdscorner(*b, c, k);
  }
  p->sets = a->sets + b->sets;
  p->a = std::move(a);
  p->b = std::move(b);
  return p;
}

// The region's pixels as a part that a copy or a union can share.
std::shared_ptr<const rgnpart> shareof(gdiregion& r) {
  if (!r.later) r.later = partofset(std::move(r.set)), r.set = {};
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
  d.later = partunion(shareof(a), shareof(b));
  d.set = {};
  if (d.later->sets > setsmax) rgnsettle(d);
  return typeofregion(d);
}

}  // namespace

namespace plat {

void rgnsettle(gdiregion& r) {
  if (!r.later) return;
  const rgnpart* top = r.later.get();
  if (!top->a && r.later.use_count() == 1) {  // its own set, held by no other region
    setpixels(r, std::move(const_cast<rgnpart*>(top)->set));
    return;
  }
  std::vector<const spanset*> sets;
  std::vector<const rgnpart*> todo = {top};
  while (!todo.empty()) {
    const rgnpart* p = todo.back();
    todo.pop_back();
    if (!p->a) {
      if (p->any) sets.push_back(&p->set);
      continue;
    }
    todo.push_back(p->b.get());
    todo.push_back(p->a.get());
  }
  setpixels(r, spanunion(sets));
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
  POINT at;
  const std::vector<spanpiece>& pieces = keptpolygon(points, count, fillmode == WINDING, at);
  return newregion(spanofpieces(pieces, at.x, at.y));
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
