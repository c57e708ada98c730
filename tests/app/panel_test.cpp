/*
 * Builds the side panel in a headless window and checks where its controls stand, which are
 * visible or enabled, and which captions the tool-tips show. Tests set globals such as gridcount,
 * chronoopt, cellsize or english first, because makeplaypanel lays the column out from them. Later
 * changes reach the controls through panelstates, and the captions through settips. Positions are
 * compared in client pixels, and captions are read by simulating a mouse move over a point.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/gamechrono.h"
#include "app/history.h"
#include "app/messages.h"
#include "app/panel.h"
#include "app/picker.h"
#include "app/rules.h"
#include "app/shellvals.h"
#include "app/tooltip.h"
#include "grid/builtin.h"
#include "platform/headless.h"
#include "screen/appmode.h"
#include "screen/shellstate.h"
#include "tests/app/ui_fixture.h"

using namespace plat;

namespace {

class PanelTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    tipregister(tips, nullptr);
  }
  void TearDown() override {
    // One test lowers gridcount to 1; the five grids are put back here so that the next test's
    // layout does not depend on the order of the tests.
    gridcount = 5;
    UiTest::TearDown();
  }
  // The control's rectangle in client pixels (the stand-in window has no frame).
  static RECT at(HWND h) {
    RECT r = {};
    GetWindowRect(h, &r);
    // GetWindowRect gives screen coordinates, and the window's client area starts at (100, 100) on
    // the screen.
    return RECT{r.left - 100, r.top - 100, r.right - 100, r.bottom - 100};
  }
  static void expectat(HWND h, int x, int y, int w, int hgt, const char* face) {
    // A fatal assertion in a helper leaves only the helper, so the caller's loop goes on to the
    // next control.
    ASSERT_NE(h, nullptr) << face;
    RECT r = at(h);
    EXPECT_EQ(r.left, x) << face;
    EXPECT_EQ(r.top, y) << face;
    EXPECT_EQ(r.right - r.left, w) << face;
    EXPECT_EQ(r.bottom - r.top, hgt) << face;
    EXPECT_EQ(hltext(h), face);
  }
  // The caption the tip shows over client point (x, y), "" when none is shown.
  std::string tipover(int16_t x, int16_t y) {
    // Any tip still up from an earlier call is hidden first, so a visible tip afterwards can only
    // come from this move.
    tiphide(tips);
    tipmousemove(tips, win, x, y);
    return tips.visible ? hltext(tips.statictext) : "";
  }
};

TEST_F(PanelTest, LayoutWithFiveGridsAndTheStopwatch) {
  makeplaypanel();
  struct {
    HWND h;
    int x, y, w, hgt;
    const char* face;
  } controls[] = {
      {langbtn, 30, 20, 50, 20, "FR/EN"}, {gridbtns[0], 40, 40, 30, 20, "Gr1"},
      {gridbtns[4], 40, 120, 30, 20, "Gr5"}, {sizedownbtn, 40, 160, 15, 20, "-"},
      {sizeupbtn, 55, 160, 15, 20, "+"},   {rulesbtn, 45, 180, 20, 20, "?"},
      {infobtn, 45, 200, 20, 20, "I"},     {statusstatic, 30, 230, 50, 15, ""},
      {undobtn, 40, 250, 15, 20, "<"},     {redobtn, 55, 250, 15, 20, ">"},
      {erasebtn, 40, 350, 30, 20, "0"},    {chronostatic, 30, 375, 50, 15, ""},
      {fixedbtn, 45, 395, 20, 20, "F"},    {pausebtn, 45, 415, 20, 20, "P"},
      {savebtn, 45, 435, 20, 20, "S"},     {exitbtn, 45, 465, 20, 20, "X"},
      {prevpagebtn, 30, 530, 30, 30, "<"}, {nextpagebtn, 730, 530, 30, 30, ">"},
      {backbtn, 30, 490, 30, 30, "R"},
  };
  for (const auto& c : controls) expectat(c.h, c.x, c.y, c.w, c.hgt, c.face);
  EXPECT_EQ(hltext(gridbtns[2]), "Gr3");
  EXPECT_EQ(at(gridbtns[2]).top, 80);
  EXPECT_EQ(panelbottom, 485);
  EXPECT_EQ(verlabely, 10);
  EXPECT_EQ(gridbtntop, 40);
  EXPECT_EQ(levellabely, 150);
  EXPECT_EQ(digitlabelx, 55);
  EXPECT_EQ(digitlabely, 282);
  EXPECT_EQ(pickertop, 290);
  EXPECT_EQ(pickercx, 55);
  EXPECT_EQ(pickercy, 320);
  // Every button is a tool-tip zone, bounds inclusive: 20 buttons, in the order made.
  ASSERT_EQ(tips.nzones, 20);
  // The ids are in creation order, while zones count from 1, hence the i + 1 below. The two static
  // controls, statusstatic and chronostatic, get no zone.
  const int16_t ids[] = {36, 34, 31, 33, 32, 30, 21, 10, 24, 12, 8,
                         9,  13, 27, 20, 29, 22, 25, 26, 23};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(tips.zones[i + 1].id, ids[i]) << i;
  // The first zone is the language button: 30 + 50 = 80 and 20 + 20 = 40, the far edges themselves
  // being part of the zone.
  EXPECT_EQ(tips.zones[1].right, 80);
  EXPECT_EQ(tips.zones[1].bottom, 40);
}

TEST_F(PanelTest, OneGridMakesNoGridButtonsAndMovesTheRestUp) {
  gridcount = 1;
  makeplaypanel();
  for (HWND h : gridbtns) EXPECT_EQ(h, nullptr);
  // Five grid buttons of 20 pixels are gone, so everything below them rises by 100: 160 becomes 60
  // here, and the picker's top goes from 290 to 190.
  EXPECT_EQ(at(sizedownbtn).top, 60);
  EXPECT_EQ(at(exitbtn).top, 365);
  EXPECT_EQ(pickertop, 190);
  EXPECT_EQ(panelbottom, 385);
  // The 20 zones of the full panel less the five grid buttons.
  EXPECT_EQ(tips.nzones, 15);
}

TEST_F(PanelTest, WithoutTheStopwatchTheLowerButtonsMoveUp) {
  chronoopt = 0;
  makeplaypanel();
  EXPECT_EQ(chronostatic, nullptr);
  // Only what stands below the stopwatch moves, and by its height of 15: 395 becomes 380, and the
  // panel's bottom goes from 485 to 470.
  EXPECT_EQ(at(fixedbtn).top, 380);
  EXPECT_EQ(at(exitbtn).top, 450);
  EXPECT_EQ(panelbottom, 470);
}

TEST_F(PanelTest, ShownColumnAndHiddenRulesButtons) {
  makeplaypanel();
  HWND column[] = {langbtn, gridbtns[3], sizedownbtn, statusstatic, undobtn, erasebtn,
                   chronostatic, savebtn, exitbtn};
  for (HWND h : column) EXPECT_TRUE(hlvisible(h));
  for (HWND h : {prevpagebtn, nextpagebtn, backbtn}) EXPECT_FALSE(hlvisible(h));
  showpanel(SW_HIDE);
  for (HWND h : column) EXPECT_FALSE(hlvisible(h));
}

TEST_F(PanelTest, TheSizeButtonsFollowTheCellSize) {
  // 70 is the upper end of the cell sizes and 40 the lower; at each end one of the two buttons has
  // nothing left to do.
  cellsize = 70;
  makeplaypanel();
  EXPECT_FALSE(hlenabled(sizeupbtn));
  EXPECT_TRUE(hlenabled(sizedownbtn));
  cellsize = 40;
  panelstates();  // nothing changed that panelstates watches: still as before
  EXPECT_FALSE(hlenabled(sizeupbtn));
  // The size buttons are worked out again only when something watched has changed or this flag is
  // set, so code that changes cellsize directly must set it.
  paneldirty = 1;
  panelstates();
  EXPECT_TRUE(hlenabled(sizeupbtn));
  EXPECT_FALSE(hlenabled(sizedownbtn));
}

TEST_F(PanelTest, RulesPagesShowTheirButtonsByPage) {
  makeplaypanel();
  setmode(rulesmode);
  struct {
    int16_t page;
    bool prev, next;
  } pages[] = {{1, false, true}, {5, true, true}, {9, true, false}};
  // The first, a middle and the last page: the button that would lead past either end is hidden,
  // while the one for going back stays.
  for (const auto& p : pages) {
    rulepage = p.page;
    panelstates();
    EXPECT_EQ(hlvisible(prevpagebtn), p.prev) << p.page;
    EXPECT_EQ(hlvisible(nextpagebtn), p.next) << p.page;
    EXPECT_TRUE(hlvisible(backbtn)) << p.page;
    EXPECT_TRUE(hlenabled(backbtn));
  }
  EXPECT_FALSE(hlenabled(langbtn));
  EXPECT_FALSE(hlenabled(gridbtns[0]));
  EXPECT_FALSE(hlenabled(sizeupbtn));
  EXPECT_FALSE(hlenabled(savebtn));
  EXPECT_TRUE(hlenabled(rulesbtn));
  setmode(playmode);
  panelstates();
  for (HWND h : {prevpagebtn, nextpagebtn, backbtn}) EXPECT_FALSE(hlvisible(h));
  EXPECT_TRUE(hlenabled(langbtn));
}

TEST_F(PanelTest, OutsidePlayOnlyThePlayButtonsAreDisabled) {
  // 50 lies between the two size limits, so both size buttons can be enabled.
  cellsize = 50;
  // With a move in the history, undo would be enabled in play; that it is disabled below must
  // therefore come from the mode.
  histpush(movehist, "v3,12,");
  setmode(startmode);
  mkpanel(nullptr, SW_SHOW);
  for (HWND h : {undobtn, redobtn, erasebtn, infobtn, fixedbtn, pausebtn, savebtn})
    EXPECT_FALSE(hlenabled(h));
  for (HWND h : {langbtn, gridbtns[0], gridbtns[4], rulesbtn, sizeupbtn, sizedownbtn, exitbtn})
    EXPECT_TRUE(hlenabled(h));
}

TEST_F(PanelTest, UndoAndRedoFollowTheHistoryAtEveryCall) {
  makeplaypanel();
  EXPECT_FALSE(hlenabled(undobtn));
  EXPECT_FALSE(hlenabled(redobtn));
  histpush(movehist, "v3,12,");
  panelstates();
  EXPECT_TRUE(hlenabled(undobtn));
  EXPECT_FALSE(hlenabled(redobtn));
  txt move;
  // Undoing the only move leaves nothing to undo and one move to redo, so both buttons swap state.
  // Neither paneldirty nor a mode change is needed for this.
  histundo(movehist, move);
  panelstates();
  EXPECT_FALSE(hlenabled(undobtn));
  EXPECT_TRUE(hlenabled(redobtn));
}

TEST_F(PanelTest, CaptionsInTheLanguageAndMode) {
  makeplaypanel();
  settips();
  EXPECT_EQ(tipbase, 13);
  // The literal breaks after \xE9 because the f of the next piece is a hex digit and would be read
  // into the escape.
  EXPECT_EQ(tipover(45, 255), "D\xE9" "faire  ");
  EXPECT_EQ(tipover(50, 85), "S\xE9lec. grille 3  ");
  EXPECT_EQ(tipover(55, 337), "S\xE9lec. chiffre 3  ");
  // The button starts at (45, 465) and is 20 by 20, so (65, 485) still counts because zone bounds
  // are inclusive.
  EXPECT_EQ(tipover(65, 485), "Quitter  ");  // one past the "X" button's corner
  EXPECT_EQ(tipover(40, 540), "");          // the rules buttons have no caption in play
  english = 1;
  settips();
  EXPECT_EQ(tipover(45, 255), "Undo  ");
  EXPECT_EQ(tipover(50, 85), "Select grid #3  ");
  // The digits of the picker are not buttons: the caption follows from the sector hit at this
  // point, here the one holding 1.
  EXPECT_EQ(tipover(70, 312), "Select number 1  ");
  EXPECT_EQ(tipover(35, 25), "Language  ");
  setmode(rulesmode);
  settips();
  EXPECT_EQ(tipover(45, 255), "");
  EXPECT_EQ(tipover(40, 540), "Previous page  ");
  EXPECT_EQ(tipover(740, 540), "Next page  ");
  EXPECT_EQ(tipover(40, 500), "Return to the grid  ");
  english = 0;
  settips();
  EXPECT_EQ(tipover(40, 540), "Page pr\xE9" "c\xE9" "dente  ");
  EXPECT_EQ(tipover(40, 500), "Retour \xE0 la grille  ");
}

TEST_F(PanelTest, ALanguageSwitchChangesTheTipShownOverTheSameButton) {
  makeplaypanel();
  settips();
  tipmousemove(tips, win, 45, 255);
  EXPECT_EQ(hltext(tips.statictext), "D\xE9" "faire  ");
  english = 1;
  settips();
  // The switch has to hide the tip; the same point is then moved over again, and the tip must come
  // back with the new text although the mouse never left the button.
  EXPECT_FALSE(hlvisible(tips.popup));
  tipmousemove(tips, win, 45, 255);
  EXPECT_TRUE(hlvisible(tips.popup));
  EXPECT_EQ(hltext(tips.statictext), "Undo  ");
}

}  // namespace
