/*
 * Drives the popup functions on a headless platform and compares the fields kept in splash with
 * what the window itself reports. SetUp stores size and colour before a window exists, so tests
 * that look at the window call popwincreate first. Expected positions come from a 1024 by 768
 * screen or, in one test, from the owner win.
 */
#include <gtest/gtest.h>

#include "app/popwin.h"
#include "platform/headless.h"
#include "tests/app/ui_fixture.h"

using namespace plat;

namespace {

class PopwinTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    popwinsize(splash, splashw, splashh, 0xFF9999);
  }
  RECT rect() const {
    RECT r = {};
    GetWindowRect(splash.wnd, &r);
    return r;
  }
};

TEST_F(PopwinTest, MovedBeforeCreationThenCentredOnTheScreen) {
  popwinmove(splash, 240, 240);  // only stored: no window yet
  EXPECT_EQ(splash.x, 240);
  EXPECT_EQ(splash.wnd, nullptr);
  popwincreate(splash, nullptr);
  ASSERT_NE(splash.wnd, nullptr);
  EXPECT_EQ(splash.created, 1);
  EXPECT_FALSE(hlvisible(splash.wnd));
  // Creation replaces the stored 240, 240 by the centre: x = 312, and y = 309 - 20 = 289.
  EXPECT_EQ(splash.x, (1024 - 400) / 2);
  EXPECT_EQ(splash.y, (768 - 150) / 2 - 20);
  RECT r = rect();
  EXPECT_EQ(r.left, 312);
  EXPECT_EQ(r.top, 289);
  EXPECT_EQ(r.right - r.left, 400);
  EXPECT_EQ(r.bottom - r.top, 150);
}

TEST_F(PopwinTest, ShowsNameAndEditionOnThePastelBackground) {
  popwincreate(splash, nullptr);
  popwinmove(splash, 60 + 180, 60 + 180);
  popwinshow(splash, 1);
  ASSERT_TRUE(hlvisible(splash.wnd));
  EXPECT_EQ(rect().left, 240);
  hlpump();
  hlimage img = hlsnap(splash.wnd);
  EXPECT_EQ(img.at(10, 10), 0xFF9999u);
  EXPECT_EQ(img.at(390, 140), 0xFF9999u);
  int line1 = 0, line2 = 0, outside = 0;
  // Pixels unlike the background are sorted by row into two text bands; one in the gap at rows 70
  // to 74 counts as outside.
  for (int y = 0; y < 148; ++y)
    for (int x = 0; x < 398; ++x) {
      if (img.at(x, y) == 0xFF9999u) continue;
      if (y >= 30 && y < 70) ++line1;
      else if (y >= 75 && y < 115) ++line2;
      else ++outside;
    }
  EXPECT_GT(line1, 200);
  EXPECT_GT(line2, 200);
  EXPECT_EQ(outside, 0);
  popwinshowown(splash, 0);
  EXPECT_FALSE(hlvisible(splash.wnd));
}

TEST_F(PopwinTest, ShowingAShownPopupOrHidingAHiddenOneCallsNothing) {
  popwincreate(splash, nullptr);
  // Field and window disagree here, so a call that skips ShowWindow because the field already
  // matches leaves a visible trace.
  splash.visible = 1;  // believed shown while the window is hidden
  popwinshow(splash, 1);
  EXPECT_FALSE(hlvisible(splash.wnd));
  popwinshow(splash, 0);
  splash.visible = 0;
  ShowWindow(splash.wnd, SW_SHOW);  // believed hidden while it is shown
  popwinshow(splash, 0);
  EXPECT_TRUE(hlvisible(splash.wnd));
}

TEST_F(PopwinTest, CentringOnAnOwnerNeverGoesNegativeOnTheScreenItMay) {
  popwincreate(splash, nullptr);
  // The owner's centre is (-100, -50), which would give x = -300 and y = -145; both are raised to
  // 0.
  SetWindowPos(win, nullptr, -300, -200, 400, 300, 0);
  popwinowner(splash, win);
  popwinshowown(splash, 1);
  EXPECT_EQ(splash.x, 0);
  EXPECT_EQ(splash.y, 0);
  EXPECT_EQ(rect().left, 0);
  SetWindowPos(win, nullptr, 200, 100, 600, 400, 0);
  popwincenterown(splash);
  EXPECT_EQ(splash.x, 500 - 200);
  EXPECT_EQ(splash.y, 300 - 20 - 75);
  // Centring on the screen has no floor at 0: (1024 - 1100) / 2 = -38 and (768 - 900) / 2 - 20 =
  // -86.
  popwinsize(splash, 1100, 900, 0xFF9999);
  popwincenter(splash);
  EXPECT_EQ(splash.x, -38);
  EXPECT_EQ(splash.y, -86);
}

TEST_F(PopwinTest, WithoutOwnerTheOwnCentringUsesTheScreen) {
  popwincreate(splash, nullptr);
  splash.x = splash.y = 0;
  popwincenterown(splash);
  EXPECT_EQ(splash.x, 312);
  EXPECT_EQ(splash.y, 289);
}

TEST_F(PopwinTest, CloseDestroysTheWindow) {
  popwincreate(splash, nullptr);
  popwinclose(splash);
  RECT r;
  EXPECT_FALSE(GetWindowRect(splash.wnd, &r));
}

TEST_F(PopwinTest, FailedRegistrationEndsTheProcessWithCodeZero) {
  popwinregister(splash, nullptr);
  // The class is already registered by the call above, so this one fails; gtest runs it in a child
  // process, which takes the exit.
  EXPECT_EXIT(popwinregister(splash, nullptr), testing::ExitedWithCode(0), "");
}

}  // namespace
