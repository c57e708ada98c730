#include "app/history.h"

#include "grid/gridslot.h"
#include "grid/records.h"
#include "lib/commaitems.h"
#include "lib/ctextsearch.h"
#include "lib/tmpring.h"
#include "lib/txt.h"

history movehist;

namespace {

// A move text read back: its digit and cell, whether it is an erase, whether it has the "v".
struct move {
  int digit = 0;
  int cell = 0;
  bool erase = false;
  bool value = false;
};

move readmove(const char* entry) {
  move m;
  txt copy;
  txtset(copy, entry);
  char* b = txtstr(copy);
  m.erase = eatpfx(b, "/");
  m.value = eatpfx(b, "v");
  eatpfx(b, "p");  // no recorded entry has one
  m.digit = popint(b);
  m.cell = popint(b);
  return m;
}

// 1 when a equals "/" + b, ignoring case.
bool eraseof(const char* a, const char* b) { return a && a[0] == '/' && sameci(a + 1, b); }

// Every erase three or more entries from the end goes, together with every earlier write of
// the same digit into the same cell.
void compacterases(history& h) {
  int n = lstcount(h);
  for (int i = n - 3; i >= 1; i--) {
    if (i > lstcount(h) || !startsci(lstget(h, i), "/")) continue;
    txt x;
    txtset(x, lstget(h, i));
    eatpfx(txtstr(x), "/");
    lstdel(h, i);
    for (int j = i - 1; j >= 1; j--)
      if (sameci(lstget(h, j), txtstr(x))) lstdel(h, j);
  }
}

}  // namespace

history::history() { histinit(*this); }
history::~history() { histdone(*this); }

void histinit(history& h) {
  lstclear(h);
  h.cursor = 0;
}

void histdone(history& h) { histreset(h); }

void histreset(history& h) {
  lstclear(h);
  h.cursor = 0;
}

void histpush(history& h, const char* move) {
  for (int n = lstcount(h); n > h.cursor && n > 0; n--) lstdellast(h);
  lstadd(h, move);
  h.cursor = static_cast<int16_t>(lstcount(h));
}

int histclamp(history& h) {
  int n = lstcount(h);
  if (h.cursor > n) h.cursor = static_cast<int16_t>(n);
  return n;
}

void histundo(history& h, txt& out) {
  if (h.cursor <= 0) {
    txtclear(out);
    return;
  }
  txtset(out, lstget(h, h.cursor));
  h.cursor--;
}

void histredo(history& h, txt& out) {
  if (h.cursor >= lstcount(h)) {
    txtclear(out);
    return;
  }
  h.cursor++;
  txtset(out, lstget(h, h.cursor));
}

int histcanundo(const history& h) { return h.cursor > 0; }

int histcanredo(const history& h) { return h.cursor < lstcount(h); }

int histdroppair(history& h) {
  for (int k = 0; k < 2; k++)
    if (lstany(h)) lstdellast(h);
  return histclamp(h);
}

int16_t histexport(history& h, txtlist& dst) {
  lstclear(dst);
  lstmoveall(dst, h);
  return h.cursor;
}

void histimport(history& h, int16_t cursor, const txtlist& src) {
  int n = lstcount(src);
  h.cursor = static_cast<int16_t>(cursor < 0 ? 0 : cursor > n ? n : cursor);
  lstclear(h);
  lstcopyall(h, src);
}

void recordmove(int16_t kind, int16_t digit, int16_t cell) {
  if (kind != movewrite && kind != moveerase) return;  // only writes and erases are moves
  txt m;
  txtset(m, kind == moveerase ? "/v" : "v");
  txtcat(m, itos(digit));
  txtcat2(m, ",", itos(cell));
  histpush(movehist, txtstr(m));
  int n = lstcount(movehist);
  if (n > 1) {
    const char* p = lstget(movehist, n - 1);
    const char* l = lstget(movehist, n);
    if (eraseof(p, l) || eraseof(l, p)) histdroppair(movehist);
  }
  compacterases(movehist);
  histclamp(movehist);
}

void histstep(int16_t direction) {
  txt entry;
  bool redo = direction == stepredo;
  if (redo && histcanredo(movehist))
    histredo(movehist, entry);
  else if (direction == stepundo && histcanundo(movehist))
    histundo(movehist, entry);
  else
    return;
  move m = readmove(txtstr(entry));
  // A cell that the playing grid does not have is never written.
  if (!m.value || !curslot || !curslot->cells || m.cell < 1 || m.cell > curslot->ncells) return;
  setcellval(*curslot, m.cell, redo != m.erase ? m.digit : 0);
}
