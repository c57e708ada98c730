// The window's drawing contexts, set up from the first paint's device context.
#include <gtest/gtest.h>

#include <cstring>

#include "lib/unscramble.h"
#include "platform/headless.h"
#include "screen/appmode.h"
#include "screen/colorset.h"
#include "screen/gdihold.h"
#include "screen/shellstate.h"
#include "screen/windc.h"
#include "tests/screen/memdc_fixture.h"

namespace {

// Checks that initdcs fills three global page contexts, for the screen, the board and the copy,
// from the first device context it gets and ignores later ones, and that useboarddc makes the
// board current. The contexts, dcsready and the client size are globals shared by the tests, so
// the fixture sets them up before a test and clears the contexts after it. With dcsready back at
// 0, the next initdcs does its work again.
class WinDcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::hlreset();
    dcsready = 0;
    // Odd sizes show that the origin is halved with truncation: 801 / 2 gives 400 and 601 / 2
    // gives 300.
    clientw = 801;
    clienth = 601;
  }
  void TearDown() override {
    for (pagedc* p : {&scrdc, &boarddc, &copydc}) pagedcclear(*p);
    dcsready = 0;
    plat::hlreset();
  }
};

TEST_F(WinDcTest, TheFirstPaintSetsUpTheScreenAndTheBoard) {
  memsurface s(10, 10);
  int hr = GetDeviceCaps(s.dc, HORZRES), vr = GetDeviceCaps(s.dc, VERTRES);
  // Set beforehand, so that the 0 expected below can only come from initdcs.
  layoutok = 1;
  initdcs(s.dc);
  EXPECT_EQ(dcsready, 1);
  EXPECT_EQ(layoutok, 0);
  EXPECT_EQ(scrdc.hdc, s.dc);
  EXPECT_EQ(scrdc.dpix, 96);
  EXPECT_EQ(scrdc.dpiy, 96);
  EXPECT_STREQ(txtstr(scrdc.devname), "ecran");
  EXPECT_EQ(scrdc.devw, hr);
  EXPECT_EQ(scrdc.useh, vr);
  EXPECT_EQ(scrdc.orgx, hr / 2);
  EXPECT_EQ(scrdc.orgy, vr / 2);
  // The board is the client area, its origin in the middle.
  EXPECT_EQ(boarddc.hdc, s.dc);
  EXPECT_STREQ(txtstr(boarddc.devname), "plateau");
  EXPECT_EQ(boarddc.devw, 801);
  EXPECT_EQ(boarddc.prnh, 601);
  EXPECT_EQ(boarddc.orgx, 400);
  EXPECT_EQ(boarddc.orgy, 300);
  // The copy has the board's resolution and the unsized reference's size.
  EXPECT_EQ(copydc.hdc, s.dc);
  EXPECT_EQ(copydc.dpix, 96);
  EXPECT_EQ(copydc.devw, 0);
  EXPECT_EQ(copydc.prnh, 0);
  EXPECT_EQ(copydc.orgx, 400);
}

TEST_F(WinDcTest, LaterPaintsChangeNothing) {
  memsurface a(10, 10), b(10, 10);
  initdcs(a.dc);
  // Changed after the first call, so a second setup would show as layoutok 0 and a board width of
  // 100.
  layoutok = 1;
  clientw = 100;
  initdcs(b.dc);
  EXPECT_EQ(boarddc.hdc, a.dc);
  EXPECT_EQ(boarddc.devw, 801);
  EXPECT_EQ(layoutok, 1);
}

TEST_F(WinDcTest, TheBoardAtZoomOneIsTheCurrentContext) {
  pgzoom(boarddc, 2.0f);
  curdc = &scrdc;
  bgcolor = 0;
  useboarddc();
  EXPECT_EQ(curdc, &boarddc);
  EXPECT_EQ(boarddc.zoom, 1.0f);
  EXPECT_EQ(bgcolor, 0xFFFF00u);
  memsurface s(4, 4);
  sethdc(boarddc, s.dc);
  EXPECT_EQ(curhdc(), s.dc);
  // With no current context, curhdc answers null instead of reading through the pointer.
  curdc = nullptr;
  EXPECT_EQ(curhdc(), nullptr);
  curdc = &boarddc;
}

}  // namespace
