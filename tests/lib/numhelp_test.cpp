/*
 * Runs small helpers for numbers, characters, texts and points against inputs with known results,
 * many of them in tables. The tests give 1 or 0 as int, the formatting helpers write into a buffer
 * of the caller, and sdup returns heap text to be released with freebuf. The inputs gather at the
 * limits: 16-bit cuts, reversed ranges, null, negative counts and positions outside a text.
 */
#include "lib/numhelp.h"

#include <gtest/gtest.h>

#include <string>

#include "lib/txt.h"

namespace {

TEST(NumHelp, SixteenBitTestsLookAtTheLowBitsOnly) {
  EXPECT_EQ(non(0), 1);
  EXPECT_EQ(non(2), 0);
  EXPECT_EQ(non('\0'), 1);
  EXPECT_EQ(non('x'), 0);
  // 65536 has only zeros in its low 16 bits, so the "sh" forms take it for 0 while the full int
  // forms do not. In the same way 65537 equals 1 for eqsh alone.
  EXPECT_EQ(nonsh(65536), 1);
  EXPECT_EQ(non(65536), 0);
  EXPECT_EQ(isnzsh(65536), 0);
  EXPECT_EQ(isnz(65536), 1);
  EXPECT_EQ(eqsh(65537, 1), 1);
  EXPECT_EQ(eqint(65537, 1), 0);
  EXPECT_EQ(isodd(-3), 1);
  EXPECT_EQ(iseven(-4), 1);
  EXPECT_EQ(choose(256, 1, 2), 2);  // only the low byte of the flag counts
  EXPECT_EQ(choose(1, 1, 2), 1);
}

TEST(NumHelp, ToggleGivesTheOtherAlternative) {
  EXPECT_EQ(toggle(3, 3, 7), 7);
  EXPECT_EQ(toggle(7, 3, 7), 3);
  // A value that is neither alternative gives the first one.
  EXPECT_EQ(toggle(5, 3, 7), 3);
  // The comparison uses 16 bits, so 65539 counts as 3.
  EXPECT_EQ(toggle(65536 + 3, 3, 7), 7);
  EXPECT_EQ(toggle2(3, 3, 7), 7);
}

TEST(NumHelp, MinMaxAndRanges) {
  EXPECT_EQ(imax3(1, 9, 4), 9);
  EXPECT_EQ(imin3(5, -2, 4), -2);
  // Both ends belong to the range, so a range of one number contains that number.
  EXPECT_EQ(inrange(5, 5, 5), 1);
  EXPECT_EQ(inrange(6, 1, 5), 0);
  EXPECT_EQ(inranges2(8, 1, 3, 7, 9), 1);
  EXPECT_EQ(inranges2(5, 1, 3, 7, 9), 0);
  EXPECT_EQ(eqany3(4, 1, 2, 4), 1);
  EXPECT_EQ(eqany2(4, 1, 2), 0);
  // The distances along the two axes are added: 4 from 1 to -3, and 3 from 2 to 5.
  EXPECT_EQ(mdist(1, 2, -3, 5), 7);
}

TEST(NumHelp, LimitLetsHiWin) {
  EXPECT_EQ(limit(15, 0, 10), 10);
  EXPECT_EQ(limit(-3, 0, 10), 0);
  // With the limits reversed, each value ends at hi, even those already below it.
  for (int v : {-10, 0, 3, 9}) EXPECT_EQ(limit(v, 5, 1), 1) << v;
}

TEST(NumHelp, CycleWrapsIntoTheRange) {
  struct Row { int v, lo, hi, want, count; };
  const Row rows[] = {
      {0, 1, 7, 7, -1}, {15, 1, 7, 1, 2},     {360, 0, 359, 0, 1},
      {-450, 0, 359, 270, -2}, {4, 1, 7, 4, 0}, {-1000000, 0, 359, 80, -2778},
  };
  for (const Row& r : rows) {
    // Starts at a value no row expects, so a count of 0 must really be written.
    int n = 99;
    EXPECT_EQ(cycle(r.v, r.lo, r.hi), r.want) << r.v;
    EXPECT_EQ(cyclecnt(r.v, r.lo, r.hi, &n), r.want) << r.v;
    EXPECT_EQ(n, r.count) << r.v;
  }
}

TEST(NumHelp, RoundshRoundsHalvesAwayFromZero) {
  struct Row { float x; int want; };
  // 0.49999997f is the float just below one half. Adding 0.5f to it in float arithmetic rounds up
  // to 1, so a plain add-and-cut would give 1 instead of 0.
  const Row rows[] = {{2.5f, 3}, {-2.5f, -3}, {2.49f, 2}, {-0.4f, 0}, {0.5f, 1},
                      {-0.5f, -1}, {1.4999f, 1}, {0.49999997f, 0}, {32767.0f, 32767}};
  for (const Row& r : rows) EXPECT_EQ(roundsh(r.x), r.want) << r.x;
}

TEST(NumHelp, Degrad) {
  EXPECT_FLOAT_EQ(degrad(180.0f), 3.14159265f);
  EXPECT_FLOAT_EQ(degrad(90.0f), 1.57079633f);
  EXPECT_EQ(degrad(0.0f), 0.0f);
}

TEST(NumHelp, ArithmeticByRepeatedSubtraction) {
  struct Row { int a, b, mod, div; };
  // A negative dividend or a zero divisor gives 0 for both results. Subtracting zero would never
  // come to an end, so that case must be caught first.
  const Row rows[] = {{1234, 10, 4, 123}, {7, 7, 0, 1}, {6, 7, 6, 0}, {0, 5, 0, 0},
                      {-5, 3, 0, 0},      {5, 0, 0, 0}, {99999, 1, 0, 99999}};
  for (const Row& r : rows) {
    EXPECT_EQ(modsub(r.a, r.b), r.mod) << r.a << " " << r.b;
    EXPECT_EQ(divsub(r.a, r.b), r.div) << r.a << " " << r.b;
  }
}

TEST(NumHelp, DigitCountsAndFormats) {
  // The minus sign takes a place too, so the result is the width of the printed number.
  EXPECT_EQ(ndigits(-45), 3);
  EXPECT_EQ(ndigits(0), 1);
  char fmt[8];
  // The format pads to as many digits as the number has: 150 has three, giving "%03d".
  zerofmt(fmt, 7);
  EXPECT_STREQ(fmt, "%01d");
  zerofmt(fmt, 150);
  EXPECT_STREQ(fmt, "%03d");
}

TEST(NumHelp, HexDigits) {
  struct Row { int v, width; const char* want; };
  // Width 0 means as many digits as needed. A wider field is filled with zeros and a narrower one
  // keeps the low digits, so 4660, hex 1234, gives "34" at width 2.
  const Row rows[] = {{255, 0, "FF"}, {255, 4, "00FF"}, {4660, 2, "34"},
                      {0, 0, "0"},    {10, 1, "A"},     {4660, 0, "1234"}};
  for (const Row& r : rows) {
    char out[16];
    EXPECT_EQ(hexs(out, r.width, r.v), static_cast<int>(std::string(r.want).size()));
    EXPECT_STREQ(out, r.want);
  }
  char t[16] = "x=";
  // The result counts the digits added, not the new length of 4.
  EXPECT_EQ(hexcat(t, 2, 171), 2);
  EXPECT_STREQ(t, "x=AB");
}

TEST(NumHelp, CharacterHelpersFoldAsciiOnly) {
  EXPECT_EQ(upch('e'), 'E');
  // Bytes outside ASCII pass through unchanged, as does '{', which comes directly after 'z' and
  // would catch a range one too wide.
  EXPECT_EQ(upch('\xE9'), '\xE9');
  EXPECT_EQ(lowch('Q'), 'q');
  EXPECT_EQ(lowch('\xC9'), '\xC9');
  EXPECT_EQ(upch('{'), '{');
  EXPECT_EQ(ctrldot('\t'), '.');
  EXPECT_EQ(ctrldot('\xE9'), '\xE9');
  EXPECT_EQ(ishex('f'), 1);
  EXPECT_EQ(ishex('g'), 0);
}

TEST(NumHelp, SdupOfNullIsAnEmptyHeapText) {
  // Even for null the result is an allocated text that has to be freed.
  char* s = sdup(nullptr);
  EXPECT_STREQ(s, "");
  freebuf(s);
  s = sdup("abc");
  EXPECT_STREQ(s, "abc");
  freebuf(s);
}

TEST(NumHelp, OverlayNeverChangesTheLength) {
  struct Row { int pos, n; const char* s; const char* want; };
  // Positions count from 1, and whatever falls outside the text is dropped: at position 0 the "x"
  // is lost and "yz" lands on the first two places, and at 9 only "20" of "2024" fits. A negative
  // count writes nothing.
  const Row rows[] = {
      {4, 2, "0512", "jj-05-aaaa"}, {9, 4, "2024", "jj-mm-aa20"},
      {0, 3, "xyz", "yz-mm-aaaa"},  {-20, 3, "xyz", "jj-mm-aaaa"},
      {11, 3, "xyz", "jj-mm-aaaa"}, {1, -1, "xyz", "jj-mm-aaaa"},
  };
  for (const Row& r : rows) {
    char t[] = "jj-mm-aaaa";
    overlay(t, r.pos, r.n, r.s);
    EXPECT_STREQ(t, r.want) << r.pos;
  }
  char t[] = "abcd";
  overlayall(t, 3, "XYZ");
  EXPECT_STREQ(t, "abXY");
}

TEST(NumHelp, CntitemsCountsCommaItems) {
  struct Row { const char* t; int want; };
  // A comma closes an item, so blanks after the last comma are not another one, while an empty
  // item between two commas counts.
  const Row rows[] = {{"", 0}, {"   ", 0}, {"a", 1}, {"a,b", 2}, {"a,b,", 2},
                      {"a,b, ", 2}, {",", 1}, {"a,,b", 3}};
  for (const Row& r : rows) EXPECT_EQ(cntitems(r.t), r.want) << r.t;
}

TEST(NumHelp, RndrangeStaysBelowHi) {
  for (int i = 0; i < 200; i++) {
    // The upper limit is excluded, so 1 and 7 give the numbers of a die.
    int v = rndrange(1, 7);
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 6);
  }
}

TEST(NumHelp, PointArrays) {
  // The template is a flat row of x, y pairs: the second, -3 and 4, moved by 10 and 20 becomes 7
  // and 24.
  const int tpl[] = {1, 2, -3, 4};
  POINT pts[2];
  ptsmove(tpl, pts, 2, 10, 20);
  EXPECT_EQ(pts[0].x, 11);
  EXPECT_EQ(pts[0].y, 22);
  EXPECT_EQ(pts[1].x, 7);
  EXPECT_EQ(pts[1].y, 24);
  // Source and target are the same array, so each point must be read before it is written.
  ptsflipy(pts, pts, 2);
  EXPECT_EQ(pts[0].y, -22);
  EXPECT_EQ(pts[1].x, 7);
  EXPECT_EQ(pts[1].y, -24);
}

TEST(NumHelp, Constants) {
  EXPECT_EQ(moinsun, -1);
  EXPECT_EQ(lf, '\n');
  EXPECT_EQ(cr, '\r');
  EXPECT_STREQ(refhexa, "0123456789ABCDEF");
}

}  // namespace
