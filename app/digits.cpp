#include "app/digits.h"

#include "screen/cursors.h"
#include "screen/shellstate.h"

uint8_t redrawreq = 0;
uint8_t sixcount = 0;

namespace {

// The first key of the row first..first + 6 that is down or was pressed since the last query
// gives its digit; the keys after it are not queried.
void pollrow(int first) {
  for (int d = 0; d <= 6; d++) {
    if (GetAsyncKeyState(first + d) != 0) {
      setdigit(digitbykey, d);
      return;
    }
  }
}

}  // namespace

void askredraw() { redrawreq = 1; }

void redrawnow(HWND w) {
  RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE);
  redrawreq = 0;
}

void pickdigit(int d) {
  curdigit = static_cast<int16_t>(d);
  askredraw();
  sixcheck(d);
  cursset(curschanged);
}

void setdigit(char kind, int d) {
  if (d < 0 || d > 6) return;
  int old = curdigit;
  curdigit = static_cast<int16_t>(d);
  if (kind == digitbykey) {
    sixcheck(d);
    cursset(curschanged);
    if (d != old) askredraw();
  } else if (kind == digitbygiven || kind == digitbypicker) {
    pickdigit(d);
  }
}

void sixcheck(int d) {
  uint8_t was = sixview;
  if (d == 6) {
    sixcount = static_cast<uint8_t>(sixcount < 6 ? sixcount + 1 : 6);
    if (sixcount == 6) sixview = 1;
  } else {
    sixcount = 0;
    sixview = 0;
  }
  if (sixview != was) askredraw();
}

void pollkeys() {
  pollrow('0');
  pollrow(VK_NUMPAD0);
  // TAB steps through 1..6; after 6 and after the eraser comes 1.
  if (GetAsyncKeyState(VK_TAB) != 0)
    setdigit(digitbykey, curdigit >= 1 && curdigit <= 5 ? curdigit + 1 : 1);
}
