// Composing a window as it is shown: the one-pass way for a window without visible children
// gives the same pixels as the general way its children call for.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/win32/gdi_internal.h"
#include "platform/win32/window_internal.h"
#include "tests/platform/window_fixture.h"

namespace {

class compose : public wintest {};

// The composed pixels, a row after another.
std::vector<uint32_t> composed(HWND w) {
  cairo_surface_t* c = plat::wincompose(w);
  std::vector<uint32_t> px;
  int h = cairo_image_surface_get_height(c), wd = cairo_image_surface_get_width(c);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(c) +
                                                        size_t(y) * cairo_image_surface_get_stride(c));
    px.insert(px.end(), row, row + wd);
  }
  plat::surfgive(c);
  return px;
}

TEST_F(compose, WithoutChildrenAsWithAChildOutOfSight) {
  struct rgncase {
    const char* what;
    HRGN (*make)();
  };
  const rgncase cases[] = {
      {"no region", [] { return HRGN(nullptr); }},
      {"ellipse", [] { return CreateEllipticRgn(5, 3, 70, 44); }},
      {"beyond the window", [] { return CreateRectRgn(-20, 10, 300, 30); }},
      {"two pieces a row", [] {
         HRGN a = CreateRectRgn(0, 0, 20, 50), b = CreateRectRgn(40, 10, 80, 40);
         CombineRgn(a, a, b, RGN_OR);
         DeleteObject(b);
         return a;
       }},
  };
  for (const rgncase& c : cases) {
    SCOPED_TRACE(c.what);
    HWND w = mkwin({10, 10, 90, 60});
    recordcolor(w, RGB(30, 140, 220));
    if (HRGN r = c.make()) {
      ASSERT_EQ(SetWindowRgn(w, r, TRUE), 1);
    }
    plat::hlpump();
    std::vector<uint32_t> plain = composed(w);
    HWND away = mkwin({500, 500, 510, 510}, WS_CHILD | WS_VISIBLE, w);
    ASSERT_NE(away, nullptr);
    plat::hlpump();
    std::vector<uint32_t> general = composed(w);
    ASSERT_EQ(plain.size(), general.size());
    int differ = 0, opaque = 0;
    for (size_t i = 0; i < plain.size(); ++i) {
      differ += plain[i] != general[i];
      opaque += (plain[i] >> 24) == 0xFF;
    }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(opaque, 0);
    DestroyWindow(w);
  }
}

}  // namespace
