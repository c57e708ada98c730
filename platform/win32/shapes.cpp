// Lines and filled shapes, without anti-aliasing, with the pixel rules of the Windows API:
// shapes cover columns left..right-1 and rows top..bottom-1, polygon fills take their left and
// top edges, one-pixel lines stop one pixel short of their end, wider pens are round.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/win32/gdi.h"
#include "platform/win32/gdiobj.h"

using namespace plat;

namespace {

const gdipen* livepen(const gdidc& dc) {
  const gdipen* p = penof(dc.pen);
  return (p && !p->null) ? p : nullptr;
}

const gdibrush* livebrush(const gdidc& dc) {
  const gdibrush* b = brushof(dc.brush);
  return (b && !b->null) ? b : nullptr;
}

// A polyline in the DC's pen: thin (one pixel, end points left out) or thick and round.
void strokepoints(gdidc& dc, const POINT* pts, int n, bool closed) {
  const gdipen* p = livepen(dc);
  if (!p || n < 1) return;
  if (p->width <= 1) return dcpaintpieces(dc, spanthinpieces(pts, n, closed), p->color);
  dcpaintpieces(dc, spanstrokepieces(pts, n, p->width, closed), p->color);
}

void fillpieces(gdidc& dc, const std::vector<spanpiece>& s) {
  if (const gdibrush* b = livebrush(dc)) dcpaintpieces(dc, s, b->color);
}

// A box shape (rectangle, ellipse, rounded rectangle) with corner radii rx, ry: filled over the
// pixels of the box, outlined by the pen along the box's outermost pixels.
void boxshape(gdidc& dc, int l, int t, int r, int b, double rx, double ry) {
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  fillpieces(dc, spanroundboxpieces(l, t, r, b, rx, ry));
  const gdipen* p = livepen(dc);
  if (!p) return;
  // The pen's middle runs half a pixel inside the box edge.
  double out = p->width / 2.0 - 0.5, in = p->width / 2.0 + 0.5;
  // A square corner of a wide pen is rounded by its round join.
  double orx = rx > 0 ? rx + out : (p->width > 1 ? p->width / 2.0 : 0);
  double ory = ry > 0 ? ry + out : (p->width > 1 ? p->width / 2.0 : 0);
  std::vector<spanpiece> outer = spanroundboxpieces(l - out, t - out, r + out, b + out, orx, ory);
  std::vector<spanpiece> inner = spanroundboxpieces(l + in, t + in, r - in, b - in,
                                                    rx > 0 ? rx - in : 0, ry > 0 ? ry - in : 0);
  dcpaintpieces(dc, spanboxdiff(outer, inner), p->color);
}

// Points of a cubic Bezier chain (1 + 3k points), flattened into short segments.
std::vector<POINT> flattenbezier(const POINT* pts, int n) {
  std::vector<POINT> out{pts[0]};
  for (int i = 0; i + 3 < n; i += 3) {
    const POINT* c = pts + i;
    double len = 0;
    for (int k = 0; k < 3; ++k)
      len += std::hypot(double(c[k + 1].x) - c[k].x, double(c[k + 1].y) - c[k].y);
    int steps = int(std::min(len / 2, 4096.0)) + 2;
    for (int s = 1; s <= steps; ++s) {
      double t = double(s) / steps, u = 1 - t;
      double a = u * u * u, b = 3 * u * u * t, d = 3 * u * t * t, e = t * t * t;
      POINT q = {LONG(std::lround(a * c[0].x + b * c[1].x + d * c[2].x + e * c[3].x)),
                 LONG(std::lround(a * c[0].y + b * c[1].y + d * c[2].y + e * c[3].y))};
      if (q.x != out.back().x || q.y != out.back().y) out.push_back(q);
    }
  }
  return out;
}

}  // namespace

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT old) {
  gdidc* dc = dcof(hdc);
  if (!dc) return FALSE;
  if (old) *old = dc->cur;
  dc->cur = POINT{x, y};
  return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
  gdidc* dc = dcof(hdc);
  if (!dc) return FALSE;
  POINT pts[2] = {dc->cur, POINT{x, y}};
  strokepoints(*dc, pts, 2, false);
  dc->cur = pts[1];
  return TRUE;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  gdidc* dc = dcof(hdc);
  if (!dc) return FALSE;
  boxshape(*dc, left, top, right, bottom, 0, 0);
  return TRUE;
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
  gdidc* dc = dcof(hdc);
  if (!dc) return FALSE;
  boxshape(*dc, left, top, right, bottom, std::fabs(double(right) - left) / 2,
           std::fabs(double(bottom) - top) / 2);
  return TRUE;
}

BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height) {
  gdidc* dc = dcof(hdc);
  if (!dc) return FALSE;
  boxshape(*dc, left, top, right, bottom, std::fabs(double(width)) / 2, std::fabs(double(height)) / 2);
  return TRUE;
}

BOOL Polygon(HDC hdc, const POINT* points, int count) {
  gdidc* dc = dcof(hdc);
  if (!dc || !points || count < 2) return FALSE;
  fillpieces(*dc, spanpolygonpieces(points, count, dc->fillmode == WINDING));
  strokepoints(*dc, points, count, true);
  return TRUE;
}

BOOL Polyline(HDC hdc, const POINT* points, int count) {
  gdidc* dc = dcof(hdc);
  if (!dc || !points || count < 2) return FALSE;
  strokepoints(*dc, points, count, false);
  return TRUE;
}

BOOL PolyBezier(HDC hdc, const POINT* points, DWORD count) {
  gdidc* dc = dcof(hdc);
  if (!dc || !points || count < 4 || count % 3 != 1 || count > 0x10000) return FALSE;
  std::vector<POINT> line = flattenbezier(points, int(count));
  strokepoints(*dc, line.data(), int(line.size()), false);
  return TRUE;
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  gdidc* dc = dcof(hdc);
  gdibrush* b = brushof(brush);
  if (!dc || !rect || !b) return 0;
  if (!b->null) dcpaint(*dc, spanrect(rect->left, rect->top, rect->right, rect->bottom), b->color);
  return 1;
}
