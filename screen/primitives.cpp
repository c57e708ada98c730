/*
 * Draws lines, polygons, curves, ellipses, meshes, hexagons and text by turning offsets from a
 * page context's current position into device points for GDI. Rotated and hexagonal shapes are
 * built as point lists around their own origin and end in polyrel, which shifts them into place
 * and flips y. Pen, brush and font live in shared holders, so a shape gets whatever was set last
 * and callers set them before drawing.
 */
#include "screen/primitives.h"

#include <vector>

#include "lattice/hexshape.h"
#include "lib/modinit.h"
#include "lib/rotor.h"
#include "lib/tmpring.h"
#include "lib/txt.h"
#include "screen/gdihold.h"
#include "screen/pagedc.h"

namespace {

POINT devpt(const pagedc& p, int dx, int dy) { return POINT{p.curx + dx, p.cury - dy}; }

// Centre or anchor of a shape or text: the device point kept to 16 bits.
void anchor16(const pagedc& p, int16_t x, int16_t y, int& cx, int& cy) {
  // The cast wraps instead of clamping: a sum of 32768 becomes -32768, while devpt keeps the full
  // value.
  cx = static_cast<int16_t>(p.curx + x);
  cy = static_cast<int16_t>(p.cury - y);
}

void makepen(pagedc& p, DWORD style, int width, COLORREF c) {
  p.penbrush.lbStyle = BS_SOLID;
  p.penbrush.lbColor = c;
  p.penbrush.lbHatch = 0;
  penuse(drawpen, ExtCreatePen(style, width, &p.penbrush, 0, nullptr), p.hdc);
}

// The device points of offsets from (dx, dy) past the current position.
std::vector<POINT> devpts(const pagedc& p, int dx, int dy, const POINT* pts, int n) {
  // A null list or a count of zero or less gives an empty vector, which polyrel and polycurve take
  // as nothing to draw.
  std::vector<POINT> d(pts && n > 0 ? n : 0);
  for (size_t i = 0; i < d.size(); i++) d[i] = devpt(p, dx + pts[i].x, dy + pts[i].y);
  return d;
}

}  // namespace

void setpen(pagedc& p, int16_t width, COLORREF c) {
  makepen(p, PS_GEOMETRIC | PS_SOLID, width, c);
}

void setpenmm(pagedc& p, float widthmm, COLORREF c) { setpen(p, mmtopxx(p, widthmm), c); }

void setpenstyle(pagedc& p, DWORD style, COLORREF c) { makepen(p, style, 1, c); }

void setbrush(pagedc& p, COLORREF c) { brushuse(drawbrush, CreateSolidBrush(c), p.hdc); }

void nobrush(pagedc& p) { brushuse(drawbrush, GetStockObject(NULL_BRUSH), p.hdc); }

void setfill(pagedc& p, COLORREF c) {
  // RGB() fills just the low 24 bits, so no colour it makes can equal nofillcolor, which has bit
  // 24 set.
  if (c == nofillcolor)
    nobrush(p);
  else
    setbrush(p, c);
}

void linerel(pagedc& p, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  POINT a = devpt(p, x1, y1), b = devpt(p, x2, y2);
  MoveToEx(p.hdc, a.x, a.y, nullptr);
  LineTo(p.hdc, b.x, b.y);
}

void polyrel(pagedc& p, int16_t dx, int16_t dy, const POINT* pts, int n) {
  std::vector<POINT> d = devpts(p, dx, dy, pts, n);
  if (!d.empty()) Polygon(p.hdc, d.data(), static_cast<int>(d.size()));
}

void polycurve(pagedc& p, const POINT* pts, int n) {
  std::vector<POINT> d = devpts(p, 0, 0, pts, n);
  if (d.empty()) return;
  // A Bezier chain needs a start point and three more for each curve: 4 points make one curve, 7
  // make two, while 6 are joined by straight segments.
  if (d.size() % 3 == 1)
    PolyBezier(p.hdc, d.data(), static_cast<DWORD>(d.size()));
  else
    Polyline(p.hdc, d.data(), static_cast<int>(d.size()));
}

void ellipserel(pagedc& p, int16_t x, int16_t y, int16_t rx, int16_t ry) {
  int cx, cy;
  anchor16(p, x, y, cx, cy);
  Ellipse(p.hdc, cx - rx, cy - ry, cx + rx, cy + ry);
}

