#include "lib/rotor.h"

#include <cmath>

rotor::rotor() { rotinit(*this); }
rotor::~rotor() { rotdone(*this); }

void rotinit(rotor& r) {
  r.x = 0;
  r.y = 0;
  rotreset(r);
}

// A reset rotor turns nothing: the exact flag goes back to angle 0 with the angle fields.
void rotreset(rotor& r) {
  r.deg = 0;
  r.rad = 0;
  r.exact = 1;
  r.right = 0;
}

void rotdone(rotor& r) { rotreset(r); }

void rotdeg(rotor& r, float degrees) {
  r.deg = degrees;
  r.rad = static_cast<float>(static_cast<double>(degrees) * 3.141592653589793 / 180.0);
  // Whole degrees, truncated toward zero after a quarter-degree lead, brought into 0..359.
  double k = std::fmod(std::trunc(static_cast<double>(degrees) + 0.25), 360.0);
  if (k < 0) k += 360.0;
  r.exact = (k == 0 || k == 90 || k == 180 || k == 270) ? 1 : 0;
  r.right = r.exact ? static_cast<int16_t>(k) : 0;
}

void rottenths(rotor& r, float tenths) { rotdeg(r, tenths / 10.0f); }

void rotsetrad(rotor& r, float radians) {
  r.rad = radians;
  r.exact = 0;
  r.right = 0;
}

void rotsetpt(rotor& r, float x, float y) {
  r.x = x;
  r.y = y;
}

float rotxf(const rotor& r) {
  if (r.exact) {
    switch (r.right) {
      case 90: return -r.y;
      case 180: return -r.x;
      case 270: return r.y;
      default: return r.x;
    }
  }
  double a = r.rad;
  return static_cast<float>(r.x * std::cos(a) - r.y * std::sin(a));
}

float rotyf(const rotor& r) {
  if (r.exact) {
    switch (r.right) {
      case 90: return r.x;
      case 180: return -r.y;
      case 270: return -r.x;
      default: return r.y;
    }
  }
  double a = r.rad;
  return static_cast<float>(r.x * std::sin(a) + r.y * std::cos(a));
}

int16_t rotx(const rotor& r) { return static_cast<int16_t>(static_cast<int>(rotxf(r))); }
int16_t roty(const rotor& r) { return static_cast<int16_t>(static_cast<int>(rotyf(r))); }
