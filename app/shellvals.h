// Values of the shell that start-up fixes and several parts of the shell read: the program's
// identity and version, the grid being played, the window position, the right-click option,
// the paint flag and the side panel's stopwatch field.
#pragma once

#include <cstdint>

#include "platform/win.h"

inline constexpr int wintitlesize = 42;  // at most 41 characters

extern char wintitle[wintitlesize];  // caption of the window and of every message box
extern int16_t vermajor, verminor;   // version 3.6
extern int16_t vcr;                  // written under the settings key "vcr"
extern int16_t curgrid;              // grid being played, 1..gridcount once settings are read
extern int16_t winleft, wintop;      // the window's top-left corner on the screen
extern uint8_t cviz;                 // right-click option: 0 gives a cell all six marks first
extern uint8_t paintok;              // start-up is complete: paints draw the grid
extern HWND chronostatic;            // the side panel's stopwatch field
