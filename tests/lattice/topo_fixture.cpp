/*
 * Moves test data between text lists and plain vectors, and builds a figure by running the
 * topology code on its hexagons.
 */
#include "tests/lattice/topo_fixture.h"

#include "lattice/latnames.h"
#include "lattice/reltabs.h"
#include "lattice/topology.h"
#include "lib/txt.h"

void setlist(txtlist& l, const names& v) {
  lstclear(l);
  for (const std::string& s : v) lstadd(l, s.c_str());
}

names elems(const txtlist& l) {
  names v;
  for (const txtnode* n = l.head; n; n = n->next) v.push_back(n->text);
  return v;
}

names items(const char* comma) {
  names v;
  std::string cur;
  for (const char* p = comma; *p; p++) {
    if (*p == ',') {
      v.push_back(cur);
      cur.clear();
    } else {
      cur += *p;
    }
  }
  if (!cur.empty()) v.push_back(cur);
  return v;
}

// Moves the start point on by each letter passed: 'A:BC' gives A:B, then AB:C, each made
// canonical.
names unitedges(const txtlist& runs) {
  names out;
  txt e;
  for (const std::string& run : elems(runs)) {
    size_t colon = run.find(':');
    std::string path = run.substr(0, colon);
    for (size_t i = colon + 1; i < run.size(); i++) {
      std::string edge = path + ":" + run[i];
      canonedgelong(e, edge.c_str());
      out.push_back(txtstr(e));
      path += run[i];
    }
  }
  return out;
}

figure::figure(const names& hexagons) {
  inittopo();
  setlist(hexes, hexagons);
  // full starts as a copy because hexcomplete adds to it: six hexagons around the origin add the
  // origin, while hexes stays as given.
  setlist(full, hexagons);
  hexallcells(cells, hexes);
  hexcomplete(full, partial, cells);
}

void TopoTest::SetUp() { inittopo(); }
