/*
 * Exercises a table that maps each byte value to another and is applied to text in place. Tests
 * fill a table by pairs, single entries or ranges, then run text through it with the applied
 * helper or look at its flag and permutation state. Accented letters are written as single-byte
 * hex escapes, so the results do not depend on the encoding of the source.
 */
#include "lib/chartab.h"

#include <gtest/gtest.h>

#include <string>

#include "lib/txt.h"

// Takes s by value, so the table writes into a private copy and string literals can be passed.
static std::string applied(const chartab& ct, std::string s) {
  ctapply(ct, s.data());
  return s;
}

TEST(Chartab, StartsAsIdentityAndResets) {
  chartab ct;
  EXPECT_EQ(ct.flag, 0);
  EXPECT_EQ(ctisperm(ct), 1);
  EXPECT_EQ(applied(ct, "az\xE9\x01"), "az\xE9\x01");
  // Mapping a tab also raises the flag, so the reset is tested on both the entries and the flag.
  ctmap(ct, "\t", "x");
  ctreset(ct);
  EXPECT_EQ(ct.flag, 0);
  EXPECT_EQ(applied(ct, "\tb"), "\tb");
}

TEST(Chartab, MapNeedsEqualNonEmptyTexts) {
  // Each byte is looked up once: with "ab" to "ba", "abc" gives "bac", and a swapped letter is not
  // mapped back again.
  struct Case {
    const char *a, *b, *in, *out;
  } cases[] = {
      {"ab", "xyz", "abc", "abc"},  // lengths differ: nothing
      {"", "", "abc", "abc"},
      {"ab", "ba", "abc", "bac"},
      {"aa", "xy", "a", "y"},  // the later position wins
      {"\xE9\xE8", "ee", "\xE9l\xE8ve", "eleve"},
  };
  for (const Case& c : cases) {
    chartab ct;
    ctmap(ct, c.a, c.b);
    EXPECT_EQ(applied(ct, c.in), c.out) << c.a << " -> " << c.b;
  }
}

TEST(Chartab, ControlBytesSetTheFlag) {
  // A control byte on either side of the mapping raises the flag. 0x1F is the highest one below
  // the space.
  struct Case {
    const char *a, *b;
    int flag;
  } cases[] = {{"\t", "x", 1}, {"x", "\t", 1}, {"ab", "ba", 0}, {"\x1F", " ", 1}};
  for (const Case& c : cases) {
    chartab ct;
    ctmap(ct, c.a, c.b);
    EXPECT_EQ(ct.flag, c.flag) << c.a;
  }
  chartab ct;
  ctset(ct, '\t', 'x');  // ctset leaves the flag alone
  EXPECT_EQ(ct.flag, 0);
}

TEST(Chartab, Permutation) {
  chartab swap;
  ctmap(swap, "ab", "ba");
  EXPECT_EQ(ctisperm(swap), 1);
  chartab two;
  // Both a and b now lead to c, which also leads to itself, so c is hit three times and a and b
  // never.
  ctmap(two, "ab", "cc");
  EXPECT_EQ(ctisperm(two), 0);
  // 224 bytes onto the byte 0: a hit count kept in a byte from 32 on wraps to 0 there.
  chartab many;
  ctsetrange(many, 0, 223, 0);
  EXPECT_EQ(ctisperm(many), 0);
  chartab spread;
  // 32 to 255 is again 224 entries, this time onto a printable byte.
  ctsetrange(spread, 32, 255, 'A');
  EXPECT_EQ(ctisperm(spread), 0);
  chartab all;
  // 256 hits on one value would read as 0 in a count kept in a byte.
  ctsetrange(all, 0, 255, 0);
  EXPECT_EQ(ctisperm(all), 0);
}

TEST(Chartab, SetRangeAndTranslate) {
  chartab ct;
  ctsetrange(ct, 'a', 'c', 0x158);  // low byte 'X'
  ctsetrange(ct, 'z', 'y', '!');    // lo > hi: nothing
  EXPECT_EQ(applied(ct, "abcdyz"), "XXXdyz");
  char s[] = "hello";
  chartab tr;
  // The return value is the text length; a fresh table leaves the text as it was.
  EXPECT_EQ(ctapply(tr, s), 5);
  cttranslate(tr, s, "lo", "LO");
  EXPECT_STREQ(s, "heLLO");
}

TEST(Chartab, DiffListsThePrintableChanges) {
  chartab ct;
  ctmap(ct, "ab\t", "ba ");
  txt from, to;
  txtset(from, "old");
  // Both outputs are replaced, so "old" disappears. The tab mapping is left out of the lists
  // because a tab is not printable, whereas 0xE9 below counts as printable.
  ctdiff(ct, from, to);
  EXPECT_STREQ(txtstr(from), "ab");
  EXPECT_STREQ(txtstr(to), "ba");
  chartab hi;
  ctset(hi, '\xE9', 'e');
  ctdiff(hi, from, to);
  EXPECT_STREQ(txtstr(from), "\xE9");
  EXPECT_STREQ(txtstr(to), "e");
}

TEST(Chartab, Unaccent) {
  std::string up = "\xC9T\xC9 \xD1\xCD\xC1\xC0\xC4\xC2\xCA\xC8\xCB\xCE\xCF\xD4\xD6\xDB\xDC";
  unaccentup(up.data());
  // 0xD1 and 0xCD pass through unchanged, though the lower-case call does convert 0xF1 and 0xED.
  // The literal is split because the A after \xCD would otherwise be read as another hex digit.
  EXPECT_EQ(up, "ETE \xD1\xCD" "AAAAEEEIIOOUU");
  std::string low = "\xE9l\xE8ve \xE1\xE0\xE2\xE4\xEA\xEB\xED\xEE\xEF\xF3\xF4\xF6\xFA\xF9\xFB\xFC\xF1";
  unaccentlow(low.data());
  EXPECT_EQ(low, "eleve aaaaeeiiiooouuuun");
  std::string again = "\xC9";  // the fixed table is built once and stays right
  unaccentup(again.data());
  EXPECT_EQ(again, "E");
}

TEST(Chartab, ByteListAndConversions) {
  txt out;
  // The closing 0 is the terminator, so even an empty text gives one entry. Bytes are listed
  // unsigned.
  bytelist(out, "AB");
  EXPECT_STREQ(txtstr(out), "{65,66,0}");
  bytelist(out, "");
  EXPECT_STREQ(txtstr(out), "{0}");
  bytelist(out, "\xE9");
  EXPECT_STREQ(txtstr(out), "{233,0}");

  EXPECT_EQ(byteidx('\xE9'), 233);
  EXPECT_EQ(byteidx('A'), 65);
  EXPECT_EQ(byteidx('\xFF'), 255);
  // Both conversions keep the low eight bits, read as signed or unsigned: 300 - 256 is 44 in both,
  // while 233 is -23 signed.
  struct Case {
    int v, sbyte, wrapped;
  } cases[] = {{233, -23, 233}, {0, 0, 0}, {127, 127, 127}, {128, -128, 128},
               {-1, -1, 255},   {256, 0, 0}, {-129, 127, 127}, {300, 44, 44}};
  for (const Case& c : cases) {
    EXPECT_EQ(tosbyte(c.v), c.sbyte) << c.v;
    EXPECT_EQ(wrapbyte(c.v), c.wrapped) << c.v;
  }
}
