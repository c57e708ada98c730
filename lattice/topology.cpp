#include "lattice/topology.h"

#include "lattice/hexpos.h"
#include "lattice/latnames.h"
#include "lattice/reltabs.h"
#include "lattice/topowalk.h"
#include "lib/listfiles.h"

// A marked hexagon (its name starting with X) has the same cells: the mark is dropped.
void hexcells(txt& out, const char* point) {
  txt res, joined, name;
  foritems(txtstr(relcells), [&](const char* rel) {
    txtset2(joined, point, rel);
    txtrepl(joined, "X", "");  // the search ignores case
    canonlong(name, txtstr(joined));
    txtcat2(res, txtstr(name), ",");
  });
  txtset(out, txtstr(res));
}

int hexcellcount(const char* point, const txtlist& l) {
  txt cells;
  hexcells(cells, point);
  int n = 0;
  foritems(txtstr(cells), [&](const char* c) { n += lstfind(l, c) != 0; });
  return n;
}

void hexallcells(txtlist& cells, const txtlist& hexes) {
  txt name;
  forelems(hexes, [&](const char* p) {
    foritems(txtstr(relcells), [&](const char* rel) {
      relat(name, p, rel);
      lstadduniq(cells, txtstr(name));
    });
  });
  lstsortuniq(cells);
}

void touchhexes(txtlist& points, const txtlist& cells) {
  lstclear(points);
  txt three;
  forelems(cells, [&](const char* c) {
    cellhexes(three, c);
    foritems(txtstr(three), [&](const char* p) { lstadd(points, p); });
  });
  lstsortuniq(points);
}

// Full when all six cells of the point's hexagon are present, partial with three to five.
static void classify(txtlist& full, txtlist& partial, const txtlist& cells,
                     const txtlist& points) {
  forelems(points, [&](const char* p) {
    int n = hexcellcount(p, cells);
    if (n == 6) lstadduniq(full, p);
    if (n >= 3 && n <= 5) lstadd(partial, p);
  });
}

void hexcomplete(txtlist& full, txtlist& partial, const txtlist& cells) {
  txtlist points;
  touchhexes(points, cells);
  lstclear(partial);
  classify(full, partial, cells, points);
  lstsortuniq(full);
  lstsortuniq(partial);
}

void hexclassify(txtlist& full, txtlist& partial, const txtlist& cells, const txtlist& points) {
  lstclear(full);
  lstclear(partial);
  classify(full, partial, cells, points);
}

// out := the sorted comma list of the peers, without the cell itself.
static void peerlist(txt& out, txtlist& peers, const char* cell) {
  lstsortuniq(peers);
  lstdel(peers, lstfind(peers, cell));
  lstjoin(peers, out);
}

void cellpeers(txt& out, const txtlist& cells, const char* cell) {
  txtlist peers;
  txt points, six;
  cellhexes(points, cell);
  foritems(txtstr(points), [&](const char* p) {
    hexcells(six, p);
    foritems(txtstr(six), [&](const char* c) {
      if (lstfind(cells, c)) lstadd(peers, c);
    });
  });
  peerlist(out, peers, cell);
}

void cellpeersfull(txt& out, const txtlist& full, const char* cell) {
  txtlist peers;
  txt points, six;
  cellhexes(points, cell);
  foritems(txtstr(points), [&](const char* p) {
    if (!lstfind(full, p)) return;
    hexcells(six, p);
    foritems(txtstr(six), [&](const char* c) { lstadd(peers, c); });
  });
  peerlist(out, peers, cell);
}

void peertables(txtlist& anylines, txtlist& fulllines, const txtlist& cells,
                const txtlist& full) {
  txtlist anynew, fullnew;
  txt peers;
  forelems(cells, [&](const char* c) {
    cellpeers(peers, cells, c);
    lstadd3(anynew, c, ",  ", txtstr(peers));
    cellpeersfull(peers, full, c);
    lstadd3(fullnew, c, ",  ", txtstr(peers));
  });
  lstclear(anylines);
  lstclear(fulllines);
  lstmoveall(anylines, anynew);
  lstmoveall(fulllines, fullnew);
}

// The origin's compact name is empty and so is never found as a neighbour.
int sparsebonus(hexpos& pos, const txtlist& hexes) {
  txtlist compact;
  txt name;
  forelems(hexes, [&](const char* h) {
    hexposparse(pos, h);
    pathcompact(pos, name);
    lstadd(compact, txtstr(name));
  });
  int most = 0;
  txt step;
  forelems(compact, [&](const char* h) {
    int n = 0;
    for (const char* d = "ABCDEF"; *d; d++) {
      char letter[2] = {*d, 0};
      txtset2(step, h, letter);
      hexposparse(pos, txtstr(step));
      pathcompact(pos, name);
      n += lstfind(compact, txtstr(name)) != 0;
    }
    if (n > most) most = n;
  });
  int bonus = 6 - most;
  return bonus < 3 ? bonus : 3;
}
