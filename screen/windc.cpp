#include "screen/windc.h"

#include "app/settings.h"

#include "grid/candidates.h"
#include "grid/gridslot.h"
#include "lib/unscramble.h"
#include "screen/appmode.h"
#include "screen/colorset.h"
#include "screen/shellstate.h"

pagedc scrdc;
pagedc boarddc;
pagedc copydc;
pagedc refdc;
uint8_t dcsready = 0;

namespace {

// The name of the board's context, stored scrambled: "plateau".
const char boardname[] = "eBpSKeV";

// A size measured at the reference's resolution, brought to the copy's.
int16_t scaledsize(int16_t v, int16_t to, int16_t from) {
  return static_cast<int16_t>(from > 0 ? v * to / from : v);
}

}  // namespace

void resetsession() {
  for (uint8_t& a : arrows) a = 0;
  arrownotice = 1;
  setcurslot(gridslots[0], 0);
  setappli(0);
  colordisp = 0;
  selcell = 1;
  // The one call from the screen up into the shell: the cell size setting is applied to
  // slot 0 and the layout marked invalid.
  setcellsize(cellsize);
  firstpaint = 1;
  initcolors();
  nopartners = 1;
  setappli(4);
  setmode(startmode);
}

void useboarddc() {
  bgcolor = 0xFFFF00;
  curdc = &boarddc;
  pgzoom(boarddc, 1.0f);
}

void initdc(pagedc& c, HDC d, const char* name) {
  sethdc(c, d);
  setdpi(c, static_cast<int16_t>(GetDeviceCaps(d, LOGPIXELSX)),
         static_cast<int16_t>(GetDeviceCaps(d, LOGPIXELSY)));
  int16_t w = static_cast<int16_t>(GetDeviceCaps(d, HORZRES));
  int16_t h = static_cast<int16_t>(GetDeviceCaps(d, VERTRES));
  setdevsize(c, w, h);
  setprnsize(c, w, h);
  centerorigin(c);
  recalcmm(c);
  setdevname(c, name);
  nohook();
}

void initdcs(HDC d) {
  if (dcsready) return;
  dcsready = 1;
  layoutok = 0;
  dcshook();
  initdc(scrdc, d, "ecran");
  initdc(boarddc, d, unscramble(boardname));
  setdevsize(boarddc, clientw, clienth);
  setprnsize(boarddc, clientw, clienth);
  centerorigin(boarddc);
  copypagedc(copydc, boarddc);
  setdevsize(copydc, scaledsize(refdc.devw, copydc.dpix, refdc.dpix),
             scaledsize(refdc.devh, copydc.dpiy, refdc.dpiy));
  setprnsize(copydc, scaledsize(refdc.prnw, copydc.dpix, refdc.dpix),
             scaledsize(refdc.prnh, copydc.dpiy, refdc.dpiy));
}

void dcshook() {}

HDC curhdc() { return curdc ? gethdc(*curdc) : nullptr; }
