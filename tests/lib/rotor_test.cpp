/*
 * Turns points by a rotor: a test sets an angle and a point, then reads the turned point as floats
 * or cut to 16-bit integers. Angles close to a right angle take an exact path, the others go
 * through cosine and sine.
 */
#include "lib/rotor.h"

#include <gtest/gtest.h>

namespace {

struct turncase {
  float degrees;
  float x, y;
  int16_t wantx, wanty;
  int exact;
};

TEST(Rotor, TurnsRightAnglesExactlyAndOthersByCosineAndSine) {
  // A quarter turn takes (x, y) to (-y, x), so (3, 7) becomes (-7, 3). 89.8 counts as 90, 359.9 as
  // 0 and 450 as 90, but -90 is not exact. For 0.8 degrees, 100 gives about 99.99 and 1.40, cut to
  // 99 and 1.
  const turncase cases[] = {
      {90, 10, 0, 0, 10, 1},     {90, 3, 7, -7, 3, 1},      {89.8f, 3, 7, -7, 3, 1},
      {359.9f, 3, 7, 3, 7, 1},   {450, 3, 7, -7, 3, 1},     {180, 3, 7, -3, -7, 1},
      {270, 3, 7, 7, -3, 1},     {-90, 10, 0, 0, -10, 0},   {45, 10, 0, 7, 7, 0},
      {0.8f, 100, 0, 99, 1, 0},  {-0.2f, 3, 7, 3, 7, 1},
  };
  for (const turncase& c : cases) {
    rotor r;
    rotdeg(r, c.degrees);
    rotsetpt(r, c.x, c.y);
    EXPECT_EQ(r.exact, c.exact) << c.degrees;
    EXPECT_EQ(rotx(r), c.wantx) << c.degrees;
    EXPECT_EQ(roty(r), c.wanty) << c.degrees;
  }
}

TEST(Rotor, KeepsTheDegreesAsGivenAndTheRightAngleWhenExact) {
  rotor r;
  rotdeg(r, 450);
  EXPECT_FLOAT_EQ(r.deg, 450);
  EXPECT_EQ(r.right, 90);
  rotdeg(r, -90);
  // The 90 left by the previous call must not survive an angle that is not exact.
  EXPECT_EQ(r.right, 0);
  EXPECT_FLOAT_EQ(r.rad, -1.5707964f);
}

TEST(Rotor, TenthsOfADegree) {
  rotor r;
  rottenths(r, 900);
  EXPECT_EQ(r.exact, 1);
  EXPECT_EQ(r.right, 90);
  rottenths(r, 450);
  rotsetpt(r, 10, 0);
  EXPECT_EQ(r.exact, 0);
  EXPECT_NEAR(rotxf(r), 7.0710678f, 1e-6);
  EXPECT_NEAR(rotyf(r), 7.0710678f, 1e-6);
  EXPECT_EQ(rotx(r), 7);
  EXPECT_EQ(roty(r), 7);
}

TEST(Rotor, TruncatesTowardZero) {
  rotor r;
  rotsetpt(r, 2.9f, -2.9f);
  EXPECT_EQ(rotx(r), 2);
  EXPECT_EQ(roty(r), -2);
}

TEST(Rotor, FreshRotorTurnsNothing) {
  rotor r;
  rotsetpt(r, 12.5f, -3.25f);
  EXPECT_EQ(rotxf(r), 12.5f);
  EXPECT_EQ(rotyf(r), -3.25f);
}

TEST(Rotor, RadiansAloneAreNeverExact) {
  rotor r;
  rotsetrad(r, 1.5707964f);
  rotsetpt(r, 10, 0);
  EXPECT_EQ(r.exact, 0);
  EXPECT_FLOAT_EQ(r.deg, 0);
  // Ten times this cosine is a tiny fraction, not quite zero, which the cut to an integer removes.
  EXPECT_EQ(rotx(r), 0);
  EXPECT_EQ(roty(r), 10);
}

// A reset rotor must stop turning, whatever angle it held.
TEST(Rotor, ResetAndDoneReturnToAngleZero) {
  for (float angle : {90.0f, 180.0f, 33.0f}) {
    rotor r;
    rotdeg(r, angle);
    rotreset(r);
    rotsetpt(r, 3, 7);
    EXPECT_EQ(rotx(r), 3) << angle;
    EXPECT_EQ(roty(r), 7) << angle;
    EXPECT_EQ(r.exact, 1);
    rotdeg(r, angle);
    // No point is set after this call: the (3, 7) from above must survive while the angle goes
    // back to 0.
    rotdone(r);
    EXPECT_EQ(rotxf(r), 3.0f) << angle;
    EXPECT_FLOAT_EQ(r.rad, 0);
  }
}

}  // namespace
