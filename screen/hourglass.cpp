/*
 * Swaps in the system wait cursor, keeps the replaced one, and puts it back when the counter falls
 * to zero.
 */
#include "screen/hourglass.h"

HCURSOR hourglasscur = nullptr;
int16_t hourglasscount = 0;

void hourglassset() { hourglasscur = SetCursor(LoadCursorA(nullptr, IDC_WAIT)); }

void hourglassrestore() { SetCursor(hourglasscur); }

int16_t hourglassinc() { return ++hourglasscount; }

void hourglassdec() {
  if (hourglasscount <= 0) return;
  if (--hourglasscount == 0) SetCursor(hourglasscur);
}
