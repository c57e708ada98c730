// The drawing's fast ways against its general ones, on tables of cases: copies onto RGB24
// surfaces, thin lines painted as they are walked, glyph masks blended over their inked
// columns only, the shape pieces kept from one paint to the next, a new bitmap left unfilled
// when its first shape covers it, stretched rows copied at once when all of them is known, and
// the pixels that differ found eight at a time.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/win32/gdi_internal.h"
#include "platform/win32/gdiobj.h"
#include "tests/platform/gdi_fixture.h"

namespace {

// A cairo surface of its own with a DC over it (its point (0, 0) at surface pixel (ox, oy)),
// first filled with one pixel value.
struct rawsurface {
  cairo_surface_t* s;
  HDC dc;
  rawsurface(cairo_format_t f, int w, int h, int ox = 0, int oy = 0, HRGN clip = nullptr,
             uint32_t fill = 0xFF808080u)
      : s(cairo_image_surface_create(f, w, h)) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) row(y)[x] = fill;
    cairo_surface_mark_dirty(s);
    dc = plat::dcforsurface(s, ox, oy, clip);
  }
  ~rawsurface() {
    plat::dcrelease(dc);
    cairo_surface_destroy(s);
  }
  rawsurface(const rawsurface&) = delete;
  rawsurface& operator=(const rawsurface&) = delete;
  uint32_t* row(int y) const {
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) +
                                       size_t(y) * cairo_image_surface_get_stride(s));
  }
  // Every pixel, its colour only, row after row.
  std::vector<uint32_t> colours() const {
    cairo_surface_flush(s);
    std::vector<uint32_t> v;
    for (int y = 0; y < cairo_image_surface_get_height(s); ++y)
      for (int x = 0; x < cairo_image_surface_get_width(s); ++x) v.push_back(row(y)[x] & 0xFFFFFF);
    return v;
  }
  plat::gdidc& gdc() const { return *plat::dcof(dc); }
};

// A small deterministic sequence of numbers, the same on every run.
struct numbers {
  uint32_t state = 12345;
  int next(int lo, int hi) {
    state = state * 1103515245u + 12345u;
    return lo + int((state >> 8) % uint32_t(hi - lo + 1));
  }
};

HRGN testclip(int w, int h) {
  HRGN a = CreateEllipticRgn(2, 1, w - 3, h - 2), b = CreateRectRgn(w / 3, 0, w / 3 + 4, h);
  CombineRgn(a, a, b, RGN_XOR);
  DeleteObject(b);
  return a;
}

struct blitcase {
  int x, y, w, h, sx, sy, ox, oy;
  bool clip;
};

// Onto RGB24 the bytes are copied as they are; onto ARGB32 the alpha is set: the colours
// agree, whatever the source's unused byte holds, through clips, origins and surface edges.
TEST(FastPaths, CopiesOntoRGB24GiveTheColoursOfTheOpaqueCopy) {
  const int sw = 23, sh = 17, dw = 30, dh = 20;
  memsurface src(sw, sh);
  cairo_surface_t* ss = plat::bitmapsurface(src.bmp);
  numbers r;
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x < sw; ++x)
      reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(ss) +
                                  size_t(y) * cairo_image_surface_get_stride(ss))[x] =
          uint32_t(r.next(0, 255)) << 24 | uint32_t(r.next(0, 0xFFFFFF));
  cairo_surface_mark_dirty(ss);
  const blitcase cases[] = {
      {0, 0, sw, sh, 0, 0, 0, 0, false},     {3, 2, 5, 5, -1, 1, 0, 0, false},
      {-4, -3, 40, 40, 2, 1, 0, 0, false},   {5, 4, 20, 12, 0, 0, 3, 2, true},
      {1, 1, 29, 19, -5, -5, -2, 1, true},   {25, 15, 9, 9, 10, 10, 0, 0, false},
      {0, 0, 1, 1, sw - 1, sh - 1, 0, 0, true},
  };
  for (const blitcase& c : cases) {
    HRGN clip = c.clip ? testclip(dw, dh) : nullptr;
    rawsurface rgb(CAIRO_FORMAT_RGB24, dw, dh, c.ox, c.oy, clip),
        argb(CAIRO_FORMAT_ARGB32, dw, dh, c.ox, c.oy, clip);
    if (clip) DeleteObject(clip);
    ASSERT_TRUE(BitBlt(rgb.dc, c.x, c.y, c.w, c.h, src.dc, c.sx, c.sy, SRCCOPY));
    ASSERT_TRUE(BitBlt(argb.dc, c.x, c.y, c.w, c.h, src.dc, c.sx, c.sy, SRCCOPY));
    // Within one surface, overlapping.
    BitBlt(rgb.dc, 2, 1, 12, 9, rgb.dc, 0, 0, SRCCOPY);
    BitBlt(argb.dc, 2, 1, 12, 9, argb.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(rgb.colours(), argb.colours()) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    for (int y = 0; y < dh; ++y)
      for (int x = 0; x < dw; ++x) ASSERT_EQ(argb.row(y)[x] >> 24, 0xFFu) << x << "," << y;
  }
}

