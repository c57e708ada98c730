// Colour helpers. Colours are 0x00BBGGRR values.
#pragma once

#include <cstdint>

#include "platform/win.h"

COLORREF pastel(COLORREF c);       // c OR 0x999999
COLORREF darkcol(COLORREF c);      // c AND 0x777777
COLORREF greypct(int16_t p);       // p per cent dark: 0 white, 100 black
COLORREF inkfilter(COLORREF c);    // the colour itself
COLORREF paperfilter(COLORREF c);  // the colour itself
