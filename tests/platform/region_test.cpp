// Regions: shapes, combinations, offsets, the queries and ownership the windows rely on, and
// clipping a DC to a region.
#include <gtest/gtest.h>

#include "platform/win32/gdi_internal.h"
#include "platform/win32/gdiobj.h"
#include "tests/platform/gdi_fixture.h"

namespace {

using plat::rgnbox;
using plat::rgncontains;

// Rows of a region as text over a rectangle: '#' inside, '.' outside.
std::vector<std::string> rgnart(HRGN r, int w, int h) {
  std::vector<std::string> rows;
  for (int y = 0; y < h; ++y) {
    std::string s;
    for (int x = 0; x < w; ++x) s += rgncontains(r, x, y) ? '#' : '.';
    rows.push_back(s);
  }
  return rows;
}

// The pixels of a filled shape drawn with a black brush and no pen.
std::vector<std::string> fillart(int w, int h, void (*draw)(HDC)) {
  memsurface m(w, h);
  SelectObject(m.dc, GetStockObject(NULL_PEN));
  SelectObject(m.dc, GetStockObject(BLACK_BRUSH));
  draw(m.dc);
  return m.art(0, 0, w, h);
}

TEST(Regions, RectangleRegionCoversLeftToRightMinusOne) {
  HRGN r = CreateRectRgn(1, 2, 4, 5);
  EXPECT_TRUE(rgncontains(r, 1, 2));
  EXPECT_TRUE(rgncontains(r, 3, 4));
  EXPECT_FALSE(rgncontains(r, 4, 4));
  EXPECT_FALSE(rgncontains(r, 3, 5));
  RECT b;
  EXPECT_TRUE(rgnbox(r, &b));
  EXPECT_EQ(b.left, 1);
  EXPECT_EQ(b.bottom, 5);
  HRGN empty = CreateRectRgn(0, 0, 0, 0);
  EXPECT_TRUE(plat::rgnisempty(empty));
  EXPECT_FALSE(rgnbox(empty, &b));
  EXPECT_EQ(OffsetRgn(empty, 3, 3), NULLREGION);
  EXPECT_EQ(OffsetRgn(r, 0, 0), SIMPLEREGION);
  DeleteObject(r);
  DeleteObject(empty);
}

TEST(Regions, PolygonAndEllipseRegionsMatchTheirFills) {
  POINT hex[6] = {{4, 0}, {12, 0}, {16, 7}, {12, 14}, {4, 14}, {0, 7}};
  HRGN p = CreatePolygonRgn(hex, 6, ALTERNATE);
  EXPECT_EQ(rgnart(p, 18, 16), fillart(18, 16, [](HDC dc) {
              POINT pts[6] = {{4, 0}, {12, 0}, {16, 7}, {12, 14}, {4, 14}, {0, 7}};
              Polygon(dc, pts, 6);
            }));
  EXPECT_TRUE(rgncontains(p, 4, 0));    // top edge in
  EXPECT_FALSE(rgncontains(p, 12, 0));  // right end out
  EXPECT_FALSE(rgncontains(p, 8, 14));  // bottom edge out
  HRGN e = CreateEllipticRgn(8, 10, 13, 15);  // width 5 around x 10: columns 8 to 12
  RECT b;
  rgnbox(e, &b);
  EXPECT_EQ(b.left, 8);
  EXPECT_EQ(b.right, 13);
  EXPECT_EQ(rgnart(e, 16, 16), fillart(16, 16, [](HDC dc) { Ellipse(dc, 8, 10, 13, 15); }));
  DeleteObject(p);
  DeleteObject(e);
}

TEST(Regions, PolygonFillModes) {
  // A five-pointed star: its centre is outside under ALTERNATE, inside under WINDING.
  POINT star[5] = {{10, 0}, {16, 19}, {0, 7}, {20, 7}, {4, 19}};
  HRGN alt = CreatePolygonRgn(star, 5, ALTERNATE);
  HRGN wind = CreatePolygonRgn(star, 5, WINDING);
  EXPECT_FALSE(rgncontains(alt, 10, 10));
  EXPECT_TRUE(rgncontains(wind, 10, 10));
  EXPECT_TRUE(rgncontains(alt, 10, 3));
  EXPECT_EQ(CreatePolygonRgn(star, 5, 7), nullptr);
  DeleteObject(alt);
  DeleteObject(wind);
}

TEST(Regions, CombineCopyOrAnd) {
  HRGN a = CreateRectRgn(0, 0, 6, 4);
  HRGN b = CreateRectRgn(3, 2, 9, 6);
  HRGN d = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(CombineRgn(d, a, nullptr, RGN_COPY), SIMPLEREGION);
  EXPECT_EQ(rgnart(d, 10, 7), rgnart(a, 10, 7));
  EXPECT_EQ(CombineRgn(d, a, b, RGN_OR), COMPLEXREGION);
  EXPECT_EQ(rgnart(d, 10, 7), (std::vector<std::string>{"######....", "######....", "#########.",
                                                        "#########.", "...######.", "...######.",
                                                        ".........."}));
  EXPECT_EQ(CombineRgn(d, a, b, RGN_AND), SIMPLEREGION);
  RECT box;
  rgnbox(d, &box);
  EXPECT_EQ(box.left, 3);
  EXPECT_EQ(box.top, 2);
  EXPECT_EQ(box.right, 6);
  EXPECT_EQ(box.bottom, 4);
  // The destination may be an operand; the other operand is left as it was.
  EXPECT_EQ(CombineRgn(a, a, b, RGN_OR), COMPLEXREGION);
  EXPECT_TRUE(rgncontains(a, 8, 5));
  EXPECT_FALSE(rgncontains(b, 0, 0));
  HRGN far = CreateRectRgn(20, 20, 22, 22);
  EXPECT_EQ(CombineRgn(d, b, far, RGN_AND), NULLREGION);
  EXPECT_EQ(CombineRgn(d, b, nullptr, RGN_OR), ERROR);
  EXPECT_EQ(CombineRgn(d, b, far, 42), ERROR);
  for (HRGN r : {a, b, d, far}) DeleteObject(r);
}

TEST(Regions, OffsetMovesEveryPixel) {
  POINT tri[3] = {{0, 0}, {6, 0}, {0, 6}};
  HRGN r = CreatePolygonRgn(tri, 3, ALTERNATE);
  HRGN moved = plat::rgnclone(r);
  EXPECT_EQ(OffsetRgn(moved, 5, -2), COMPLEXREGION);
  for (int y = -5; y < 10; ++y)
    for (int x = -5; x < 15; ++x) EXPECT_EQ(rgncontains(r, x, y), rgncontains(moved, x + 5, y - 2));
  DeleteObject(r);
  DeleteObject(moved);
}

TEST(Regions, AnAdoptedRegionOutlivesDeleteObject) {
  HRGN r = CreateEllipticRgn(0, 0, 10, 10);
  EXPECT_TRUE(plat::rgnadopt(r));
  EXPECT_FALSE(DeleteObject(r));
  EXPECT_TRUE(rgncontains(r, 5, 5));
  plat::rgndrop(r);
  EXPECT_FALSE(rgncontains(r, 5, 5));
  EXPECT_FALSE(DeleteObject(r));
  EXPECT_FALSE(plat::rgnadopt(r));
  plat::rgndrop(r);  // harmless a second time
}

TEST(Regions, MaskAndDcClip) {
  HRGN r = CreateEllipticRgn(2, 2, 12, 12);
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, 16, 16);
  ASSERT_TRUE(plat::rgnmask(r, mask, 1, 0));
  cairo_surface_flush(mask);
  const unsigned char* data = cairo_image_surface_get_data(mask);
  int stride = cairo_image_surface_get_stride(mask);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      EXPECT_EQ(data[y * stride + x] == 255, rgncontains(r, x - 1, y)) << x << "," << y;
  cairo_surface_destroy(mask);