// A one-pixel polyline painted as it is walked covers the pixels of its pieces, through a DC
// origin and a clip, for lines steep and flat, backwards, of no length and far off the surface.
TEST(FastPaths, ThinLinesPaintTheirPieces) {
  std::vector<std::vector<POINT>> lines = {
      {{0, 0}, {39, 39}},        {{39, 0}, {0, 39}},       {{5, 5}, {5, 5}},
      {{3, 30}, {36, 2}, {20, 38}}, {{-100000, 7}, {100000, 31}}, {{12, -70000}, {14, 80000}},
      {{2147483000, 3}, {-2147483000, 35}}, {{10, 10}, {11, 30}, {30, 11}, {10, 10}},
  };
  numbers r;
  for (int k = 0; k < 150; ++k) {
    std::vector<POINT> l;
    for (int n = r.next(2, 5); n > 0; --n) l.push_back({r.next(-15, 55), r.next(-15, 55)});
    lines.push_back(l);
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::vector<POINT>& l = lines[i];
    for (bool closed : {false, true}) {
      HRGN clip = i % 3 ? testclip(40, 40) : nullptr;
      int ox = int(i % 5) - 2, oy = int(i % 7) - 3;
      rawsurface walked(CAIRO_FORMAT_RGB24, 40, 40, ox, oy, clip),
          pieces(CAIRO_FORMAT_RGB24, 40, 40, ox, oy, clip);
      if (clip) DeleteObject(clip);
      SelectObject(walked.dc, GetStockObject(NULL_BRUSH));
      if (closed) Polygon(walked.dc, l.data(), int(l.size()));
      else Polyline(walked.dc, l.data(), int(l.size()));
      plat::dcpaintpieces(pieces.gdc(), plat::spanthinpieces(l.data(), int(l.size()), closed), 0);
      EXPECT_EQ(walked.colours(), pieces.colours()) << "line " << i << (closed ? " closed" : "");
    }
  }
}

// Blending over each row's inked columns gives what blending the whole mask gives, with
// masks of blank rows, blank edges, full and partial ink, on and off the surface and clip.
TEST(FastPaths, MasksBlendedOverTheirInkedColumnsOnly) {
  numbers r;
  for (int k = 0; k < 60; ++k) {
    int mw = r.next(1, 24), mh = r.next(1, 12);
    std::vector<unsigned char> mask(size_t(mw) * mh, 0);
    for (int j = 0; j < mh; ++j) {
      if (r.next(0, 4) == 0) continue;  // a blank row
      // Ink often reaches the mask's edges, as in a mask cut to its inked box.
      int a = r.next(0, 1) ? 0 : r.next(0, mw - 1), b = r.next(0, 1) ? mw - 1 : r.next(a, mw - 1);
      for (int x = a; x <= b; ++x) {
        int kind = r.next(0, 3);
        mask[size_t(j) * mw + x] = kind == 0 ? 0 : kind == 1 ? 255 : uint8_t(r.next(1, 254));
      }
    }
    std::vector<plat::maskrow> rows = plat::maskinkrows(mask.data(), mw, mw, mh);
    HRGN clip = k % 2 ? testclip(32, 24) : nullptr;
    int mx = r.next(-10, 28), my = r.next(-8, 20);
    rawsurface all(CAIRO_FORMAT_RGB24, 32, 24, 0, 0, clip, 0xFF3070B0u),
        inked(CAIRO_FORMAT_RGB24, 32, 24, 0, 0, clip, 0xFF3070B0u);
    if (clip) DeleteObject(clip);
    COLORREF c = RGB(200, 17, 90);
    plat::dcblend(all.gdc(), mask.data(), mw, mw, mh, mx, my, c);
    plat::dcblend(inked.gdc(), mask.data(), mw, mw, mh, mx, my, c, rows.data());
    EXPECT_EQ(all.colours(), inked.colours()) << "mask " << k;
  }
}

