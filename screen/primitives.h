// Drawing primitives on a page drawing context. Positions are device-pixel offsets from the
// context's current position, x to the right and y upward: (dx, dy) lands on the device point
// (curx + dx, cury - dy). Pens and brushes go to the one holder of their kind (drawpen,
// drawbrush), which selects them into the context's device context; texts use what the font
// holder drawfont already holds.
#pragma once

#include <cstdint>

#include "platform/win.h"

struct pagedc;

// Colour that setfill takes for "no fill".
constexpr COLORREF nofillcolor = 0x1F2F3F4;

void setpen(pagedc& p, int16_t width, COLORREF c);  // geometric solid pen, round ends
void setpenmm(pagedc& p, float widthmm, COLORREF c);
void setpenstyle(pagedc& p, DWORD style, COLORREF c);  // width 1, ExtCreatePen style
void setbrush(pagedc& p, COLORREF c);
void nobrush(pagedc& p);                   // the hollow stock brush
void setfill(pagedc& p, COLORREF c);       // hollow for nofillcolor, else solid

// Point lists are (x, y) pixel offsets from the current position, y upward.
void linerel(pagedc& p, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void polyrel(pagedc& p, int16_t dx, int16_t dy, const POINT* pts, int n);  // filled Polygon
void polycurve(pagedc& p, const POINT* pts, int n);  // PolyBezier when n % 3 == 1, else Polyline
void ellipserel(pagedc& p, int16_t x, int16_t y, int16_t rx, int16_t ry);
void circlerel(pagedc& p, int16_t x, int16_t y, int16_t r);
void roundrel(pagedc& p, int16_t x, int16_t y, int16_t w, int16_t h, int16_t corner);
void rotpoints(int16_t angle, POINT* pts, int n);  // in place, counter-clockwise degrees
void rotline(pagedc& p, int16_t x, int16_t y, int16_t angle, int16_t length, int centred);
void rotrect(pagedc& p, int16_t x, int16_t y, int16_t angle, int16_t w, int16_t h);
void meshrel(pagedc& p, int16_t x0, int16_t y0, int16_t columns, int16_t rows, int16_t dx,
             int16_t dy, int centred);
void drawhex(pagedc& p, int16_t x, int16_t y, int16_t angle, int16_t radius);
void celltri(pagedc& p, int16_t x, int16_t y, int firstkind, int16_t angle, int16_t radius);

void textrel(pagedc& p, int16_t x, int16_t y, const char* s, int centred);
void textat(int16_t x, int16_t y, const char* s, int centred);  // absolute device point

void tracepts(const POINT* pts, int n);  // "xy=x,y..." to the trace hook
