/*
 * Keeps the current mode and resets the drawing state whenever it changes. pushmode records the
 * mode being left and then goes through setmode, while the modeis family only tests appmode and
 * answers 0 until a mode is set.
 */
#include "screen/appmode.h"

#include "grid/gridslot.h"
#include "lib/modinit.h"
#include "lib/tmpring.h"
#include "screen/colorset.h"
#include "screen/windc.h"

int16_t appmode = nomode;
int16_t appli = 0;
int16_t submode = 0;
txt modehist;
int16_t clientw = 0, clienth = 0;

void setmode(int16_t m) {
  appmode = m;
  submode = 0;
  colordisp = 1;  // every mode draws with the play palette
  selslot(m == rulesmode ? 1 : 0);
  useboarddc();
  setmodecolors();
}

int modeis(int a, int b) { return appmode > 0 && (appmode == a || appmode == b); }

int modeis4(int a, int b, int c, int d) { return modeis(a, b) || modeis(c, d); }

int modein(std::initializer_list<int> v) {
  if (appmode <= 0) return 0;
  for (int m : v) {
    if (m >= modeend) break;
    if (appmode == m) return 1;
  }
  return 0;
}

void pushmode(int16_t m) {
  // The list is copied first because modehist is both source and target: leaving mode 5 with "1,"
  // stored gives "5,1,".
  txt old;
  txtsettxt(old, modehist);
  txtset3(modehist, itos(appmode), ",", txtstr(old));
  setmode(m);
}

void togglesub(int16_t a) { submode = submode == a ? 0 : a; }

void setappli(int16_t n) {
  trace2("setappli ", itos(n));
  // Repeating a non-zero value does nothing, but 0 always resets the context.
  if (n != 0 && n == appli) return;
  appli = n;
  colordisp = 0;
  useboarddc();
}

int isappli(int16_t n) { return appli == n; }

void clientsize(HWND w) {
  RECT r;
  if (!GetClientRect(w, &r)) return;
  clientw = static_cast<int16_t>(r.right - r.left);
  clienth = static_cast<int16_t>(r.bottom - r.top);
}