// Every alpha mixes the colour into the pixel by its weight, rounded to nearest: the full one
// gives the colour itself, none leaves the pixel.
TEST(FastPaths, EveryAlphaMixesByItsWeight) {
  std::vector<unsigned char> mask(256);
  for (int a = 0; a < 256; ++a) mask[size_t(a)] = uint8_t(a);
  const uint32_t under = 0xFF3070B0u;
  const COLORREF c = RGB(200, 17, 90);
  rawsurface m(CAIRO_FORMAT_RGB24, 256, 1, 0, 0, nullptr, under);
  plat::dcblend(m.gdc(), mask.data(), 256, 256, 1, 0, 0, c);
  auto mix = [](int d, int s, int a) { return (d * (255 - a) + s * a + 127) / 255; };
  for (int a = 0; a < 256; ++a) {
    uint32_t want = uint32_t(mix(0x30, 200, a)) << 16 | uint32_t(mix(0x70, 17, a)) << 8 |
                    uint32_t(mix(0xB0, 90, a));
    EXPECT_EQ(m.row(0)[a] & 0xFFFFFF, want) << "alpha " << a;
  }
}

HPEN widepen(int width) {
  LOGBRUSH lb = {BS_SOLID, RGB(0, 0, 255), 0};
  return ExtCreatePen(PS_GEOMETRIC | PS_SOLID, DWORD(width), &lb, 0, nullptr);
}

// One shape of the table: what it is, its numbers, its pen (0: none) and whether it is filled.
struct shapecase {
  char kind;  // r rectangle, e ellipse, o round rectangle, p polygon, l polyline
  std::vector<int> v;
  int pen;
  bool fill;
  bool winding;
};

// Shapes drawn far from the origin, through a DC origin that brings them onto the surface.
std::vector<uint32_t> drawshape(const shapecase& c) {
  const int at = 1000;
  rawsurface m(CAIRO_FORMAT_RGB24, 64, 64, -at, -at);
  HPEN pen = c.pen ? widepen(c.pen) : nullptr;
  SelectObject(m.dc, pen ? HGDIOBJ(pen) : GetStockObject(NULL_PEN));
  HBRUSH brush = CreateSolidBrush(RGB(250, 200, 0));
  SelectObject(m.dc, c.fill ? HGDIOBJ(brush) : GetStockObject(NULL_BRUSH));
  m.gdc().fillmode = c.winding ? WINDING : ALTERNATE;  // the game itself never asks for WINDING
  std::vector<POINT> pts;
  for (size_t i = 0; i + 1 < c.v.size(); i += 2) pts.push_back({at + c.v[i], at + c.v[i + 1]});
  const std::vector<int>& v = c.v;
  switch (c.kind) {
    case 'r': Rectangle(m.dc, at + v[0], at + v[1], at + v[2], at + v[3]); break;
    case 'e': Ellipse(m.dc, at + v[0], at + v[1], at + v[2], at + v[3]); break;
    case 'o': RoundRect(m.dc, at + v[0], at + v[1], at + v[2], at + v[3], v[4], v[5]); break;
    case 'p': Polygon(m.dc, pts.data(), int(pts.size())); break;
    default: Polyline(m.dc, pts.data(), int(pts.size())); break;
  }
  std::vector<uint32_t> out = m.colours();
  SelectObject(m.dc, GetStockObject(BLACK_PEN));
  SelectObject(m.dc, GetStockObject(WHITE_BRUSH));
  if (pen) DeleteObject(pen);
  DeleteObject(brush);
  return out;
}