void circlerel(pagedc& p, int16_t x, int16_t y, int16_t r) { ellipserel(p, x, y, r, r); }

void roundrel(pagedc& p, int16_t x, int16_t y, int16_t w, int16_t h, int16_t corner) {
  int cx, cy;
  anchor16(p, x, y, cx, cy);
  RoundRect(p.hdc, cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, corner, corner);
}

void rotpoints(int16_t angle, POINT* pts, int n) {
  if (!pts) return;
  rotor r;
  rotdeg(r, angle);
  for (int i = 0; i < n; i++) {
    // Both old coordinates go into the rotor before pts[i] is overwritten, so the new y isn't
    // computed from the new x.
    rotsetpt(r, static_cast<float>(pts[i].x), static_cast<float>(pts[i].y));
    pts[i].x = rotx(r);
    pts[i].y = roty(r);
  }
}

void rotline(pagedc& p, int16_t x, int16_t y, int16_t angle, int16_t length, int centred) {
  POINT pts[2] = {{0, 0}, {length, 0}};
  // One halved value serves both ends, which keeps them equally far from (x, y): length 5 runs
  // from -2 to 2.
  if (centred) pts[0].x = -(pts[1].x = length / 2);
  rotpoints(angle, pts, 2);
  polyrel(p, x, y, pts, 2);
}

void rotrect(pagedc& p, int16_t x, int16_t y, int16_t angle, int16_t w, int16_t h) {
  int hw = w / 2, hh = h / 2;
  POINT pts[5] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}, {-hw, -hh}};
  rotpoints(angle, pts, 5);
  polyrel(p, x, y, pts, 5);
}

void meshrel(pagedc& p, int16_t x0, int16_t y0, int16_t columns, int16_t rows, int16_t dx,
             int16_t dy, int centred) {
  int x = x0, y = y0;
  if (centred) {
    // The product is halved, not dx, so less is lost to rounding: 3 columns of 5 shift by 15 / 2 =
    // 7, not 3 * 2 = 6.
    x -= columns * dx / 2;
    y -= rows * dy / 2;
  }
  auto s16 = [](int v) { return static_cast<int16_t>(v); };
  for (int i = 0; i <= columns; i++)
    linerel(p, s16(x + i * dx), s16(y), s16(x + i * dx), s16(y + rows * dy));
  for (int j = 0; j <= rows; j++)
    linerel(p, s16(x), s16(y + j * dy), s16(x + columns * dx), s16(y + j * dy));
}

void drawhex(pagedc& p, int16_t x, int16_t y, int16_t angle, int16_t radius) {
  hexshape h;
  hexshapeset(h, radius, angle);
  POINT pts[7];
  for (int i = 0; i < 7; i++) pts[i] = POINT{hexvx(h, i % 6), hexvy(h, i % 6)};
  polyrel(p, x, y, pts, 7);
}

void celltri(pagedc& p, int16_t x, int16_t y, int firstkind, int16_t angle, int16_t radius) {
  hexshape h;
  hexshapeset(h, radius, angle);
  // Vertices 1 and 5 are the neighbours of vertex 0 round the hexagon, so firstkind picks which of
  // the two triangles beside that corner is drawn.
  int v = firstkind ? 1 : 5;
  POINT pts[4] = {{0, 0}, {hexvx(h, 0), hexvy(h, 0)}, {hexvx(h, v), hexvy(h, v)}, {0, 0}};
  polyrel(p, x, y, pts, 4);
}

void textrel(pagedc& p, int16_t x, int16_t y, const char* s, int centred) {
  int cx, cy;
  anchor16(p, x, y, cx, cy);
  // The font holder paints on the context it last met; the text belongs on this one.
  if (drawfont.dc != p.hdc) fontsel(drawfont, p.hdc);
  textat(static_cast<int16_t>(cx), static_cast<int16_t>(cy), s, centred);
}

void textat(int16_t x, int16_t y, const char* s, int centred) {
  // This draws on the context drawfont already holds; textrel selects the right one first, and a
  // direct caller must have done the same.
  fontcenter(drawfont, centred ? 1 : 0);
  fonttextat(drawfont, x, y, s);
}

void tracepts(const POINT* pts, int n) {
  txt t;
  txtset(t, "xy=");
  for (int i = 0; pts && i < n; i++) {
    if (i) txtcat(t, " ");
    txtcat3(t, itos(pts[i].x), ",", itos(pts[i].y));
  }
  trace1(txtstr(t));
}
