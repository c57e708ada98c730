#include "app/settings.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "app/gamechrono.h"
#include "app/messages.h"
#include "app/shellvals.h"
#include "grid/builtin.h"
#include "grid/gridslot.h"
#include "lib/caldate.h"
#include "lib/commaitems.h"
#include "lib/ctextedit.h"
#include "lib/ctextsearch.h"
#include "lib/files.h"
#include "lib/kvlist.h"
#include "lib/listfiles.h"
#include "lib/msgbox.h"
#include "lib/tmpring.h"
#include "lib/txt.h"
#include "lib/unscramble.h"
#include "screen/shellstate.h"

char settingsfile[settingsnamesize] = "";
txtlist gridsaves;
txtlist usrlines;
int16_t cellapplied = 60;
uint8_t settingsunread = 0;

namespace {

// The comment line under the header, stored scrambled.
const char commentline[] = "6sKB$aKB3a[3a3jaE)Ks3a#as*B)Ge)\"lKea9av#B*08*s$KKba)3EV[e)#BKaY)Kal";

void putkeys(kvlist& l) {
  txt v;
  txtset3(v, itos(vermajor), ".", itos(verminor));
  kvset(l, "ver", txtstr(v));
  kvseti(l, "lng", english + 1);
  kvseti(l, "gri", curgrid);
  kvseti(l, "tca", cellsize);
  kvseti(l, "top", wintop);
  kvseti(l, "left", winleft);
  kvseti(l, "vcr", vcr);
  caldate d;
  datebuild(d);
  kvset(l, "cmpd", datefmt(d, v, "jj-mm-a4"));
  kvseti(l, "chro", chronoopt);
  kvseti(l, "cviz", cviz);
}

// The saved state of grid i in lines of 60 characters: gv<i>:A=, gv<i>:B= and so on. At most
// the 26 pieces A..Z that the reader takes back are written: the game's own states are far
// shorter, and only a hand-edited file can bring a longer one, whose excess (which the reader
// never took either) would go out under key letters past Z and control bytes. Spaces, which
// a hand-edited state alone can hold and no state token uses, are left out: at a piece's
// ends the reading of the file would drop them, so the file would change at every save.
void putsave(kvlist& l, int i, const char* text) {
  txt line, kept;
  txtset(kept, text);
  delch(txtstr(kept), ' ');
  const char* state = txtstr(kept);
  int len = std::min(slen(state), savepiece * savepieces);
  for (int at = 0, k = 0; at < len; at += savepiece, k++) {
    const char letter[2] = {static_cast<char>('A' + k), 0};
    txtset5(line, "gv", itos(i), ":", letter, "=");
    txtcatmid(line, state, at + 1, savepiece);
    lstadd(l, txtstr(line));
  }
}

// The elapsed seconds of grid i, running part included; no line for 0. With the stopwatch
// option off no stopwatch runs, so each grid's time is written as the file gave it: the times
// survive a game played with the option off.
void puttime(kvlist& l, int i) {
  if (i > gridcount || i >= chronocount) return;
  int s = chronosecs(gridchronos[i]);
  if (s <= 0) return;
  txt line;
  txtset4(line, "tps", itos(i), "=", itos(s));
  lstadd(l, txtstr(line));
}

// An empty or missing value gives dflt.
int valueor(const kvlist& l, const char* key, int dflt) {
  txt v;
  kvget(l, v, key);
  return txtempty(v) ? dflt : popint(txtstr(v));
}

// The pieces gv<i>:A .. gv<i>:Z joined, up to the first missing or empty one.
void readsave(const kvlist& l, int i, txt& out) {
  txtclear(out);
  txt key, piece;
  for (int k = 0; k < savepieces; k++) {
    const char letter[2] = {static_cast<char>('A' + k), 0};
    txtset4(key, "gv", itos(i), ":", letter);
    kvget(l, piece, txtstr(key));
    if (txtempty(piece)) return;
    txtcat(out, txtstr(piece));
  }
}

void readsaves(const kvlist& l) {
  txt state, key;
  for (int i = 1; i <= gridcount; i++) {
    readsave(l, i, state);
    setgridsave(i, txtstr(state));
    if (i >= chronocount) continue;
    chronoreset(gridchronos[i]);
    txtset2(key, "tps", itos(i));
    // A negative time, or one beyond what the stopwatch shows, can only come from a hand-edited
    // or damaged file: it is not taken.
    int s = kvgetint(l, txtstr(key));
    if (s > 0 && s <= chronomaxsecs) chronoadd(gridchronos[i], s);
  }
}

// A file of the old format keeps the current grid's state in the "gri" value, after the
// grid number, with the values 1..6 and 0 written as digits.
void readoldsave(const kvlist& l, int n) {
  txt v;
  kvget(l, v, "gri");
  skipitems(txtstr(v), 1);
  trch(txtstr(v), "1234560", "ABCDEFG");
  setgridsave(n, txtstr(v));
}

void readusr(const kvlist& l) {
  lstclear(usrlines);
  for (txtnode* p = l.head; p; p = p->next)
    if (startsci(p->text, "usr=") || startsci(p->text, "usr =")) lstadd(usrlines, p->text);
}

void readoptions(const kvlist& l) {
  // A position past the 16-bit corner keeps its far edge, which the layout brings back onto
  // the screen; cut to 16 bits it would turn negative and put the window off the screen.
  int top = kvgetint(l, "top"), left = kvgetint(l, "left");
  if (top > 0) wintop = static_cast<int16_t>(std::min(top, INT16_MAX));
  if (left > 0) winleft = static_cast<int16_t>(std::min(left, INT16_MAX));
  english = kvgetint(l, "lng") == 2;
  cviz = valueor(l, "cviz", 0) != 0;
  chronoopt = static_cast<uint8_t>(valueor(l, "chro", 1));  // the low byte
  int t = kvgetint(l, "tca");
  if (t > 0 && t != cellsize) cellsize = snapcellsize(t);
  setcellsize(cellsize);
}

int ingrids(int n) { return n >= 1 && n <= gridcount; }

// A grid number that the demo does not offer plays grid 1, as the rest of the game expects a
// grid it can load; an old-format state of such a grid belongs to no grid and is not taken.
// Every grid's pieces and time are read whatever the "ver" line says, so that a file whose
// "ver" line was lost or damaged keeps all its grids; a file of the old format has none, and
// its "gri" line then gives the current grid's state.
void readfrom(const kvlist& l) {
  int ver = kvgetint(l, "ver");
  int gri = kvgetint(l, "gri");
  readoptions(l);
  readusr(l);
  readsaves(l);
  txt had;
  getgridsave(had, gri);
  if (ver <= 1 && ingrids(gri) && txtempty(had)) readoldsave(l, gri);
  curgrid = static_cast<int16_t>(ingrids(gri) ? gri : 0);
}

}  // namespace

