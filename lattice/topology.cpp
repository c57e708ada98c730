#include "lattice/topology.h"

#include <algorithm>
#include <cstring>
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

// Where the cells of a list lie, for a list in name order of canonical cell names only: for each
// point its cells touch, their places in the list. Then a point's hexagon holds exactly the
// cells that touch the point (what its six names found in the list give), and places sort
// as names do. made is left clear for any other list.
struct touchmap {
  struct placed {
    int at[6];
    int n = 0;
  };
  struct point {
    const char* name;  // the map's own key
    const placed* cells;
  };
  std::unordered_map<std::string, placed> bypoint;
  std::vector<point> ofcell;  // each cell's three points, in list order
  bool made = false;
};

// A cell's name as a point's six names write it: unmarked, of either kind in capitals, its
// path in long normal form, which is the first of its three points.
static bool iscanoncell(const char* c, const char* three) {
  size_t n = std::strlen(c);
  if (n < 3 || std::strpbrk(c, "Xx") || (std::strcmp(c + n - 3, ":AB") && std::strcmp(c + n - 3, ":AF")))
    return false;
  return std::strncmp(three, c, n - 3) == 0 && three[n - 3] == ',';
}

// points := the points touched by the cells, sorted, when asked for; with a map, it is
// filled along. While the map is being made a point is listed once, as it is first met (its
// other copies are the same text).
static void touchpoints(txtlist* points, const txtlist& cells, touchmap* m) {
  if (points) lstclear(*points);
  bool ok = m && lstisnameorder(cells);
  if (ok) {
    m->bypoint.reserve(size_t(lstcount(cells)));
    m->ofcell.reserve(3 * size_t(lstcount(cells)));
  }
  txt three;
  int place = 0;
  forelems(cells, [&](const char* c) {
    ++place;
    cellhexes(three, c);
    ok = ok && iscanoncell(c, txtstr(three));
    foritems(txtstr(three), [&](const char* p) {
      if (!ok) {
        if (points) lstadd(*points, p);
        return;
      }
      auto [it, fresh] = m->bypoint.try_emplace(p);
      if (fresh && points) lstadd(*points, p);
      touchmap::placed& at = it->second;
      if (at.n < 6) at.at[at.n++] = place;
      else ok = false;  // more than six round one point: not the cells of a lattice
      m->ofcell.push_back({it->first.c_str(), &at});
    });
  });
  if (points) lstsortuniq(*points);
  if (m) m->made = ok;
}

// With a map made along, each point is listed once instead of once for each of its cells.
void touchhexes(txtlist& points, const txtlist& cells) {
  touchmap m;
  touchpoints(&points, cells, &m);
}

// The count of the point's cells found in the list: from the map where it was made.
static int cellsat(const touchmap& m, const char* point, const txtlist& cells) {
  if (m.made) {
    auto it = m.bypoint.find(point);
    if (it != m.bypoint.end()) return it->second.n;
  }
  return hexcellcount(point, cells);
}

// Full when all six cells of the point's hexagon are present, partial with three to five.
static void classify(txtlist& full, txtlist& partial, const txtlist& cells,
                     const txtlist& points, const touchmap& m) {
  forelems(points, [&](const char* p) {
    int n = cellsat(m, p, cells);
    if (n == 6) lstadduniq(full, p);
    if (n >= 3 && n <= 5) lstadd(partial, p);
  });
}

void hexcomplete(txtlist& full, txtlist& partial, const txtlist& cells) {
  txtlist points;
  touchmap m;
  touchpoints(&points, cells, &m);
  lstclear(partial);
  classify(full, partial, cells, points, m);
  lstsortuniq(full);
  lstsortuniq(partial);
}

void hexclassify(txtlist& full, txtlist& partial, const txtlist& cells, const txtlist& points) {
  lstclear(full);
  lstclear(partial);
  classify(full, partial, cells, points, touchmap{});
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

// The peer line of the cell at place self from the map: the cells round its three points,
// or with full, round those of its points in the full list. 0 when one of these has a cell
// missing from the list: its six are then not all at hand.
static int peersat(txt& out, const touchmap& m, const std::vector<const char*>& byplace, int self,
                   const txtlist* full) {
  int at[18], n = 0;
  for (size_t k = 3 * size_t(self - 1); k < 3 * size_t(self); k++) {
    const touchmap::point& p = m.ofcell[k];
    if (full && !lstfind(*full, p.name)) continue;
    if (full && p.cells->n < 6) return 0;
    for (int j = 0; j < p.cells->n; j++)
      if (p.cells->at[j] != self) at[n++] = p.cells->at[j];
  }
  std::sort(at, at + n);
  std::string joined;
  for (int j = 0; j < n; j++)
    if (j == 0 || at[j] != at[j - 1]) joined.append(byplace[size_t(at[j] - 1)]).push_back(',');
  txtset(out, joined.c_str());
  return 1;
}

void peertables(txtlist& anylines, txtlist& fulllines, const txtlist& cells,
                const txtlist& full) {
  txtlist anynew, fullnew;
  touchmap t;
  touchpoints(nullptr, cells, &t);
  std::vector<const char*> byplace;
  if (t.made) forelems(cells, [&](const char* c) { byplace.push_back(c); });
  sixcells m{&cells, {}};
  txt points, peers;
  int self = 0;
  forelems(cells, [&](const char* c) {
    ++self;
    bool any = t.made && peersat(peers, t, byplace, self, nullptr);
    if (!any) {
      cellhexes(points, c);
      peersvia(peers, m, txtstr(points), c, nullptr);
    }
    lstadd3(anynew, c, ",  ", txtstr(peers));
    if (!t.made || !peersat(peers, t, byplace, self, &full)) {
      if (any) cellhexes(points, c);
      peersvia(peers, m, txtstr(points), c, &full);
    }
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
