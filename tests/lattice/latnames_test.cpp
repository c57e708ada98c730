#include "lattice/latnames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "lattice/hexpos.h"
#include "lib/txt.h"
#include "lib/txtlist.h"

namespace {

std::string canon(const std::string& name) {
  txt out;
  return canonlong(out, name.c_str());
}

std::string edge(const std::string& name) {
  txt out;
  return canonedgelong(out, name.c_str());
}

using transform = void (*)(char*);

std::string turned(transform f, const std::string& name) {
  std::vector<char> buf(name.begin(), name.end());
  buf.push_back(0);
  f(buf.data());
  return buf.data();
}

// The items of a comma list, each followed by a comma in the text.
std::vector<std::string> items(const std::string& list) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t comma; (comma = list.find(',', start)) != std::string::npos; start = comma + 1)
    out.push_back(list.substr(start, comma - start));
  EXPECT_EQ(start, list.size()) << "comma list must end with a comma: " << list;
  return out;
}

// The three lattice points of a cell, as a set of canonical names.
std::set<std::string> corners(const std::string& cell) {
  txt out;
  std::vector<std::string> pts = items(cellhexes(out, cell.c_str()));
  return std::set<std::string>(pts.begin(), pts.end());
}

struct namecase {
  const char* name;
  const char* want;
};

TEST(LatNames, CanonicalNames) {
  const namecase cases[] = {
      {"BA:BA", "AB:AB"}, {":CB", "C:AF"},   {"AAD", "A"},        {"", ""},
      {"XAD:AF", "X:AF"}, {" x A2:BA", "XAA:AB"}, {"A:BC", "B:AF"}, {":DC", "D:AB"},
      {":ED", "D:AF"},    {"B:FE", ":AB"}, {"A:AD", "A:AD"},    {"CB", "BC"},
      {"A9A3:AF", "AAAAAAAAAAAA:AF"},
  };
  for (const namecase& c : cases) EXPECT_EQ(canon(c.name), c.want) << c.name;
  txt out;
  EXPECT_STREQ(canonname(out, 'C', "AAB:AB"), "A2B:AB");
  EXPECT_STREQ(canonname(out, 'C', "XAAAB:BA"), "XA3B:AB");
}

TEST(LatNames, CanonicalEdges) {
  const namecase cases[] = {
      {"A:D", ":A"},   {"B:E", ":B"},     {"C:F", ":C"},        {"BA:AB", "AB:AB"},
      {"A:BA", "A:BA"}, {"A:A", "A:A"},   {"AA:DDD", "AA:DDD"}, {"", ""},
  };
  for (const namecase& c : cases) EXPECT_EQ(edge(c.name), c.want) << c.name;
}

// A short name is made canonical in a buffer, a long one as a text: lengthened by steps
// that cancel out (AD), each name must come out as it does short.
TEST(LatNames, LongNamesComeOutAsShortOnes) {
  struct Case { const char* front; const char* rest; } cases[] = {
      {"", "BA:BA"}, {"", ":CB"},  {"X", "A:BC"},  {" x ", "A2:cd"}, {"", "B:ED"},
      {"", "C:FE"},  {"X", ""},    {"", "A9A3:AF"}, {"", "A:D"},     {"", "BB:e"},
      {"", "C:F"},   {"", "A:A"},  {"", "AB"},      {"X", "F:"},
  };
  for (const Case& c : cases) {
    std::string pad;
    for (int i = 0; i < 32; i++) pad += "AD";
    std::string shortname = std::string(c.front) + c.rest;
    std::string longname = std::string(c.front) + pad + c.rest;
    txt a, b;
    for (char mode : {'C', 'D'}) {
      EXPECT_STREQ(canonname(a, mode, shortname.c_str()), canonname(b, mode, longname.c_str()))
          << shortname << " " << mode;
      EXPECT_STREQ(canonedge(a, mode, shortname.c_str()), canonedge(b, mode, longname.c_str()))
          << shortname << " " << mode;
    }
  }
}

// A name is put together on the stack up to a path of some 150 steps and as a text beyond:
// paths of every length around that limit, in both forms, with and without the mark.
TEST(LatNames, LongPathsComeOutWhole) {
  for (int n = 140; n <= 175; ++n) {
    std::string compact;
    for (int left = n; left > 0; left -= 9) compact += left >= 9 ? "A9" : "A" + std::to_string(left);
    compact.erase(compact.find_last_not_of('1') + 1);  // "A1" reads as one step A, the same
    std::string steps(size_t(n), 'A');
    std::string wantcompact;
    for (int left = n; left > 0; left -= 9)
      wantcompact += left >= 9 ? "A9" : left > 1 ? "A" + std::to_string(left) : "A";
    for (const char* mark : {"", "X"}) {
      std::string name = mark + compact + ":BA";
      txt out;
      EXPECT_EQ(std::string(canonname(out, 'D', name.c_str())), mark + steps + ":AB") << n;
      EXPECT_EQ(std::string(canonname(out, 'C', name.c_str())), mark + wantcompact + ":AB") << n;
    }
    txt out;
    // P:D is PD:A, a step back.
    EXPECT_EQ(std::string(canonedge(out, 'D', (compact + ":D").c_str())), steps.substr(1) + ":A") << n;
  }
}

