// The placement of the main window: at its remembered position with the size the layout asks
// for, or with an 800 x 600 client area in the rules pages; hidden until start-up is complete.
// The position itself (winleft, wintop) is in app/shellvals.h.
#pragma once

#include <cstdint>

#include "platform/win.h"

struct winbox {
  int16_t x, y, w, h;
};

extern winbox winrect;      // the placement computed by calcwinrect
extern uint8_t winready;    // the window may be shown
extern int16_t redrawhold;  // while above 0 a pending redraw waits

void calcwinrect();
void placewin();
void placewinq();  // placewin with redraws held
void hidewin();
void trackwinpos(HWND w);
void dropregion(HWND w);  // no shape, then placed (the rules pages)
