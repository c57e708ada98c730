#include "app/play.h"

#include "app/commands.h"
#include "app/digits.h"
#include "app/gamechrono.h"
#include "app/history.h"
#include "app/messages.h"
#include "app/popwin.h"
#include "app/settings.h"
#include "app/shellvals.h"
#include "grid/builtin.h"
#include "grid/cellvals.h"
#include "grid/gridslot.h"
#include "grid/marks.h"
#include "grid/playstate.h"
#include "grid/records.h"
#include "lib/commaitems.h"
#include "lib/msgbox.h"
#include "lib/tmpring.h"
#include "lib/txt.h"
#include "screen/appmode.h"
#include "screen/backbuf.h"
#include "screen/cursors.h"
#include "screen/pageops.h"
#include "screen/shellstate.h"

uint8_t solved = 0;

void refusebeep() {
  Beep(800, 5);
  Beep(1200, 5);
}

void erasesound() {
  eraseburst = 1;
  cursset(curschanged);
  Beep(250, 80);
  Beep(200, 80);
  Beep(150, 80);
  eraseburst = 0;
  cursset(curschanged);
}

namespace {

void writecell(grid& g, int c, int d) {
  setcellval(g, c, d);
  recordmove(movewrite, int16_t(d), int16_t(c));
  if (gridfull(g)) {
    solved = 1;
    askredraw();
  }
}

void erasecell(grid& g, int c, int v, int ungive) {
  setcellval(g, c, 0);
  if (ungive) clrgiven(g, c);
  recordmove(moveerase, int16_t(v), int16_t(c));
  erasesound();
}

void emptycell(grid& g, int c, int d) {
  if (d >= 1 && d <= 6 && iscand(g, c, d)) {
    writecell(g, c, d);
  } else if (d == 0 && anymarks(g)) {
    clearmarks(g, c);
    Beep(200, 50);
    askredraw();
  } else {
    refusebeep();
  }
}

}  // namespace

// A selected cell that the playing grid does not hold (no grid loaded) is left alone.
void cellaction() {
  grid& g = gridslots[0];
  int c = selcell, d = curdigit;
  if (!g.okcellarr || !g.cells || c < 1 || c > g.ncells) return;
  if (cellempty(g, c)) {
    emptycell(g, c, d);
  } else if (cellgiven(g, c)) {
    int v = cellval(g, c);
    curdigit = int16_t(v);
    if (v >= 1 && v <= 6) setdigit(digitbygiven, v);
  } else {
    int v = cellval(g, c);
    if (d != 0 && v == d)
      erasecell(g, c, v, 0);
    else if (d == 0)
      erasecell(g, c, v, 1);
    else
      refusebeep();
  }
}

namespace {

// Item n of the grid buttons' id list, trimmed; "" when the list has no such item.
void gridbuttonid(txt& out, int n) {
  txtclear(out);
  if (n < 1) return;
  txt rest;
  txtset(rest, txtstr(defgridids));
  skipitems(txtstr(rest), n - 1);
  txtpopitem(out, txtstr(rest));
}

int askswitch(int n) {
  modalin();
  timeractive(0);
  txt q;
  msgtext(q, n == curgrid ? msgreloadgrid : msgloadgrid, itos(n), nullptr);
  return msgyesno(txtstr(q), MB_ICONQUESTION);
}

// A grid loaded again right after itself keeps its cells, and a saved state that is empty
// or short names none of them: the player's values and marks go first, so that loading
// always gives the saved play and nothing else.
void emptyplay(grid& g) {
  if (!g.okcellarr) return;
  clearuservals(g);
  clearallmarks(g);
}

void loadplay(int16_t n, const char* id) {
  setmode(playmode);
  popwinmove(splash, int16_t(winleft + 180), int16_t(wintop + 180));
  popwinshow(splash, 1);
  buffree();
  loadgrid(0, id);
  curgrid = n;
  showtime();
  layoutok = 0;
  hilitered = hilitegreen = hiliteorange = 0;
  txt save;
  getgridsave(save, n);
  emptyplay(*curslot);
  setplaystate(*curslot, txtstr(save));
  calccands(*curslot);
  histreset(movehist);
}

}  // namespace

// The box depth is lowered only after a question raised it, so that it stays balanced. A code
// that names no grid changes nothing at all (not the grid, its play, curgrid, the history nor
// the mode) and asks nothing: the refusal beeps say that the grid cannot be loaded.
uint8_t switchgrid(HWND, int16_t n, const char* id, int ask) {
  txt gid;
  if (id && *id)
    txtset(gid, id);
  else
    gridbuttonid(gid, n);
  if (!isbuiltin(txtstr(gid))) {
    refusebeep();
    return 0;
  }
  busyon();
  int yes = ask ? askswitch(n) : 1;
  if (yes) loadplay(n, txtstr(gid));
  if (curslot) slotsetmode(*curslot, loadmode);
  if (ask) modalout();
  timeractive(1);
  busyoff();
  return uint8_t(yes ? 1 : 0);
}

int slotbyid(const char* name) {
  for (int i = 1; i < slotcount; i++)
    if (txteq(gridslots[i].gridid, name ? name : "")) return i;
  return 0;
}

int freeslot() {
  for (int i = 1; i < slotcount; i++)
    if (!*txtstr(gridslots[i].gridid)) return i;
  return 0;
}
