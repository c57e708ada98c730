#include "play_fixture.h"

#include "grid/cellvals.h"
#include "grid/derived.h"
#include "grid/geometry.h"
#include "grid/griddef.h"
#include "grid/gridnames.h"
#include "grid/refresh.h"
#include "lattice/digitsets.h"
#include "lib/txtlist.h"

void defgrid(grid& g, const itemlist& items) {
  txtlist l;
  for (const auto& s : items) lstadd(l, s.c_str());
  setfromgrivecdef(g, l);
  needcellarr(g);
  needhexarr(g);
  ftbco(g);
  needhexcells(g);
  calccands(g);
}

int cellno(grid& g, const char* name) {
  int n = cellbyname(g, name);
  EXPECT_GT(n, 0) << name;
  return n;
}

static std::vector<int> field(grid& g, int (*get)(const cell&)) {
  std::vector<int> v;
  for (int i = 1; i <= g.ncells; i++) v.push_back(get(g.cells[i]));
  return v;
}

std::vector<int> values(grid& g) {
  return field(g, [](const cell& c) { return static_cast<int>(c.value); });
}
std::vector<int> masks(grid& g) {
  return field(g, [](const cell& c) { return static_cast<int>(c.cands); });
}
std::vector<int> markset(grid& g) {
  return field(g, [](const cell& c) { return static_cast<int>(c.marks); });
}

void PlayTest::SetUp() {
  initmodes();
  lstclear(playjournal);
}

const itemlist threehexes = {"X", "XAA", "XDD", "WPJ%100", "AWQJ%95", "DVRJ%120",
                             "CVSJ%75", "AAWTJ%90", "DDVUJ%85"};