int writesettings() {
  if (settingsunread) return 0;
  kvlist l;
  txt line;
  txtset3(line, "***-", wintitle, "-***");
  lstadd(l, txtstr(line));
  lstadd(l, unscramble(commentline));
  putkeys(l);
  int i = 1;
  for (txtnode* p = gridsaves.head; p; p = p->next, i++) {
    putsave(l, i, p->text);
    puttime(l, i);
  }
  lstcopyall(l, usrlines);
  return lstsave(l, settingsfile);
}

// Only a regular file is read: anything else at that name (a folder, a FIFO or a device that
// would make the start wait, a file without permission) gives the defaults, and the game never
// writes over it.
void readsettings() {
  curgrid = 0;
  lstclear(gridsaves);
  layoutok = 0;
  int state = filestate(settingsfile);
  settingsunread = state == fileunreadable;
  if (state == filereadable) {
    kvlist l;
    lstload(l, settingsfile);
    lstsort(l);
    readfrom(l);
  }
  if (curgrid == 0) curgrid = 1;
}

void tellsettings(int kind) {
  txt m;
  filemsgtext(m, kind, settingsfile);
  msgok(txtstr(m), MB_ICONEXCLAMATION);
}

void setgridsave(int n, const char* text) {
  if (n < 1) return;
  for (int have = lstcount(gridsaves); have < n; have++) lstaddempty(gridsaves);
  lstput(gridsaves, n, text ? text : "");
}

void getgridsave(txt& out, int n) {
  const char* s = n >= 1 ? lstget(gridsaves, n) : nullptr;
  txtset(out, s ? s : "");
}

// Ties go to the smaller size.
int16_t snapcellsize(int size) {
  int16_t best = cellmin;
  for (int c = cellmin + 10; c <= cellmax; c += 10) {
    long long dc = size - c, db = size - best;
    if ((dc < 0 ? -dc : dc) < (db < 0 ? -db : db)) best = static_cast<int16_t>(c);
  }
  return best;
}

void setcellsize(int16_t size) {
  cellapplied = size;
  slotcellsize(0, size);
  layoutok = 0;
}

void slotcellsize(int n, int16_t size) {
  if (n < 0 || n >= slotcount) return;
  gridslot& s = gridslots[n];
  slotsetsize(s, 0, size);
  s.sizemm = 0.0f;
  s.sizedev = cellapplied;
}
