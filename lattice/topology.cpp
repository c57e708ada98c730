#include "lattice/topology.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "lattice/hexpos.h"
#include "lattice/latnames.h"
#include "lattice/reltabs.h"
#include "lattice/topowalk.h"
#include "lib/ctextsearch.h"
#include "lib/listfiles.h"

// A marked hexagon (its name starting with X) has the same cells: the mark is dropped.
void hexcells(txt& out, const char* point) {
  txt name;
  std::string res, joined;
  foritems(txtstr(relcells), [&](const char* rel) {
    joined.assign(point ? point : "").append(rel);
    size_t x = joined.find_first_of("Xx");  // the first one, either case
    if (x != std::string::npos) joined.erase(x, 1);
    canonlong(name, joined.c_str());
    res.append(txtstr(name)).push_back(',');
  });
  txtset(out, res.c_str());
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

// The six cells of each hexagon asked for, worked out once per point (the peer tables ask
// for every point from each of its cells, twice): all six, and those found in the cell
// list the memo was made for, if any.
struct hexsix {
  std::vector<std::string> all;
  std::vector<std::string> found;
};

struct sixcells {
  const txtlist* cells;
  std::unordered_map<std::string, hexsix> bypoint;
};

static const hexsix& sixof(sixcells& m, const char* point) {
  auto made = m.bypoint.try_emplace(point);
  hexsix& h = made.first->second;
  if (made.second) {
    txt six;
    hexcells(six, point);
    foritems(txtstr(six), [&](const char* c) {
      h.all.emplace_back(c);
      if (m.cells && lstfind(*m.cells, c)) h.found.emplace_back(c);
    });
  }
  return h;
}

// out := the sorted comma list, without the cell itself, of the cells of the cell's points'
// hexagons: without full, those found in the memo's cell list; with full, every cell of the
// points found there.
static void peersvia(txt& out, sixcells& m, const char* points, const char* cell,
                     const txtlist* full) {
  std::vector<const char*> peers;  // the memo's texts, which stay where they are
  foritems(points, [&](const char* p) {
    if (full && !lstfind(*full, p)) return;
    const hexsix& six = sixof(m, p);
    // The cell itself is left out as it comes: the same as taking it out after sorting,
    // where its copies have become one.
    for (const std::string& c : full ? six.all : six.found)
      if (!*cell || !sameci(c.c_str(), cell)) peers.push_back(c.c_str());
  });
  lstsortuniqtexts(peers);
  std::string joined;
  for (const char* c : peers) joined.append(c).push_back(',');
  txtset(out, joined.c_str());
}

void cellpeers(txt& out, const txtlist& cells, const char* cell) {
  sixcells m{&cells, {}};
  txt points;
  cellhexes(points, cell);
  peersvia(out, m, txtstr(points), cell, nullptr);
}

void cellpeersfull(txt& out, const txtlist& full, const char* cell) {
  sixcells m{nullptr, {}};
  txt points;
  cellhexes(points, cell);
  peersvia(out, m, txtstr(points), cell, &full);
}

void peertables(txtlist& anylines, txtlist& fulllines, const txtlist& cells,
                const txtlist& full) {
  txtlist anynew, fullnew;
  sixcells m{&cells, {}};
  txt points, peers;
  forelems(cells, [&](const char* c) {
    cellhexes(points, c);
    peersvia(peers, m, txtstr(points), c, nullptr);
    lstadd3(anynew, c, ",  ", txtstr(peers));
    peersvia(peers, m, txtstr(points), c, &full);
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
