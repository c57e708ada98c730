// The cursors: their planes and hotspots, the choice for the state of the program, and the
// nesting of busy work.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/headless.h"
#include "screen/appmode.h"
#include "screen/cursors.h"
#include "screen/shellstate.h"

namespace {

// One pixel of a cursor: ' ' transparent, '#' black, 'w' white, '?' the unused combination.
char pix(const uint8_t* a, const uint8_t* x, int px, int py) {
  // A row of 32 pixels takes 4 bytes, with the leftmost pixel in the top bit: pixel (10, 2) is bit
  // 0x20 of byte 9. A set AND bit keeps the screen, and a clear one lets the XOR bit choose black
  // or white.
  int byte = py * 4 + px / 8, bit = 0x80 >> (px % 8);
  int an = (a[byte] & bit) != 0, xo = (x[byte] & bit) != 0;
  return an ? (xo ? '?' : ' ') : (xo ? 'w' : '#');
}

// Fetches both planes and the hotspot of one cursor index when constructed, so the tests can
// examine shapes without making a real cursor.
struct planes {
  uint8_t a[128], x[128];
  int hx = -1, hy = -1;
  explicit planes(int index) { cursplanes(index, a, x, hx, hy); }
  // All four bounds are inclusive, and the defaults cover the whole 32 x 32 cursor.
  int count(char c, int left = 0, int top = 0, int right = 31, int bottom = 31) const {
    int n = 0;
    for (int y = top; y <= bottom; y++)
      for (int xx = left; xx <= right; xx++) n += pix(a, x, xx, y) == c;
    return n;
  }
  // When no pixel matches, the box stays inverted, with left 32 and right -1.
  RECT box(char c) const {  // right and bottom inclusive
    RECT r = {32, 32, -1, -1};
    for (int y = 0; y < 32; y++)
      for (int xx = 0; xx < 32; xx++)
        if (pix(a, x, xx, y) == c) {
          r.left = std::min<LONG>(r.left, xx), r.right = std::max<LONG>(r.right, xx);
          r.top = std::min<LONG>(r.top, y), r.bottom = std::max<LONG>(r.bottom, y);
        }
    return r;
  }
};

TEST(CursorPlanes, ShapesAndHotspots) {
  planes eraser(curseraser), burst(cursburst), hover(curshover);
  EXPECT_EQ(eraser.hx, 16);
  EXPECT_EQ(eraser.hy, 16);
  EXPECT_EQ(burst.hx, 15);
  EXPECT_EQ(burst.hy, 22);
  EXPECT_EQ(hover.hx, 16);
  EXPECT_EQ(hover.hy, 16);
  for (const planes* p : {&eraser, &burst, &hover}) {
    EXPECT_EQ(p->count('w'), 0);
    EXPECT_EQ(p->count('?'), 0);
    EXPECT_GT(p->count('#'), 20);
  }
  // The cross and the burst are black at their hotspot; the hexagon is 22 x 21.
  EXPECT_EQ(pix(eraser.a, eraser.x, 16, 16), '#');
  EXPECT_EQ(pix(burst.a, burst.x, 15, 22), '#');
  RECT hb = hover.box('#');
  EXPECT_EQ(hb.right - hb.left + 1, 22);
  EXPECT_EQ(hb.bottom - hb.top + 1, 21);
}

TEST(CursorPlanes, DigitCursorsAreAnArrowAndTheirOwnDigit) {
  for (int d = 1; d <= 6; d++) {
    planes p(cursdigit1 + d - 1);
    EXPECT_EQ(p.hx, 1);
    EXPECT_EQ(p.hy, 1);
    EXPECT_EQ(pix(p.a, p.x, 1, 1), '#') << d;  // the arrow's tip
    EXPECT_GT(p.count('w'), 20) << d;
    // Right of the arrow, the black strokes stay in the digit's box.
    int inbox = p.count('#', 15, 11, 21, 20);
    EXPECT_GT(inbox, 10) << d;
    // This count takes in everything from column 13 rightward, so equality with inbox means that
    // no black pixel lies there outside the digit's box.
    EXPECT_EQ(p.count('#', 13, 0, 31, 31), inbox) << d;
  }
  // Each digit is drawn differently.
  for (int d = 1; d < 6; d++)
    for (int e = d + 1; e <= 6; e++)
      EXPECT_NE(std::memcmp(planes(cursdigit1 + d - 1).a, planes(cursdigit1 + e - 1).a, 128), 0)
          << d << " " << e;
}

class CursorTest : public ::testing::Test {
 protected:
  // Every global that cursset or the busy count depends on here gets a known value. With
  // lastcursor at cursinone, the first unforced cursset has a change to act on.
  void SetUp() override {
    plat::hlreset();
    cursload();
    appmode = playmode;
    busycount = 0;
    lastcursor = cursinone;
    hoverhex = eraseburst = 0;
    curdigit = 3;
  }
  void TearDown() override {
    cursfree();
    curdigit = 1;
    appmode = nomode;
    plat::hlreset();
  }
};

// Each step adds a state without clearing the ones before, so the test also fixes the precedence:
// rules mode over hover, hover over burst, burst over the digit. Digit 3 is at cursdigit1 + 2, and
// digit 0 means the eraser.
TEST_F(CursorTest, TheStateChoosesTheCursor) {
  cursset(cursforce);
  EXPECT_EQ(plat::hlcursor(), cursors[cursdigit1 + 2]);
  curdigit = 0;
  cursset(cursforce);
  EXPECT_EQ(plat::hlcursor(), cursors[curseraser]);
  eraseburst = 1;
  cursset(cursforce);
  EXPECT_EQ(plat::hlcursor(), cursors[cursburst]);
  EXPECT_EQ(lastcursor, cursiburst);
  hoverhex = 1;
  cursset(cursforce);
  EXPECT_EQ(plat::hlcursor(), cursors[curshover]);
  appmode = rulesmode;  // the rules pages: the arrow whatever the digit
  cursset(cursforce);
  EXPECT_EQ(plat::hlcursor(), cursors[cursarrow]);
  EXPECT_EQ(lastcursor, cursiarrow);
}

TEST_F(CursorTest, WithoutForceTheSameIndexIsNotSetAgain) {
  cursset(curschanged);
  // Setting the cursor directly leaves lastcursor as it was, so the unforced call sees no change
  // and the arrow stays. Only the forced call brings the digit cursor back.
  SetCursor(cursors[cursarrow]);
  cursset(curschanged);
  EXPECT_EQ(plat::hlcursor(), cursors[cursarrow]);
  cursset(cursforce);
  EXPECT_EQ(plat::hlcursor(), cursors[cursdigit1 + 2]);
}

TEST_F(CursorTest, BusyWorkNestsAndTheCountNeverFallsBelowZero) {
  busyon();
  busyon();
  EXPECT_EQ(plat::hlcursor(), cursors[curswait]);
  busyoff();
  EXPECT_EQ(plat::hlcursor(), cursors[curswait]);
  busyoff();
  EXPECT_EQ(plat::hlcursor(), cursors[cursdigit1 + 2]);
  // This call has no matching busyon. If the count fell to -1, the next busyon would only bring it
  // back to 0 and the wait cursor would not appear.
  busyoff();
  EXPECT_EQ(busycount, 0);
  busyon();
  EXPECT_EQ(plat::hlcursor(), cursors[curswait]);
  busyoff();
}

TEST_F(CursorTest, ADigitOutsideTheRangeShowsTheArrow) {
  curdigit = 9;
  cursset(cursforce);
  EXPECT_EQ(plat::hlcursor(), cursors[cursarrow]);
}

// The loop relies on the made cursors having the indexes from curseraser up to just before
// cursarrow. TearDown calls cursfree again, so it must also cope with entries that are already
// null.
TEST_F(CursorTest, FreeingDestroysTheMadeCursorsOnly) {
  cursfree();
  for (int i = curseraser; i < cursarrow; i++) EXPECT_EQ(cursors[i], nullptr);
  EXPECT_NE(cursors[cursarrow], nullptr);
  EXPECT_NE(cursors[curswait], nullptr);
}

}  // namespace
