// A window as it is shown: its surface, its visible children over it (clipped to its client
// area), and nothing outside its region.
#include <algorithm>
#include <cstring>

#include "platform/win32/gdi_internal.h"
#include "platform/win32/gdiobj.h"
#include "platform/win32/ui_internal.h"

using namespace plat;

namespace {

void maskregion(cairo_surface_t* out, HRGN rgn, SIZE s) {
  cairo_surface_t* mask = surftake(CAIRO_FORMAT_A8, s.cx, s.cy);
  // A reused mask holds an earlier one: a region that cannot be read shows nothing.
  if (!rgnmask(rgn, mask, 0, 0)) {
    cairo_t* clear = cairo_create(mask);
    cairo_set_operator(clear, CAIRO_OPERATOR_CLEAR);
    cairo_paint(clear);
    cairo_destroy(clear);
  }
  cairo_t* cr = cairo_create(out);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
  cairo_set_source_surface(cr, mask, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  surfgive(mask);
}

bool anychild(const window* w) {
  for (HWND k : w->children)
    if (window* kw = winget(k); kw && kw->visible) return true;
  return false;
}

// A window without visible children composed in one pass: its pixels made opaque inside its
// region, transparent outside it and beyond its surface (the same pixels as the general way).
bool composeplain(const window* w, cairo_surface_t* out, SIZE s) {
  if (!w->surface || anychild(w)) return false;
  cairo_format_t f = cairo_image_surface_get_format(w->surface);
  if (f != CAIRO_FORMAT_RGB24 && f != CAIRO_FORMAT_ARGB32) return false;
  const gdiregion* r = w->region ? regionof(w->region) : nullptr;
  cairo_surface_flush(w->surface);
  cairo_surface_flush(out);
  surfview from(w->surface), to(out);
  uint32_t opaque = f == CAIRO_FORMAT_RGB24 ? 0xFF000000u : 0;
  int cols = std::min<int>(from.w, int(s.cx));
  for (int y = 0; y < s.cy; ++y) {
    uint32_t* row = to.row(y);
    std::memset(row, 0, size_t(s.cx) * 4);
    if (y >= from.h || (w->region && !r)) continue;
    const uint32_t* src = from.row(y);
    auto copy = [&](int a, int b) {
      for (int x = a; x < b; ++x) row[x] = src[x] | opaque;
    };
    if (r) spanclip(spanfindrownear(r->set, y, from.cliprow), 0, cols, copy);
    else copy(0, cols);
  }
  cairo_surface_mark_dirty(out);
  return true;
}

}  // namespace

cairo_surface_t* plat::wincompose(HWND h) {
  window* w = winget(h);
  if (!w) return nullptr;
  SIZE s = winsize(h);
  cairo_surface_t* out = surftake(CAIRO_FORMAT_ARGB32, s.cx, s.cy);
  if (composeplain(w, out, s)) return out;
  cairo_t* cr = cairo_create(out);
  // A reused surface holds an earlier frame: the window's pixels replace it.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  if (!w->surface || cairo_image_surface_get_width(w->surface) < s.cx ||
      cairo_image_surface_get_height(w->surface) < s.cy) cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, w->surface, 0, 0);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  RECT c = winclient(w);
  cairo_rectangle(cr, w->client.x, w->client.y, c.right, c.bottom);
  cairo_clip(cr);
  for (HWND k : w->children) {
    window* kw = winget(k);
    if (!kw || !kw->visible) continue;
    cairo_surface_t* ks = wincompose(k);
    cairo_set_source_surface(cr, ks, w->client.x + kw->rect.left, w->client.y + kw->rect.top);
    cairo_paint(cr);
    surfgive(ks);
  }
  cairo_destroy(cr);
  if (w->region) maskregion(out, w->region, s);
  cairo_surface_flush(out);
  return out;
}
