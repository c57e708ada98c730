// Window-region holders and window geometry: offsets, unions that only grow, intersections,
// halvings that truncate, regions handed to a window, freeing once.
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/win32/gdi_internal.h"
#include "screen/wingeom.h"
#include "screen/winrgn.h"
#include "tests/screen/memdc_fixture.h"

namespace {

// Exercises the winrgn holder and the wingeom record on the headless platform. A holder carries
// one region, which the add functions grow by union, rgnintersect narrows and rgnmove shifts; the
// tests read the result back as a bounding box or point by point. Ownership is the other half: for
// regions taken over, handed to a window or freed twice, the tests look at which handles are still
// live. The platform is reset before and after each test.
class regions : public ::testing::Test {
 protected:
  void SetUp() override { plat::hlreset(); }
  void TearDown() override { plat::hlreset(); }

  // A window of 300 x 200 at (100, 50) on the screen.
  static HWND mkwin(DWORD style) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "rgntest";
    RegisterClassA(&wc);  // a second registration fails harmlessly
    return CreateWindowExA(0, "rgntest", "t", style, 100, 50, 300, 200, nullptr, nullptr,
                           nullptr, nullptr);
  }
};

RECT box(const winrgn& r) {
  RECT b = {};
  plat::rgnbox(r.rgn, &b);
  return b;
}

bool in(const winrgn& r, int x, int y) { return plat::rgncontains(r.rgn, x, y); }

TEST_F(regions, AHolderWithoutAWindowStartsEmptyOwnedWithDefaultOffsets) {
  winrgn r;
  EXPECT_EQ(r.dx, 6);
  EXPECT_EQ(r.dy, 32);
  EXPECT_EQ(r.owned, 1);
  EXPECT_TRUE(islive(r.rgn));
  EXPECT_TRUE(plat::rgnisempty(r.rgn));
}

