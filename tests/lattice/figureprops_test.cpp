// Properties that hold for every figure of hexagons, checked over many random figures.
#include <gtest/gtest.h>

#include <random>

#include "lattice/latnames.h"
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

}  // namespace
