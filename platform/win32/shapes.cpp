// Lines and filled shapes, without anti-aliasing, with the pixel rules of the Windows API:
// shapes cover columns left..right-1 and rows top..bottom-1, polygon fills take their left and
// top edges, one-pixel lines stop one pixel short of their end, wider pens are round.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>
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

// The game draws the same wide lines, dots and cells at every paint: their row pieces are
// kept by everything they are made from (a shape's kind and its numbers, as bytes), and all
// are let go together when too many are kept. Large shapes are made each time.
struct piecekeeper {
  std::unordered_map<std::string, std::vector<spanpiece>> kept;
  size_t pieces = 0;  // how many are kept in all
  std::string key;    // the key being looked up (its memory is kept for the next one)
  std::vector<spanpiece> large;  // a shape too large to keep, until the next one is asked for
};

constexpr size_t keptmaxpieces = 1 << 16;  // a paint of the largest grid keeps about 20000
constexpr size_t keptmaxshape = 4096;

piecekeeper& keeper() {
  static auto* k = new piecekeeper;  // the layer's own, never destroyed
  return *k;
}

// Starts a key with the shape's kind; keyadd appends numbers to it.
std::string& keystart(char kind) {
  std::string& k = keeper().key;
  k.assign(1, kind);
  return k;
}

template <class T> void keyadd(std::string& k, const T* v, size_t n) {
  k.append(reinterpret_cast<const char*>(v), n * sizeof *v);
}

template <class F> const std::vector<spanpiece>& keptpieces(F make) {
  piecekeeper& k = keeper();
  std::vector<spanpiece>().swap(k.large);
  auto it = k.kept.find(k.key);
  if (it != k.kept.end()) return it->second;
  std::vector<spanpiece> made = make();
  if (made.size() > keptmaxshape) {
    k.large = std::move(made);
    return k.large;
  }
  if (k.pieces + made.size() > keptmaxpieces) {
    k.kept.clear();
    k.pieces = 0;
  }
  k.pieces += made.size();
  return k.kept.emplace(k.key, std::move(made)).first->second;
}

const std::vector<spanpiece>& keptstroke(const POINT* pts, int n, int width, bool closed) {
  std::string& k = keystart(closed ? 'S' : 's');
  keyadd(k, &width, 1);
  keyadd(k, pts, size_t(n));
  return keptpieces([&] { return spanstrokepieces(pts, n, width, closed); });
}

const std::vector<spanpiece>& keptbox(double l, double t, double r, double b, double rx,
                                      double ry) {
  const double v[6] = {l, t, r, b, rx, ry};
  keyadd(keystart('B'), v, 6);
  return keptpieces([&] { return spanroundboxpieces(l, t, r, b, rx, ry); });
}

// A box's outline: the pixels of its outer box that are not in its inner one.
const std::vector<spanpiece>& keptring(const double (&o)[6], const double (&i)[6]) {
  std::string& k = keystart('R');
  keyadd(k, o, 6);
  keyadd(k, i, 6);
  return keptpieces([&] {
    return spanboxdiff(spanroundboxpieces(o[0], o[1], o[2], o[3], o[4], o[5]),
                       spanroundboxpieces(i[0], i[1], i[2], i[3], i[4], i[5]));
  });
}

// A polyline in the DC's pen: thin (one pixel, end points left out) or thick and round.
void strokepoints(gdidc& dc, const POINT* pts, int n, bool closed) {
  const gdipen* p = livepen(dc);
  if (!p || n < 1) return;
  if (p->width <= 1) return dcpaintthin(dc, pts, n, closed, p->color);
  dcpaintpieces(dc, keptstroke(pts, n, p->width, closed), p->color);
}

void fillpieces(gdidc& dc, const std::vector<spanpiece>& s) {
  if (const gdibrush* b = livebrush(dc)) dcpaintpieces(dc, s, b->color);
}

// A box shape (rectangle, ellipse, rounded rectangle) with corner radii rx, ry: filled over the
// pixels of the box, outlined by the pen along the box's outermost pixels.
void boxshape(gdidc& dc, int l, int t, int r, int b, double rx, double ry) {
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  if (livebrush(dc)) fillpieces(dc, keptbox(l, t, r, b, rx, ry));
  const gdipen* p = livepen(dc);
  if (!p) return;
  // The pen's middle runs half a pixel inside the box edge.
  double out = p->width / 2.0 - 0.5, in = p->width / 2.0 + 0.5;
  // A square corner of a wide pen is rounded by its round join.
  double orx = rx > 0 ? rx + out : (p->width > 1 ? p->width / 2.0 : 0);
  double ory = ry > 0 ? ry + out : (p->width > 1 ? p->width / 2.0 : 0);
  const double outer[6] = {l - out, t - out, r + out, b + out, orx, ory};
  const double inner[6] = {l + in, t + in, r - in, b - in, rx > 0 ? rx - in : 0,
                           ry > 0 ? ry - in : 0};
  dcpaintpieces(dc, keptring(outer, inner), p->color);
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

// A polygon is kept by its shape, its points taken from the corner of its bounding box: moved
// by whole pixels, its pixels move with it (each crossing of a row moves by as much), so the
// many hexagons of one size share one entry. One far out, where the rows and columns that are
// never rasterised begin, is kept where it stands.
const std::vector<spanpiece>& plat::keptpolygon(const POINT* pts, int n, bool winding, POINT& at) {
  constexpr LONG far = 30000;
  at = {0, 0};
  bool near = pts && n > 0;
  for (int i = 0; near && i < n; ++i) near = std::abs(pts[i].x) <= far && std::abs(pts[i].y) <= far;
  if (near) {
    at = pts[0];
    for (int i = 1; i < n; ++i) at = {std::min(at.x, pts[i].x), std::min(at.y, pts[i].y)};
  }
  std::string& k = keystart(winding ? 'W' : 'A');
  for (int i = 0; pts && i < n; ++i) {
    const POINT p = {pts[i].x - at.x, pts[i].y - at.y};
    keyadd(k, &p, 1);
  }
  return keptpieces([&] {
    std::vector<POINT> moved(pts ? size_t(n) : 0);
    for (size_t i = 0; i < moved.size(); ++i) moved[i] = {pts[i].x - at.x, pts[i].y - at.y};
    return spanpolygonpieces(pts ? moved.data() : nullptr, n, winding);
  });
}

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
  if (const gdibrush* b = livebrush(*dc)) {
    POINT at;
    const std::vector<spanpiece>& pieces = keptpolygon(points, count, dc->fillmode == WINDING, at);
    dcpaintpieces(*dc, pieces, b->color, at);
  }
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
