/*
 * Works on colours by bit masks and integer arithmetic without state: greypct(20) gives 0xCCCCCC.
 */
#include "screen/colors.h"

COLORREF pastel(COLORREF c) { return c | 0x999999; }

COLORREF darkcol(COLORREF c) { return c & 0x777777; }

COLORREF greypct(int16_t p) {
  int g = (100 - p) * 255 / 100;
  return RGB(g, g, g);
}

COLORREF inkfilter(COLORREF c) { return c; }

COLORREF paperfilter(COLORREF c) { return c; }
