// The state of the application shell that the screen code reads or resets: the current digit,
// the pointer and overlay flags, the cell size setting, the selected cell, the paint and layout
// flags and the scroll arrows. The shell owns their meaning and writes them; they live here so
// that the screen library stands on its own below the shell.
//
// Why here and not in app/: the screen library is built and tested without the shell, and a
// global must live in the lowest library that uses it. The cursor (screen/cursors.cpp) shows
// the current digit curdigit, so curdigit lives here although the shell's digit code
// (app/digits.h) is what changes it. The start-up reset of the screen (resetsession in
// screen/windc.cpp) makes cell 1 the selected one, so selcell lives here although the click on
// a cell (app/mainwnd.cpp) is what sets it. The same holds for the other globals below: each
// one is read or reset by screen code.
#pragma once

#include <cstdint>

#include "platform/win.h"

extern HINSTANCE hinst;        // the program's instance, given to the cursors
extern int16_t curdigit;       // 1..6, 0 the eraser; 1 at start-up
extern uint8_t hoverhex;       // the pointer is over a hexagon zone and over no cell
extern uint8_t eraseburst;     // set while the erase sound plays
extern uint8_t sixview;        // the neighbour overlay is on
extern int16_t cellsize;       // cell size setting, 40..70 in steps of 10
extern int16_t selcell;        // the selected cell number
extern uint8_t firstpaint;     // the next paint is the first one
extern uint8_t arrownotice;    // the scroll notice is still to be shown
extern uint8_t layoutok;       // the layout and the regions are valid
// The four scroll arrows, as indexes of arrows, arrowtris and the layout's arrowrects.
enum { arrowright, arrowleft, arrowtop, arrowbottom, arrowcount };

extern uint8_t arrows[arrowcount];  // scroll arrows shown
extern POINT arrowtris[arrowcount][4];  // their triangles in client pixels, first point repeated
