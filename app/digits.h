// The current digit (chosen with the picker, the eraser button, a given cell or the keyboard),
// the polling of the digit keys after every window message, the pending-redraw request of the
// shell, and the neighbour overlay that choosing 6 six times in a row turns on.
// The current digit and the overlay flag themselves are curdigit and sixview (screen/shellstate.h).
#pragma once

#include <cstdint>

#include "platform/win.h"

extern uint8_t redrawreq;  // a redraw of the main window is pending
extern uint8_t sixcount;   // consecutive choices of 6, within 0..6

void askredraw();
void redrawnow(HWND w);
void pickdigit(int d);            // from a button or the picker
// Where a digit chosen through setdigit comes from; any other kind only sets the digit.
enum : char {
  digitbykey = 'K',     // a digit key or TAB
  digitbygiven = 'F',   // the value of a clicked given
  digitbypicker = 'T',  // a sector of the digit picker
};

void setdigit(char kind, int d);
void sixcheck(int d);
void pollkeys();
