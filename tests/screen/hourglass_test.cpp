// The hourglass cursor and its busy count.
#include <gtest/gtest.h>

#include "screen/hourglass.h"

TEST(Hourglass, SetShowsTheWaitCursorAndTheLastDecrementPutsTheOldOneBack) {
  HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  HCURSOR wait = LoadCursorA(nullptr, IDC_WAIT);
  SetCursor(arrow);
  hourglasscount = 0;
  hourglassset();
  EXPECT_EQ(hourglasscur, arrow);
  // SetCursor returns the cursor it replaces, so setting the expected one again reads the current
  // cursor without changing it.
  EXPECT_EQ(SetCursor(wait), wait);
  EXPECT_EQ(hourglassinc(), 1);
  EXPECT_EQ(hourglassinc(), 2);
  hourglassdec();
  EXPECT_EQ(SetCursor(wait), wait);  // still busy
  hourglassdec();
  EXPECT_EQ(hourglasscount, 0);
  // This probe leaves the wait cursor up, so the extra decrement below would show if it put the
  // arrow back.
  EXPECT_EQ(SetCursor(wait), arrow);
  hourglassdec();  // at 0: nothing
  EXPECT_EQ(hourglasscount, 0);
  EXPECT_EQ(SetCursor(arrow), wait);
  hourglassrestore();
  EXPECT_EQ(SetCursor(arrow), arrow);
}
