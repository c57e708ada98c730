/*
 * Checks the text helpers: joins write into the caller's buffer and return it, the functions
 * ending in new give their result as a separate text that passes through took, and popchnew also
 * edits its source. The cases concentrate on the edges: empty or null text, counts below zero, and
 * positions outside the text.
 */
#include "lib/textcat.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/lib/txtlist_fixture.h"

namespace {

TEST(TextCat, JoinIntoBuffer) {
  char buf[32];
  EXPECT_EQ(scpy(buf, "x"), buf);
  EXPECT_STREQ(buf, "x");
  EXPECT_STREQ(cat2(buf, "ab", ""), "ab");
  EXPECT_STREQ(cat3(buf, "a", "b", "c"), "abc");
  EXPECT_STREQ(cat4(buf, "a", "b", "", "d"), "abd");
  EXPECT_STREQ(cat5(buf, "1", "2", "3", "4", "5"), "12345");
  EXPECT_STREQ(cat6(buf, "a", "", "c", "d", "", "f"), "acdf");
}

TEST(TextCat, ReplaceOnce) {
  EXPECT_EQ(took(replnew("xAbxab", "ab", "-")), "x-xab");
  EXPECT_EQ(took(replnew("abc", "", "-")), "abc");
  EXPECT_EQ(took(replnew("abc", "z", "-")), "abc");
  // The capital C finds the small c, so the search ignores case.
  EXPECT_EQ(took(replnew("abc", "C", "xyz")), "abxyz");
  EXPECT_EQ(took(replnew("abc", "abc", "")), "");
}

TEST(TextCat, Repeat) {
  EXPECT_EQ(took(repeatnew(3, "ab")), "ababab");
  EXPECT_EQ(took(repeatnew(-1, "ab")), "");
  EXPECT_EQ(took(repeatnew(0, "ab")), "");
  EXPECT_EQ(took(repeatnew(5, "")), "");
  // More than a text can hold: cut to 32767 bytes.
  std::string big = took(repeatnew(5000, "0123456789"));
  // 5000 times 10 bytes would be 50000. The cut falls inside a repetition, so the last 7 bytes are
  // 0123456.
  EXPECT_EQ(big.size(), 32767u);
  EXPECT_EQ(big.substr(32760), "0123456");
}

TEST(TextCat, Overlay) {
  struct {
    const char* s;
    int p;
    const char* t;
    const char* out;
  } cases[] = {
      {"abcdef", 3, "XY", "abXYef"}, {"abcdef", 6, "XY", "abcdeXY"}, {"abcdef", 0, "XY", "Ybcdef"},
      {"abcdef", -5, "XY", "abcdef"}, {"abc", 4, "XY", "abcXY"},      {"", 1, "XY", "XY"},
      {"abc", 6, "XY", "abc  XY"},    {"abc", 2, "", "abc"},          {"", 3, "Z", "  Z"},
  };
  // Positions count from 1. At 0 the X falls before the text and only Y lands; at -5 nothing
  // lands. At 6 on "abc" two spaces fill the gap.
  for (auto& c : cases) {
    EXPECT_EQ(took(overlaynew(c.s, c.p, c.t)), c.out) << "'" << c.s << "' at " << c.p;
  }
}

TEST(TextCat, HeadAndTail) {
  EXPECT_EQ(took(headnew("abc", 5)), "abc");
  EXPECT_EQ(took(headnew("abc", 2)), "ab");
  EXPECT_EQ(took(headnew("abc", 0)), "");
  EXPECT_EQ(took(headnew("abc", -1)), "");
  EXPECT_EQ(took(headnew(nullptr, 3)), "");
  EXPECT_EQ(took(tailnew("abcdef", 2)), "ef");
  EXPECT_EQ(took(tailnew("abc", 9)), "abc");
  EXPECT_EQ(took(tailnew("abc", -2)), "");
  EXPECT_EQ(took(tailnew(nullptr, 3)), "");
}

TEST(TextCat, PopField) {
  char buf[32];
  strcpy(buf, " a ;b; c");
  EXPECT_EQ(took(popchnew(buf, ';')), "a");
  // Only the returned field loses its outer spaces; the rest of the buffer keeps its own.
  EXPECT_STREQ(buf, "b; c");
  EXPECT_EQ(took(popchnew(buf, ';')), "b");
  EXPECT_STREQ(buf, " c");
  // Without a separator the whole rest is the field and the buffer becomes empty.
  EXPECT_EQ(took(popchnew(buf, ';')), "c");
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(took(popchnew(buf, ';')), "");
  strcpy(buf, ";x");
  EXPECT_EQ(took(popchnew(buf, ';')), "");
  EXPECT_STREQ(buf, "x");
}

}  // namespace
