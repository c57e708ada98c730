// The topology lists of random figures checked against plain geometry: points on the doubled
// integer grid, cells as the triangles of their three corners.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <set>

#include "lattice/gridborder.h"
#include "lattice/hexadj.h"
#include "lattice/hexpos.h"
#include "lattice/latnames.h"
#include "lattice/topology.h"
#include "lib/txt.h"
#include "tests/lattice/topo_fixture.h"

namespace {

using point = std::pair<int, int>;
using triangle = std::array<point, 3>;  // corners in ascending order

const int stepx[6] = {2, 1, -1, -2, -1, 1};
const int stepy[6] = {0, 1, 1, 0, -1, -1};

point step(point p, int dir) { return {p.first + stepx[dir], p.second + stepy[dir]}; }

point pathpoint(const std::string& path) {
  hexpos pos;
  hexposparse(pos, path.c_str());
  point p{0, 0};
  for (int d = 0; d < 6; d++) {
    p.first += pos.count[d] * stepx[d];
    p.second += pos.count[d] * stepy[d];
  }
  return p;
}

triangle corners(point a, point b, point c) {
  triangle t{a, b, c};
  std::sort(t.begin(), t.end());
  return t;
}

// P:AB is the triangle P, P+A, P+B; P:AF the triangle P, P+A, P+F.
triangle celltriangle(const std::string& cell) {
  size_t colon = cell.find(':');
  point p = pathpoint(cell.substr(0, colon));
  return corners(p, step(p, 0), step(p, cell.substr(colon + 1) == "AB" ? 1 : 5));
}

std::set<triangle> hextriangles(point p) {
  std::set<triangle> s;
  for (int d = 0; d < 6; d++) s.insert(corners(p, step(p, d), step(p, (d + 1) % 6)));
  return s;
}

// The triangles of the cell names, their leading spaces skipped (blank items name none).
std::set<triangle> triangles(const names& cells) {
  std::set<triangle> s;
  for (const std::string& c : cells) {
    size_t start = c.find_first_not_of(' ');
    if (start != std::string::npos) s.insert(celltriangle(c.substr(start)));
  }
  return s;
}

std::set<point> points(const names& v) {
  std::set<point> s;
  for (const std::string& p : v) s.insert(pathpoint(p));
  return s;
}

bool touch(const triangle& a, const triangle& b, int shared) {
  int n = 0;
  for (const point& p : a) n += std::count(b.begin(), b.end(), p) > 0;
  return n >= shared;
}

names randomhexes(std::mt19937& rng, int most) {
  names v;
  txt name;
  for (int h = 1 + rng() % most; h > 0; h--) {
    std::string path;
    for (int n = rng() % 4; n > 0; n--) path += static_cast<char>('A' + rng() % 6);
    v.push_back(canonlong(name, path.c_str()));
  }
  return v;
}

using FigureGeometryTest = TopoTest;

TEST_F(FigureGeometryTest, CellsHexagonsAndPeers) {
  std::mt19937 rng(3105);
  for (int round = 0; round < 300; round++) {
    names hexes = randomhexes(rng, 10);
    figure f(hexes);
    SCOPED_TRACE(::testing::PrintToString(hexes));
    std::set<triangle> cells;
    for (const std::string& h : hexes)
      for (const triangle& t : hextriangles(pathpoint(h))) cells.insert(t);
    ASSERT_EQ(triangles(elems(f.cells)), cells);
    ASSERT_EQ(static_cast<size_t>(lstcount(f.cells)), cells.size());  // one name per cell

    std::set<point> touched, full, partial;
    for (const triangle& t : cells) touched.insert(t.begin(), t.end());
    for (const point& p : touched) {
      int n = 0;
      for (const triangle& t : hextriangles(p)) n += cells.count(t) > 0;
      if (n == 6) full.insert(p);
      if (n >= 3 && n <= 5) partial.insert(p);
    }
    txtlist pts;
    touchhexes(pts, f.cells);
    EXPECT_EQ(points(elems(pts)), touched);
    EXPECT_EQ(points(elems(f.full)), full);
    EXPECT_EQ(points(elems(f.partial)), partial);

    // The peers of a cell are the other cells that share a corner with it.
    txtlist anylines, fulllines;
    peertables(anylines, fulllines, f.cells, f.full);
    names lines = elems(anylines);
    for (const std::string& line : lines) {
      names peers = items(line.c_str());
      triangle own = celltriangle(peers[0]);
      peers.erase(peers.begin());
      std::set<triangle> want;
      for (const triangle& t : cells)
        if (t != own && touch(t, own, 1)) want.insert(t);
      EXPECT_EQ(triangles(peers), want) << line;
    }
  }
}

// The border candidates are the outside cells that share a corner with a full hexagon's
// ring; no cell of a hole shares an edge with a cell of the outer ring, and the candidate
// farthest along x lies on the outer ring.
TEST_F(FigureGeometryTest, BorderSplitsIntoOuterRingAndClosedHoles) {
  std::mt19937 rng(2106);
  for (int round = 0; round < 200; round++) {
    figure f(randomhexes(rng, 14));
    SCOPED_TRACE(::testing::PrintToString(elems(f.full)));
    txtlist holes, outer;
    gridborder(holes, outer, f.cells, f.full);
    std::set<triangle> cells = triangles(elems(f.cells)), candidates;
    for (const point& p : points(elems(f.full))) {
      std::set<triangle> own = hextriangles(p);
      for (const triangle& t : own)
        for (const point& corner : t)
          for (const triangle& r : hextriangles(corner))
            if (!cells.count(r) && !own.count(r)) candidates.insert(r);
    }
    std::set<triangle> inholes = triangles(elems(holes)), ring = triangles(elems(outer));
    std::set<triangle> both = inholes;
    both.insert(ring.begin(), ring.end());
    EXPECT_EQ(both, candidates);
    for (const triangle& h : inholes)
      for (const triangle& r : ring) EXPECT_FALSE(touch(h, r, 2));
    auto right = [](const triangle& t) { return t[2].first; };  // corners sorted by x
    triangle farthest = *std::max_element(candidates.begin(), candidates.end(),
                                          [&](const triangle& a, const triangle& b) {
                                            return right(a) < right(b);
                                          });
    EXPECT_TRUE(ring.count(farthest));
  }
}

// The cell across side s of the hexagon at p, the side from corner s to corner s + 1.
triangle across(point p, int s) {
  point a = step(p, s), b = step(p, (s + 1) % 6);
  return corners(a, b, step(a, (s + 1) % 6));
}

// Opposite pairs and quads, each line read back as triangles (the pair's hexagon number
// last, as a point (n, 0)).
std::vector<std::vector<triangle>> pairrows(const txtlist& lines) {
  std::vector<std::vector<triangle>> rows;
  for (const std::string& line : elems(lines)) {
    names parts = items(line.c_str());
    size_t hx = line.find("hx=");
    std::vector<triangle> row;
    for (const std::string& c : parts)
      if (c.find(':') != std::string::npos && c.find("hx=") == std::string::npos)
        row.push_back(celltriangle(c));
    if (hx != std::string::npos) row.push_back({point{std::stoi(line.substr(hx + 3)), 0}});
    rows.push_back(row);
  }
  return rows;
}

// Pairs across opposite sides (the strict list also needs the four hexagons at the ends of
// both sides; the origin's empty name is never found), and for each grid cell across a side
// the three cells of the hexagon that share no corner with it.
TEST_F(FigureGeometryTest, OppositePairsAndQuads) {
  std::mt19937 rng(2112);
  for (int round = 0; round < 200; round++) {
    figure f(randomhexes(rng, 12));
    SCOPED_TRACE(::testing::PrintToString(elems(f.full)));
    std::set<triangle> cells = triangles(elems(f.cells));
    std::set<point> listed;
    for (const std::string& h : elems(f.full))
      if (!h.empty()) listed.insert(pathpoint(h));
    std::vector<std::vector<triangle>> pairs, strict, quads;
    int n = 0;
    for (const std::string& h : elems(f.full)) {
      point p = pathpoint(h);
      n++;
      for (int g = 0; g < 3; g++) {
        int s1 = 1 + g, s2 = (4 + g) % 6;
        std::vector<triangle> row{across(p, s1), across(p, s2), {point{n, 0}}};
        if (!cells.count(row[0]) || !cells.count(row[1])) continue;
        pairs.push_back(row);
        bool all = true;
        for (int c : {s1, s1 + 1, s2, s2 + 1}) all = all && listed.count(step(p, c % 6));
        if (all) strict.push_back(row);
      }
      for (int s = 0; s < 6; s++) {
        if (!cells.count(across(p, s))) continue;
        std::vector<triangle> row{across(p, s)};
        for (int i = 2; i <= 4; i++) row.push_back(corners(p, step(p, (s + i) % 6), step(p, (s + i + 1) % 6)));
        std::sort(row.begin() + 1, row.end());
        quads.push_back(row);
      }
    }
    txtlist pairlines, strictlines, quadlines;
    opppairs(pairlines, strictlines, f.cells, f.full);
    cellquads(quadlines, f.cells, f.full);
    EXPECT_EQ(pairrows(pairlines), pairs);
    EXPECT_EQ(pairrows(strictlines), strict);
    std::vector<std::vector<triangle>> got = pairrows(quadlines);
    for (auto& row : got) std::sort(row.begin() + 1, row.end());
    std::sort(got.begin(), got.end());
    std::sort(quads.begin(), quads.end());
    EXPECT_EQ(got, quads);
  }
}

}  // namespace
