// The main window procedure: creation and destruction, the paint through the back buffers,
// the quit question, the side panel's commands, the stopwatch timer, the pointer and the
// mouse buttons. After every message it handles it serves a pending redraw, follows the
// minimised state and polls the digit keys.
#pragma once

#include <cstdint>

#include "platform/win.h"

// A point in grid pixels: from the grid's drawing position, y upward.
struct gridpt {
  int16_t x, y;
};

extern HWND mainwnd;         // the main window, once created
extern int16_t winkind;      // window of the current message: 2 main, 5 none, 0 other
extern int16_t createmark;   // 2 while the main window is being created
extern POINT ptrpos;         // latest pointer position, client pixels
extern POINT relpos;         // where a mouse button was released
extern gridpt pressgrid;     // where the left button went down (or a right click came up)
extern gridpt relgrid;       // where the left button was released
// solved (app/play.h), winready and redrawhold (app/winplace.h) are read here too.

LRESULT CALLBACK mainwndproc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
gridpt togrid(int x, int y);  // the grid point of a client point, through curdc
