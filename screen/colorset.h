// The colour set the grid is drawn with, and small helpers of the drawing code.
#pragma once

#include <cstdint>

#include "platform/win.h"

struct gridslot;

extern COLORREF segcolor;      // line runs
extern COLORREF outlinecolor;  // cell outlines
extern COLORREF fillcolor;     // cell fill
extern COLORREF bordercolor;   // the border's hole cells
extern COLORREF givencolor;    // digits of the givens
extern COLORREF valuecolor;    // the player's digits
extern COLORREF grey20;        // a scroll arrow that is not shown
extern COLORREF bgcolor;       // the board's background
extern uint8_t colordisp;      // colour display: set by every mode change

void initcolors();
void setplaycolors();
void setplaycolors2();
void setmodecolors();
char digitglyph(int n, int v);                          // the character shown for value v
COLORREF hintcolor(gridslot& s, int cell, COLORREF c);  // c itself
int nearf(float a, float b);                            // 1 when |a - b| < 3
// "tag,x,y[,angle]": x and y divided by the scale (1 below 2); the angle only for "xya".
void readxya(int16_t& x, int16_t& y, int16_t& angle, int16_t scale, const char* list);
