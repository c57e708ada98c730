/*
 * Checks the arithmetic of lattice paths: letters A to F with repeat digits become six step
 * counts, which are normalised, added, negated, written out and turned into pixel points. Opposite
 * steps cancel (A with D), and two directions with one between them merge into it (A with C gives
 * B). As a point has many spellings, most comparisons go through the normal form. A position also
 * keeps its last written text, which must not be reused once the counts change.
 */
#include "lattice/hexpos.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "lib/ctextedit.h"

namespace {

// The returned string is a copy, made before the position and the text buffer go out of scope.
std::string longof(const char* path) {
  hexpos p;
  txt out;
  hexposparse(p, path);
  return pathlong(p, out);
}

std::string compactof(const char* path) {
  hexpos p;
  txt out;
  hexposparse(p, path);
  return pathcompact(p, out);
}

struct pathcase {
  const char* path;
  const char* longform;
  const char* compact;
};

// A 0, a colon or a space ends the path and keeps what came before, so A0B is A and 0A the origin;
// a 2 ahead of the first letter is skipped. Of several digits in a row the last counts: A12 is two
// steps. In E3C2 two pairs of E and C merge into D2 and one E is left. Output runs in letter
// order, so FFA is written AFF.
TEST(HexPos, ReadsAndWritesPaths) {
  const pathcase cases[] = {
      {"", "", ""},
      {nullptr, "", ""},
      {"0A", "", ""},
      {":AB", "", ""},
      {" A", "", ""},
      {"2A", "A", "A"},
      {"a2b", "AAB", "A2B"},
      {"A1", "A", "A"},
      {"A9", "AAAAAAAAA", "A9"},
      {"A9A3", "AAAAAAAAAAAA", "A9A3"},
      {"A12", "AA", "A2"},
      {"AAAAAAAAAA", "AAAAAAAAAA", "A9A"},
      {"BA", "AB", "AB"},
      {"A0B", "A", "A"},
      {"CB:AF", "BC", "BC"},
      {"AD", "", ""},
      {"AC", "B", "B"},
      {"ACE", "", ""},
      {"AAC", "AB", "AB"},
      {"CFF", "F", "F"},
      {"FFA", "AFF", "AF2"},
      {"E3C2", "DDE", "D2E"},
      {"D2F2", "EE", "E2"},
  };
  for (const pathcase& c : cases) {
    EXPECT_EQ(longof(c.path), c.longform) << (c.path ? c.path : "null");
    EXPECT_EQ(compactof(c.path), c.compact) << (c.path ? c.path : "null");
  }
}

// Parsing alone must not simplify: the D stays in count[3] until pathnorm sets it against one of
// the two A steps, leaving one A and one B.
TEST(HexPos, ParseKeepsTheStepsAsWritten) {
  hexpos p;
  hexposparse(p, "A2BD");
  const int16_t want[6] = {2, 1, 0, 1, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(p.count[i], want[i]) << i;
  EXPECT_EQ(p.normalised, 0);
  pathnorm(p);
  const int16_t norm[6] = {1, 1, 0, 0, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(p.count[i], norm[i]) << i;
}

// Both forms share one text, so writing the long form overwrites the compact one and must clear
// its flag. If a flag survived a change of the counts, the next call would return the old path.
TEST(HexPos, CachesTheLastWrittenForm) {
  hexpos p;
  txt out;
  hexposparse(p, "A2B");
  EXPECT_STREQ(pathcompact(p, out), "A2B");
  EXPECT_EQ(p.compactcached, 1);
  EXPECT_STREQ(pathlong(p, out), "AAB");
  EXPECT_EQ(p.longcached, 1);
  EXPECT_EQ(p.compactcached, 0);
  EXPECT_STREQ(pathlong(p, out), "AAB");
  EXPECT_STREQ(txtstr(p.text), "AAB");
  hexposparse(p, "C");
  EXPECT_EQ(p.longcached, 0);
  EXPECT_STREQ(txtstr(p.text), "");
  EXPECT_STREQ(pathlong(p, p.text), "C");  // the position's own text as output
  // Counts read without emptying the text: the old text is no longer taken for the path.
  hexposcounts(p, "DD");
  EXPECT_EQ(p.longcached, 0);
  EXPECT_STREQ(pathlong(p, out), "DD");
  hexposcounts(p, "E2");
  EXPECT_STREQ(pathcompact(p, out), "E2");
  EXPECT_STREQ(pathlong(p, out), "EE");
}

// The path of normalised counts written into a buffer, or only measured: both forms, the
// origin writing nothing, runs of nine cut in the compact form.
TEST(HexPos, PathIntoABuffer) {
  struct {
    const char* path;
    const char* longform;
    const char* compact;
  } cases[] = {{"", "", ""},           {"AD", "", ""},        {"A2B", "AAB", "A2B"},
               {"CFF", "F", "F"},      {"A9A3", "AAAAAAAAAAAA", "A9A3"},
               {"B9B", "BBBBBBBBBB", "B9B"}, {"ACE", "", ""},  {"a2f", "AAF", "A2F"}};
  // A null buffer only measures, so a caller can find the size first; the length leaves out the
  // terminator. The "stale" content shows that the origin still writes an empty string.
  for (const auto& c : cases) {
    hexpos p;
    hexposparse(p, c.path);
    pathnorm(p);
    for (int compact : {0, 1}) {
      const char* want = compact ? c.compact : c.longform;
      char buf[40] = "stale";
      EXPECT_EQ(pathform(p.count, compact, nullptr), slen(want)) << c.path;
      EXPECT_EQ(pathform(p.count, compact, buf), slen(want)) << c.path;
      EXPECT_STREQ(buf, want) << c.path << " " << compact;
    }
  }
}

TEST(HexPos, PixelOffsetsDoNotDependOnTheWriting) {
  hexpos p;
  hexshapeset(p, 30, 0);
  hexposparse(p, "AD");
  EXPECT_EQ(pathdx(p), 0);
  pathnorm(p);
  EXPECT_EQ(pathdx(p), 0);
  // Two steps A of (30, 0) and one step B of (15, 26) add up to (75, 26).
  EXPECT_EQ(pathx(p, "A2B"), 75);
  EXPECT_EQ(pathy(p, "A2B"), 26);
  EXPECT_EQ(pathx(p, "AC"), pathx(p, "B"));
  EXPECT_EQ(pathy(p, "ACCE"), pathy(p, "C"));
  EXPECT_EQ(pathx(p, "ACCE"), pathx(p, "C"));
  std::string longpath;
  // 500 times A8 is 4000 steps, or 120000 pixels; in 16 bits that becomes 120000 - 131072 =
  // -11072.
  for (int i = 0; i < 4000 / 8; ++i) longpath += "A8";
  EXPECT_EQ(pathx(p, longpath.c_str()), static_cast<int16_t>(4000 * 30));  // wraps into 16 bits
  hexposparse(p, "A");
  // Index 0 is the AF cell and 1 the AB cell: A at (30, 0) plus (15, -8) or (15, 8).
  EXPECT_EQ(tridx(p, 0), 45);
  EXPECT_EQ(tridy(p, 0), -8);
  EXPECT_EQ(tridx(p, 1), 45);
  EXPECT_EQ(tridy(p, 1), 8);
}

// Negating turns each step into its opposite. A subtraction may go past the origin: one A less
// three leaves two steps D.
TEST(HexPos, NegateAddAndSubtract) {
  hexpos p;
  txt out;
  hexposparse(p, "A2B");
  pathneg(p);
  EXPECT_STREQ(pathlong(p, out), "DDE");
  hexposparse(p, "AAB");
  pathadd(p, "D");
  EXPECT_STREQ(pathlong(p, out), "AB");
  pathsub(p, "B");
  EXPECT_STREQ(pathlong(p, out), "A");
  pathsub(p, "A3");
  EXPECT_STREQ(pathlong(p, out), "DD");
}

TEST(HexPos, PolygonPoints) {
  hexpos p;
  hexshapeset(p, 30, 0);
  POINT pts[19];
  // The centres go round the hexagon, so entries 0 and 3 lie opposite each other: (15, -8) and
  // (-15, 8) from the middle.
  EXPECT_EQ(tricentres(p, pts, 100, 100), 6);
  EXPECT_EQ(pts[0].x, 115);
  EXPECT_EQ(pts[0].y, 92);
  EXPECT_EQ(pts[1].x, 100);
  EXPECT_EQ(pts[1].y, 83);
  EXPECT_EQ(pts[3].x, 85);
  EXPECT_EQ(pts[3].y, 108);

  // Each triangle is a closed run of 4 points, but the closing centre is also the start of the
  // next, so triangle i begins at 3 * i and six of them need 6 * 3 + 1 = 19 points. The array must
  // hold that many.
  EXPECT_EQ(hextripts(p, pts, 100, 100), 4);
  const POINT tri1[4] = {{100, 100}, {115, 126}, {85, 126}, {100, 100}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(pts[3 + i].x, tri1[i].x) << i;
    EXPECT_EQ(pts[3 + i].y, tri1[i].y) << i;
  }
  EXPECT_EQ(pts[18].x, 100);
  EXPECT_EQ(pts[17].x, 130);  // the last triangle closes on vertex A

  // Seven points for six vertices: the outline repeats its starting vertex to close itself.
  EXPECT_EQ(hexoutline(p, pts, 0, 0), 7);
  EXPECT_EQ(pts[6].x, 30);
  EXPECT_EQ(pts[3].x, -30);
  // From entry 6 on the points come in pairs of opposite vertices, A with D and then B with E, one
  // pair for each diagonal.
  EXPECT_EQ(hexdiagpts(p, pts, 0, 0), 12);
  EXPECT_EQ(pts[6].x, 30);
  EXPECT_EQ(pts[7].x, -30);
  EXPECT_EQ(pts[8].y, 26);
  EXPECT_EQ(pts[9].y, -26);
}

// The C++ remainder keeps the sign of a negative number (-13 % 6 is -1), so using it unadjusted as
// a direction index would reach before the array.
TEST(HexPos, Mod6WrapsBothWays) {
  EXPECT_EQ(mod6(-1), 5);
  EXPECT_EQ(mod6(7), 1);
  EXPECT_EQ(mod6(6), 0);
  EXPECT_EQ(mod6(-13), 5);
}

// Random paths: the normal form keeps the point, has at most two counts of adjacent
// directions, and both written forms read back to the same normal form.
TEST(HexPos, NormalFormOfRandomPaths) {
  std::srand(4);
  for (int round = 0; round < 500; ++round) {
    std::string path;
    int n = std::rand() % 12;
    for (int i = 0; i < n; ++i) {
      path += static_cast<char>('A' + std::rand() % 6);
      if (std::rand() % 3 == 0) path += static_cast<char>('1' + std::rand() % 9);
    }
    hexpos p;
    hexshapeset(p, 30, 0);
    txt out;
    // Giving pathx a path also loads it into p, so the calls that follow work on the same path.
    // The offsets are taken before the path is written out and must still hold afterwards.
    int16_t x = pathx(p, path.c_str()), y = pathy(p, path.c_str());
    std::string longform = pathlong(p, out);
    EXPECT_EQ(pathdx(p), x) << path;
    EXPECT_EQ(pathdy(p), y) << path;
    int nonzero = 0, first = -1, last = -1;
    for (int i = 0; i < 6; ++i) {
      if (p.count[i] == 0) continue;
      ++nonzero;
      if (first < 0) first = i;
      last = i;
    }
    EXPECT_LE(nonzero, 2) << path;
    if (nonzero == 2) {
      // Directions form a circle, so A and F, indices 0 and 5, are neighbours too.
      EXPECT_TRUE(last - first == 1 || (first == 0 && last == 5)) << path;
    }
    std::string compact = pathcompact(p, out);
    EXPECT_EQ(longof(compact.c_str()), longform) << path;
    EXPECT_EQ(longof(longform.c_str()), longform) << path;
  }
}

}  // namespace
