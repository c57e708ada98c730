/*
 * Draws page figures in two layers: the millimetre functions convert their lengths to pixels and
 * hand over to pixel primitives, while arrowrel, ladderrel and logorel build their shapes from
 * points or strokes. Offsets count from the context's current position, and y is subtracted where
 * device rows are computed, because those grow downward. A figure may leave its pen or brush set
 * for the next one. pageframe instead draws round the context's origin and puts back the pen and
 * brush displaced through the shared holders.
 */
#include "screen/figures.h"

#include <algorithm>
#include <cmath>

#include "lib/modinit.h"
#include "lib/srect.h"
#include "lib/tmpring.h"
#include "lib/txt.h"
#include "screen/gdihold.h"
#include "screen/pagedc.h"
#include "screen/primitives.h"

int16_t pageformat = 0;

namespace {

int16_t px(const pagedc& p, float mm) { return mmtopxx(p, mm); }
int16_t py(const pagedc& p, float mm) { return mmtopxy(p, mm); }
int16_t s16(int v) { return static_cast<int16_t>(v); }

void devline(HDC dc, int x1, int y1, int x2, int y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

// Leaves the inside untouched, unlike Rectangle, which fills with the brush. LineTo omits its end
// point, but each side starts where the one before ended, so all four corners are drawn.
void devoutline(HDC dc, int l, int t, int r, int b) {
  devline(dc, l, t, r, t);
  devline(dc, r, t, r, b);
  devline(dc, r, b, l, b);
  devline(dc, l, b, l, t);
}

// A sign centred on (x, y) truncated to whole mm, in a Times font of the given pixel height
// and a third of it in width; the font holder then puts back the font it displaced first.
void timessign(pagedc& p, float x, float y, int16_t height, const char* sign) {
  fontmake(drawfont, height, height / 3, 0, 0, 0, "Times New Roman");
  fontsel(drawfont, p.hdc);
  textmm(p, std::trunc(x), std::trunc(y), sign, 1);
  // Only the context gets its old font back; drawfont still owns the Times font, and the next
  // fontmake on it deletes that.
  fontrestore(drawfont);
}

}  // namespace

void textmm(pagedc& p, float x, float y, const char* s, int centred) {
  textrel(p, px(p, x), py(p, y), s, centred);
}

void ellipsemm(pagedc& p, float x, float y, float rx, float ry) {
  ellipserel(p, px(p, x), py(p, y), px(p, rx), py(p, ry));
}

void circlemm(pagedc& p, float x, float y, float r) { ellipsemm(p, x, y, r, r); }

// size is the diameter, and also the font height of the letter. At x = 12.7 the circle is centred
// on 12.7 but the letter on 12, because timessign truncates.
void regcircle(pagedc& p, float x, float y, float size) {
  ellipsemm(p, x, y, size / 2, size / 2);
  timessign(p, x, y, px(p, size), "R");
}

void regmark(pagedc& p, float x, float y, float size) {
  timessign(p, x, y, px(p, 2 * size), "\xAE");
}

void discmm(pagedc& p, float x, float y, int16_t r, COLORREF pen, COLORREF brush) {
  // Moves the current position to the origin and does not move it back, so x and y do not count
  // from where the caller was.
  movetomm(p, 0, 0);
  setpen(p, 12, pen);
  setbrush(p, brush);
  circlemm(p, x, y, r);
}

void roundmm(pagedc& p, float x, float y, float w, float h, float corner) {
  roundrel(p, px(p, x), py(p, y), px(p, w), py(p, h), px(p, corner));
}

// The length is converted by the x rule whatever the angle, so turning a line does not change its
// pixel length.
void rotlinemm(pagedc& p, float x, float y, int16_t angle, float length, int centred) {
  rotline(p, px(p, x), py(p, y), angle, px(p, length), centred);
}

void rotrectmm(pagedc& p, float x, float y, int16_t angle, float w, float h) {
  rotrect(p, px(p, x), py(p, y), angle, px(p, w), py(p, h));
}

void meshmm(pagedc& p, float x0, float y0, int16_t columns, int16_t rows, float dx, float dy,
            int centred) {
  meshrel(p, px(p, x0), py(p, y0), columns, rows, px(p, dx), py(p, dy), centred);
}

void hexmm(pagedc& p, float x, float y, int16_t angle, int16_t radius) {
  drawhex(p, px(p, x), py(p, y), angle, px(p, radius));
}

void linemm(pagedc& p, float x1, float y1, float x2, float y2) {
  linerel(p, px(p, x1), py(p, y1), px(p, x2), py(p, y2));
}

// The conversion ignores the angle: length goes by the x rule and the other three sizes by the y
// rule, whichever way the arrow points.
void arrowmm(pagedc& p, int kind, float x, float y, int16_t angle, float length, float shaft,
             float headlen, float headwid) {
  arrowrel(p, kind, px(p, x), py(p, y), angle, px(p, length), py(p, shaft), py(p, headlen),
           py(p, headwid));
}

void laddermm(pagedc& p, float x, float y, int16_t base, int16_t step, int16_t rungs,
              int16_t rungh) {
  ladderrel(p, px(p, x), py(p, y), px(p, base), px(p, step), rungs, py(p, rungh));
}

void logomm(pagedc& p, float x, float y, float w, float h) {
  logorel(p, px(p, x), py(p, y), px(p, w), py(p, h));
}

void picturemm(pagedc& p, float x, float y, int16_t w, int16_t h, bmphold& b) {
  // Measured once per bitmap. If reading the size fails, sized stays 0 and the next call tries
  // again.
  if (!b.sized) bmpholdsize(b);
  int16_t wpx = px(p, w), hpx = py(p, h);
  txt t;
  trace1(txtset4(t, "mapwid=", itos(b.width), ", maphgt=", itos(b.height)));
  trace1(txtset4(t, "wid=", itos(w), ", hgt=", itos(h)));
  trace1(txtset4(t, "wipix=", itos(wpx), ", hgpix=", itos(hpx)));
  // (x, y) is the top left corner of the picture, not its centre; the picture extends downward
  // from there.
  bmpholdstretch(b, p.hdc, s16(p.curx + px(p, x)), s16(p.cury - py(p, y)), wpx, hpx, 0, 0,
                 b.width, b.height);
}

void framemm(pagedc& p, const srect& r) {
  setpen(p, 1, 0x00FF00);
  nobrush(p);
  rotrectmm(p, (r.left + r.right) / 2, (r.top + r.bottom) / 2, 0, r.right - r.left,
            r.bottom - r.top);
}

void arrowrel(pagedc& p, int kind, int16_t x, int16_t y, int16_t angle, int16_t length,
              int16_t shaft, int16_t headlen, int16_t headwid) {
  int T = headlen, H = headwid;
  // A head width below half the shaft or above twelve shafts is replaced by twice the head length:
  // with shaft 4 and headlen 10, both 0 and 50 become 20, while 30 is kept.
  if (H < shaft / 2 || H > 12 * shaft) H = 2 * T;
  // The arrow is centred on its position before it is turned: length 100 and headlen 20 put the
  // tip at 50 and the base of the head at 30.
  int l = length / 2, w = shaft / 2, e = (-H) / 2, f = H / 2;
  // The last point repeats the first to close the outline, so the counts 8 and 11 below include
  // one point more than there are corners.
  POINT one[8] = {{l, 0},  {l - T, e}, {l - T, -w}, {-l, -w},
                  {-l, w}, {l - T, w}, {l - T, f},  {l, 0}};
  POINT two[11] = {{l, 0},      {l - T, e},  {l - T, -w}, {-l + T, -w},
                   {-l + T, e}, {-l, 0},     {-l + T, f}, {-l + T, w},
                   {l - T, w},  {l - T, f},  {l, 0}};
  POINT* pts = kind == 2 ? two : one;
  int n = kind == 2 ? 11 : 8;
  rotpoints(angle, pts, n);
  polyrel(p, x, y, pts, n);
}

void ladderrel(pagedc& p, int16_t x, int16_t y, int16_t base, int16_t step, int16_t rungs,
               int16_t rungh) {
  int cx = s16(p.curx + x), cy = s16(p.cury - y);
  // step widens each side, so the full width grows by twice step per rung. Base 40, step 5, rungs
  // 4 and rungh 10 give half widths of 20 at cy and 40 at cy + 40. Despite its name, top is the
  // lower edge on the page.
  int b = base / 2, t = b + rungs * step, top = cy + rungs * rungh;
  POINT pts[5] = {{cx - b, cy}, {cx + b, cy}, {cx + t, top}, {cx - t, top}, {cx - b, cy}};
  Polyline(p.hdc, pts, 5);
  // The first and last lines belong to the outline already drawn, so rungs spaces need only rungs
  // - 1 lines here: half widths 25, 30 and 35 in the example.
  for (int i = 1; i < rungs; i++) {
    int half = b + i * step;
    devline(p.hdc, cx - half, cy + i * rungh, cx + half, cy + i * rungh);
  }
}

// The letter forms are our own: straight strokes on a 4 x 4 grid of quarters of the letter
// box, capitals side by side with a gap of a third of a letter between them. The width is
// not used: each letter is 3h/4 wide.
void logorel(pagedc& p, int16_t x, int16_t y, int16_t, int16_t h) {
  struct stroke {
    char x1, y1, x2, y2;
  };
  static const stroke T[] = {{0, 4, 4, 4}, {2, 4, 2, 0}};
  static const stroke E[] = {{4, 4, 0, 4}, {0, 4, 0, 0}, {0, 0, 4, 0}, {0, 2, 3, 2}};
  static const stroke S[] = {{4, 4, 0, 4}, {0, 4, 0, 2}, {0, 2, 4, 2}, {4, 2, 4, 0},
                             {4, 0, 0, 0}};
  static const stroke A[] = {{0, 0, 2, 4}, {2, 4, 4, 0}, {1, 2, 3, 2}};
  static const stroke K[] = {{0, 0, 0, 4}, {4, 4, 0, 2}, {0, 2, 4, 0}};
  struct letter {
    const stroke* s;
    int n;
  };
  const letter word[] = {{T, 2}, {E, 4}, {S, 5}, {S, 5}, {A, 3}, {K, 3}};
  // x is the left edge and y the middle of the letters' height. For h = 40 a letter is 30 wide,
  // the pitch is 40 and the whole word takes 5 * 40 + 30 = 230 pixels.
  int lw = 3 * h / 4, pitch = lw + lw / 3, bottom = y - h / 2;
  for (int i = 0; i < 6; i++) {
    int left = x + i * pitch;
    for (int k = 0; k < word[i].n; k++) {
      const stroke& s = word[i].s[k];
      // Multiplying before dividing by 4 keeps the quarter positions within a pixel when lw or h
      // is not a multiple of four.
      linerel(p, s16(left + s.x1 * lw / 4), s16(bottom + s.y1 * h / 4),
              s16(left + s.x2 * lw / 4), s16(bottom + s.y2 * h / 4));
    }
  }
}

namespace {

int barunits(char c) {
  switch (c) {
    case '0': case '1': return 1;
    case '2': return 2;
    case '3': return 3;
    case '4': return 4;
    case '9': return 9;
    default: return 0;
  }
}

}  // namespace

// Splits the longer side into bars, one per digit, alternately black and white with black first; a
// square runs vertically. "313" over 140 pixels has sum 7 and unit 20, giving bars of 60, 20 and
// 60.
void barsmm(pagedc& p, float x, float y, float w, float h, const char* digits) {
  if (!digits) digits = "";
  int horiz = w > h;
  int L = px(p, horiz ? w : h), s = py(p, horiz ? h : w) / 2;
  int cx = s16(p.curx + px(p, x)), cy = s16(p.cury - py(p, y));
  int sum = 0;
  for (const char* c = digits; *c; c++)
    if (*c >= '0' && *c <= '9') sum += *c - '0';
  // Whole pixels only: 150 pixels over a sum of 7 give unit 21, so 147 are used. With no digits,
  // or a side shorter than the sum, the unit is 0 and a plain rectangle is drawn instead.
  int unit = sum ? L / sum : 0;
  if (unit <= 0) {
    rotrectmm(p, x, y, 0, w, h);
    return;
  }
  // Centres the run on the position. Horizontal bars go rightward from the left end, vertical ones
  // upward from the bottom, hence the minus sign when pos advances.
  int pos = horiz ? cx - sum * unit / 2 : cy + sum * unit / 2;
  COLORREF colour = 0;
  for (const char* c = digits; *c; c++) {
    int width = barunits(*c) * unit;
    // A bar of no width draws nothing, yet still swaps the colour.
    if (width > 0) {
      // Rectangle draws its edge with the pen, so the pen takes the bar's colour too; otherwise
      // white bars would keep a black edge.
      setpen(p, 1, colour);
      setbrush(p, colour);
      if (horiz)
        Rectangle(p.hdc, pos, cy - s, pos + width, cy + s);
      else
        Rectangle(p.hdc, cx - s, pos - width, cx + s, pos);
    }
    pos += horiz ? width : -width;
    colour = colour ? 0 : 0xFFFFFF;
  }
}

namespace {

// Half sizes of the page of the current format around the origin.
void pagehalf(int p, int q, int& u, int& v) {
  // One over the square root of two, the ratio between successive ISO A sizes. Half sizes 105 and
  // 148 become 74 and 104 for format 3; format 4 swaps them to lie on its side. Formats 5 and 6 do
  // the same with plain halving.
  const double k = 0.70710677f;
  switch (pageformat) {
    case 3: u = static_cast<int>(p * k); v = static_cast<int>(q * k); break;
    case 4: u = static_cast<int>(q * k); v = static_cast<int>(p * k); break;
    case 5: u = p / 2; v = q / 2; break;
    case 6: u = q / 2; v = p / 2; break;
    default: u = p; v = q; break;
  }
}

}  // namespace

void pageframe(pagedc& p, int guides) {
  movetomm(p, 0, 0);
  setpen(p, 1, 0x00FF00);
  p.devwmm = 210;
  p.devhmm = 297;
  setbrush(p, 0x00FFFF);
  int a = px(p, 210), b = py(p, 297), u, v;
  // Writes the global itself, so the format stays 1 after this call and the test for format 1
  // below holds.
  if (pageformat == 0) pageformat = 1;
  pagehalf(a / 2, b / 2, u, v);
  int ox = p.orgx, oy = p.orgy;
  Rectangle(p.hdc, ox - u, oy - v, ox + u, oy + v);
  if (guides) {
    setpen(p, 1, 0x0000FF);
    devoutline(p.hdc, ox - u, oy - v, ox + u, oy + v);
    // These half sizes do not follow pageformat: the inner outline keeps its size when a smaller
    // page is chosen.
    int pw = px(p, p.prnwmm) / 2, ph = py(p, p.prnhmm) / 2;
    if (pageformat == 1) devoutline(p.hdc, ox - pw, oy - ph, ox + pw, oy + ph);
    devoutline(p.hdc, ox - pw, oy - ph, ox + pw, oy + ph);
    // The axes from the origin, rightward and upward on the page.
    devline(p.hdc, ox, oy, ox + pw, oy);
    devline(p.hdc, ox, oy, ox, oy - ph);
  }
  penrestore(drawpen);
  brushrestore(drawbrush);
}