// Kept pieces serve only the very shape they were made for: the table's shapes differ in one
// thing each (kind, box, corners, pen width, open or closed, fill rule), and each comes out
// the same whichever of its neighbours was drawn, and kept, before it.
TEST(FastPaths, KeptShapePiecesServeTheirOwnShapeOnly) {
  const std::vector<int> box = {3, 5, 41, 33}, star = {5, 5, 50, 20, 10, 45, 30, 2, 40, 50};
  std::vector<shapecase> cases = {
      {'r', box, 1, true, false},  {'r', box, 3, true, false},   {'r', box, 4, true, false},
      {'r', box, 0, true, false},  {'r', {3, 5, 41, 34}, 3, true, false},
      {'e', box, 1, true, false},  {'e', box, 3, false, false},  {'e', box, 0, true, false},
      {'o', {3, 5, 41, 33, 12, 12}, 2, true, false},            {'o', {3, 5, 41, 33, 12, 20}, 2, true, false},
      {'p', star, 0, true, false}, {'p', star, 0, true, true},   {'p', star, 5, false, false},
      {'l', star, 5, false, false}, {'l', star, 6, false, false}, {'l', {5, 5, 50, 20}, 5, false, false},
  };
  std::vector<std::vector<uint32_t>> forward, backward(cases.size());
  for (const shapecase& c : cases) forward.push_back(drawshape(c));
  for (size_t i = cases.size(); i-- > 0;) backward[i] = drawshape(cases[i]);
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(forward[i], backward[i]) << "shape " << i;
    EXPECT_EQ(forward[i], drawshape(cases[i])) << "shape " << i << " drawn again";
  }
  // Shapes that differ do differ (the table tests something).
  for (size_t i = 1; i < cases.size(); ++i) EXPECT_NE(forward[i], forward[i - 1]) << "shape " << i;
}

// Past what is kept, everything kept is let go and made again; a shape too large to keep is
// made each time: all of them give the pixels of the same box filled by FillRect.
TEST(FastPaths, ShapesPastWhatIsKeptAreMadeAgain) {
  const int w = 8, h = 6000;
  auto both = [&](int left, int top, int bottom) {
    rawsurface a(CAIRO_FORMAT_RGB24, w, h), b(CAIRO_FORMAT_RGB24, w, h);
    SelectObject(a.dc, GetStockObject(NULL_PEN));
    SelectObject(a.dc, GetStockObject(BLACK_BRUSH));
    Rectangle(a.dc, left, top, left + 3, bottom);
    RECT r = {left, top, left + 3, bottom};
    FillRect(b.dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SelectObject(a.dc, GetStockObject(WHITE_BRUSH));
    return a.colours() == b.colours();
  };
  for (int k = 0; k < 40; ++k) EXPECT_TRUE(both(k % 5, k, k + 4000)) << "box " << k;
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(both(1, k, k + 4000)) << "box " << k << " again";
  EXPECT_TRUE(both(2, 0, h));
  EXPECT_TRUE(both(2, 0, h));
  EXPECT_TRUE(both(3, 1, h));
}

// A new bitmap whose first shape covers it whole is not filled white first: it comes out as
// one filled white before the shape, for shapes that cover it and shapes that miss a row, a
// column or a corner.
TEST(FastPaths, ANewBitmapCoveredByItsFirstShapeAsIfWhiteFirst) {
  const int w = 9, h = 7;
  struct firstshape {
    RECT box;
    bool pen, polygon;
    bool gap = false;  // the polygon leaves out its row 3 and reaches below the bitmap
  };
  const firstshape cases[] = {
      {{0, 0, w, h}, false, false},  {{0, 0, w, h}, true, false},     {{0, 0, w, h - 1}, false, false},
      {{0, 1, w, h}, false, false},  {{0, 0, w - 1, h}, false, false}, {{1, 0, w, h}, false, false},
      {{-5, -4, w + 6, h + 3}, false, false}, {{0, 0, w, h}, false, true}, {{0, 0, w + 1, h}, false, true},
      {{0, 0, w, h}, false, true, true},
  };
  for (const firstshape& c : cases) {
    std::vector<uint32_t> got[2];
    for (int white = 0; white < 2; ++white) {
      memsurface m(w, h);
      // Fill the bitmap's memory with a colour of its own, as a reused surface holds one.
      cairo_surface_t* s = plat::bitmapsurface(m.bmp);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) +
                                      size_t(y) * cairo_image_surface_get_stride(s))[x] = 0xFF123456u;
      cairo_surface_mark_dirty(s);
      plat::bitmapof(m.bmp)->blank = white == 0;  // white == 1: as filled white, the general way
      if (white) {
        RECT all = {0, 0, w, h};
        FillRect(m.dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      }
      HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
      SelectObject(m.dc, red);
      SelectObject(m.dc, GetStockObject(c.pen ? BLACK_PEN : NULL_PEN));
      const RECT& b = c.box;
      POINT pts[4] = {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}};
      POINT gapped[8] = {{0, 0}, {w, 0}, {w, 3}, {0, 3}, {0, 4}, {w, 4}, {w, h + 2}, {0, h + 2}};
      if (c.gap) Polygon(m.dc, gapped, 8);
      else if (c.polygon) Polygon(m.dc, pts, 4);
      else Rectangle(m.dc, b.left, b.top, b.right, b.bottom);
      SelectObject(m.dc, GetStockObject(WHITE_BRUSH));
      SelectObject(m.dc, GetStockObject(BLACK_PEN));
      DeleteObject(red);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) got[white].push_back(m.at(x, y));
    }
    EXPECT_EQ(got[0], got[1]) << c.box.left << "," << c.box.top << " " << c.box.right << ","
                              << c.box.bottom << (c.polygon ? " polygon" : "") << (c.gap ? " gap" : "");
  }
}