  // A DC clipped to the region draws inside it only.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 16, 16);
  HDC dc = plat::dcforsurface(s, 3, 1, r);
  RECT all = {-10, -10, 30, 30};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  cairo_surface_flush(s);
  data = cairo_image_surface_get_data(s);
  stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      uint32_t p = reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFF;
      EXPECT_EQ(p == 0xFFFFFF, rgncontains(r, x, y)) << x << "," << y;
    }
  plat::dcrelease(dc);
  cairo_surface_destroy(s);
  DeleteObject(r);
}

// A DC over a box and a region, made again and again as a window's paints make them: each
// draws exactly inside the box and the region as they are then, also after the region's
// pixels changed under the same handle.
TEST(Regions, BoxAndRegionClipFollowEveryChange) {
  HRGN disc = CreateEllipticRgn(2, 2, 14, 14);
  HRGN bar = CreateRectRgn(0, 5, 16, 9);
  HRGN moving = CreateRectRgn(1, 1, 6, 6);
  struct step {
    RECT box;
    HRGN rgn;
    int move;  // moves the region by that much before the DC is made
  };
  const step steps[] = {
      {{0, 0, 16, 16}, disc, 0},   {{0, 0, 16, 16}, disc, 0},  {{0, 0, 8, 16}, disc, 0},
      {{0, 0, 8, 16}, bar, 0},     {{0, 0, 16, 16}, nullptr, 0}, {{3, 3, 10, 12}, nullptr, 0},
      {{0, 0, 16, 16}, moving, 0}, {{0, 0, 16, 16}, moving, 4}, {{0, 0, 16, 16}, moving, 0},
      {{5, 5, 5, 9}, disc, 0},
      // Two windows painted by turns; a region moved while the other's clip is the latest;
      // more clips than are kept, then the first again.
      {{0, 0, 16, 16}, disc, 0},   {{1, 1, 9, 9}, nullptr, 0}, {{0, 0, 16, 16}, disc, 0},
      {{1, 1, 9, 9}, nullptr, 0},  {{0, 0, 16, 16}, moving, 0}, {{1, 1, 9, 9}, nullptr, 0},
      {{0, 0, 16, 16}, moving, -3}, {{1, 1, 9, 9}, nullptr, 0}, {{0, 0, 16, 16}, moving, 0},
      {{0, 0, 16, 16}, bar, 0},    {{0, 0, 12, 16}, bar, 0},   {{0, 0, 11, 16}, bar, 0},
      {{0, 0, 10, 16}, bar, 0},    {{0, 0, 9, 16}, bar, 0},    {{0, 0, 16, 16}, disc, 0},
      {{0, 0, 12, 16}, bar, 0},
  };
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 16, 16);
  int n = 0;
  for (const step& st : steps) {
    SCOPED_TRACE(testing::Message() << "step " << n++);
    if (st.move) OffsetRgn(st.rgn, st.move, st.move);
    RECT all = {0, 0, 16, 16};
    HDC clear = plat::dcforsurface(s, 0, 0, nullptr);
    FillRect(clear, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    plat::dcrelease(clear);
    HDC dc = plat::dcforsurfacebox(s, 0, 0, st.box, st.rgn);
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    plat::dcrelease(dc);
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s), differ = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        bool in = x >= st.box.left && x < st.box.right && y >= st.box.top && y < st.box.bottom &&
                  (!st.rgn || rgncontains(st.rgn, x, y));
        uint32_t p = reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFF;
        differ += (p == 0) != in;
      }
    EXPECT_EQ(differ, 0);
  }
  cairo_surface_destroy(s);
  DeleteObject(disc);
  DeleteObject(bar);
  DeleteObject(moving);
}

