/*
 * Feeds pointer positions to tipmousemove and checks the zone id it returns, the caption in the
 * static text and the place of the popup. Zones and captions are stored separately and joined by
 * id, so a test can change one without the other. Pointer positions are client coordinates, while
 * the popup is measured on the screen, hence the 100 added in the expected values.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/picker.h"
#include "app/tooltip.h"
#include "platform/headless.h"
#include "tests/app/ui_fixture.h"

using namespace plat;

namespace {

// Two buttons' zones, their captions and a registered tip class; the main window's client
// origin is at screen (100, 100).
class TipTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    tipregister(tips, nullptr);
    tipsetoffset(tips, 25, 0);
    // The arguments after the id are left, right, top, bottom. Zones 8 and 9 share the column x =
    // 55.
    tipaddzone(tips, 8, 40, 55, 250, 270);
    tipaddzone(tips, 9, 55, 70, 250, 270);
    tipaddzone(tips, 25, 30, 60, 530, 560);  // no caption
    tipsettext(tips, 8, "Undo");
    tipsettext(tips, 9, "Re-do");
  }
  RECT poprect() const {
    RECT r = {};
    GetWindowRect(tips.popup, &r);
    return r;
  }
};

TEST_F(TipTest, CaptionsKeepTheirBlanksAndNumbers) {
  // Captions are stored under the id written as text, with two blanks added at the end.
  txt v;
  kvget(tips.texts, v, "8");
  EXPECT_STREQ(txtstr(v), "Undo  ");
  tipsettextnum(tips, 34, "Select grid #", 1);
  // The literal is split because f is a hex digit and would otherwise be read as part of the \xE9
  // escape.
  tipsettext(tips, 8, "D\xE9" "faire");  // replaces the earlier caption
  ASSERT_TRUE(kvfind(tips.texts, "34"));
  kvget(tips.texts, v, "34");
  EXPECT_STREQ(txtstr(v), "Select grid #1  ");
  kvget(tips.texts, v, "8");
  EXPECT_STREQ(txtstr(v), "D\xE9" "faire  ");
}

TEST_F(TipTest, ShownBesideThePointerAndStillWithinOneButton) {
  EXPECT_EQ(tipmousemove(tips, win, 45, 255), 8);
  ASSERT_TRUE(tips.created);
  EXPECT_TRUE(hlvisible(tips.popup));
  EXPECT_EQ(hltext(tips.statictext), "Undo  ");
  RECT r = poprect();
  EXPECT_EQ(r.left, 100 + 45 + 25);
  EXPECT_EQ(r.top, 100 + 255);
  // The popup is 2 wider than the text, which leaves room for the frame checked at pixel (0, 0).
  EXPECT_EQ(r.right - r.left, tips.textw + 2);
  EXPECT_EQ(r.bottom - r.top, 20);
  hlpump();
  EXPECT_EQ(hlpixel(tips.popup, 0, 0), 0x999999u);  // the frame around the static text
  HDC dc = GetDC(tips.statictext);
  EXPECT_EQ(tips.textw, tiptextwidth(dc, "Undo  ") - 10);
  ReleaseDC(tips.statictext, dc);
  // Still inside zone 8, so the popup keeps its first place instead of following the pointer.
  EXPECT_EQ(tipmousemove(tips, win, 52, 268), 8);
  EXPECT_EQ(poprect().left, r.left);
  EXPECT_EQ(poprect().top, r.top);
}

TEST_F(TipTest, AnotherButtonHidesThenShowsItsCaptionAtTheNewPoint) {
  tipmousemove(tips, win, 45, 255);
  EXPECT_EQ(tipmousemove(tips, win, 60, 260), 9);
  EXPECT_TRUE(hlvisible(tips.popup));
  EXPECT_EQ(hltext(tips.statictext), "Re-do  ");
  EXPECT_EQ(poprect().left, 100 + 60 + 25);
  EXPECT_EQ(tipmousemove(tips, win, 300, 300), 0);  // over no zone
  EXPECT_FALSE(hlvisible(tips.popup));
}

TEST_F(TipTest, APressHidesTheTipAndTheNextMoveShowsItAgain) {
  tipmousemove(tips, win, 45, 255);
  tiphide(tips);
  EXPECT_FALSE(hlvisible(tips.popup));
  // The pointer is still in zone 8, where a move normally changes nothing; after tiphide it counts
  // as a fresh arrival and the popup takes the new point, x = 175.
  EXPECT_EQ(tipmousemove(tips, win, 50, 260), 8);
  EXPECT_TRUE(hlvisible(tips.popup));
  EXPECT_EQ(hltext(tips.statictext), "Undo  ");
  EXPECT_EQ(poprect().left, 100 + 50 + 25);
}

TEST_F(TipTest, BoundsAreInclusiveAndTheFirstZoneWins) {
  // The point (55, 270) lies on the edges of both zones; 8 was added first and is returned.
  EXPECT_EQ(tipmousemove(tips, win, 55, 270), 8);  // one past the button, shared with 9
  EXPECT_EQ(tipmousemove(tips, win, 70, 250), 9);
  EXPECT_EQ(tipmousemove(tips, win, 71, 250), 0);
  EXPECT_EQ(tipmousemove(tips, win, 60, 271), 0);
}

TEST_F(TipTest, AZoneWithoutCaptionShowsNothing) {
  // The point is inside zone 25, yet the result is 0 and not even the popup window gets created.
  EXPECT_EQ(tipmousemove(tips, win, 40, 540), 0);
  EXPECT_EQ(tips.curid, 0);
  EXPECT_FALSE(tips.created);
}

TEST_F(TipTest, APickerSectorWinsOverAZone) {
  pickergeom();  // the layout's call learns the half-height
  pickertop = 290;
  pickergeom();
  tipbase = 13;
  tipsettext(tips, 14, "Select number 1");
  tipaddzone(tips, 40, 0, 200, 280, 360);
  tipsettext(tips, 40, "Wide");
  // The point (70, 312) is also inside zone 40, so the answer 14, tipbase + 1, shows that the
  // picker is asked first. At (150, 300) no sector matches and the zone answers.
  EXPECT_EQ(tipmousemove(tips, win, 55 + 15, 320 - 8), 14);
  EXPECT_EQ(hltext(tips.statictext), "Select number 1  ");
  EXPECT_EQ(tipmousemove(tips, win, 150, 300), 40);
  EXPECT_EQ(hltext(tips.statictext), "Wide  ");
}

TEST_F(TipTest, ForgottenCaptionsAreNotShownAfterwards) {
  tipmousemove(tips, win, 45, 255);
  tiphide(tips);
  // Only the captions go: zone 8 still stands, so a new text under the same id is enough to show
  // it again.
  tipcleartexts(tips);
  tipsettext(tips, 8, "D\xE9" "faire");
  EXPECT_EQ(tipmousemove(tips, win, 45, 255), 8);
  EXPECT_EQ(hltext(tips.statictext), "D\xE9" "faire  ");
}

TEST_F(TipTest, TheEleventhZoneGrowsTheTableKeepingTheFirstTen) {
  // Drops the three zones from SetUp, so that the count starts at 0 and the eleventh addition is
  // the one that exceeds the capacity of 10.
  tipreset(tips);
  for (int i = 1; i <= 10; ++i) tipaddzone(tips, int16_t(i), int16_t(i), 20, 30, 40);
  EXPECT_EQ(tips.capacity, 10);
  tipaddzone(tips, 11, 11, 21, 31, 41);
  EXPECT_EQ(tips.capacity, 20);
  EXPECT_EQ(tips.nzones, 11);
  for (int i = 1; i <= 10; ++i) {
    // Zones are numbered from 1 in the table, so entry i holds the i-th zone added.
    EXPECT_EQ(tips.zones[i].id, i);
    EXPECT_EQ(tips.zones[i].left, i);
    EXPECT_EQ(tips.zones[i].bottom, 40);
  }
  EXPECT_EQ(tips.zones[11].right, 21);
}

TEST_F(TipTest, WidthOfATextWithoutAContextIsZero) {
  EXPECT_EQ(tiptextwidth(nullptr, "Undo"), 0);
  HDC dc = GetDC(nullptr);
  EXPECT_GT(tiptextwidth(dc, "Undo"), 10);
  EXPECT_EQ(tiptextwidth(dc, nullptr), 0);
  ReleaseDC(nullptr, dc);
}

TEST_F(TipTest, FailedRegistrationEndsTheProcessWithCodeZero) {
  // SetUp has already registered the class, so this second registration fails.
  EXPECT_EXIT(tipregister(tips, nullptr), testing::ExitedWithCode(0), "");
}

}  // namespace
