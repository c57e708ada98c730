#include "grid/gridedit.h"

#include "grid/derived.h"
#include "grid/grid.h"
#include "grid/gridnames.h"
#include "grid/refresh.h"
#include "lattice/latnames.h"
#include "lib/commaitems.h"
#include "lib/kvlist.h"
#include "lib/txt.h"
#include "lib/txtlist.h"

// Position of a full hexagon in fullhexes, ignoring case. The list finds no empty text, so
// the origin hexagon, whose name is empty, is looked for as an empty element.
static int fullhexpos(grid& g, const char* name) {
  if (name && *name) return lstfind(g.fullhexes, name);
  int n = 1;
  for (txtnode* p = g.fullhexes.head; p; p = p->next, n++)
    if (!*p->text) return n;
  return 0;
}

// An origin hexagon added twice would be counted twice.
int hexadd(grid& g, const char* name) {
  if (fullhexpos(g, name)) return 0;
  lstins(g.fullhexes, name ? name : "");
  return 1;
}

// A hexagon moved onto another leaves one entry, as the list of full hexagons never holds
// the same hexagon twice.
void hexmove(grid& g, int n, const char* path) {
  const char* name = lstget(g.fullhexes, n);
  if (!name) return;
  txt moved, canon;
  txtset2(moved, name, path);
  lstput(g.fullhexes, n, canonlong(canon, txtstr(moved)));
  lstsortuniq(g.fullhexes);
  gridinvalidate(g);
}

void hexdel(grid& g, const char* name) {
  int n = hexbyname(g, name);
  if (n <= 0) return;
  lstdel(g.fullhexes, n);
  gridinvalidate(g);
}

void hexdelcell(grid& g, int n) {
  const char* name = n > 0 ? lstget(g.cellnames, n) : nullptr;
  if (name) {
    txt points, point;
    cellhexes(points, name);
    for (int i = 0; i < 3; i++) {
      txtpopitem(point, txtstr(points));
      int h = fullhexpos(g, txtstr(point));
      if (h) lstdel(g.fullhexes, h);
    }
  }
  gridinvalidate(g);
}

// The name transformed by the kind, in long canonical form.
static void xformname(txt& name, int kind, const char* path) {
  txt work;
  txtsettxt(work, name);
  switch (kind) {
    case xformshift: pathprefix(work, txtstr(name), path); break;
    case xformrot180: rot180(txtstr(work)); break;
    case xformrot60: rot60(txtstr(work)); break;
    case xformflipx: flipx(txtstr(work)); break;
    case xformflipy: flipy(txtstr(work)); break;
    default: break;
  }
  canonlong(name, txtstr(work));
}

static void xformhexes(grid& g, int kind, const char* path) {
  txt name;
  for (txtnode* p = g.fullhexes.head; p; p = p->next) {
    txtset(name, p->text);
    xformname(name, kind, path);
    freebuf(p->text);
    p->text = txtdup(name);
  }
  lstsortuniq(g.fullhexes);
}

// The clue entries with transformed keys, in a list of their own.
static void xformclues(grid& g, kvlist& out, int kind, const char* path) {
  txt key, value;
  int n = lstcount(g.clues);
  for (int i = 1; i <= n; i++) {
    kvsplit(g.clues, key, value, i);
    xformname(key, kind, path);
    kvset(out, txtstr(key), txtstr(value));
  }
}

void gridxform(grid& g, int kind, const char* path) {
  xformhexes(g, kind, path);
  kvlist moved;
  xformclues(g, moved, kind, path);
  gridinvalidate(g);
  lstmoveall(g.clues, moved);
  g.hasclues = 1;
}

void gridturn(grid& g, int kind) { gridxform(g, kind, ""); }

void gridshift(grid& g, const char* point) {
  txt back;
  txtset(back, point);
  rot180(txtstr(back));  // the path from the point back to the origin
  xformhexes(g, xformshift, txtstr(back));
  kvlist moved;
  xformclues(g, moved, xformshift, txtstr(back));
  gridrebuild(g);
  if (lstisempty(moved)) return;
  dropcluevals(g);
  while (lstany(moved)) lstaddown(g.clues, lstpopnew(moved));
  lstsortuniq(g.clues);
  g.hasclues = 1;
}
