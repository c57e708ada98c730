// Composing a window as it is shown: the direct way (row by row) gives the same pixels as the
// general way through cairo, for windows alone and with children of every kind; composed into
// a screen's pixels, only what changed is written and reported; with a key kept by the screen,
// only the pixels drawn since (on each row, the tiles of columns drawn on), by whatever
// drawing, far along wide rows too, and all of them when the windows changed.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/win32/compose.h"
#include "platform/win32/gdi_internal.h"
#include "platform/win32/window_internal.h"
#include "tests/platform/drawings_fixture.h"
#include "tests/platform/window_fixture.h"
#include "tests/relaybackend.h"

bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
void PrintTo(const RECT& r, std::ostream* os) {
  *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

namespace {

class compose : public wintest {};

// A screen that shows windows by what was drawn on them (as the SDL one does): the windows made
// under it keep that record.
struct drawnscreen : relaybackend {
  drawnscreen() : relaybackend(plat::headlessbackend()) {}
  bool keepsdrawn() override { return true; }
};

class composedrawn : public compose {
 protected:
  void SetUp() override {
    compose::SetUp();
    plat::backendset(&screen);
  }
  drawnscreen screen;
};

// The composed pixels, a row after another.
std::vector<uint32_t> pixelsof(cairo_surface_t* c) {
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

std::vector<uint32_t> composed(HWND w) { return pixelsof(plat::wincompose(w)); }
std::vector<uint32_t> composedcairo(HWND w) { return pixelsof(plat::wincomposecairo(w)); }

// A mark in a corner of the client area, so that a window shifted by a pixel shows.
void mark(HWND w, COLORREF c) {
  HDC dc = GetDC(w);
  HBRUSH b = CreateSolidBrush(c);
  RECT r = {1, 2, 4, 3};
  FillRect(dc, &r, b);
  DeleteObject(b);
  ReleaseDC(w, dc);
}

HRGN twopieces() {
  HRGN a = CreateRectRgn(0, 0, 20, 50), b = CreateRectRgn(40, 10, 80, 40);
  CombineRgn(a, a, b, RGN_OR);
  DeleteObject(b);
  return a;
}

constexpr DWORD child = WS_CHILD | WS_VISIBLE;

// A child of the recording class at r in p's client area, painting itself in colour c.
HWND kid(HWND p, RECT r, COLORREF c, DWORD style = child) {
  HWND k = CreateWindowExA(0, recclass, "kid", style, r.left, r.top, r.right - r.left, r.bottom - r.top, p,
                           nullptr, nullptr, nullptr);
  recordcolor(k, c);
  return k;
}

// The scenes: a parent (80 x 50 at the screen's (10, 10)) and what a case adds to it.
struct scene {
  const char* what;
  DWORD style;                      // the parent's
  HRGN (*region)();                 // the parent's, or null
  void (*add)(HWND p);              // its children
};

TEST_F(compose, DirectWayGivesTheGeneralWaysPixels) {
  const scene cases[] = {
      {"alone", WS_POPUP | WS_VISIBLE, nullptr, [](HWND) {}},
      {"alone in an ellipse", WS_POPUP | WS_VISIBLE, [] { return CreateEllipticRgn(5, 3, 70, 44); },
       [](HWND) {}},
      {"region beyond the window", WS_POPUP | WS_VISIBLE, [] { return CreateRectRgn(-20, 10, 300, 30); },
       [](HWND) {}},
      {"two pieces a row, a child across them", WS_POPUP | WS_VISIBLE, twopieces,
       [](HWND p) { kid(p, {10, 5, 60, 30}, RGB(200, 30, 30)); }},
      {"captioned: children clipped to the client area", WS_POPUP | WS_VISIBLE | WS_CAPTION, nullptr,
       [](HWND p) {
         kid(p, {-5, -8, 20, 10}, RGB(200, 30, 30));
         kid(p, {50, 5, 90, 40}, RGB(30, 200, 30));
       }},
      {"siblings overlapping, the later on top", WS_POPUP | WS_VISIBLE, nullptr,
       [](HWND p) {
         kid(p, {5, 5, 40, 30}, RGB(200, 30, 30));
         kid(p, {20, 15, 60, 45}, RGB(30, 200, 30));
         kid(p, {30, 0, 35, 50}, RGB(30, 30, 200), WS_CHILD);  // hidden
       }},
      {"a child with its own region, the parent's showing through", WS_POPUP | WS_VISIBLE,
       [] { return CreateEllipticRgn(0, 0, 80, 50); },
       [](HWND p) {
         HWND k = kid(p, {-10, 10, 70, 60}, RGB(200, 30, 30));
         SetWindowRgn(k, CreateEllipticRgn(0, 0, 80, 50), TRUE);
       }},
      {"a grandchild, beyond its parent", WS_POPUP | WS_VISIBLE, nullptr,
       [](HWND p) {
         HWND k = kid(p, {10, 10, 50, 40}, RGB(200, 30, 30), child | WS_CAPTION);
         kid(k, {-3, 2, 60, 12}, RGB(30, 200, 30));
         SetWindowRgn(k, twopieces(), TRUE);
       }},
  };
  for (const scene& c : cases) {
    SCOPED_TRACE(c.what);
    HWND w = mkwin({10, 10, 90, 60}, c.style);
    recordcolor(w, RGB(30, 140, 220));
    if (c.region) {
      ASSERT_EQ(SetWindowRgn(w, c.region(), TRUE), 1);
    }
    c.add(w);
    plat::hlpump();
    mark(w, RGB(250, 250, 0));
    for (HWND k : plat::winget(w)->children) mark(k, RGB(0, 0, 0));
    std::vector<uint32_t> direct = composed(w), general = composedcairo(w);
    ASSERT_EQ(direct.size(), general.size());
    int differ = 0, opaque = 0;
    for (size_t i = 0; i < direct.size(); ++i) {
      differ += direct[i] != general[i];
      opaque += (direct[i] >> 24) == 0xFF;
    }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(opaque, 0);
    DestroyWindow(w);
  }
}

// Pixels held as a screen holds them, with a spare column and row beyond the window.
struct screenbuf {
  int w, h;
  std::vector<uint32_t> px;
  screenbuf(int width, int height) : w(width + 1), h(height + 1), px(size_t(w) * h, 0x12345678u) {}
  plat::composetarget target(uint32_t keep, bool known, plat::composekey* key = nullptr) {
    plat::composetarget t;
    t.key = key;
    t.data = reinterpret_cast<unsigned char*>(px.data());
    t.stride = size_t(w) * 4;
    t.w = w;
    t.h = h;
    t.keep = keep;
    t.known = known;
    return t;
  }
  uint32_t at(int x, int y) const { return px[size_t(y) * w + x]; }
};

// The screen holds the composition (ANDed with keep), and nothing beyond the window.
void holdscomposed(HWND w, const screenbuf& s, uint32_t keep) {
  std::vector<uint32_t> want = composed(w);
  int ww = s.w - 1, wh = s.h - 1, differ = 0;
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x) {
      uint32_t p = x < ww && y < wh ? want[size_t(y) * ww + x] & keep : 0x12345678u;
      differ += s.at(x, y) != p;
    }
  EXPECT_EQ(differ, 0);
}

TEST_F(compose, IntoAScreenOnlyWhatChangedIsWrittenAndReported) {
  HWND w = mkwin({10, 10, 90, 60});
  recordcolor(w, RGB(30, 140, 220));
  SetWindowRgn(w, CreateEllipticRgn(0, 0, 80, 50), TRUE);
  mkwin({50, 20, 70, 30}, child, w);
  plat::hlpump();
  constexpr uint32_t keep = 0x00FFFFFFu;
  screenbuf s(80, 50);
  std::vector<RECT> boxes;
  // Not known yet: every row written, one box.
  ASSERT_TRUE(plat::wincomposeinto(w, s.target(keep, false), boxes));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], (RECT{0, 0, 80, 50}));
  holdscomposed(w, s, keep);

  // A fill in a new colour (client coordinates, here the window's): the box of what shows of
  // it is reported, unless nothing shows.
  struct change {
    const char* what;
    RECT fill;
    bool shows;
  };
  const change changes[] = {
      {"nothing", {0, 0, 0, 0}, false},
      {"one pixel", {40, 25, 41, 26}, true},
      {"the first row, across: as far as the region goes", {0, 0, 80, 1}, true},
      {"the last row", {30, 49, 50, 50}, true},
      {"the last column", {79, 20, 80, 30}, true},
      {"under the child: nothing shows", {52, 21, 68, 29}, false},
  };
  for (const change& c : changes) {
    SCOPED_TRACE(c.what);
    std::vector<RECT> want;
    if (c.fill.right > c.fill.left) {
      drawfill(w, c.fill, RGB(200, 30, 30 + c.fill.top));
      HRGN seen = CreateRectRgn(c.fill.left, c.fill.top, c.fill.right, c.fill.bottom);
      CombineRgn(seen, seen, plat::winregion(w), RGN_AND);
      RECT box;
      if (c.shows && plat::rgnbox(seen, &box)) want.push_back(box);
      DeleteObject(seen);
    }
    boxes.clear();
    ASSERT_TRUE(plat::wincomposeinto(w, s.target(keep, true), boxes));
    EXPECT_EQ(boxes, want);
    holdscomposed(w, s, keep);
  }

  // Rows changed one after another make one box; others start a new one.
  drawfill(w, {20, 10, 30, 12}, RGB(1, 2, 3));
  drawfill(w, {25, 12, 40, 13}, RGB(1, 2, 3));
  drawfill(w, {5, 20, 6, 21}, RGB(1, 2, 3));
  boxes.clear();
  ASSERT_TRUE(plat::wincomposeinto(w, s.target(keep, true), boxes));
  EXPECT_EQ(boxes, (std::vector<RECT>{{20, 10, 40, 13}, {5, 20, 6, 21}}));
  holdscomposed(w, s, keep);

  // All bits kept: the alpha of what shows too, and 0 outside the region.
  ASSERT_TRUE(plat::wincomposeinto(w, s.target(0xFFFFFFFFu, false), boxes));
  holdscomposed(w, s, 0xFFFFFFFFu);
  EXPECT_EQ(s.at(40, 25) >> 24, 0xFFu);
  EXPECT_EQ(s.at(0, 49), 0u);
  DestroyWindow(w);
}

