/*
 * Checks in one table how FNTEX expressions are joined into a text, with xvg giving a comma and
 * vi(name) nothing.
 */
#include "lib/fntex.h"

#include <gtest/gtest.h>

TEST(Fntex, Expressions) {
  struct { const char* expr; const char* out; int ok; } cases[] = {
      {"FNTEX(\"ab\",\"cd\")", "abcd", 1},
      {"FNTEX(\"a\",xvg,\"b\")", "a,b", 1},
      {"fntex( \"x\" )", "x", 1},
      {"FNTEX(\"a\",vi(name),\"b\")", "ab", 1},
      {"FNTEX(\"a\" \"b\" xvg)", "ab,", 1},
      {"FNTEX(\"abc", "", 0},
      {"FNTEX(42)", "", 0},
      {"FNTEX(\"a\"", "a", 0},
      {"FNTEX(\"a\",vi(name", "a", 0},
      {"FNTEX(\" x\")", "x", 1},
      {"FNTEX(\"x y \")", "x y ", 1},
      {"FNTEX()", "", 1},
      {"hello", "hello", 1},
      {"", "", 1},
  };
  for (const auto& c : cases) {
    txt out;
    // The old text must go even on failure; a broken expression keeps only the items completed
    // before the break.
    txtset(out, "old");
    EXPECT_EQ(fntex(out, c.expr), c.ok) << c.expr;
    EXPECT_STREQ(txtstr(out), c.out) << c.expr;
  }
}
