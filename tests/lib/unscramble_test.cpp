/*
 * Checks the unscrambling routines by exact results where the reordering is fixed, and by
 * properties where the result depends on the alphabets. Routines that edit in place go through
 * run, which gives each call its own copy. In contrast, unscramble answers in one shared buffer
 * that the next call overwrites.
 */
#include "lib/unscramble.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lib/chartab.h"

namespace {

std::string run(char* (*fn)(char*), std::string s) {
  fn(s.data());
  return s;
}

}  // namespace

TEST(Unscramble, HalvesAndInterleave) {
  // With an odd length the middle character joins the second half: abcde splits into ab and cde,
  // which reverse to ba and edc, while interleave takes from the second half first, giving c, a,
  // d, b, e.
  struct { const char* in; const char* rev; const char* inter; } cases[] = {
      {"", "", ""},           {"a", "a", "a"},           {"ab", "ab", "ba"},
      {"abc", "acb", "bac"},  {"abcde", "baedc", "cadbe"}, {"abcdef", "cbafed", "daebfc"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(halfrev, c.in), c.rev) << c.in;
    EXPECT_EQ(run(interleave, c.in), c.inter) << c.in;
  }
}

TEST(Unscramble, AlphabetsArePermutationsOfEachOther) {
  txt first, second;
  alphabets(first, second);
  ASSERT_EQ(txtlen(first), txtlen(second));
  EXPECT_NE(std::string(txtstr(first)), std::string(txtstr(second)));
  chartab ct;
  ctmap(ct, txtstr(second), txtstr(first));
  EXPECT_EQ(ctisperm(ct), 1);
  for (const char* c = "AZaz09 .,'"; *c; c++) EXPECT_NE(strchr(txtstr(first), *c), nullptr);
}

TEST(Unscramble, SubstitutionLeavesOtherBytesAlone) {
  std::string s = "\xE9\xE8\x01~";
  EXPECT_EQ(run(substitute, s), s);
  std::string letters = "Tessak";
  EXPECT_NE(run(substitute, letters), letters);
}

TEST(Unscramble, SharedBufferAndLength) {
  EXPECT_STREQ(unscramble(""), "");
  EXPECT_STREQ(unscramble(nullptr), "");
  EXPECT_EQ(unscramble("abcdef"), unscrbuf);
  EXPECT_EQ(strlen(unscramble("abcdef")), 6u);
  std::string longtext(200, 'x');
  EXPECT_EQ(strlen(unscramble(longtext.c_str())), 151u);  // the buffer is never overrun
  unscrdone();
  // Copied into a string at once, since comparing two returned pointers would compare the buffer
  // with itself.
  std::string a = unscramble("Qz9");
  EXPECT_EQ(std::string(unscramble("Qz9")), a);  // the table is built again the same
}

TEST(Unscramble, VariantsKeepTheLengthAndAreDeterministic) {
  for (auto fn : {unscrvar1, unscrvar2, unscrvar3}) {
    std::string s = "Voulez-vous sauvegarder ?";
    std::string once = run(fn, s);
    EXPECT_EQ(once.size(), s.size());
    EXPECT_NE(once, s);
    EXPECT_EQ(run(fn, s), once);
  }
  // Each block of four is interleaved, abcd to cadb and efgh to gehf; the two characters left over
  // stay put.
  EXPECT_EQ(run(unscrvar2, "abcdefghij"), "cadbgehfij");
}