// A stretch whose every target pixel of a row has a source copies the row at once; the same
// stretch widened onto source columns off the surface (target columns left as they were) goes
// pixel by pixel: both agree on the columns they share, shrinking and enlarging, with a clip.
TEST(FastPaths, StretchedRowsCopiedAtOnceAsPixelByPixel) {
  struct stretchcase {
    int sw, sh, w, h, extra;  // extra source columns off the surface, in the wider stretch
    bool clip;
  };
  const stretchcase cases[] = {
      {36, 30, 12, 10, 6, false}, {36, 30, 12, 10, 3, true}, {10, 8, 20, 16, 2, false},
      {10, 8, 30, 24, 1, true},   {21, 14, 21, 7, 4, false}, {9, 9, 27, 9, 3, true},
  };
  numbers r;
  for (const stretchcase& c : cases) {
    memsurface src(c.sw, c.sh);
    for (int y = 0; y < c.sh; ++y)
      for (int x = 0; x < c.sw; ++x) {
        HBRUSH b = CreateSolidBrush(RGB(r.next(0, 255), r.next(0, 255), r.next(0, 255)));
        RECT px = {x, y, x + 1, y + 1};
        FillRect(src.dc, &px, b);
        DeleteObject(b);
      }
    int wider = c.w * (c.sw + c.extra) / c.sw, dw = wider + 3, dh = c.h + 2;
    HRGN clip = c.clip ? testclip(dw, dh) : nullptr;
    rawsurface once(CAIRO_FORMAT_RGB24, dw, dh, 0, 0, clip), bypixel(CAIRO_FORMAT_RGB24, dw, dh, 0, 0, clip);
    if (clip) DeleteObject(clip);
    ASSERT_TRUE(StretchBlt(once.dc, 1, 1, c.w, c.h, src.dc, 0, 0, c.sw, c.sh, SRCCOPY));
    ASSERT_TRUE(StretchBlt(bypixel.dc, 1, 1, wider, c.h, src.dc, 0, 0, c.sw + c.extra, c.sh, SRCCOPY));
    std::vector<uint32_t> a = once.colours(), b = bypixel.colours();
    for (int y = 0; y < dh; ++y)
      for (int x = 0; x < dw; ++x)
        ASSERT_EQ(a[size_t(y) * dw + x], b[size_t(y) * dw + x])
            << c.sw << "x" << c.sh << " to " << c.w << "x" << c.h << " at " << x << "," << y;
  }
}

}  // namespace

