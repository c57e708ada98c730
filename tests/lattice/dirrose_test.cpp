/*
 * Checks a rose of labelled direction points around an origin, and the offsets reached by walking
 * a path of those labels. A setter chooses the number of points and the radius, and roseangle
 * turns the result; path queries then add up the rounded points. Coordinates are whole numbers, so
 * expected values include rounding.
 */
#include "lattice/dirrose.h"

#include <gtest/gtest.h>

namespace {

struct pt {
  int x, y;
};

void expectpoints(const dirrose& r, const pt* want, int n, const char* labels) {
  for (int i = 0; i < n; ++i) {
    EXPECT_EQ(r.points[i].x, want[i].x) << i;
    EXPECT_EQ(r.points[i].y, want[i].y) << i;
    // Null labels mean that only the coordinates are compared.
    if (!labels) continue;
    EXPECT_EQ(r.points[i].label[0], labels[i]) << i;
    EXPECT_EQ(r.points[i].label[1], 0) << i;
  }
}

TEST(DirRose, NewRoseIsAHexagonOfRadius20) {
  dirrose r;
  // The slanted points lie at half the radius across and 20 * 0.866 = 17.3, rounded to 17, up or
  // down.
  const pt want[6] = {{20, 0}, {10, 17}, {-10, 17}, {-20, 0}, {-10, -17}, {10, -17}};
  EXPECT_EQ(r.n, 6);
  EXPECT_EQ(r.radius, 20);
  EXPECT_EQ(r.hexvec, 1);
  EXPECT_EQ(r.altlayout, 0);
  expectpoints(r, want, 6, "ABCDEF");
}

TEST(DirRose, SixPointsLieAtTheEvenRadius) {
  dirrose r;
  roseset(r, 6, 41);
  EXPECT_EQ(r.radius, 41);
  // An odd radius is kept as given, but the points use the next even one, 42, so that its half,
  // 21, is whole.
  const pt want[6] = {{42, 0}, {21, 36}, {-21, 36}, {-42, 0}, {-21, -36}, {21, -36}};
  expectpoints(r, want, 6, "ABCDEF");
}

TEST(DirRose, PathsThroughTheHexagon) {
  dirrose r;
  roseset(r, 6, 40);
  // A digit repeats the letter before or after it, here giving two A and one B: y is 35, and x is
  // 2 * 40 + 20 = 100.
  EXPECT_EQ(rosedy(r, "A2B"), 35);
  EXPECT_EQ(r.count[0], 2);
  EXPECT_EQ(r.count[1], 1);
  EXPECT_EQ(rosedx(r, "A2B"), 100);
  EXPECT_EQ(pathx(r, "D"), -40);
}

TEST(DirRose, OtherCountsSpreadFromTheAngle) {
  dirrose r;
  roseset(r, 4, 10);
  EXPECT_EQ(r.hexvec, 0);
  const pt want[4] = {{10, 0}, {0, 10}, {-10, 0}, {0, -10}};
  expectpoints(r, want, 4, "ABCD");
  EXPECT_EQ(rosedy(r, "BD9"), 0);
  EXPECT_EQ(rosedy(r, "B B0B"), 30);  // spaces and zeros are skipped
  EXPECT_EQ(rosedx(r, "AAE:A"), 20);  // E labels no point; the colon ends the path
  roseangle(r, 90);
  // A quarter turn moves each of the four points to its neighbour's place, while the labels stay
  // with their indices.
  const pt turned[4] = {{0, 10}, {-10, 0}, {0, -10}, {10, 0}};
  expectpoints(r, turned, 4, "ABCD");
}

TEST(DirRose, TurningTheHexagon) {
  dirrose r;
  roseangle(r, 90);
  EXPECT_EQ(r.angle, 90.0f);
  EXPECT_EQ(r.points[0].x, 0);
  EXPECT_EQ(r.points[0].y, 20);
  EXPECT_EQ(r.hexvec, 1);
}

TEST(DirRose, DoubledLayoutWritesSixPoints) {
  for (int16_t n : {1, 4, 6, 8}) {
    dirrose r;
    roseangle(r, 90);
    rosesetalt(r, n, 10);
    EXPECT_EQ(r.n, n);
    EXPECT_EQ(r.altlayout, 1);
    EXPECT_EQ(r.hexvec, 0);
    // Two points lie at twice the radius and four at (±10, ±10). All six are written whatever n
    // is, even for n = 1.
    const pt want[6] = {{0, 20}, {-10, 10}, {-10, -10}, {0, -20}, {10, -10}, {10, 10}};
    expectpoints(r, want, 6, nullptr);
  }
}

TEST(DirRose, ResetDropsThePoints) {
  dirrose r;
  rosemark(r);
  EXPECT_EQ(r.mark, 1);
  rosesetalt(r, 6, 5);
  rosereset(r);
  EXPECT_EQ(r.points, nullptr);
  EXPECT_EQ(r.n, 0);
  EXPECT_EQ(r.mark, 0);
  EXPECT_EQ(r.altlayout, 0);
  EXPECT_EQ(r.angle, 0.0f);
  roseset(r, 6, 30);
  // The rose works again after a reset, unturned: 30 * 0.866 rounds to 26.
  EXPECT_EQ(r.points[1].y, 26);
}

}  // namespace