TEST_F(regions, OffsetsAreTheClientOriginInsideTheWindow) {
  HWND framed = mkwin(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
  winrgn r(framed);
  RECT cr;
  GetClientRect(framed, &cr);
  EXPECT_GT(r.dx, 0);
  EXPECT_EQ(2 * r.dx, 300 - cr.right);  // a border on either side
  EXPECT_GT(r.dy, r.dx);                // the caption lies above the client area

  winrgn late;
  // A bare pop-up has neither border nor caption, so the default offsets 6 and 32 must be
  // overwritten with zeros.
  rgnoffsets(late, mkwin(WS_POPUP));
  EXPECT_EQ(late.dx, 0);
  EXPECT_EQ(late.dy, 0);
}

TEST_F(regions, CentredShapesHalveTheirSizesTowardsZero) {
  winrgn e;
  rgnaddellipse(e, 10, 20, 5, 7);  // from (8, 17) to (12, 23)
  RECT b = box(e);
  EXPECT_EQ(b.left, 8);
  EXPECT_EQ(b.top, 17);
  // Upper bounds only, as the rasterised ellipse may end short of its rectangle on these sides.
  EXPECT_LE(b.right, 12);
  EXPECT_LE(b.bottom, 23);
  EXPECT_TRUE(in(e, 10, 20));

  winrgn c;
  // The size is halved, not the coordinates, so a negative centre keeps its box symmetrical: -10 -
  // 2 = -12 and -10 + 2 = -8.
  rgnaddrectc(c, -10, 0, 5, 3);  // from (-12, -1) to (-8, 1)
  b = box(c);
  EXPECT_EQ(b.left, -12);
  EXPECT_EQ(b.top, -1);
  EXPECT_EQ(b.right, -8);
  EXPECT_EQ(b.bottom, 1);
}

TEST_F(regions, AddedShapesUniteAndTheRegionOnlyGrows) {
  winrgn r;
  rgnaddrect(r, 0, 0, 10, 10);
  POINT tri[] = {{20, 0}, {40, 0}, {30, 20}};
  rgnaddpoly(r, tri, 3);
  rgnaddellipse(r, 100, 100, 20, 20);
  EXPECT_TRUE(in(r, 0, 0));
  EXPECT_TRUE(in(r, 9, 9));
  // Right and bottom edges lie outside a region, so this box ends at pixel 9.
  EXPECT_FALSE(in(r, 10, 10));
  EXPECT_TRUE(in(r, 30, 5));
  // The gap between box and triangle stays out: the union is of shapes, not of bounding boxes.
  EXPECT_FALSE(in(r, 15, 5));
  EXPECT_TRUE(in(r, 100, 100));
  rgnaddrect(r, 50, 50, 0, 0);  // an empty shape takes nothing away
  EXPECT_TRUE(in(r, 9, 9));
  EXPECT_TRUE(in(r, 30, 5));
  rgnaddpoly(r, tri, 2);        // not a polygon: nothing changes
  EXPECT_TRUE(in(r, 100, 100));
}

TEST_F(regions, UnionAndIntersectionLeaveTheSecondOperandAlone) {
  winrgn a, b;
  rgnaddrect(a, 0, 0, 20, 10);
  // rgnaddrect takes a corner and a size, unlike CreateRectRgn with its two corners, so this box
  // spans x 10 to 30 and the union ends at pixel 29.
  rgnaddrect(b, 10, 0, 20, 10);
  rgnunion(a, b);
  EXPECT_TRUE(in(a, 0, 5));
  EXPECT_TRUE(in(a, 29, 5));
  EXPECT_FALSE(in(b, 5, 5));

  HRGN h = CreateRectRgn(25, 0, 100, 10);
  rgnintersect(a, h);
  // The union covers x 0 to 29 and h covers 25 to 99, which leaves 25 to 29.
  EXPECT_FALSE(in(a, 24, 5));
  EXPECT_TRUE(in(a, 25, 5));
  EXPECT_TRUE(in(a, 29, 5));
  EXPECT_FALSE(in(a, 30, 5));
  EXPECT_TRUE(islive(h));
  EXPECT_TRUE(plat::rgncontains(h, 99, 5));

  rgnintersect(a, b);
  EXPECT_TRUE(in(a, 26, 5));
  rgnunion(a, h);
  EXPECT_TRUE(in(a, 99, 5));
  // Neither the intersection nor the union took h over, so it is still the test's to delete.
  DeleteObject(h);
}

TEST_F(regions, AddingARegionTakesItOverAndMovingShiftsEveryPoint) {
  winrgn r;
  HRGN h = CreateRectRgn(0, 0, 4, 4);
  rgnaddrgn(r, h);
  EXPECT_FALSE(islive(h));
  // Pixels 0 to 3 both ways become x 6 to 9 and y -2 to 1.
  rgnmove(r, 6, -2);
  EXPECT_TRUE(in(r, 6, -2));
  EXPECT_TRUE(in(r, 9, 1));
  EXPECT_FALSE(in(r, 0, 0));
}

TEST_F(regions, AFreshRegionLeavesTheOneHandedToAWindowValid) {
  HWND w = mkwin(WS_POPUP | WS_VISIBLE);
  winrgn r;
  rgnaddrect(r, 0, 0, 10, 10);
  HRGN given = r.rgn;
  // Once SetWindowRgn succeeds, the system owns the handle. The holder must then drop it without
  // deleting it, which is why rgnfresh follows and not rgnrenew, which deletes the old region.
  SetWindowRgn(w, given, FALSE);
  rgnfresh(r);
  EXPECT_NE(r.rgn, given);
  EXPECT_TRUE(plat::rgnisempty(r.rgn));
  rgnaddrect(r, 50, 50, 10, 10);
  rgndone(r);
  EXPECT_TRUE(plat::rgncontains(given, 5, 5));
  EXPECT_FALSE(plat::rgncontains(given, 55, 55));
  // Point (5, 5) is in the region the window was given; (55, 55) is only in the holder's later
  // one, so the window has no pixel there.
  EXPECT_NE(plat::hlpixel(w, 5, 5), plat::hlnopixel);
  EXPECT_EQ(plat::hlpixel(w, 55, 55), plat::hlnopixel);
}

TEST_F(regions, FreeingTwiceDeletesOnceAndRenewMakesAnEmptyRegion) {
  winrgn r;
  HRGN first = r.rgn;
  rgnfree(r);
  EXPECT_FALSE(islive(first));
  EXPECT_EQ(r.owned, 0);
  // If the handle value is reused, a second free going by the stale handle would delete this
  // region; owned at 0 says there is nothing left to delete.
  HRGN other = CreateRectRgn(0, 0, 3, 3);  // may take the freed handle's place
  rgnfree(r);
  rgndone(r);
  EXPECT_TRUE(islive(other));
  DeleteObject(other);

  rgnensure(r);
  EXPECT_EQ(r.owned, 1);
  rgnaddrect(r, 0, 0, 5, 5);
  HRGN before = r.rgn;
  rgnrenew(r);
  // The new region may get the old handle value back, so a live handle counts as a failure only if
  // it differs from the current one.
  EXPECT_FALSE(islive(before) && before != r.rgn);
  EXPECT_TRUE(plat::rgnisempty(r.rgn));
}

TEST_F(regions, GeometryHoldsTheWindowAndClientRectangles) {
  wingeom g;
  EXPECT_EQ(g.winw, 0);
  EXPECT_EQ(g.clih, 0);
  HWND w = mkwin(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU);
  wingeomfill(g, w);
  winrgn r(w);
  EXPECT_EQ(g.winleft, 100);
  EXPECT_EQ(g.wintop, 50);
  EXPECT_EQ(g.winw, 300);
  EXPECT_EQ(g.winh, 200);
  EXPECT_EQ(g.clidx, r.dx);
  EXPECT_EQ(g.clidy, r.dy);
  EXPECT_EQ(g.clitop, 0);
  EXPECT_EQ(g.clileft, 0);
  EXPECT_EQ(g.cliw, 300 - 2 * r.dx);
  // The height loses the caption side at the top and one border at the bottom: offsets of 4 and 24
  // would leave 200 - 24 - 4 = 172.
  EXPECT_EQ(g.clih, 200 - r.dy - r.dx);
  wingeomclear(g);
  EXPECT_EQ(g.winw, 0);
  EXPECT_EQ(g.clidx, 0);
  EXPECT_EQ(g.cliw, 0);
}

}  // namespace