namespace {

// A polygon's pieces are kept by its shape and moved to where it stands: a shape drawn first
// at one place and then at others (across the origin, near and past the limit up to which
// shapes are kept by shape, both fill rules) gives the pixels and the region it gives made
// afresh there.
TEST(FastPaths, PolygonsMovedGiveTheirPixelsAndRegionsMoved) {
  const std::vector<POINT> star = {{5, 5}, {50, 20}, {10, 45}, {30, 2}, {40, 50}};
  const std::vector<POINT> hex = {{10, 0}, {30, 0}, {40, 17}, {30, 34}, {10, 34}, {0, 17}, {10, 0}};
  const POINT moves[] = {{0, 0}, {3, 7}, {-20, -9}, {29950, 0}, {29990, -29990}, {30001, 5},
                         {-40000, 40000}, {1, 0}};
  for (const std::vector<POINT>* shape : {&star, &hex}) {
    for (bool winding : {false, true}) {
      for (const POINT& m : moves) {
        SCOPED_TRACE(testing::Message() << "shape " << shape->size() << " winding " << winding
                                        << " at " << m.x << "," << m.y);
        std::vector<POINT> pts = *shape;
        for (POINT& p : pts) p = {p.x + m.x, p.y + m.y};
        int n = int(pts.size());
        HRGN r = CreatePolygonRgn(pts.data(), n, winding ? WINDING : ALTERNATE);
        plat::gdiregion* g = plat::regionof(r);
        ASSERT_NE(g, nullptr);
        plat::rgnsettle(*g);
        EXPECT_TRUE(plat::spansame(g->set, plat::spanpolygon(pts.data(), n, winding)));
        DeleteObject(r);

        // Painted onto a surface whose origin brings the shape into view.
        rawsurface a(CAIRO_FORMAT_RGB24, 60, 60, -m.x, -m.y), b(CAIRO_FORMAT_RGB24, 60, 60, -m.x, -m.y);
        SelectObject(a.dc, GetStockObject(NULL_PEN));
        SelectObject(a.dc, GetStockObject(BLACK_BRUSH));
        a.gdc().fillmode = winding ? WINDING : ALTERNATE;
        Polygon(a.dc, pts.data(), n);
        plat::dcpaintpieces(b.gdc(), plat::spanpolygonpieces(pts.data(), n, winding), 0);
        SelectObject(a.dc, GetStockObject(WHITE_BRUSH));
        SelectObject(a.dc, GetStockObject(BLACK_PEN));
        std::vector<uint32_t> want = b.colours();
        EXPECT_NE(std::count(want.begin(), want.end(), 0u), 0);  // the shape is in view
        EXPECT_EQ(a.colours(), want);
      }
    }
  }
}

TEST(FastPaths, PixelsThatDifferFoundEightAtATimeAsOneByOne) {
  // Rows of n pixels differing at the columns given, in order (none: alike).
  struct row {
    int n;
    std::vector<int> at;
  };
  const row rows[] = {
      {0, {}},          {1, {}},           {1, {0}},           {7, {3}},        {8, {0}},
      {8, {7}},         {9, {8}},          {16, {7, 8}},       {17, {0, 16}},   {40, {}},
      {40, {20}},       {40, {15, 16}},    {40, {8, 31}},      {41, {40}},      {41, {1, 2, 3}},
      {100, {0, 99}},   {100, {57}},       {100, {9, 90}},     {23, {22}},      {24, {16, 17}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.n << " pixels");
    std::vector<uint32_t> a(size_t(r.n), 0xFF102030u), b = a;
    for (int x : r.at) b[size_t(x)] ^= 0x10u;
    int first = -1, end = -1;
    bool differ = plat::pixdiffer(a.data(), b.data(), r.n, first, end);
    ASSERT_EQ(differ, !r.at.empty());
    if (!differ) continue;
    EXPECT_EQ(first, r.at.front());
    EXPECT_EQ(end, r.at.back() + 1);
  }
}

}  // namespace
