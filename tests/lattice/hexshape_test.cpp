/*
 * Checks the integer pixel geometry of a hexagon built from a radius and an angle. The setters
 * compute the vertices and the centres of two triangles, and the other calls read them or form
 * weighted sums of vertices. The central rule is that rounding must not break the lattice: A plus
 * C has to land on B to the pixel, or one point would be drawn in different places depending on
 * its path.
 */
#include "lattice/hexshape.h"

#include <gtest/gtest.h>

namespace {

// One radius with the expected vertices 0 and 1 and the centres of triangles 0 (af) and 1 (ab).
// Vertex 2 is left out because it follows as vertex 1 minus vertex 0.
struct OutlineRow {
  int radius;
  int v0x, v0y, v1x, v1y;
  int afcx, abcx, afcy, abcy;
};

// Every radius the game uses, at angle 0.
TEST(HexShape, OutlinesOfTheGameRadii) {
  // The centres match a third of the sum of their two vertices, cut toward zero: for radius 30,
  // (30 + 15) / 3 = 15 and 26 / 3 = 8, not 9.
  const OutlineRow rows[] = {
      {20, 20, 0, 10, 17, 10, 10, -5, 5},  {30, 30, 0, 15, 26, 15, 15, -8, 8},
      {40, 40, 0, 20, 35, 20, 20, -11, 11}, {50, 50, 0, 25, 43, 25, 25, -14, 14},
      {60, 60, 0, 30, 52, 30, 30, -17, 17}, {70, 70, 0, 35, 61, 35, 35, -20, 20},
  };
  for (const OutlineRow& r : rows) {
    SCOPED_TRACE(r.radius);
    hexshape h;
    EXPECT_EQ(hexshapeset(h, r.radius, 0), r.radius);
    EXPECT_EQ(hexvx(h, 0), r.v0x);
    EXPECT_EQ(hexvy(h, 0), r.v0y);
    EXPECT_EQ(hexvx(h, 1), r.v1x);
    EXPECT_EQ(hexvy(h, 1), r.v1y);
    EXPECT_EQ(hexvx(h, 2), r.v1x - r.v0x);
    EXPECT_EQ(hexvy(h, 2), r.v1y - r.v0y);
    EXPECT_EQ(tricx(h, 0), r.afcx);
    EXPECT_EQ(tricx(h, 1), r.abcx);
    EXPECT_EQ(tricy(h, 0), r.afcy);
    EXPECT_EQ(tricy(h, 1), r.abcy);
  }
}

// Vertex 2 is again a difference: (0 - 35, 40 - 20) = (-35, 20).
TEST(HexShape, RotatedByThirtyDegrees) {
  hexshape h;
  hexshapeset(h, 40, 30);
  const int want[6][2] = {{35, 20}, {0, 40}, {-35, 20}, {-35, -20}, {0, -40}, {35, -20}};
  for (int i = 0; i < 6; i++) {
    EXPECT_EQ(hexvx(h, i), want[i][0]) << i;
    EXPECT_EQ(hexvy(h, i), want[i][1]) << i;
  }
}

// Opposite vertices are exact negations and V2 = V1 - V0 at every angle, so lattice paths
// land on the same pixel however they are written.
TEST(HexShape, VerticesAreExactLatticeSteps) {
  hexshape h;
  for (int angle = -180; angle <= 360; angle += 7) {
    hexshapeset(h, 46, angle);
    EXPECT_EQ(hexvx(h, 2), hexvx(h, 1) - hexvx(h, 0)) << angle;
    EXPECT_EQ(hexvy(h, 2), hexvy(h, 1) - hexvy(h, 0)) << angle;
    for (int i = 0; i < 3; i++) {
      EXPECT_EQ(hexvx(h, i + 3), -hexvx(h, i)) << angle;
      EXPECT_EQ(hexvy(h, i + 3), -hexvy(h, i)) << angle;
    }
  }
}

// An odd radius goes up by one, also below zero: 31 becomes 32 and -3 becomes -2. The return value
// is the radius really used, which callers need when they passed an odd one.
TEST(HexShape, RadiusIsMadeEven) {
  hexshape h;
  EXPECT_EQ(hexshapeset(h, 31, 0), 32);
  EXPECT_EQ(hexvx(h, 0), 32);
  hexradius(h, -3);
  EXPECT_EQ(h.radius, -2);
  EXPECT_EQ(hexvx(h, 0), -2);
}

TEST(HexShape, RadiusZeroPutsEverythingAtTheOrigin) {
  hexshape h;
  hexshapeset(h, 0, 17);
  for (int i = 0; i < 6; i++) {
    EXPECT_EQ(hexvx(h, i), 0);
    EXPECT_EQ(hexvy(h, i), 0);
  }
  for (int k = 0; k < 2; k++) {
    EXPECT_EQ(tricx(h, k), 0);
    EXPECT_EQ(tricy(h, k), 0);
  }
}

// The floating-point cosine of a right angle is tiny but not zero, so this holds only if the
// coordinates are rounded properly.
TEST(HexShape, RightAngleIsExact) {
  hexshape h;
  hexshapeset(h, 30, 90);
  EXPECT_EQ(hexvx(h, 0), 0);
  EXPECT_EQ(hexvy(h, 0), 30);
}

// Every setter recomputes, even when the value it stores is the same.
TEST(HexShape, SettersRecompute) {
  hexshape h;
  hexradius(h, 30);
  // A false value planted in the vertex table: it survives if hexradius skips its work for an
  // unchanged radius.
  h.vx[0] = 99;
  hexradius(h, 30);
  EXPECT_EQ(hexvx(h, 0), 30);
  hexangle(h, 90);
  EXPECT_EQ(hexvx(h, 0), 0);
  EXPECT_EQ(h.radius, 30);
}

TEST(HexShape, WeightedSums) {
  hexshape h;
  hexshapeset(h, 30, 0);
  // 2 A + 1 B - 1 C = (60 + 15 + 15, 0 + 26 - 26)
  EXPECT_EQ(hexwsumx(h, 2, 1, -1), 90);
  EXPECT_EQ(hexwsumy(h, 2, 1, -1), 0);
  EXPECT_EQ(hexwsum2x(h, 1, 1), 45);
  EXPECT_EQ(hexwsum2y(h, 1, 1), 26);
  // A + C lands on B exactly.
  EXPECT_EQ(hexwsumx(h, 1, 0, 1), hexvx(h, 1));
  EXPECT_EQ(hexwsumy(h, 1, 0, 1), hexvy(h, 1));
}

}  // namespace
