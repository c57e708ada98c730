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

// The values of winkind, and of createmark while the main window is being created.
enum : int16_t { winother = 0, winmain = 2, winnone = 5 };
enum : int16_t { creating = 2 };
// The stopwatch display's timer on the main window.
enum { chronotimer = 1 };

extern HWND mainwnd;         // the main window, once created
extern int16_t winkind;      // window of the current message
extern int16_t createmark;   // creating while the main window is being created, else 0
extern POINT ptrpos;         // latest pointer position, client pixels
extern POINT relpos;         // where a mouse button was released
extern gridpt pressgrid;     // where the left button went down (or a right click came up)
extern gridpt relgrid;       // where the left button was released
// solved (app/play.h), winready and redrawhold (app/winplace.h) are read here too.

LRESULT CALLBACK mainwndproc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
gridpt togrid(int x, int y);  // the grid point of a client point, through curdc
