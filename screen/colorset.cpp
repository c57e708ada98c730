/*
 * Holds the colours the grid is drawn with as shared globals and rebuilds them from colordisp.
 * setplaycolors writes a base set, then setmodecolors lays the colour set over it and makes the
 * outlines follow the line runs. The remaining helpers choose a digit's glyph, compare numbers and
 * parse coordinate lists, and change none of these colours.
 */
#include "screen/colorset.h"

#include <cmath>
#include <cstring>

#include "grid/gridslot.h"
#include "lib/commaitems.h"
#include "lib/ctextsearch.h"
#include "screen/colors.h"

// Before the first mode change these are never drawn with.
COLORREF segcolor = 0;
COLORREF outlinecolor = 0;
COLORREF fillcolor = 0xFFFFFF;
COLORREF bordercolor = 0;
COLORREF givencolor = 0;
COLORREF valuecolor = 0;
COLORREF grey20 = 0;
COLORREF bgcolor = 0xFFFF00;
uint8_t colordisp = 0;

void initcolors() {
  grey20 = greypct(20);
  setplaycolors();
  givencolor = 0;
  valuecolor = 0xFF00FF;
  fillcolor = 0x99FFFF;
  outlinecolor = 0;
}

void setplaycolors() {
  givencolor = 0;
  valuecolor = 0xFF00FF;
  outlinecolor = 0;
  fillcolor = colordisp ? 0x99FFFF : 0xFFFFFF;
  segcolor = greypct(80);
  bordercolor = greypct(30);
  // Must come last: with colordisp on it replaces the greys just set, and outlinecolor takes the
  // final segcolor instead of the 0 above.
  setmodecolors();
}

void setplaycolors2() { setplaycolors(); }

void setmodecolors() {
  if (colordisp) {
    segcolor = 0xFF0000;
    bordercolor = pastel(0xFF0000);
    givencolor = 0;
    valuecolor = 0xFF00FF;
    fillcolor = pastel(0x00FFFF);
    grey20 = greypct(20);
  }
  outlinecolor = segcolor;
}

char digitglyph(int n, int v) {
  // The letters exist for the six values only; any other value shows as a digit.
  if (n >= 0 && n < slotcount && gridslots[n].lettergrid && v >= 1 && v <= 6)
    return "AVENIR"[v - 1];
  return static_cast<char>('0' + v);
}

COLORREF hintcolor(gridslot&, int, COLORREF c) { return c; }

int nearf(float a, float b) { return std::fabs(a - b) < 3 ? 1 : 0; }

void readxya(int16_t& x, int16_t& y, int16_t& angle, int16_t scale, const char* list) {
  size_t n = list ? std::strlen(list) : 0;
  char* buf = new char[n + 1];
  char* tag = new char[n + 1];
  std::memcpy(buf, list ? list : "", n + 1);
  popitemt(tag, buf);
  int d = scale < 2 ? 1 : scale;
  // The pops take items from the left, so their order is the list's order: "xya,100,50,90" at
  // scale 2 gives 50, 25 and an unscaled 90.
  x = static_cast<int16_t>(popint(buf) / d);
  y = static_cast<int16_t>(popint(buf) / d);
  angle = static_cast<int16_t>(sameci(tag, "xya") ? popint(buf) : 0);
  delete[] tag;
  delete[] buf;
}
