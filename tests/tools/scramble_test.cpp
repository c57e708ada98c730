/*
 * Checks that scrambled text comes back unchanged at the same length, and that cliteral quotes
 * text as C source.
 */
#include "tools/scramble.h"

#include <gtest/gtest.h>

#include <string>

#include "lib/unscramble.h"

TEST(Scramble, UnscrambleGivesThePlainTextBack) {
  const char* texts[] = {"",  "a",  "ab", "Tessak",
                         "Voulez-vous vraiment quitter ?", "D\xE9j\xE0 vu, \"ok\" (#3) 100% !",
                         "x,y,z,"};
  for (const char* t : texts) {
    std::string stored = scramble(t);
    EXPECT_EQ(stored.size(), std::string(t).size());
    EXPECT_STREQ(unscramble(stored.c_str()), t);
  }
  EXPECT_NE(scramble("Tessak"), "Tessak");
  // A text of 152 characters gives an empty result.
  EXPECT_EQ(scramble(std::string(152, 'x')), "");
}

TEST(Scramble, CLiterals) {
  EXPECT_EQ(cliteral("ab"), "\"ab\"");
  EXPECT_EQ(cliteral("a\"b\\"), "\"a\\\"b\\\\\"");
  // A hex escape takes in every hex digit after it, so the literal is split before the a.
  EXPECT_EQ(cliteral("\xE9t\xE9" "a"), "\"\\xE9t\\xE9\" \"a\"");
}
