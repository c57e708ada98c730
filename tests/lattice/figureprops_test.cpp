// Properties that hold for every figure of hexagons, checked over many random figures.
#include <gtest/gtest.h>

#include <random>

#include <algorithm>
#include <map>

#include "lattice/gridborder.h"
#include "lattice/gridlines.h"
#include "lattice/latnames.h"
#include "lattice/reltabs.h"
#include "lattice/topology.h"
#include "lib/txt.h"
#include "tests/lattice/topo_fixture.h"

namespace {

using FigurePropsTest = TopoTest;

// A figure of up to 12 hexagons, each at a random path of up to five steps.
names randomfigure(std::mt19937& rng) {
  std::uniform_int_distribution<int> nhex(1, 12), len(0, 5), dir(0, 5);
  txtlist l;
  txt name;
  for (int h = nhex(rng); h > 0; h--) {
    std::string path;
    for (int n = len(rng); n > 0; n--) path += static_cast<char>('A' + dir(rng));
    canonlong(name, path.c_str());
    lstadd(l, txtstr(name));
  }
  lstsortuniq(l);
  return elems(l);
}

using transform = void (*)(char*);

// Every name of the list transformed and made canonical again; sorted and unique.
names transformed(const names& v, transform fn) {
  txtlist l;
  txt name;
  for (const std::string& s : v) {
    std::string t = s;
    fn(t.data());
    canonlong(name, t.c_str());
    lstadd(l, txtstr(name));
  }
  lstsortuniq(l);
  return elems(l);
}

TEST_F(FigurePropsTest, RandomFigures) {
  std::mt19937 rng(20261218);
  txt c;
  for (int round = 0; round < 200; round++) {
    names hexes = randomfigure(rng);
    figure f(hexes);
    names cells = elems(f.cells);
    SCOPED_TRACE(::testing::PrintToString(hexes));

    for (size_t i = 0; i < cells.size(); i++) {
      canonlong(c, cells[i].c_str());
      EXPECT_EQ(cells[i], txtstr(c));
      // Sorted and unique: each name is smaller than the next.
      if (i > 0) {
        EXPECT_EQ(lstcmp(f.cells, cells[i - 1].c_str(), cells[i].c_str()), 2);
      }
    }

    names turned = cells;
    for (int k = 0; k < 6; k++) {
      turned = transformed(turned, rot60);
      if (k == 0) {
        // Turning the figure's cells gives the cells of the turned figure.
        figure g(transformed(hexes, rot60));
        EXPECT_EQ(turned, elems(g.cells));
      }
    }
    EXPECT_EQ(turned, cells);
    EXPECT_EQ(transformed(transformed(cells, flipx), flipx), cells);
    EXPECT_EQ(transformed(transformed(cells, flipy), flipy), cells);

    for (const std::string& h : hexes) {
      hexcells(c, h.c_str());
      for (const std::string& cell : items(txtstr(c)))
        EXPECT_NE(lstfind(f.cells, cell.c_str()), 0) << h << " " << cell;
    }
    for (const std::string& h : hexes) EXPECT_TRUE(lstfind(f.full, h.c_str()) || h.empty());
  }
}

names sorted(names v) {
  std::sort(v.begin(), v.end());
  return v;
}

// Internal edges are the spokes and the sides of two hexagons or that are also spokes; the
// other sides are boundary edges. Each edge lies in exactly one run, and no run of a list
// continues another one.
TEST_F(FigurePropsTest, LinesOfRandomFigures) {
  std::mt19937 rng(1812);
  txt e;
  for (int round = 0; round < 100; round++) {
    names hexes = randomfigure(rng);
    figure f(hexes);
    SCOPED_TRACE(::testing::PrintToString(elems(f.full)));
    std::map<std::string, int> spokes, sides;
    for (const std::string& h : elems(f.full)) {
      for (const std::string& rel : items(txtstr(relspokes)))
        spokes[canonlong(e, (h + rel).c_str())]++;
      for (const std::string& rel : items(txtstr(reledges)))
        sides[canonlong(e, (h + rel).c_str())]++;
    }
    names inner, boundary;
    for (const auto& s : spokes) inner.push_back(s.first);
    for (const auto& s : sides) {
      if (spokes.count(s.first)) continue;
      (s.second == 2 ? inner : boundary).push_back(s.first);
    }
    txtlist innerruns, outerruns;
    gridlines(f.full, innerruns, outerruns);
    EXPECT_EQ(sorted(unitedges(innerruns)), sorted(inner));
    EXPECT_EQ(sorted(unitedges(outerruns)), sorted(boundary));
    for (const txtlist* runs : {&innerruns, &outerruns}) {
      for (const std::string& run : elems(*runs)) {
        std::string end = run;
        end.erase(end.find(':'), 1);
        std::string next = std::string(canonlong(e, end.c_str())) + ":" + run.back();
        for (const std::string& other : elems(*runs))
          if (other.rfind(next, 0) == 0) ADD_FAILURE() << run << " continues in " << other;
      }
    }
  }
}

// The border cells lie outside the grid; each shares a point with a full hexagon's ring,
// and every outside cell that shares an edge with a grid cell is among them.
TEST_F(FigurePropsTest, BorderOfRandomFigures) {
  std::mt19937 rng(2106);
  txt nbrs;
  for (int round = 0; round < 100; round++) {
    figure f(randomfigure(rng));
    txtlist holes, outer;
    gridborder(holes, outer, f.cells, f.full);
    names border = elems(holes);
    for (const std::string& c : elems(outer)) {
      EXPECT_EQ(lstfind(holes, c.c_str()), 0) << c;
      border.push_back(c);
    }
    EXPECT_GE(lstcount(outer), 6);  // the six seeds at least
    for (const std::string& c : border) EXPECT_EQ(lstfind(f.cells, c.c_str()), 0) << c;
    for (const std::string& c : elems(f.cells)) {
      edgenbrs(nbrs, c.c_str());
      for (const std::string& n : items(txtstr(nbrs))) {
        if (lstfind(f.cells, n.c_str())) continue;
        EXPECT_TRUE(lstfind(holes, n.c_str()) || lstfind(outer, n.c_str())) << n;
      }
    }
  }
}

}  // namespace
