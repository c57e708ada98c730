/*
 * Places labelled points around the origin and turns a path of letters into a pixel offset.
 * Setting a count or radius frees the old points, allocates new ones and recalculates them;
 * setting the angle recalculates in place. The flag hexvec records which source the points came
 * from, and the path functions follow it: the outline's own path placement when set, a sum over
 * point labels otherwise.
 */
#include "lattice/dirrose.h"

#include <cmath>

#include "lib/modinit.h"
#include "lib/numhelp.h"
#include "lib/rotor.h"

dirrose::dirrose() { roseinit(*this); }
dirrose::~dirrose() { rosedone(*this); }

void roseinit(dirrose& r) {
  // The pointer must be null before rosereset, which deletes whatever it holds.
  r.points = nullptr;
  r.n = 0;
  r.radius = 0;
  r.hexvec = 0;
  rosereset(r);
  roseset(r, 6, 20);
}

void rosedone(dirrose& r) { rosereset(r); }

void rosereset(dirrose& r) {
  rosefree(r);
  r.n = 0;
  r.angle = 0;
  r.mark = 0;
  r.altlayout = 0;
}

void rosemark(dirrose& r) { r.mark = 1; }

void rosefree(dirrose& r) {
  delete[] r.points;
  r.points = nullptr;
  // New points may not be the outline's vertices, so rosecalc has to set the flag again.
  r.hexvec = 0;
}

// Stores n and the radius and allocates room for `room` points, zeroed.
static void roseput(dirrose& r, int16_t n, int16_t radius, int room) {
  rosefree(r);
  r.n = n;
  r.radius = radius;
  r.points = new rosept[room > 0 ? room : 0]();
}

void roseset(dirrose& r, int16_t n, int16_t radius) {
  roseput(r, n, radius, n);
  r.altlayout = 0;
  hexradius(r, radius);
  rosecalc(r);
}

// The doubled-coordinate layout always writes six points: room for six at least.
void rosesetalt(dirrose& r, int16_t n, int16_t radius) {
  roseput(r, n, radius, n > 6 ? n : 6);
  r.altlayout = 1;
  rosecalc(r);
}

void roseangle(dirrose& r, int16_t angle) {
  r.angle = angle;
  // The outline keeps its own angle, and rosecalc reads its vertices, so it must be turned first.
  hexangle(r, angle);
  rosecalc(r);
}

static void setlabel(rosept& p, int i) {
  p.label[0] = static_cast<char>('A' + i);
  p.label[1] = 0;
}

// The six doubled-coordinate steps (2r, 0), (r, r), ... turned by the rose's angle.
static void calcalt(dirrose& r) {
  static const int step[6][2] = {{2, 0}, {1, 1}, {-1, 1}, {-2, 0}, {-1, -1}, {1, -1}};
  rotor turn;
  rotdeg(turn, r.angle);
  for (int i = 0; i < 6; ++i) {
    // With radius 10 and no turn the first two points are (20, 0) and (10, 10).
    rotsetpt(turn, static_cast<float>(step[i][0] * r.radius),
             static_cast<float>(step[i][1] * r.radius));
    r.points[i].x = rotx(turn);
    r.points[i].y = roty(turn);
  }
}

static void calcspread(dirrose& r) {
  const float twopi = static_cast<float>(6.283185307179586);
  for (int i = 0; i < r.n; ++i) {
    // The cast keeps i / n from being an integer division, which would give 0 for every point.
    // With n = 4, angle 0 and radius 20, point 1 is a quarter turn on, at (0, 20).
    float t = (static_cast<float>(i) / r.n + r.angle / 360.0f) * twopi;
    float x = r.radius * std::cos(t);
    float y = r.radius * std::sin(t);
    r.points[i].x = roundsh(x);
    r.points[i].y = roundsh(y);
    setlabel(r.points[i], i);
  }
}

void rosecalc(dirrose& r) {
  // After a reset there are no points, and an angle set then is just stored.
  if (!r.points) return;
  if (r.altlayout) {
    calcalt(r);
    return;
  }
  if (r.n == 6) {
    for (int i = 0; i < 6; ++i) {
      r.points[i].x = hexvx(r, i);
      r.points[i].y = hexvy(r, i);
      setlabel(r.points[i], i);
    }
    r.hexvec = 1;
  }
  if (!r.hexvec) calcspread(r);
}

// Sum of the points labelled by the characters of the path, up to its first colon.
static int16_t labelsum(const dirrose& r, const char* path, int y) {
  // A repeated letter counts each time, and a character that matches no label adds nothing. With
  // four points at radius 20 and angle 0, "AB" gives x = 20 + 0 and y = 0 + 20.
  int sum = 0;
  for (const char* s = path ? path : ""; *s && *s != ':'; ++s) {
    if (*s == '0' || *s == ' ') continue;
    for (int i = 0; i < r.n; ++i)
      if (r.points[i].label[0] == *s) sum += y ? r.points[i].y : r.points[i].x;
  }
  return static_cast<int16_t>(sum);
}

int16_t rosedx(dirrose& r, const char* path) {
  if (r.hexvec) return pathx(r, path);
  trace1("non chemieux");
  return labelsum(r, path, 0);
}

int16_t rosedy(dirrose& r, const char* path) {
  if (r.hexvec) return pathy(r, path);
  return labelsum(r, path, 1);
}
