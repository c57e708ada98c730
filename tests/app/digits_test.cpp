/*
 * Checks how the current digit is chosen by key, picker or given, and what follows from it: the
 * redraw request, the cursor and the overlay that needs six sixes in a row. Simulated keys take
 * effect only when pollkeys reads them, while setdigit and pickdigit act at once. The digit, the
 * count of sixes and the redraw flag are shared globals, reset before each test; a test clears
 * redrawreq itself where one step must be shown to set it.
 */
#include "app/digits.h"

#include "platform/headless.h"
#include "screen/cursors.h"
#include "screen/shellstate.h"
#include "tests/app/app_fixture.h"

namespace {

class Digits : public AppTest {};

TEST_F(Digits, SixSixTimesTurnsTheOverlayOn) {
  for (int k = 1; k <= 5; k++) {
    setdigit(digitbykey, 6);
    EXPECT_EQ(sixview, 0) << k;
  }
  redrawreq = 0;
  setdigit(digitbykey, 6);
  EXPECT_EQ(sixview, 1);
  EXPECT_EQ(redrawreq, 1);  // the overlay changed
  // A seventh six changes nothing: the count stays at 6 and the overlay stays on until another
  // digit resets both.
  setdigit(digitbykey, 6);
  EXPECT_EQ(sixview, 1);
  EXPECT_EQ(sixcount, 6);
  setdigit(digitbykey, 2);
  EXPECT_EQ(sixview, 0);
  EXPECT_EQ(sixcount, 0);
  // Picker choices count like keys: five picks bring the count to 5 and the sixth turns the
  // overlay on.
  for (int k = 1; k <= 5; k++) pickdigit(6);
  setdigit(digitbypicker, 6);
  EXPECT_EQ(sixview, 1);
}

TEST_F(Digits, KindsOfChoice) {
  redrawreq = 0;
  setdigit(digitbykey, 1);  // unchanged: no redraw
  EXPECT_EQ(redrawreq, 0);
  setdigit(digitbykey, 3);
  EXPECT_EQ(curdigit, 3);
  EXPECT_EQ(redrawreq, 1);
  EXPECT_EQ(lastcursor, 3);
  redrawreq = 0;
  setdigit(digitbygiven, 3);  // a given's value: redrawn even when unchanged
  EXPECT_EQ(redrawreq, 1);
  redrawreq = 0;
  setdigit('x', 5);  // other kinds only set the digit
  EXPECT_EQ(curdigit, 5);
  EXPECT_EQ(redrawreq, 0);
  EXPECT_EQ(lastcursor, 3);
  // Values outside 0 to 6 are ignored, so the 5 set above remains.
  for (int d : {-1, 7, 9}) setdigit(digitbykey, d);
  EXPECT_EQ(curdigit, 5);
  pickdigit(0);
  EXPECT_EQ(curdigit, 0);
  EXPECT_EQ(lastcursor, cursieraser);
}

TEST_F(Digits, KeysAreSeenAtTheNextPoll) {
  plat::hlkey('4');  // pressed and released between two messages
  pollkeys();
  EXPECT_EQ(curdigit, 4);
  plat::hlkey('0');
  pollkeys();
  EXPECT_EQ(curdigit, 0);
  plat::hlkey(VK_NUMPAD6);
  pollkeys();
  EXPECT_EQ(curdigit, 6);
  for (int vk : {int('7'), int('9'), VK_NUMPAD0 + 7}) plat::hlkey(vk);  // no digit 7 to 9
  pollkeys();
  EXPECT_EQ(curdigit, 6);
}

TEST_F(Digits, AHeldKeyActsAtEveryPoll) {
  plat::hlkeydown('6');
  // The key is never released between polls, so each poll counts as another six and the sixth
  // reaches the overlay.
  for (int k = 0; k < 6; k++) pollkeys();
  EXPECT_EQ(sixview, 1);
  plat::hlkeyup('6');
}

TEST_F(Digits, TheLowestKeyOfARowWinsAndTheOthersWait) {
  plat::hlkey('5');
  plat::hlkey('2');
  plat::hlkey(VK_NUMPAD3);
  pollkeys();  // '2' found first in the row, then the keypad's 3
  EXPECT_EQ(curdigit, 3);
  pollkeys();  // '5' was not queried: still latched
  EXPECT_EQ(curdigit, 5);
}

TEST_F(Digits, TabStepsThroughOneToSix) {
  // From 6 the step wraps to 1, and from the eraser, 0, it also goes to 1.
  const int cases[][2] = {{1, 2}, {5, 6}, {6, 1}, {0, 1}};
  for (const auto& c : cases) {
    curdigit = static_cast<int16_t>(c[0]);
    plat::hlkey(VK_TAB);
    pollkeys();
    EXPECT_EQ(curdigit, c[1]) << c[0];
  }
}

TEST_F(Digits, ARedrawIsServedOnce) {
  HWND w = CreateWindowExA(0, "static", "", WS_VISIBLE, 0, 0, 50, 15, nullptr, nullptr, nullptr,
                           nullptr);
  ASSERT_NE(w, nullptr);
  askredraw();
  EXPECT_EQ(redrawreq, 1);
  redrawnow(w);
  EXPECT_EQ(redrawreq, 0);
  DestroyWindow(w);
}

}  // namespace