TEST_F(composedrawn, WithAKeyEveryDrawingAndEveryChangeOfTheWindowsReachesTheScreen) {
  HWND w = mkwin({10, 10, 90, 60});
  recordcolor(w, RGB(30, 140, 220));
  SetWindowRgn(w, CreateEllipticRgn(0, 0, 80, 50), TRUE);
  static HWND k;
  k = kid(w, {50, 20, 70, 30}, RGB(200, 30, 30));
  plat::hlpump();
  constexpr uint32_t keep = 0x00FFFFFFu;
  screenbuf s(80, 50);
  plat::composekey key;
  std::vector<RECT> boxes;
  ASSERT_TRUE(plat::wincomposeinto(w, s.target(keep, false, &key), boxes));
  holdscomposed(w, s, keep);

  // Each changes pixels in rows nothing else draws on in that step.
  std::vector<windrawing> changes = windrawings();
  changes.insert(changes.end(), {
      {"the child drawn", [](HWND) { drawfill(k, {2, 2, 8, 4}, RGB(0, 0, 90)); }},
      {"the child moved", [](HWND) { SetWindowPos(k, nullptr, 45, 24, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }},
      {"the child hidden", [](HWND) { ShowWindow(k, SW_HIDE); }},
      {"the child drawn while hidden, then shown", [](HWND) {
         drawfill(k, {0, 0, 20, 10}, RGB(0, 90, 90));
         ShowWindow(k, SW_SHOW);
       }},
      {"the child given a region", [](HWND) { SetWindowRgn(k, CreateEllipticRgn(0, 0, 20, 10), TRUE); }},
      {"another region of the same size", [](HWND w) { SetWindowRgn(w, CreateRectRgn(5, 0, 75, 50), TRUE); }},
  });
  for (const windrawing& c : changes) {
    SCOPED_TRACE(c.what);
    std::vector<uint32_t> before = composed(w);
    c.act(w);
    ASSERT_NE(composed(w), before) << "the change shows nothing";
    boxes.clear();
    ASSERT_TRUE(plat::wincomposeinto(w, s.target(keep, true, &key), boxes));
    EXPECT_FALSE(boxes.empty());
    holdscomposed(w, s, keep);
  }
  DestroyWindow(w);
}

TEST_F(composedrawn, WithAKeyPixelsNotDrawnSinceAreLeftAlone) {
  HWND w = mkwin({10, 10, 90, 60});
  recordcolor(w, RGB(30, 140, 220));
  plat::hlpump();
  constexpr uint32_t keep = 0x00FFFFFFu, poison = 0x00DEADBEu;
  screenbuf s(80, 50);
  plat::composekey key;
  std::vector<RECT> boxes;
  ASSERT_TRUE(plat::wincomposeinto(w, s.target(keep, false, &key), boxes));
  // Pixel (3, 40) of the screen no longer holds the composition: only a composition that
  // looks at it mends it.
  auto poisoned = [&] { return s.at(3, 40) == poison; };
  s.px[size_t(40) * s.w + 3] = poison;
  struct step {
    const char* what;
    void (*act)(HWND w);
    bool mends;  // pixel (3, 40) lies among the columns drawn on its row
  };
  const step steps[] = {
      {"nothing drawn", [](HWND) {}, false},
      {"another row drawn", [](HWND w) { drawfill(w, {0, 10, 80, 11}, RGB(1, 2, 3)); }, false},
      {"the client area copied over with the pixels it holds",
       [](HWND w) { drawwhole(w, [](HDC) {}); }, false},
      {"row 40 copied over with a pixel changed further along", [](HWND w) {
         drawwhole(w, [](HDC mem) {
           RECT r = {70, 40, 71, 41};
           FillRect(mem, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
         });
       }, false},
      {"row 40 copied over with pixels changed on both sides", [](HWND w) {
         drawwhole(w, [](HDC mem) {
           RECT r = {1, 40, 2, 41};
           FillRect(mem, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
           r = {6, 40, 7, 41};
           FillRect(mem, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
         });
       }, true},
      {"row 40 drawn on further along", [](HWND w) { drawfill(w, {60, 40, 62, 41}, RGB(1, 2, 3)); }, false},
      {"row 40 drawn on across it", [](HWND w) { drawfill(w, {0, 39, 5, 42}, RGB(1, 2, 3)); }, true},
  };
  for (const step& st : steps) {
    SCOPED_TRACE(st.what);
    st.act(w);
    ASSERT_TRUE(plat::wincomposeinto(w, s.target(keep, true, &key), boxes));
    EXPECT_EQ(poisoned(), !st.mends);
    s.px[size_t(40) * s.w + 3] = poison;
  }
  // Places drawn far apart on one row leave the columns between them alone.
  s.px[size_t(40) * s.w + 45] = poison;
  drawfill(w, {0, 40, 2, 41}, RGB(4, 5, 6));
  drawfill(w, {78, 40, 80, 41}, RGB(4, 5, 6));
  ASSERT_TRUE(plat::wincomposeinto(w, s.target(keep, true, &key), boxes));
  EXPECT_EQ(s.at(45, 40), poison);
  // Without the key every row is looked at.
  ASSERT_TRUE(plat::wincomposeinto(w, s.target(keep, true), boxes));
  EXPECT_FALSE(poisoned());
  holdscomposed(w, s, keep);
  DestroyWindow(w);
}

TEST_F(composedrawn, WithAKeyDrawingFarAlongAWideRowReachesTheScreen) {
  constexpr int wide = 2100;
  HWND w = mkwin({0, 0, wide, 6});
  recordcolor(w, RGB(30, 140, 220));
  static HWND k;
  k = kid(w, {2010, 1, 2090, 5}, RGB(200, 30, 30));
  plat::hlpump();
  constexpr uint32_t keep = 0x00FFFFFFu;
  screenbuf s(wide, 6);
  plat::composekey key;
  std::vector<RECT> boxes;
  ASSERT_TRUE(plat::wincomposeinto(w, s.target(keep, false, &key), boxes));
  const windrawing changes[] = {
      {"the window, at its last column", [](HWND w) { drawfill(w, {wide - 1, 2, wide, 3}, RGB(1, 2, 3)); }},
      {"the window, past 2016", [](HWND w) { drawfill(w, {2030, 0, 2040, 1}, RGB(1, 2, 3)); }},
      {"the child, there", [](HWND) { drawfill(k, {70, 0, 80, 2}, RGB(4, 5, 6)); }},
  };
  for (const windrawing& c : changes) {
    SCOPED_TRACE(c.what);
    c.act(w);
    ASSERT_TRUE(plat::wincomposeinto(w, s.target(keep, true, &key), boxes));
    holdscomposed(w, s, keep);
  }
  DestroyWindow(w);
}

}  // namespace
