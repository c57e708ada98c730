#include "grid/gridslot.h"

#include "grid/griddef.h"
#include "grid/gridnames.h"
#include "grid/levels.h"
#include "grid/marks.h"
#include "lib/commaitems.h"
#include "lib/ctextsearch.h"
#include "lib/tmpring.h"
#include "screen/pagedc.h"

// Constructed before the slots, destroyed after them.
txt lastdefkey;
gridslot gridslots[slotcount];
gridslot* curslot = &gridslots[0];
int16_t curslotno = 0;

gridslot::gridslot() { slotinit(*this); }
gridslot::~gridslot() { slotdone(*this); }

// The grid part and the members are constructed by the language; here they get their values.
void slotinit(gridslot& s) {
  s.dc = nullptr;
  s.ctxno = 0;
  s.sizemm = 0;
  s.sizedev = 0;
  s.picvalues = s.lettergrid = s.spareflag = s.thinline = 0;
  slotreset(s);
}

void slotdone(gridslot& s) { slotreset(s); }

void slotreset(gridslot& s) {
  txtset(s.gridid, "");
  txtset(s.sparetext1, "");
  txtset(s.sparetext2, "");
  lstclear(s.sparelist1);
  lstclear(s.sparelist2);
  lstclear(s.deftokens);
  kvclear(s.sparekeys1);
  kvclear(s.sparekeys2);
  kvclear(s.aliases);
  s.slotidx = s.slotno = 0;
  s.x1 = s.y1 = s.x2 = s.y2 = s.x3 = s.y3 = 0;
  s.sizearg = 0;
  s.cellsz = 15;
  s.textheight = 10;
  s.rotation = 0;
  s.levelpct = 100;
  s.dispmode = disphexes;
  // The slot no longer vouches for its grid: the next apply builds it again.
  txtset(s.builtkey, "");
}

void slotsetname(gridslot& s, const char* id) {
  txtset(s.gridid, id);
  setgridname(s, id);
}

// The grid is built again unless this very slot last built it from the same key: the key
// parsed last by any slot (lastdefkey) says nothing about the grid held by another slot.
void slotapply(gridslot& s) {
  txt key;
  txtset2(key, txtstr(s.gridid), ",");
  int rebuild = !txteq(s.builtkey, txtstr(key));
  if (rebuild) {
    txtsettxt(lastdefkey, key);
    txtsettxt(s.builtkey, key);
    setfromgrivecdef(s, s.deftokens);
  }
  setlevelpct(s, s.levelpct);
  setgridangle(s, s.rotation);
  sethexsize(s, s.cellsz);
  if (rebuild) {
    tracenote(s, "avant chargelistablo");
    chargelistablo(s, s.deftokens);
  }
}

void slotsetlevel(gridslot& s, int level) { setlevel(s, level); }

int slotleveltext(gridslot& s, txt& out, int kind, int flag) {
  return leveltext(s, out, kind, flag);
}

void slotsetctx(gridslot& s, int16_t n, pagedc* dc) {
  s.slotidx = s.ctxno = s.slotno = n;
  s.dc = dc;
}

void slotsetsize(gridslot& s, int16_t arg, int16_t size) {
  s.cellsz = size;
  s.sizearg = arg;
  s.textheight = static_cast<int16_t>(size * 0.55);
  sethexsize(s, size);
}

// Without a drawing context there is no pixel size to give: nothing changes and 0 is
// returned.
int16_t slotsetsizemm(gridslot& s, int16_t, int16_t mm) {
  if (!s.dc) return 0;
  int16_t px = mmtopxx(*s.dc, mm);
  slotsetsize(s, mm, px);
  s.sizemm = mm;
  s.sizedev = px;
  return px;
}

void slotsetmode(gridslot& s, int16_t mode) {
  s.dispmode = mode;
  if (mode == disphexes) markstri(s);
  if (mode == dispcircles) marksrows(s);
}

int slotismode(const gridslot& s, int m) { return s.dispmode == m; }

int slotinmodes(const gridslot& s, int a, int b) { return s.dispmode == a || s.dispmode == b; }

void slotsetrot(gridslot& s, int16_t degrees) {
  if (degrees == s.rotation) return;
  s.rotation = degrees;
  setgridangle(s, degrees);
}

void slotsetpos(gridslot& s, float x1, float y1, float x2, float y2, float x3, float y3) {
  s.x1 = x1;
  s.y1 = y1;
  s.x2 = x2;
  s.y2 = y2;
  s.x3 = x3;
  s.y3 = y3;
}

void slotsetpos1(gridslot& s, float x, float y) {
  s.x1 = x;
  s.y1 = y;
}

// Without a current drawing context there is no device to measure from: nothing changes.
void slotsetpos1px(gridslot& s, int16_t px, int16_t py) {
  if (!curdc) return;
  slotsetpos1(s, pxtommx(*curdc, static_cast<int16_t>(px - curdc->orgx)),
              pxtommy(*curdc, static_cast<int16_t>(curdc->orgy - py)));
}

char* slotpostext(const gridslot& s) {
  const float pos[6] = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3};
  txt t;
  for (float v : pos) txtcatitem(t, ftos(v));
  return txtdup(t);
}

void slotposparse(gridslot& s, const char* text) {
  txt buf;
  txtset(buf, text);
  float* pos[6] = {&s.x1, &s.y1, &s.x2, &s.y2, &s.x3, &s.y3};
  for (float* p : pos) *p = popreal(txtstr(buf));
}

void slotcopy(gridslot& s, gridslot& src) {
  if (&s == &src) return;  // a slot copied onto itself would first lose everything
  slotreset(s);
  slotsetname(s, txtstr(src.gridid));
  txtsettxt(s.sparetext1, src.sparetext1);
  txtsettxt(s.sparetext2, src.sparetext2);
  lstmoveall(s.aliases, src.aliases);
  lstmoveall(s.sparekeys2, src.sparekeys2);
  lstcopyall(s.deftokens, src.deftokens);
  s.sizearg = src.sizearg;
  s.cellsz = src.cellsz;
  s.textheight = src.textheight;
  s.levelpct = src.levelpct;
  s.dispmode = src.dispmode;
  slotsetrot(s, src.rotation);
}

void slotdeffromgrid(gridslot& s) {
  lstclear(s.deftokens);
  lstcopyall(s.deftokens, s.statements);
}

void slotalias(gridslot& s) {
  txt alias;
  kvget(s.aliases, alias, "alias");
}

void slotonehex(int n) {
  if (n < 0 || n >= slotcount) return;
  txtset(gridslots[n].builtkey, "");  // the grid no longer comes from the slot's items
  onehexgrid(gridslots[n], 1);
}

void setcurslot(gridslot& s, int16_t index) {
  curslot = &s;
  curslotno = index;
}

void selslot(int n) {
  if (n < 0 || n >= slotcount) return;
  setcurslot(gridslots[n], static_cast<int16_t>(n));
}

void chargelistablo(gridslot&, txtlist&) {}

void slottrace(int step) {
  txt t;
  txtset(t, step == 1 ? "DEBUT" : step == 2 ? "FIN" : "");
}

void slottrace2(const char* a, const char* b) {
  txt t;
  txtset2(t, a, b);
}

void slottracepts(const POINT* pts, int n) {
  txt t;
  for (int i = 0; i < n; i++) {
    txtset(t, "//#:  x=#, y=#");
    txtsubst(t, txtstr(t), itos(i));
    txtsubst(t, txtstr(t), itos(pts[i].x));
    txtsubst(t, txtstr(t), itos(pts[i].y));
  }
}
