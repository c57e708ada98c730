// The layout of the main window: just large enough for the side-panel strip and the playing
// grid, the grid scrolled when the window would pass the screen's edges, four scroll arrows,
// and the window cut to a shape of the grid's hexagons, the shown arrows, the panel strip and
// a piece of the title bar. Recomputed at the next paint once layoutok is cleared.
// layoutok, arrows and arrowtris are in screen/shellstate.h; mainrgn and gridrgn in
// screen/winrgn.h. Coordinates are client pixels unless said otherwise.
#pragma once

#include <cstdint>

#include "platform/win.h"
#include "screen/shellstate.h"

// The kinds of stepscroll, by the part of the grid that one cell more of comes into view;
// the scroll commands of the panel carry the same values.
enum { scrollleft = 2, scrollright = 3, scrollup = 4, scrolldown = 5 };

extern int16_t extleft, extright, extup, extdown;  // the grid's extent around its origin
extern int16_t gridx0;          // left edge of the grid area
extern int16_t gridox, gridoy;  // grid origin before scrolling
extern int16_t winw, winh;      // window size the layout asks for
extern int16_t panelh;          // height of the panel part
extern int16_t availw, availh;  // room on the screen right of and below the window's corner
extern int16_t overx, overy;    // by how much the window would pass that room
extern float scrollx;           // 0 or negative, in cell sizes
extern float scrolly;           // 0 or positive, in cell sizes
extern int32_t arrowrects[arrowcount][4];  // hit box of each arrow: x1, y1, x2, y2

void relayout(HWND w);
void calclayout();
void clampscroll();
void gridregion();
void panelregion();
void rgnfromwin(HWND w);
void applyregion(HWND w);  // hands the main region to the window once
void setregion(HWND w);
void dragscroll(int dx, int dy);  // a drag in grid pixels, y upward
void stepscroll(int kind);        // one of the scroll kinds
int16_t cellpx();                 // hexagon size of the current slot
int ingridarea(int x, int y);     // 1 for a client point inside the grid area
