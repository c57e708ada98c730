// The application mode: tests of the mode, the mode history, the sub-mode, the layout value
// and what a mode change selects.
#include <gtest/gtest.h>

#include "grid/gridslot.h"
#include "platform/headless.h"
#include "screen/appmode.h"
#include "screen/colorset.h"
#include "screen/windc.h"

namespace {

// The mode, the layout value and the history are globals that outlast a test, so each test starts
// from no mode, layout 0 and an empty history. submode, colordisp and curdc are not reset here; a
// test that checks them sets them first.
class ModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::hlreset();
    appmode = nomode;
    appli = 0;
    txtset(modehist, "");
  }
  void TearDown() override {
    appmode = nomode;
    plat::hlreset();
  }
};

TEST_F(ModeTest, BeforeTheResetNoModeMatches) {
  // nomode does not match even when it is listed itself, so a test of the mode is false until a
  // mode is set.
  EXPECT_EQ(modeis(nomode, nomode), 0);
  EXPECT_EQ(modeis4(nomode, startmode, playmode, rulesmode), 0);
  EXPECT_EQ(modein({nomode, playmode, rulesmode, modeend}), 0);
}

TEST_F(ModeTest, TestsOfTheMode) {
  appmode = playmode;
  EXPECT_EQ(modeis(startmode, playmode), 1);
  EXPECT_EQ(modeis(startmode, rulesmode), 0);
  EXPECT_EQ(modeis4(startmode, 2, 3, playmode), 1);  // 2 and 3 are no mode of the game
  EXPECT_EQ(modein({playmode, rulesmode, modeend}), 1);
  appmode = rulesmode;
  EXPECT_EQ(modein({playmode, rulesmode, modeend}), 1);
  // Values after the end mark are not looked at, and a list without one ends by itself.
  EXPECT_EQ(modein({startmode, modeend, rulesmode}), 0);
  EXPECT_EQ(modein({startmode, rulesmode}), 1);
}

TEST_F(ModeTest, AModeChangeSelectsSlotContextAndPalette) {
  // These start at values other than the expected ones, so the checks below can pass only if
  // setmode wrote them.
  colordisp = 0;
  submode = 3;
  curdc = nullptr;
  setmode(rulesmode);
  EXPECT_EQ(appmode, rulesmode);
  EXPECT_EQ(submode, 0);
  EXPECT_EQ(curslot, &gridslots[1]);
  EXPECT_EQ(curslotno, 1);
  EXPECT_EQ(curdc, &boarddc);
  EXPECT_EQ(colordisp, 1);
  EXPECT_EQ(fillcolor, 0x99FFFFu);
  EXPECT_EQ(outlinecolor, segcolor);
  setmode(playmode);
  EXPECT_EQ(curslot, &gridslots[0]);
}

TEST_F(ModeTest, PushedModesStandNewestFirst) {
  setmode(startmode);
  pushmode(playmode);
  pushmode(rulesmode);
  // Two pushes leave two entries, each a number and a comma; the plain setmode before them adds
  // none.
  EXPECT_STREQ(txtstr(modehist), "5,1,");
  EXPECT_EQ(appmode, rulesmode);
}

TEST_F(ModeTest, TheSubModeToggles) {
  submode = 0;
  togglesub(4);
  EXPECT_EQ(submode, 4);
  // Another value replaces the sub-mode (4 becomes 2); only the value already set turns it off, to
  // 0.
  togglesub(2);
  EXPECT_EQ(submode, 2);
  togglesub(2);
  EXPECT_EQ(submode, 0);
}

TEST_F(ModeTest, TheLayoutValueClearsTheColourOptionOnlyWhenItChanges) {
  setappli(4);
  EXPECT_EQ(isappli(4), 1);
  colordisp = 1;
  // The null context is a marker: it survives setting 4 again, and the change to 2 puts boarddc in
  // its place.
  curdc = nullptr;
  setappli(4);
  EXPECT_EQ(colordisp, 1);
  EXPECT_EQ(curdc, nullptr);
  setappli(2);
  EXPECT_EQ(colordisp, 0);
  EXPECT_EQ(curdc, &boarddc);
  colordisp = 1;
  setappli(0);
  setappli(0);  // 0 always applies
  EXPECT_EQ(colordisp, 0);
}

TEST_F(ModeTest, TheClientSizeOfAWindow) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = "modetestwin";
  RegisterClassA(&wc);
  HWND w = CreateWindowExA(0, "modetestwin", "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr,
                           nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  RECT r;
  GetClientRect(w, &r);
  clientsize(w);
  // A client rectangle starts at 0,0, so its right and bottom are the width and height.
  EXPECT_EQ(clientw, r.right);
  EXPECT_EQ(clienth, r.bottom);
  EXPECT_GT(clientw, 0);
  DestroyWindow(w);
}

}  // namespace
