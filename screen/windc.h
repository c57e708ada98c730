// The window's page drawing contexts, set up from the first paint's device context, and the
// start-up reset of the play state, colours and mode.
#pragma once

#include <cstdint>

#include "platform/win.h"
#include "screen/pagedc.h"

extern pagedc scrdc;     // "ecran": the screen, nothing draws through it
extern pagedc boarddc;   // the main window's client area: all drawing
extern pagedc copydc;    // a copy of boarddc, sized from the reference; never drawn through
extern pagedc refdc;     // the reference context; never drawn through
extern uint8_t dcsready; // the contexts were set up

void resetsession();
void useboarddc();
void initdc(pagedc& c, HDC d, const char* name);
void initdcs(HDC d);
void dcshook();
HDC curhdc();
