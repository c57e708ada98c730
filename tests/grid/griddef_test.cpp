#include "grid/griddef.h"

#include "grid/derived.h"
#include "grid/records.h"
#include "lib/kvlist.h"
#include "tests/grid/grid_fixture.h"

namespace {

using GridDefTest = GridTest;

// Every saved game names cells by these numbers: byte order, ':' before letters.
TEST_F(GridDefTest, OneHexagonNumbering) {
  gridfrom(g, onehex);
  EXPECT_EQ(listof(g.cellnames), (strs{":AB", ":AF", "C:AF", "D:AB", "D:AF", "E:AB"}));
  EXPECT_EQ(listof(g.fullhexes), (strs{""}));
  EXPECT_EQ(g.ncells, 6);
  EXPECT_EQ(g.nhex, 1);
  EXPECT_EQ(g.nparthex, 0);
  EXPECT_EQ(g.okcelllist, 1);
  EXPECT_EQ(g.hasclues, 0);
}

TEST_F(GridDefTest, EmptyDefinition) {
  gridfrom(g, twohex);
  gridfrom(g, {});
  EXPECT_EQ(g.ncells, 0);
  EXPECT_EQ(g.nhex, 0);
  EXPECT_EQ(g.nhexall, 0);
  EXPECT_EQ(lstcount(g.clues), 0);
  EXPECT_EQ(g.hasclues, 0);
}

TEST_F(GridDefTest, FiguresFromItems) {
  struct Case {
    strs items;
    int ncells, nhex, nparthex;
    strs full;
  } cases[] = {
      // Six cell items covering one hexagon make it full without an "X".
      {{":AB", ":AF", "C:AF", "D:AB", "D:AF", "E:AB"}, 6, 1, 0, {""}},
      {twohex, 10, 2, 2, {"", "A"}},
      {threehex, 13, 3, 3, {"", "A", "B"}},
      // The origin's six cells are all present: the ring holds seven full hexagons.
      {ringhex, 24, 7, 6, {"", "A", "B", "C", "D", "E", "F"}},
      // Marked twice, in lower case, compact or long: one hexagon.
      {{"XA2B", "xaab", "XAAB"}, 6, 1, 0, {"AAB"}},
      // Items that name neither a hexagon nor a cell add nothing.
      {{"X", "", "??", "A"}, 6, 1, 0, {""}},
  };
  for (const Case& c : cases) {
    gridfrom(g, c.items);
    EXPECT_EQ(g.ncells, c.ncells) << c.items.size();
    EXPECT_EQ(g.nhex, c.nhex) << c.items.size();
    EXPECT_EQ(g.nparthex, c.nparthex) << c.items.size();
    EXPECT_EQ(g.nhexall, c.nhex + c.nparthex);
    EXPECT_EQ(listof(g.fullhexes), c.full);
    EXPECT_EQ(lstcount(g.cellnames), g.ncells);
  }
}

TEST_F(GridDefTest, ClueTable) {
  gridfrom(g, {"X", "WPJ%85", "DVRJ", "DVSJ%90", "CVQK%75", "AWPJ%80"});
  // A:AB lies outside the hexagon but a cell item adds it all the same.
  EXPECT_EQ(g.ncells, 7);
  EXPECT_EQ(g.hasclues, 1);
  // The later item for D:AF wins; an item without "%" has level 0.
  EXPECT_EQ(listof(g.clues), (strs{":AB=1,85", "A:AB=1,80", "C:AF=2,75", "D:AF=4,90"}));
  gridfrom(g, {"X", "DVRJ"});
  EXPECT_EQ(listof(g.clues), (strs{"D:AF=3,0"}));
  // A cell without a value carries no clue.
  gridfrom(g, {"X", "D:AF", "DVZJ"});
  EXPECT_EQ(lstcount(g.clues), 0);
  EXPECT_EQ(g.hasclues, 0);
}

TEST_F(GridDefTest, ExportWritesValuesCluesAndHexagons) {
  gridfrom(g, {"X", "WPJ%85", "DVRJ%90"});
  needcellarr(g);
  int ab = numof(g, ":AB"), df = numof(g, "D:AF"), ca = numof(g, "C:AF");
  g.cells[ab].value = 1;  // a shown given
  g.cells[ab].given = 1;
  g.cells[ab].cluevalue = 1;
  g.cells[ab].cluelevel = 85;
  g.cells[df].cluevalue = 3;  // a hidden clue
  g.cells[df].cluelevel = 90;
  g.cells[ca].value = 5;  // the player's value
  exportdef(g);
  // The bare hexagon item is folded into the origin's first cell item.
  EXPECT_EQ(listof(g.statements), (strs{"CVTL", "DVRJ%90", "XWPM%85"}));

  // Read back, the definition gives the same cells and clues.
  txtlist items;
  lstcopyall(items, g.statements);
  grid back;
  setfromgrivecdef(back, items);
  EXPECT_EQ(listof(back.cellnames), listof(g.cellnames));
  EXPECT_EQ(listof(back.fullhexes), (strs{""}));
  EXPECT_EQ(listof(back.clues), (strs{":AB=1,85", "C:AF=5,0", "D:AF=3,90"}));
}

TEST_F(GridDefTest, FoldHexagonItems) {
  struct Case { strs in, out; } cases[] = {
      {{"XA", "AWPJ"}, {"XAWPJ"}},
      {{"AWPJ", "XA", "A2VRK%80"}, {"A2VRK%80", "XAWPJ"}},
      {{"XA2B", "AWPJ"}, {"AWPJ", "XA2B"}},      // no cell at that path: both stay
      {{"XA", "A2WPJ"}, {"A2WPJ", "XA"}},        // a longer path is another point
      {{"XA", "XB"}, {"XA", "XB"}},
  };
  for (const Case& c : cases) {
    txtlist l;
    for (const std::string& s : c.in) lstadd(l, s.c_str());
    foldxitems(g, l);
    EXPECT_EQ(listof(l), c.out) << c.in[0];
  }
}

}  // namespace
