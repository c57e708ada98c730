// rotor: turns points of the plane about the origin, counter-clockwise with y upward.
// Right angles (0, 90, 180, 270, within -0.25 to +0.75 degrees) turn exactly by swapping and
// negating coordinates; other angles use cosine and sine.
#pragma once

#include <cstdint>

struct rotor {
  float deg;       // angle in degrees, as last set
  float rad;       // the same in radians
  float x, y;      // the point to turn
  uint8_t exact;   // 1 when the angle is handled as an exact right angle
  int16_t right;   // 0, 90, 180 or 270 when exact, else 0

  rotor();   // rotinit
  ~rotor();  // rotdone
};

void rotinit(rotor& r);
void rotdone(rotor& r);
void rotreset(rotor& r);                 // back to angle 0, exact
void rotdeg(rotor& r, float degrees);
void rottenths(rotor& r, float tenths);
void rotsetrad(rotor& r, float radians);  // radians alone, never exact
void rotsetpt(rotor& r, float x, float y);
float rotxf(const rotor& r);
float rotyf(const rotor& r);
int16_t rotx(const rotor& r);            // truncated toward zero
int16_t roty(const rotor& r);
