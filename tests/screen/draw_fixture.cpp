/*
 * Puts a page drawing context over a memory surface and reads back what was painted as bounding
 * boxes. forgetdc must come before a surface is replaced or freed, because the global pen, brush
 * and font holders may still have objects selected in its context.
 */
#include "tests/screen/draw_fixture.h"

#include <algorithm>

#include "platform/headless.h"
#include "screen/gdihold.h"

void drawtest::SetUp() {
  plat::hlreset();
  surface(64, 64, 32, 32);
}

void drawtest::TearDown() {
  if (s) forgetdc(s->dc);
  penrelease(drawpen);
  brushrelease(drawbrush);
  fontrelease(drawfont);
  s.reset();
  plat::hlreset();
}

void drawtest::surface(int w, int h, int cx, int cy) {
  if (s) forgetdc(s->dc);
  s = std::make_unique<memsurface>(w, h);
  sethdc(p, s->dc);
  p.orgx = p.curx = static_cast<int16_t>(cx);
  p.orgy = p.cury = static_cast<int16_t>(cy);
}

void drawtest::fill(COLORREF c) {
  HBRUSH b = CreateSolidBrush(c);
  RECT r = {0, 0, s->w, s->h};
  FillRect(s->dc, &r, b);
  DeleteObject(b);
}

RECT drawtest::boxof(COLORREF c) const {
  // Starts inverted, so without a match left stays at the width and right at 0. A single pixel at
  // (3, 5) gives {3, 5, 4, 6}.
  RECT b = {s->w, s->h, 0, 0};
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      if (s->at(x, y) == c) {
        b.left = std::min<LONG>(b.left, x);
        b.top = std::min<LONG>(b.top, y);
        b.right = std::max<LONG>(b.right, x + 1);
        b.bottom = std::max<LONG>(b.bottom, y + 1);
      }
  return b;
}

void expectbox(const RECT& r, int left, int top, int right, int bottom) {
  EXPECT_EQ(r.left, left);
  EXPECT_EQ(r.top, top);
  EXPECT_EQ(r.right, right);
  EXPECT_EQ(r.bottom, bottom);
}
