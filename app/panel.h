// The side panel: the column of controls at the left edge of the main window's client area
// (command buttons, the cell-under-pointer and stopwatch fields, the digit picker's row) and
// the three rules-page buttons. Made once, hidden; shown, hidden, enabled and disabled by the
// application mode, the rules page, the cell size and the move history.
#pragma once

#include <cstdint>

#include "platform/win.h"

extern int16_t panelx;       // x of the panel's centre line
extern int16_t paneltop;     // y of the first row
extern int16_t panelrowh;    // height of a row and of the small buttons
extern int16_t panelstrip;   // the strip covers client x panelstrip - 10 .. panelstrip + 40
extern int16_t panelbottom;  // bottom of the "X" button
extern int16_t verlabely, gridbtntop, levellabely, digitlabelx, digitlabely;
extern uint8_t paneldirty;   // the next panelstates applies in full
// The state panelstates last applied: outside the rules pages, in play, the rules page.
// They start at 77, which matches no real state, so that the first call applies.
extern int16_t seennorules, seenplay, seenpage;

// Controls (the stopwatch field chronostatic is declared with the shell's values).
extern HWND statusstatic;
extern HWND langbtn, sizedownbtn, sizeupbtn, rulesbtn, infobtn, undobtn, redobtn, erasebtn;
extern HWND fixedbtn, pausebtn, savebtn, exitbtn, prevpagebtn, nextpagebtn, backbtn;
extern HWND gridbtns[5];  // "Gr1".."Gr5"; null when one grid or none is offered

HWND mkbutton(int16_t id, const char* face, int16_t x, int16_t y, int16_t w, int16_t h);
HWND mkstatic(int16_t id, const char* s, int16_t x, int16_t y, int16_t w, int16_t h);
void mkpanel(HINSTANCE inst, int show);
void showpanel(int show);
void panelstates();
void settips();
