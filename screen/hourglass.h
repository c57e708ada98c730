// The hourglass: the system wait cursor shown while the program is busy.
#pragma once

#include <cstdint>

#include "platform/win.h"

extern HCURSOR hourglasscur;    // the cursor the hourglass replaced
extern int16_t hourglasscount;

void hourglassset();
void hourglassrestore();
int16_t hourglassinc();
void hourglassdec();