TEST(LatNames, CanonSelfInPlace) {
  txt t;
  txtset(t, "BA:CB");
  EXPECT_STREQ(canonself(t), "BB:AF");
  EXPECT_STREQ(txtstr(t), "BB:AF");
}

// Every rewrite names the same triangle: P:XY is P, PX, PY for two adjacent letters XY.
TEST(LatNames, CanonicalCellsKeepTheirTriangle) {
  const char* paths[] = {"", "A", "BB", "CDE", "F2A"};
  const char* pairs[] = {"AB", "BC", "CD", "DE", "EF", "FA", "BA", "CB", "DC", "ED", "FE", "AF"};
  for (const char* p : paths) {
    for (const char* xy : pairs) {
      std::string name = std::string(p) + ":" + xy;
      std::string c = canon(name);
      std::set<std::string> want = {canon(p), canon(std::string(p) + xy[0]),
                                    canon(std::string(p) + xy[1])};
      EXPECT_EQ(corners(c), want) << name << " -> " << c;
      EXPECT_TRUE(c.ends_with(":AB") || c.ends_with(":AF")) << name;
      EXPECT_EQ(canon(c), c) << name;
    }
  }
}

TEST(LatNames, RotationsAndMirrorsExchangeLetters) {
  EXPECT_EQ(turned(rot60, "XA2:AB"), "XB2:BC");
  EXPECT_EQ(turned(rot60, "abcdef-:9"), "BCDEFA-:9");
  EXPECT_EQ(turned(rot120, "ABCDEF"), "CDEFAB");
  EXPECT_EQ(turned(rot180, "ABCDEFabcdef"), "DEFABCDEFABC");
  EXPECT_EQ(turned(flipx, "ABCDEFabcdef"), "DCBAFEDCBAFE");
  EXPECT_EQ(turned(flipy, "ABCDEFabcdef"), "AFEDCBAFEDCB");
  EXPECT_EQ(turned(dirstep, "AbF-x"), "BCA-x");
  EXPECT_EQ(canon(turned(rot60, "A:AB")), "BC:AF");
  EXPECT_EQ(turned(flipx, "AB:AF"), "DC:DE");
  EXPECT_EQ(canon(turned(flipx, "AB:AF")), "CDD:AF");
  EXPECT_EQ(dircycle('G'), 'A');
  EXPECT_EQ(dircycle('A' - 1), 'F');
}

std::string randomcell() {
  std::string name;
  int n = std::rand() % 7;
  for (int i = 0; i < n; ++i) name += static_cast<char>('A' + std::rand() % 6);
  return name + (std::rand() % 2 ? ":AB" : ":AF");
}

// Turning a cell's name turns its triangle: the corners of the turned canonical cell are
// the turned corners; six turns of 60 degrees and two mirrors give the cell back.
TEST(LatNames, TransformsOfRandomCells) {
  std::srand(7);
  const transform all[] = {rot60, rot120, rot180, flipx, flipy};
  for (int round = 0; round < 300; ++round) {
    std::string cell = canon(randomcell());
    for (transform f : all) {
      std::set<std::string> want;
      for (const std::string& p : corners(cell)) want.insert(canon(turned(f, p)));
      EXPECT_EQ(corners(canon(turned(f, cell))), want) << cell;
    }
    std::string c = cell;
    for (int i = 0; i < 6; ++i) c = canon(turned(rot60, c));
    EXPECT_EQ(c, cell);
    EXPECT_EQ(canon(turned(flipx, canon(turned(flipx, cell)))), cell);
    EXPECT_EQ(canon(turned(flipy, canon(turned(flipy, cell)))), cell);
    EXPECT_EQ(canon(turned(rot180, cell)),
              canon(turned(rot60, canon(turned(rot60, canon(turned(rot60, cell)))))));
  }
}