// Unions are put off and made when the region is read. Each case builds a region one shape at
// a time as the window outline is built (a copy of the region, the copy united with the shape
// into the region, the copy deleted one step later, so that it is still read after the region
// has moved on), against the union of the same sets made at once, pixel rows and types alike.
struct shape {
  bool poly;
  std::vector<POINT> pts;  // a polygon's points, or a rectangle's two corners
};

plat::spanset setofshape(const shape& s) {
  if (s.poly) return plat::spanpolygon(s.pts.data(), int(s.pts.size()), false);
  return plat::spanrect(s.pts[0].x, s.pts[0].y, s.pts[1].x, s.pts[1].y);
}

HRGN rgnofshape(const shape& s) {
  if (s.poly) return CreatePolygonRgn(s.pts.data(), int(s.pts.size()), ALTERNATE);
  return CreateRectRgn(s.pts[0].x, s.pts[0].y, s.pts[1].x, s.pts[1].y);
}

int typeofset(const plat::spanset& s) {
  if (s.rows.empty()) return NULLREGION;
  for (size_t i = 0; i < s.rows.size(); ++i) {
    const plat::spanrow& r = s.rows[i];
    if (r.y != s.rows[0].y + int(i) || r.spans.size() != 1 || r.spans[0].x0 != s.rows[0].spans[0].x0 ||
        r.spans[0].x1 != s.rows[0].spans[0].x1)
      return COMPLEXREGION;
  }
  return SIMPLEREGION;
}

shape hexat(int x, int y, int r) {
  std::vector<POINT> p;
  const int dx[] = {2, 1, -1, -2, -1, 1}, dy[] = {0, -2, -2, 0, 2, 2};
  for (int k = 0; k < 7; ++k) p.push_back({x + dx[k % 6] * r / 2, y + dy[k % 6] * r / 2});
  return {true, p};
}

shape rectof(int l, int t, int r, int b) { return {false, {{l, t}, {r, b}}}; }

