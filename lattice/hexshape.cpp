/*
 * Computes a hexagon's outline in whole pixels from a radius and an angle. The setters store their
 * values and run hexcalc, which gets two vertices by trigonometry and derives the other four and
 * both cell centroids from them in integers. The accessors only read these stored results, so a
 * setter has to run first.
 */
#include "lattice/hexshape.h"

#include <cmath>
#include <cstring>

#include "lib/numhelp.h"

void hexshapeinit(hexshape& h) {
  // The vertices are not computed until a setter runs; they start at the origin.
  std::memset(h.vx, 0, sizeof h.vx);
  std::memset(h.vy, 0, sizeof h.vy);
  h.afcx = h.abcx = h.afcy = h.abcy = 0;
  h.radius = 30;
  h.angle = 0;
}

void hexshapedone(hexshape& h) {
  h.radius = 30;
  h.angle = 0;
}

// One vertex at angle deg: the angle and each product are kept in single precision.
static void hexvertex(const hexshape& h, int deg, int16_t* x, int16_t* y) {
  float t = static_cast<float>(deg / 360.0 * 6.283185307179586);
  float px = static_cast<float>(h.radius * std::cos(static_cast<double>(t)));
  float py = static_cast<float>(h.radius * std::sin(static_cast<double>(t)));
  *x = roundsh(px);
  *y = roundsh(py);
}

void hexcalc(hexshape& h) {
  // An odd radius is raised and stored back, so 31 becomes 32 for later readers too.
  if (h.radius % 2 != 0) h.radius = static_cast<int16_t>(h.radius + 1);
  hexvertex(h, h.angle, &h.vx[0], &h.vy[0]);
  hexvertex(h, h.angle + 60, &h.vx[1], &h.vy[1]);
  // Derived, not rounded separately, so that V0 + V2 is exactly V1 and opposite vertices sum to
  // zero; otherwise normalising a path could shift its pixel position.
  h.vx[2] = static_cast<int16_t>(h.vx[1] - h.vx[0]);
  h.vy[2] = static_cast<int16_t>(h.vy[1] - h.vy[0]);
  for (int i = 3; i < 6; i++) {
    h.vx[i] = static_cast<int16_t>(-h.vx[i - 3]);
    h.vy[i] = static_cast<int16_t>(-h.vy[i - 3]);
  }
  // The third corner is the origin. Division truncates toward zero, so with V0 = (30, 0) and V1 =
  // (15, 26) the y values are 8 and -8.
  h.afcx = static_cast<int16_t>((h.vx[0] + h.vx[5]) / 3);
  h.abcx = static_cast<int16_t>((h.vx[0] + h.vx[1]) / 3);
  h.afcy = static_cast<int16_t>((h.vy[0] + h.vy[5]) / 3);
  h.abcy = static_cast<int16_t>((h.vy[0] + h.vy[1]) / 3);
}

void hexradius(hexshape& h, int radius) {
  h.radius = static_cast<int16_t>(radius);
  hexcalc(h);
}

void hexangle(hexshape& h, int angle) {
  h.angle = static_cast<int16_t>(angle);
  hexcalc(h);
}

int16_t hexshapeset(hexshape& h, int radius, int angle) {
  h.radius = static_cast<int16_t>(radius);
  h.angle = static_cast<int16_t>(angle);
  hexcalc(h);
  // May be one more than the radius asked for, as hexcalc makes it even.
  return h.radius;
}

// The index is not wrapped here; callers must pass 0 to 5.
int16_t hexvx(const hexshape& h, int i) { return h.vx[i]; }
int16_t hexvy(const hexshape& h, int i) { return h.vy[i]; }
int16_t tricx(const hexshape& h, int kind) { return kind ? h.abcx : h.afcx; }
int16_t tricy(const hexshape& h, int kind) { return kind ? h.abcy : h.afcy; }

int16_t hexwsumx(const hexshape& h, int a, int b, int c) {
  return static_cast<int16_t>(a * h.vx[0] + b * h.vx[1] + c * h.vx[2]);
}
int16_t hexwsumy(const hexshape& h, int a, int b, int c) {
  return static_cast<int16_t>(a * h.vy[0] + b * h.vy[1] + c * h.vy[2]);
}
int16_t hexwsum2x(const hexshape& h, int a, int b) { return hexwsumx(h, a, b, 0); }
int16_t hexwsum2y(const hexshape& h, int a, int b) { return hexwsumy(h, a, b, 0); }