// Edges turned by 60 degrees keep their two end points.
TEST(LatNames, TurnedEdgesKeepTheirEnds) {
  const char* edges[] = {":A", ":B", ":C", "AB:A", "CC:B", "F:C"};
  for (const char* e : edges) {
    std::string name = e;
    std::string path = name.substr(0, name.find(':'));
    std::string dir = name.substr(name.find(':') + 1);
    std::string t = edge(turned(rot60, name));
    std::string tp = t.substr(0, t.find(':'));
    std::string td = t.substr(t.find(':') + 1);
    ASSERT_TRUE(td == "A" || td == "B" || td == "C") << t;
    std::set<std::string> got = {canon(tp), canon(tp + td)};
    std::set<std::string> want = {canon(turned(rot60, path)), canon(turned(rot60, path + dir))};
    EXPECT_EQ(got, want) << e;
  }
}

TEST(LatNames, PathPrefix) {
  txt out;
  EXPECT_STREQ(pathprefix(out, "A:AB", "BB"), "BBA:AB");
  EXPECT_EQ(canon(txtstr(out)), "ABB:AB");
}

TEST(LatNames, Neighbourhoods) {
  txt out;
  EXPECT_STREQ(cellhexes(out, "A:AB"), "A,AA,AB,");
  EXPECT_STREQ(cellhexes(out, ":AF"), ",A,F,");
  EXPECT_STREQ(cellhexes(out, "b:ab"), "B,AB,BB,");  // the suffix ignores case
  EXPECT_STREQ(edgenbrs(out, ":AB"), ":AF,B:AF,C:AF,");
  EXPECT_STREQ(edgenbrs(out, ":AF"), ":AB,E:AB,F:AB,");
  EXPECT_STREQ(edgenbrs(out, "DD:AB"), "DD:AF,CD:AF,CDD:AF,");
  EXPECT_STREQ(nbrpoints(out, "A"), "AA,AB,B,,F,AF,");
  txtset(out, "A:AB");
  EXPECT_STREQ(cellhexes(out, txtstr(out)), "A,AA,AB,");  // output may be the input
}

// Each of the three cells across the edges shares exactly two corners with the cell.
TEST(LatNames, EdgeNeighboursShareTwoCorners) {
  std::srand(11);
  for (int round = 0; round < 100; ++round) {
    std::string cell = canon(randomcell());
    txt out;
    std::set<std::string> seen;
    for (const std::string& n : items(edgenbrs(out, cell.c_str()))) {
      std::set<std::string> both;
      std::set<std::string> a = corners(cell), b = corners(n);
      std::set_intersection(a.begin(), a.end(), b.begin(), b.end(),
                            std::inserter(both, both.begin()));
      EXPECT_EQ(both.size(), 2u) << cell << " / " << n;
      seen.insert(n);
    }
    EXPECT_EQ(seen.size(), 3u) << cell;
  }
}

TEST(LatNames, NeighbourPointsFoundInAList) {
  txtlist l, out;
  for (const char* s : {"", "B", "AF", "X", "C"}) lstadd(l, s);
  lstadd(out, "stale");
  nbrpointsin(out, l, "A");
  ASSERT_EQ(lstcount(out), 2);
  EXPECT_STREQ(lstget(out, 1), "B");
  EXPECT_STREQ(lstget(out, 2), "AF");
}

TEST(LatNames, PathSum) {
  EXPECT_EQ(pathsum("AAB:AF", "AB"), 3);
  EXPECT_EQ(pathsum("AAB:AF", "FA"), 2);
  EXPECT_EQ(pathsum("AAB:AF", "CD"), 0);
  EXPECT_EQ(pathsum("AAB:AF", "aa"), 4);
  EXPECT_EQ(pathsum("AD", "AD"), 2);  // not normalised
  EXPECT_EQ(pathsum("A3", "A"), 3);
}

TEST(LatNames, HexagonMark) {
  txt t;
  txtset(t, "A:AB");
  xmarkadd(t);
  EXPECT_STREQ(txtstr(t), "XA:AB");
  xmarkadd(t);
  EXPECT_STREQ(txtstr(t), "XA:AB");
  txtset(t, " x A:AB");
  xmarkadd(t);
  EXPECT_STREQ(txtstr(t), " x A:AB");
  EXPECT_EQ(xmarkdrop(t), 1);
  EXPECT_STREQ(txtstr(t), "A:AB");
  EXPECT_EQ(xmarkdrop(t), 0);
  EXPECT_STREQ(txtstr(t), "A:AB");

  txtlist l;
  lstadd(l, "A");
  lstadd(l, "XB");
  lstxmarkadd(l);
  EXPECT_STREQ(lstget(l, 1), "XA");
  EXPECT_STREQ(lstget(l, 2), "XB");
  lstxmarkdrop(l);
  EXPECT_STREQ(lstget(l, 1), "A");
  EXPECT_STREQ(lstget(l, 2), "B");
}

}  // namespace
