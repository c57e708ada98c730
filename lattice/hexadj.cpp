/*
 * Works out facts about a grid's shape from lists of names: relat turns a hexagon and a relative
 * path into the name of a neighbour or cell, which is then looked up in the lists passed in. The
 * link, pair and quad operations clear their output lists first and fill them with comma-separated
 * text lines. Pruning edits its list in place instead, so each deletion affects the hexagons
 * judged after it.
 */
#include "lattice/hexadj.h"

#include "lattice/latnames.h"
#include "lattice/reltabs.h"
#include "lattice/topology.h"
#include "lattice/topowalk.h"
#include "lib/kvlist.h"
#include "lib/tmpring.h"

uint8_t partexcl = 0;

void hexlinks(txtlist& lines, const txtlist& full, const txtlist& partial) {
  lstclear(lines);
  txt n, line;
  forelems(full, [&](const char* h) {
    for (const char* d = "ABCDEF"; *d; d++) {
      char letter[2] = {*d, 0};
      relat(n, h, letter);
      if (lstfind(full, txtstr(n))) {
        if (*d > 'C') continue;  // met from the other hexagon along A, B or C
        txtset3(line, "cc:", h, ",");
      } else if (lstfind(partial, txtstr(n)) && !partexcl) {
        // Partial hexagons are not walked themselves, so all six directions count here; stopping
        // at C would lose those along D, E and F.
        txtset3(line, "cp:", h, ",");
      } else {
        continue;
      }
      txtcat(line, txtstr(n));
      lstinsuniq(lines, txtstr(line));
    }
  });
  lstsort(lines);
}

// One group of relopp at hexagon h (number i): the two cells across opposite sides, then
// the four points of the hexagons flanking those sides.
static void oppgroup(const char* h, int i, const txt* group, const txtlist& cells,
                     const txtlist& hexes, txtlist& pairs, txtlist& strictpairs) {
  txt t1, t2, line;
  relat(t1, h, txtstr(group[0]));
  relat(t2, h, txtstr(group[1]));
  if (!lstfind(cells, txtstr(t1)) || !lstfind(cells, txtstr(t2))) return;
  txtset3(line, txtstr(t1), ",", txtstr(t2));
  txtcat2(line, ",  hx=", itos(i));
  lstadd(pairs, txtstr(line));
  for (int k = 2; k < 6; k++)
    if (!relin(hexes, h, txtstr(group[k]))) return;
  lstadd(strictpairs, txtstr(line));
}

void opppairs(txtlist& pairs, txtlist& strictpairs, const txtlist& cells,
              const txtlist& hexes) {
  lstclear(pairs);
  lstclear(strictpairs);
  int i = 0;
  txt group[6];
  forelems(hexes, [&](const char* h) {
    // Counts hexagons that yield no line too, so the number after hx= is the one-based place in
    // the list.
    i++;
    int k = 0;
    foritems(txtstr(relopp), [&](const char* rel) {
      txtset(group[k], rel);
      if (++k < 6) return;
      oppgroup(h, i, group, cells, hexes, pairs, strictpairs);
      k = 0;
    });
  });
}

void cellquads(txtlist& quads, const txtlist& cells, const txtlist& hexes) {
  lstclear(quads);
  txt rel, outer, line, inner;
  forelems(hexes, [&](const char* h) {
    // The first name is the cell across side A-B, the other three are the hexagon's own cells C-D,
    // D-E and E-F. Only the outer cell has to be listed for a line to be kept.
    txtset(rel, "B:AF,D:AB,D:AF,E:AB");
    for (int side = 0; side < 6; side++) {
      int k = 0;
      foritems(txtstr(rel), [&](const char* r) {
        if (k++ == 0) {
          relat(outer, h, r);
          txtset2(line, txtstr(outer), ",");
        } else {
          relat(inner, h, r);
          txtcat2(line, txtstr(inner), ",");
        }
      });
      if (lstfind(cells, txtstr(outer))) lstadd(quads, txtstr(line));
      rot60(txtstr(rel));
    }
  });
  lstsort(quads);
}

// The key lookups of H:AB and H:AF decide nothing: no key keeps a hexagon from being pruned.
void hexprune(txtlist& hexes, const txtlist&, const kvlist&) {
  txtlist nbrs, covered;
  txt six;
  for (int k = lstcount(hexes); k >= 1; k--) {
    txt h;
    txtset(h, lstget(hexes, k));
    // Neighbours are taken from the list as already shortened, so two hexagons cannot both go on
    // the strength of covering each other.
    nbrpointsin(nbrs, hexes, txtstr(h));
    lstclear(covered);
    forelems(nbrs, [&](const char* p) {
      hexcells(six, p);
      foritems(txtstr(six), [&](const char* c) { lstadd(covered, c); });
    });
    lstsortuniq(covered);
    if (hexcellcount(txtstr(h), covered) == 6) lstdel(hexes, k);
  }
}
