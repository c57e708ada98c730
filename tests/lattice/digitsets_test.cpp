/*
 * Checks the lookup tables and helpers for sets of the values 1 to 6 held as bit masks, along with
 * small factorial and zeroing helpers. The fixture runs initmodes before each test because the
 * tables are filled at run time. Tests then read tables directly or call helpers, often both for
 * the same case, so that the two must agree. Bad values, masks or indices mostly yield zeros.
 */
#include "lattice/digitsets.h"

#include <gtest/gtest.h>

#include <vector>

#include "lattice/reltabs.h"
#include "lib/txt.h"

namespace {

using shorts = std::vector<int16_t>;

// Copies n entries into a vector, so a whole row can be compared and printed at once.
shorts row(const int16_t* a, int n) { return shorts(a, a + n); }

class DigitSetsTest : public ::testing::Test {
 protected:
  void SetUp() override { initmodes(); }
};

TEST_F(DigitSetsTest, InitialisationChainsIntoTheLattice) {
  EXPECT_STREQ(txtstr(relcells), ":AB,C:AF,D:AB,D:AF,E:AB,:AF,");
  initmodes();  // a second run gives the same tables
  EXPECT_EQ(digitbits[7], 64);
  EXPECT_EQ(maskpop[63], 6);
}

TEST_F(DigitSetsTest, BitsAndComplements) {
  // A complement stays within six bits: for 3 it is 63 - 4 = 59. Value 7 has a bit, 64, but no
  // complement.
  struct Case { int d, bit, nots; } cases[] = {
      {0, 0, 0}, {1, 1, 62}, {3, 4, 59}, {6, 32, 31}, {7, 64, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(digitbit(c.d), c.bit) << c.d;
    EXPECT_EQ(digitnot(c.d), c.nots) << c.d;
    EXPECT_EQ(digitbits[c.d], c.bit);
    EXPECT_EQ(digitnots[c.d], c.nots);
  }
  EXPECT_EQ(digitin(3, 4), 1);
  EXPECT_EQ(digitin(3, 59), 0);
  EXPECT_EQ(digitin(0, 63), 0);
  EXPECT_EQ(digitin2(6, 32), 1);
  EXPECT_EQ(digitin2(0, 63), 0);
  // Mask 127 does contain bit 64, yet 7 is refused because it is not one of the six values.
  EXPECT_EQ(digitin2(7, 127), 0);
}

TEST_F(DigitSetsTest, CountsAndMaskOperations) {
  struct Case { int mask, count; } cases[] = {{0, 0}, {63, 6}, {42, 3}, {5, 2}, {32, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(maskcount(c.mask), c.count) << c.mask;
    EXPECT_EQ(maskpop[c.mask], c.count);
  }
  EXPECT_EQ(masknot(5), 58);
  EXPECT_EQ(maskand(12, 10), 8);
  EXPECT_EQ(maskor(12, 10), 14);
  // Only a single bit from 1 to 32 maps to a value; 3 has two bits and 64 lies too high, so both
  // give 0.
  struct Bit { int mask, digit; } bits[] = {{1, 1}, {4, 3}, {32, 6}, {0, 0}, {3, 0}, {64, 0}};
  for (const Bit& b : bits) EXPECT_EQ(bitdigit(b.mask), b.digit) << b.mask;
}

TEST_F(DigitSetsTest, MemberRows) {
  // A row starts with the member count, then lists the members, then the values left out: mask 5
  // gives 2, then 1 3, then 2 4 5 6.
  EXPECT_EQ(row(maskmembers[5], 7), (shorts{2, 1, 3, 2, 4, 5, 6}));
  EXPECT_EQ(row(maskmembers[0], 7), (shorts{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(row(maskmembers[63], 7), (shorts{6, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(row(maskmembers[40], 7), (shorts{2, 4, 6, 1, 2, 3, 5}));
  // Entry 0 is a filler, so the 15 pairs are numbered from 1 in ascending mask order; the 20
  // triples follow the same scheme.
  EXPECT_EQ(row(pairmasks, 16),
            (shorts{0, 3, 5, 6, 9, 10, 12, 17, 18, 20, 24, 33, 34, 36, 40, 48}));
  EXPECT_EQ(row(triplemasks, 21), (shorts{0, 7, 11, 13, 14, 19, 21, 22, 25, 26, 28, 35, 37, 38,
                                          41, 42, 44, 49, 50, 52, 56}));
}

TEST_F(DigitSetsTest, ValuesOfAMask) {
  int16_t seven[7];
  // Filling with 9 shows whether unused slots are really overwritten with zeros.
  for (int16_t& v : seven) v = 9;
  EXPECT_EQ(maskdigits(seven, 42), 3);
  EXPECT_EQ(row(seven, 7), (shorts{2, 4, 6, 0, 0, 0, 0}));
  EXPECT_EQ(maskdigits(seven, 0), 0);
  EXPECT_EQ(row(seven, 7), (shorts(7, 0)));

  int16_t in[6], out[6];
  // The mask's values go to the first array and the rest to the second, both padded with zeros;
  // the result counts the first.
  EXPECT_EQ(masksplit(in, out, 5), 2);
  EXPECT_EQ(row(in, 6), (shorts{1, 3, 0, 0, 0, 0}));
  EXPECT_EQ(row(out, 6), (shorts{2, 4, 5, 6, 0, 0}));
  EXPECT_EQ(masksplit(in, out, 63), 6);
  EXPECT_EQ(row(out, 6), (shorts(6, 0)));
}

TEST_F(DigitSetsTest, MaskTexts) {
  struct Case { int mask; const char* text; } cases[] = {
      {5, "(1;3)"}, {63, "(1;2;3;4;5;6)"}, {32, "(6)"}, {0, ")"},
  };
  txt t;
  for (const Case& c : cases) {
    masktext(t, c.mask);
    EXPECT_STREQ(txtstr(t), c.text) << c.mask;
  }
}

TEST_F(DigitSetsTest, PairsAndTriplesByKind) {
  // Kind C yields the set itself, R its complement, and T the set followed by its complement.
  // Triple 20 is mask 56, {4,5,6}, so R gives {1,2,3}. The result counts the chosen values, for T
  // just the leading set. An unknown kind or an index out of range clears all six slots and
  // returns 0.
  struct Case {
    bool triple;
    char kind;
    int i, result;
    shorts values;
  } cases[] = {
      {false, 'C', 1, 2, {1, 2, 0, 0, 0, 0}},
      {false, 'R', 1, 4, {3, 4, 5, 6, 0, 0}},
      {false, 'T', 1, 2, {1, 2, 3, 4, 5, 6}},
      {false, 'T', 15, 2, {5, 6, 1, 2, 3, 4}},
      {false, 'X', 1, 0, {0, 0, 0, 0, 0, 0}},
      {false, 'C', 16, 0, {0, 0, 0, 0, 0, 0}},
      {true, 'R', 20, 3, {1, 2, 3, 0, 0, 0}},
      {true, 'C', 20, 3, {4, 5, 6, 0, 0, 0}},
      {true, 'T', 2, 3, {1, 2, 4, 3, 5, 6}},
      {true, 'Q', 2, 0, {0, 0, 0, 0, 0, 0}},
      {true, 'C', 0, 0, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    int16_t six[6];
    for (int16_t& v : six) v = 9;
    int r = c.triple ? tripledigits(c.kind, six, c.i) : pairdigits(c.kind, six, c.i);
    EXPECT_EQ(r, c.result) << c.kind << c.i;
    EXPECT_EQ(row(six, 6), c.values) << c.kind << c.i;
  }
}

TEST_F(DigitSetsTest, FactorialsAndCombinations) {
  // The ratio is n!/k!: for 2 and 6 it is 720 / 2 = 360, and dividing by 4! = 24 gives the 15
  // combinations. Here k = 0, k above n and n above 6 all give 0.
  struct Case { int k, n, ratio, binom; } cases[] = {
      {2, 6, 360, 15}, {2, 5, 60, 10}, {0, 5, 0, 0}, {4, 3, 0, 0}, {6, 6, 1, 1}, {1, 7, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(factratio(c.k, c.n), c.ratio) << c.k << "," << c.n;
    EXPECT_EQ(binom6(c.k, c.n), c.binom) << c.k << "," << c.n;
  }
  int facts[] = {1, 1, 2, 6, 24, 120, 720};
  for (int n = 0; n <= 6; n++) EXPECT_EQ(fact6(n), facts[n]);
  EXPECT_EQ(fact6(-1), 0);
  EXPECT_EQ(fact6(7), 0);
  int pairs[] = {0, 0, 1, 3, 6, 10, 15, 0}, triples[] = {0, 0, 0, 1, 4, 10, 20, 0};
  for (int n = 0; n <= 7; n++) {
    EXPECT_EQ(pairsof(n), pairs[n]) << n;
    EXPECT_EQ(triplesof(n), triples[n]) << n;
  }
}

TEST_F(DigitSetsTest, Zeroing) {
  int16_t s[4] = {1, 2, 3, 4};
  uint8_t b[4] = {1, 2, 3, 4};
  EXPECT_EQ(zeroshorts(3, s), 3);
  // The element after the counted ones must survive.
  EXPECT_EQ(row(s, 4), (shorts{0, 0, 0, 4}));
  EXPECT_EQ(zerobytes(2, b), 2);
  EXPECT_EQ(b[1], 0);
  EXPECT_EQ(b[2], 3);
  EXPECT_EQ(zeroshorts(-1, s), -1);  // a negative count touches nothing
  EXPECT_EQ(s[3], 4);
}

}  // namespace
