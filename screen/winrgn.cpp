/*
 * Builds window shapes by creating a small GDI region for each ellipse, rectangle or polygon and
 * merging it into the holder's region. owned decides who deletes the handle: rgnfree acts only
 * while it is set, and rgnfresh sets it along with a new empty region.
 */
#include "screen/winrgn.h"

winrgn mainrgn;
winrgn gridrgn;

winrgn::winrgn(HWND w) { rgninit(*this, w); }
winrgn::~winrgn() { rgndone(*this); }

void rgninit(winrgn& r, HWND w) {
  r.rgn = nullptr;
  r.owned = 0;
  rgnfresh(r);
  // Set before rgnoffsets, which returns without writing when a query fails, so these defaults
  // then stand.
  r.dx = rgndefdx;
  r.dy = rgndefdy;
  if (w) rgnoffsets(r, w);
}

void rgndone(winrgn& r) { rgnfree(r); }

// The region held before may belong to a window now: it is left alone.
void rgnfresh(winrgn& r) {
  r.rgn = CreateRectRgn(0, 0, 0, 0);
  r.owned = 1;
}

void rgnensure(winrgn& r) {
  if (!r.owned) rgnfresh(r);
}

void rgnrenew(winrgn& r) {
  rgnfree(r);
  // owned is 0 here either way, so this creates a new empty region.
  rgnensure(r);
}

void rgnfree(winrgn& r) {
  if (!r.owned) return;
  DeleteObject(r.rgn);
  r.rgn = nullptr;
  r.owned = 0;
}

void rgnoffsets(winrgn& r, HWND w) {
  RECT wr = {};
  POINT origin = {0, 0};
  if (!GetWindowRect(w, &wr) || !ClientToScreen(w, &origin)) return;
  // Screen position of client (0, 0) less the window's corner: 108 - 100 gives 8.
  r.dx = int16_t(origin.x - wr.left);
  r.dy = int16_t(origin.y - wr.top);
}

namespace {

// a := a <mode> b, through a copy of a so that no operand is also the result.
void rgncombine(winrgn& a, HRGN b, int mode) {
  HRGN copy = CreateRectRgn(0, 0, 0, 0);
  CombineRgn(copy, a.rgn, nullptr, RGN_COPY);
  CombineRgn(a.rgn, copy, b, mode);
  DeleteObject(copy);
}

}  // namespace

void rgnunion(winrgn& a, const winrgn& b) { rgncombine(a, b.rgn, RGN_OR); }
void rgnunion(winrgn& a, HRGN b) { rgncombine(a, b, RGN_OR); }
void rgnintersect(winrgn& a, const winrgn& b) { rgncombine(a, b.rgn, RGN_AND); }
void rgnintersect(winrgn& a, HRGN b) { rgncombine(a, b, RGN_AND); }

void rgnaddrgn(winrgn& r, HRGN other) {
  // CombineRgn copies the shape into r, so other can be deleted right after.
  rgnunion(r, other);
  DeleteObject(other);
}

void rgnaddellipse(winrgn& r, int16_t x, int16_t y, int16_t w, int16_t h) {
  // Halves are cut to whole pixels: w 5 spans x - 2 to x + 2.
  rgnaddrgn(r, CreateEllipticRgn(x - w / 2, y - h / 2, x + w / 2, y + h / 2));
}

void rgnaddrect(winrgn& r, int16_t x, int16_t y, int16_t w, int16_t h) {
  rgnaddrgn(r, CreateRectRgn(x, y, x + w, y + h));
}

void rgnaddrectc(winrgn& r, int16_t x, int16_t y, int16_t w, int16_t h) {
  rgnaddrgn(r, CreateRectRgn(x - w / 2, y - h / 2, x + w / 2, y + h / 2));
}

void rgnaddpoly(winrgn& r, const POINT* points, int16_t count) {
  if (!points || count < 3) return;  // no polygon to add
  rgnaddrgn(r, CreatePolygonRgn(points, count, ALTERNATE));
}

void rgnmove(winrgn& r, int16_t dx, int16_t dy) { OffsetRgn(r.rgn, dx, dy); }
