/*
 * Converts between definition items and a grid. Reading clears the grid, gathers hexagon names,
 * cell names and clues from the parsed items, then has needcelllist complete the cell list.
 * Writing goes the other way: cells with a value or clue and full hexagons become separate items,
 * which foldxitems joins where they share a path before they replace statements.
 */
#include "grid/griddef.h"

#include "grid/derived.h"
#include "grid/grid.h"
#include "grid/refresh.h"
#include "lattice/hexitem.h"
#include "lattice/topowalk.h"
#include "lib/ctextedit.h"
#include "lib/ctextsearch.h"
#include "lib/tmpring.h"

void setfromgrivecdef(grid& g, const txtlist& items) {
  gridclear(g);
  hexitem it;
  txt name, clue;
  forelems(items, [&](const char* text) {
    hexitemparse(it, text);
    if (it.hexmark) lstadd(g.fullhexes, hexitemhexname(it, name));
    if (!it.hascell) return;
    lstadd(g.cellnames, hexitemcellname(it, name));
    if (it.digit == 0) return;
    // The clue is keyed by the cell name just written, not by a number, so the sorting below
    // cannot detach it; digit 5 at 80 per cent is stored as 5,80.
    txtset3(clue, itos(it.digit), ",", itos(it.percent));
    kvset(g.clues, txtstr(name), txtstr(clue));
    g.hasclues = 1;
  });
  lstsortuniq(g.cellnames);
  lstsortuniq(g.fullhexes);
  needcelllist(g);
  tracenote(g, "(fin setfromgrivecdef)");
}

// The cell's path: its name without the first ":AB" and the first ":AF".
static void cellpath(txt& out, const char* name) {
  txtset(out, name);
  txtrepl(out, ":AB", "");
  txtrepl(out, ":AF", "");
}

// Appends the item of cell i, when it holds a value or a clue value.
static void cellitem(grid& g, hexitem& it, txtlist& out, int i) {
  const cell& c = g.cells[i];
  if (c.value <= 0 && c.cluevalue <= 0) return;
  const char* name = lstget(g.cellnames, i);
  txt path, text;
  cellpath(path, name);
  hexitemclear(it);
  hexposparse(it, txtstr(path));
  it.hascell = 1;
  it.cellab = static_cast<uint8_t>(hastexti(name, ":AB"));
  it.digit = c.value > 0 ? c.value : c.cluevalue;
  // A placed value gives 2, or 3 when it is given; a cell with only a clue value passes on its
  // given byte.
  it.state = static_cast<int16_t>(c.value > 0 ? 2 + c.given : c.given);
  it.percent = c.cluelevel;
  lstadd(out, hexitemtext(it, text));
}

void exportdef(grid& g) {
  needcellarr(g);
  txtlist items;
  hexitem it;
  txt text;
  for (int i = 1; i <= g.ncells; i++) cellitem(g, it, items, i);
  for (int h = 1; h <= g.nhex; h++) {
    hexitemclear(it);
    hexposparse(it, lstget(g.fullhexes, h));
    it.hexmark = 1;
    lstadd(items, hexitemtext(it, text));
  }
  foldxitems(g, items);
  lstclear(g.statements);
  lstmoveall(g.statements, items);
}

// Gives item b, a cell at the path of the bare hexagon item a, the hexagon mark; 1 when done.
static int foldinto(txtlist& items, hexitem& a, const char* key, int b) {
  hexitem cellit;
  const char* text = lstget(items, b);
  if (!startsci(text + skipsp(text), key)) return 0;
  hexitemparse(cellit, text);
  // The prefix test alone would also accept a longer path, such as AB for the key A, so the parsed
  // item texts must agree too.
  if (!cellit.hascell || !sameci(txtstr(cellit.itemtext), txtstr(a.itemtext))) return 0;
  cellit.hexmark = 1;
  txt written;
  lstput(items, b, hexitemtext(cellit, written));
  return 1;
}

void foldxitems(grid&, txtlist& items) {
  hexitem it;
  txt key;
  // Runs from the end so that deleting item a leaves the positions still to be visited unchanged.
  for (int a = lstcount(items); a >= 1; a--) {
    const char* text = lstget(items, a);
    hexitemparse(it, text);
    if (!hexitemhexonly(it)) continue;
    txtset(key, text);
    if (txtstarts(key, "X")) txtset(key, txtstr(key) + 1);
    for (int b = 1; b <= lstcount(items); b++) {
      if (b != a && foldinto(items, it, txtstr(key), b)) {
        lstdel(items, a);
        break;
      }
    }
  }
  lstsort(items);
}

void tracenote(grid&, const char*) {}
