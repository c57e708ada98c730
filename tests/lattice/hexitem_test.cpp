/*
 * Checks the short text form of an item: an optional X mark, a path, then optionally a cell with a
 * digit, a state letter and a percentage. Parsing fills one struct, and the calls for names, text
 * and pixel centre work from it, so a parse comes before them. The tables fix single readings and
 * writings, while the random test checks that a written item parses back to the same fields.
 */
#include "lattice/hexitem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "lib/txtlist.h"

namespace {

// The fields expected after a parse. cellab is 1 for the AB cell (W or :AB) and 0 for AF (V or
// :AF), but also 0 without a cell, so it means something only together with hascell.
struct itemcase {
  const char* item;
  const char* itemtext;
  const char* point;  // long path
  int hexmark, hascell, cellab, digit, digitjo, state, percent;
};

// After W or V the letters are read by place. P, Q and U give the digits 1, 2 and 6 and Z gives 0;
// J and O in the digit's place also give 1 and 6, and digitjo records that. The state matches the
// letter's distance from J: K is 1, M is 3, and the end of the text gives 0 - 74 = -74, as for BW.
TEST(HexItem, ReadsItems) {
  const itemcase cases[] = {
      {"X", "", "", 1, 0, 0, 0, 0, 0, 0},
      {"x a", "A", "A", 1, 0, 0, 0, 0, 0, 0},
      {"XA2B", "A2B", "AAB", 1, 0, 0, 0, 0, 0, 0},
      {"B:AF", "B", "B", 0, 1, 0, 0, 0, 0, 0},
      {"bwpj%85", "B", "B", 0, 1, 1, 1, 0, 0, 85},
      {"XCVUK", "C", "C", 1, 1, 0, 6, 0, 1, 0},
      {"A0BWPJ", "A0B", "A", 0, 1, 1, 1, 0, 0, 0},
      {"A:AB%80", "A", "A", 0, 1, 1, 0, 0, 0, 0},
      {"BW", "B", "B", 0, 1, 1, 0, 0, -74, 0},
      {"BWP", "B", "B", 0, 1, 1, 1, 0, -74, 0},
      {"BWJ", "B", "B", 0, 1, 1, 1, 1, -74, 0},
      {"BWZJ", "B", "B", 0, 1, 1, 0, 0, 0, 0},
      {"  WPJ", "", "", 0, 1, 1, 1, 0, 0, 0},
      {"AB VOK % 90", "AB", "AB", 0, 1, 0, 6, 1, 1, 90},
      {"CWQM%-5xyz", "C", "C", 0, 1, 1, 2, 0, 3, -5},
      {"", "", "", 0, 0, 0, 0, 0, 0, 0},
      {"Q", "", "", 0, 0, 0, 0, 0, 0, 0},
      {"AC:AX", "AC", "B", 0, 0, 0, 0, 0, 0, 0},
  };
  for (const itemcase& c : cases) {
    hexitem it;
    txt out;
    hexitemparse(it, c.item);
    // Compared before a long path is asked for: itemtext still holds the path as written, so AC:AX
    // shows AC here although its point is B.
    EXPECT_STREQ(txtstr(it.itemtext), c.itemtext) << c.item;
    EXPECT_STREQ(pathlong(it, out), c.point) << c.item;
    EXPECT_EQ(it.hexmark, c.hexmark) << c.item;
    EXPECT_EQ(it.hascell, c.hascell) << c.item;
    EXPECT_EQ(it.cellab, c.cellab) << c.item;
    EXPECT_EQ(it.digit, c.digit) << c.item;
    EXPECT_EQ(it.digitjo, c.digitjo) << c.item;
    EXPECT_EQ(it.state, c.state) << c.item;
    EXPECT_EQ(it.percent, c.percent) << c.item;
  }
}

// One struct may be parsed into again without hexitemclear, so fields that the new text does not
// mention must fall back to 0.
TEST(HexItem, ParseClearsWhatTheLastItemSaid) {
  hexitem it;
  hexitemparse(it, "XAWKM%99");
  hexitemparse(it, "B");
  EXPECT_EQ(it.hexmark, 0);
  EXPECT_EQ(it.hascell, 0);
  EXPECT_EQ(it.digit, 0);
  EXPECT_EQ(it.percent, 0);
  EXPECT_EQ(it.digitjo, 0);
}

// Asking for names leaves the normalised long path in itemtext: XA2BA ends as AAAB. An empty
// hexagon name has two causes, no X mark (ACWPJ) or a marked origin (X), and hexitemhexonly tells
// these two apart.
TEST(HexItem, Names) {
  hexitem it;
  txt out;
  hexitemparse(it, "XA2BA");
  EXPECT_STREQ(hexitemhexname(it, out), "AAAB");
  EXPECT_STREQ(hexitemcellname(it, out), "");
  EXPECT_STREQ(txtstr(it.itemtext), "AAAB");
  EXPECT_EQ(hexitemhexonly(it), 1);
  hexitemparse(it, "XCVUK");
  EXPECT_STREQ(hexitemhexname(it, out), "C");
  EXPECT_STREQ(hexitemcellname(it, out), "C:AF");
  EXPECT_EQ(hexitemhexonly(it), 0);
  hexitemparse(it, "ACWPJ");
  EXPECT_STREQ(hexitemhexname(it, out), "");
  EXPECT_STREQ(hexitemcellname(it, out), "B:AB");
  EXPECT_STREQ(txtstr(it.itemtext), "B");
  EXPECT_EQ(hexitemhexonly(it), 0);
  hexitemparse(it, "X");
  EXPECT_STREQ(hexitemhexname(it, out), "");
  EXPECT_EQ(hexitemhexonly(it), 1);
  hexitemparse(it, "A9A3");
  EXPECT_STREQ(hexitemcompact(it), "A9A3");
  EXPECT_STREQ(hexitemlong(it), "AAAAAAAAAAAA");
}

// Writing settles on one spelling: a J read as digit 1 comes out as P, and a colon cell as W or V
// with Z and J for digit 0 and state 0. A percentage of 40 is dropped while 50 is kept. The state
// -74 of BW has no letter, which leaves BWZ.
TEST(HexItem, WritesItems) {
  const char* cases[][2] = {
      {"CDVRL%90", "CDVRL%90"}, {"CDVRL%40", "CDVRL"},  {"x a2b", "XA2B"},
      {"xa9a3", "XA9A3"},       {"BWJK%50", "BWPK%50"}, {"A:AB", "AWZJ"},
      {"DC:AF", "CDVZJ"},       {"BW", "BWZ"},          {"", ""},
  };
  for (auto& c : cases) {
    hexitem it;
    txt out;
    hexitemparse(it, c[0]);
    EXPECT_STREQ(hexitemtext(it, out), c[1]) << c[0];
  }
}

// A written item reads back with the same mark, point, cell, digit, state and clue level.
TEST(HexItem, WrittenItemsReadBack) {
  std::srand(3);
  for (int round = 0; round < 300; ++round) {
    hexitem it;
    std::string path;
    for (int n = std::rand() % 5; n > 0; --n) path += static_cast<char>('A' + std::rand() % 6);
    hexitemparse(it, path.c_str());
    // The fields are set directly, so the combinations written do not depend on what the parser
    // can produce.
    it.hexmark = static_cast<uint8_t>(std::rand() % 2);
    it.hascell = static_cast<uint8_t>(std::rand() % 2);
    it.cellab = static_cast<uint8_t>(std::rand() % 2);
    it.digit = static_cast<int16_t>(std::rand() % 7);
    it.state = static_cast<int16_t>(std::rand() % 10);
    it.percent = static_cast<int16_t>(std::rand() % 121);
    txt text, a, b;
    hexitemtext(it, text);
    hexitem back;
    hexitemparse(back, txtstr(text));
    const char* t = txtstr(text);
    EXPECT_EQ(back.hexmark, it.hexmark) << t;
    EXPECT_STREQ(pathlong(back, a), pathlong(it, b)) << t;
    EXPECT_EQ(back.hascell, it.hascell) << t;
    // Without a cell the text has no place for digit, state or percentage, so there is nothing
    // further to compare.
    if (!it.hascell) continue;
    EXPECT_EQ(back.cellab, it.cellab) << t;
    EXPECT_EQ(back.digit, it.digit) << t;
    EXPECT_EQ(back.state, it.state) << t;
    EXPECT_EQ(back.percent, it.percent >= 50 ? it.percent : 0) << t;
    EXPECT_EQ(back.digitjo, 0) << t;
  }
}

// List places count from 1. The colon cell of the input is stored in letter form: V for AF, then Z
// and J for the two zeros.
TEST(HexItem, PutIntoAList) {
  txtlist l;
  lstadd(l, "one");
  lstadd(l, "two");
  hexitem it;
  hexitemparse(it, "xbb:af");
  hexitemput(it, l, 2);
  EXPECT_STREQ(lstget(l, 1), "one");
  EXPECT_STREQ(lstget(l, 2), "XB2VZJ");
}

// The shape is set once and must outlive both parses. At radius 30, B lies at (15, 26) and the AB
// centre adds (15, 8), giving (30, 34); the AF centre adds (15, -8), giving (30, 18).
TEST(HexItem, PixelCentreOfTheCell) {
  hexitem it;
  hexshapeset(it, 30, 0);
  hexitemparse(it, "BWPJ");
  EXPECT_EQ(hexitemcx(it), 30);
  EXPECT_EQ(hexitemcy(it), 34);
  hexitemparse(it, "BVPJ");
  EXPECT_EQ(hexitemcx(it), 30);
  EXPECT_EQ(hexitemcy(it), 18);
}

TEST(HexItem, ClearEmptiesEverything) {
  hexitem it;
  hexitemparse(it, "XAWKM%99");
  hexitemclear(it);
  EXPECT_STREQ(txtstr(it.itemtext), "");
  EXPECT_EQ(it.hexmark + it.hascell + it.digitjo + it.cellab, 0);
  EXPECT_EQ(it.digit + it.percent + it.state, 0);
}

}  // namespace