std::vector<std::vector<shape>> unioncases() {
  std::vector<std::vector<shape>> cases;
  std::vector<shape> figure;  // overlapping hexagons in rows, as a grid outline
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 6; ++col) figure.push_back(hexat(20 + col * 30, 20 + row * 34 + (col & 1) * 17, 24));
  figure.push_back({true, {{5, 5}, {15, 0}, {10, 12}, {5, 5}}});  // an arrow's triangle
  cases.push_back(figure);
  // Pieces that make one rectangle; then a corner bitten out; then filled again.
  cases.push_back({rectof(0, 0, 5, 5), rectof(5, 0, 9, 5), rectof(0, 5, 9, 8), rectof(2, 2, 3, 3)});
  cases.push_back({rectof(0, 0, 5, 5), rectof(5, 1, 9, 5), rectof(5, 0, 9, 1)});
  // Empty shapes before, among and after the others; a shape inside the region.
  cases.push_back({rectof(3, 3, 3, 9), rectof(1, 1, 6, 6), rectof(4, 4, 4, 4), rectof(2, 2, 4, 4),
                   rectof(0, 9, 0, 12)});
  cases.push_back({rectof(3, 3, 3, 9)});
  // Boxes that grow the region on every side, and apart from it.
  cases.push_back({rectof(10, 10, 12, 12), rectof(8, 11, 11, 14), rectof(11, 6, 16, 11),
                   rectof(30, 30, 31, 31), rectof(-5, -5, 40, 0)});
  // More unions than are ever put off at once.
  std::vector<shape> many;
  unsigned seed = 7;
  for (int i = 0; i < 1300; ++i) {
    seed = seed * 1103515245u + 12345u;
    int x = int(seed >> 8) % 300, y = int(seed >> 18) % 200;
    many.push_back(rectof(x, y, x + 1 + int(seed % 9), y + 1 + int(seed >> 28)));
  }
  cases.push_back(many);
  return cases;
}

TEST(Regions, UnionsPutOffMatchTheUnionMadeAtOnce) {
  for (const auto& shapes : unioncases()) {
    SCOPED_TRACE(testing::Message() << shapes.size() << " shapes");
    HRGN r = CreateRectRgn(0, 0, 0, 0);
    HRGN lastcopy = nullptr;
    plat::spanset want, before;
    for (size_t i = 0; i < shapes.size(); ++i) {
      HRGN copy = CreateRectRgn(0, 0, 0, 0);
      ASSERT_EQ(CombineRgn(copy, r, nullptr, RGN_COPY), typeofset(want)) << "shape " << i;
      HRGN add = rgnofshape(shapes[i]);
      before = want;
      want = plat::spancombine(want, setofshape(shapes[i]), plat::spanop::orop);
      ASSERT_EQ(CombineRgn(r, copy, add, RGN_OR), typeofset(want)) << "shape " << i;
      DeleteObject(add);
      if (lastcopy) DeleteObject(lastcopy);
      lastcopy = copy;
      if (i % 97 == 0 || i + 1 == shapes.size()) {
        ASSERT_TRUE(plat::spansame(plat::regionof(copy)->set, before)) << "copy " << i;
        ASSERT_TRUE(plat::spansame(plat::regionof(r)->set, want)) << "shape " << i;
      }
      EXPECT_EQ(plat::rgnisempty(r), want.rows.empty());
    }
    DeleteObject(lastcopy);
    DeleteObject(r);
  }
}

// A region whose unions are put off serves every other operation as its pixels: as the second
// operand, as destination and operand at once, moved, and copied into a third region.
TEST(Regions, UnionsPutOffServeEveryOperation) {
  HRGN a = CreateRectRgn(0, 0, 4, 4);
  HRGN b = CreateRectRgn(2, 2, 8, 8);
  HRGN c = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(CombineRgn(a, a, b, RGN_OR), COMPLEXREGION);
  EXPECT_EQ(CombineRgn(b, b, a, RGN_OR), COMPLEXREGION);  // b is a's second operand
  EXPECT_EQ(CombineRgn(c, a, nullptr, RGN_COPY), COMPLEXREGION);
  EXPECT_EQ(CombineRgn(c, c, b, RGN_DIFF), NULLREGION);
  EXPECT_EQ(CombineRgn(c, a, nullptr, RGN_COPY), COMPLEXREGION);
  EXPECT_EQ(OffsetRgn(c, 1, 0), COMPLEXREGION);
  EXPECT_EQ(CombineRgn(b, b, c, RGN_AND), COMPLEXREGION);
  EXPECT_EQ(rgnart(b, 10, 9), (std::vector<std::string>{".###......", ".###......", ".#######..",
                                                        ".#######..", "...#####..", "...#####..",
                                                        "...#####..", "...#####..", ".........."}));
  EXPECT_EQ(rgnart(a, 10, 9), (std::vector<std::string>{"####......", "####......", "########..",
                                                        "########..", "..######..", "..######..",
                                                        "..######..", "..######..", ".........."}));
  // A region united with itself again and again (each union reaching twice the sets).
  std::vector<std::string> once = rgnart(a, 10, 9);
  for (int i = 0; i < 40; ++i) ASSERT_EQ(CombineRgn(a, a, a, RGN_OR), COMPLEXREGION);
  EXPECT_EQ(rgnart(a, 10, 9), once);
  for (HRGN r : {a, b, c}) DeleteObject(r);
}

}  // namespace

