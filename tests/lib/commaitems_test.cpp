/*
 * Exercises comma-separated lists held in writable char buffers. The pop calls take the first item
 * off the front and leave the rest in the same buffer, so repeated calls walk through a list.
 * Other calls count, locate, swap or sort items without popping them. Inputs are copied into local
 * arrays first, since the edits are made in place.
 */
#include "lib/commaitems.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "lib/numhelp.h"
#include "lib/txt.h"
#include "tests/lib/txtlist_fixture.h"

namespace {

// One pop form with its input. The destination comes first in the call, and rest is what must
// remain in the source buffer.
struct PopCase {
  void (*pop)(char*, char*);
  const char* name;
  const char* in;
  const char* item;
  const char* rest;
};

TEST(CommaItems, PopIntoBufferTrimsAsEachFormSays) {
  // The forms differ in which spaces they drop. popitem trims the item and the front of the rest;
  // popitemt leaves the rest alone; popitemnt keeps the item's own spaces too. popitemup trims and
  // upper-cases ASCII only, so 0xE9 stays, and popitemupl also trims the front of the rest.
  const PopCase cases[] = {
      {popitem, "popitem", " a b , c,", "a b", "c,"},
      {popitem, "popitem", "a,  b", "a", "b"},
      {popitem, "popitem", "x", "x", ""},
      {popitem, "popitem", "", "", ""},
      {popitem, "popitem", ",b", "", "b"},
      {popitemt, "popitemt", "a, b", "a", " b"},
      {popitemnt, "popitemnt", " a ,b", " a ", "b"},
      {popitemnt, "popitemnt", "a, b", "a", " b"},
      {popitemup, "popitemup", " ab\xE9 , c", "AB\xE9", " c"},
      {popitemupl, "popitemupl", " xy , c", "XY", "c"},
  };
  for (const PopCase& c : cases) {
    char buf[32], dst[32];
    strcpy(buf, c.in);
    c.pop(dst, buf);
    EXPECT_STREQ(dst, c.item) << c.name << " of '" << c.in << "'";
    EXPECT_STREQ(buf, c.rest) << c.name << " of '" << c.in << "'";
  }
}

TEST(CommaItems, PopIntoHeapAndTxt) {
  char buf[32];
  strcpy(buf, " a , b ,c");
  // popitemnew keeps the space in front of the rest, while popitemnewl removes it. An empty list
  // still yields an empty item.
  EXPECT_EQ(took(popitemnew(buf)), "a");
  EXPECT_STREQ(buf, " b ,c");
  EXPECT_EQ(took(popitemnewl(buf)), "b");
  EXPECT_STREQ(buf, "c");
  EXPECT_EQ(took(popitemnewl(buf)), "c");
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(took(popitemnew(buf)), "");

  strcpy(buf, "ab ,  cd");
  EXPECT_EQ(took(popitemnewup(buf)), "AB");
  EXPECT_STREQ(buf, "  cd");
  EXPECT_EQ(took(popitemnewupl(buf)), "CD");

  txt t;
  txtset(t, "old");
  strcpy(buf, " k1 , x");
  // The old content of t is replaced, and the rest loses its leading space.
  txtpopitemup(t, buf);
  EXPECT_STREQ(txtstr(t), "K1");
  EXPECT_STREQ(buf, "x");
  txtpopitem(t, buf);
  EXPECT_STREQ(txtstr(t), "x");
  EXPECT_STREQ(buf, "");
}

TEST(CommaItems, PopIntReadsSignsDigitsAndConsumesItsItem) {
  // Each '-' flips the sign, with spaces allowed between, so "- - -5" is -5. A '+' is not accepted
  // and gives 0. The whole item is consumed even if reading stops early: "12x, 4" leaves "4".
  // Values out of range stop at the int limits.
  struct {
    const char* in;
    int value;
    const char* rest;
  } cases[] = {
      {"-12,3", -12, "3"},     {" - 5", -5, ""},     {"--5", 5, ""},
      {"- - -5,", -5, ""},     {"+5", 0, ""},        {"12x, 4", 12, "4"},
      {"x12", 0, ""},          {"", 0, ""},          {"007", 7, ""},
      {"2147483647", INT_MAX, ""}, {"-2147483648", INT_MIN, ""},
      {"99999999999999999999", INT_MAX, ""}, {"-99999999999999999999", INT_MIN, ""},
  };
  for (auto& c : cases) {
    char buf[40];
    strcpy(buf, c.in);
    EXPECT_EQ(popint(buf), c.value) << "'" << c.in << "'";
    EXPECT_STREQ(buf, c.rest) << "'" << c.in << "'";
  }
}

// A settings value may be edited by hand: a long run of '-' must not exhaust the stack.
TEST(CommaItems, PopIntSurvivesLongRunsOfMinusSigns) {
  // An even and an odd count, so that both resulting signs are checked.
  for (int dashes : {200000, 200001}) {
    std::string s(dashes, '-');
    s += "42,9";
    EXPECT_EQ(popint(s.data()), dashes % 2 ? -42 : 42);
    EXPECT_STREQ(s.c_str(), "9");
  }
}

TEST(CommaItems, PopOtherValues) {
  char buf[32];
  strcpy(buf, "3, -4,5");
  std::pair<int, int> p = popint2(buf);
  EXPECT_EQ(p.first, 3);
  EXPECT_EQ(p.second, -4);
  EXPECT_STREQ(buf, "5");

  strcpy(buf, "2.5,");
  EXPECT_FLOAT_EQ(popreal(buf), 2.5f);
  EXPECT_STREQ(buf, "");
  // An empty list reads as zero.
  EXPECT_FLOAT_EQ(popreal(buf), 0.0f);

  strcpy(buf, " Oui ,non");
  EXPECT_EQ(popitemeq(buf, "oui"), 1);
  // This call compares "non", which shows that the first one consumed its item. The match ignores
  // case and outer spaces.
  EXPECT_EQ(popitemeq(buf, "oui"), 0);

  strcpy(buf, "  123abc,4");
  // Unlike popint, this takes leading spaces and digits only, not the whole item, so "abc,4"
  // remains. Without a leading digit the text stays as it is, sign included.
  EXPECT_EQ(popdigits(buf), 123);
  EXPECT_STREQ(buf, "abc,4");
  strcpy(buf, "-5");
  EXPECT_EQ(popdigits(buf), 0);
  EXPECT_STREQ(buf, "-5");
}

TEST(CommaItems, CountsSkipsAndOffsets) {
  // A comma ends an item, and only blanks after the last comma do not count as another one. So
  // "a,b, " has 2 items, "," has one empty item and "a,,b" has 3.
  struct {
    const char* s;
    int count;
  } counts[] = {{"", 0}, {"   ", 0}, {"a", 1}, {"a,b, ", 2}, {",", 1}, {"a,,b", 3}, {"a,b,", 2}};
  for (auto& c : counts) EXPECT_EQ(cntitems(c.s), c.count) << "'" << c.s << "'";

  // Skipping past the end empties the text; zero and negative counts leave it alone. The space
  // after a skipped comma is kept.
  struct {
    const char* in;
    int n;
    const char* out;
  } skips[] = {{"a,b,c,", 2, "c,"}, {"a,b", 2, ""}, {"a,b", 0, "a,b"}, {"a, b", 1, " b"},
               {"a,b", -1, "a,b"}};
  for (auto& c : skips) {
    char buf[16];
    strcpy(buf, c.in);
    skipitems(buf, c.n);
    EXPECT_STREQ(buf, c.out) << "'" << c.in << "' by " << c.n;
  }

  const char* s = "a,bb,c";
  // Items are numbered from 1 but offsets from 0, and item 0 is treated as item 1. Past the last
  // item the offset is the text length, here 6, so itemptr then points at the terminator.
  EXPECT_EQ(itemoff(0, s), 0);
  EXPECT_EQ(itemoff(1, s), 0);
  EXPECT_EQ(itemoff(2, s), 2);
  EXPECT_EQ(itemoff(3, s), 5);
  EXPECT_EQ(itemoff(4, s), 6);
  const char* ab = "a,b";
  EXPECT_EQ(itemptr(3, ab), ab + 3);
  EXPECT_EQ(*itemptr(3, ab), 0);
  EXPECT_EQ(itemptr(1, ab), ab);
}

TEST(CommaItems, HasItemAndAddUnique) {
  // Items are compared whole, trimmed and without regard to case, so "b" is not found inside
  // "abc". An empty item is never reported as present here.
  EXPECT_EQ(hasitem("ab, Cd ,e,", "cd"), 1);
  EXPECT_EQ(hasitem("abc,", "b"), 0);
  EXPECT_EQ(hasitem("abc,b", "b"), 1);
  EXPECT_EQ(hasitem("a,b,", ""), 0);
  EXPECT_EQ(hasitem("xab,ab", "AB"), 1);

  txt t;
  txtset(t, "a,b,");
  // Returns 1 only when it appended. A new item is added with its own comma, which keeps the list
  // ready for the next one.
  EXPECT_EQ(additemuniq(t, "B"), 0);
  EXPECT_EQ(additemuniq(t, "c"), 1);
  EXPECT_STREQ(txtstr(t), "a,b,c,");
}

TEST(CommaItems, SwapItemsInPlace) {
  // Numbers start at 1 and may come in either order. The items may differ in length, in which case
  // the text between them shifts. An item number that does not exist leaves the text alone: "a,b,"
  // has no third item.
  struct {
    const char* in;
    int i, j;
    const char* out;
  } cases[] = {
      {"a,bb,ccc", 1, 3, "ccc,bb,a"}, {"a,bb,ccc", 3, 1, "ccc,bb,a"},
      {"a,bb,ccc,", 1, 2, "bb,a,ccc,"}, {"a,bb,ccc", 2, 3, "a,ccc,bb"},
      {"a,,c", 1, 2, ",a,c"},          {"a,b", 1, 1, "a,b"},
      {"a,b", 0, 2, "a,b"},            {"a,b,", 1, 3, "a,b,"},
  };
  for (auto& c : cases) {
    char buf[16];
    strcpy(buf, c.in);
    swapitems(buf, c.i, c.j);
    EXPECT_STREQ(buf, c.out) << "'" << c.in << "' " << c.i << "," << c.j;
  }
}

// Equal items keep their order; bytes compare upper-cased and signed, so accented letters
// come before every ASCII byte.
TEST(CommaItems, SortItemsIsStableAndSigned) {
  // 0xE9 is -23 as a signed byte and sorts before 'a'. A closing comma stays only where the input
  // had one, and an empty item comes first.
  struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"b,A,a,c,", "A,a,b,c,"}, {"a,B,b,A", "a,A,B,b"}, {"z,\xE9,a,", "\xE9,a,z,"},
      {"ab,a,", "a,ab,"},       {"c,b,a", "a,b,c"},     {"x", "x"},
      {"", ""},                 {"b,,a,", ",a,b,"},
  };
  for (auto& c : cases) {
    char buf[16];
    strcpy(buf, c.in);
    sortitems(buf);
    EXPECT_STREQ(buf, c.out) << "'" << c.in << "'";
  }
}

TEST(CommaItems, SqueezeComma) {
  char buf[16];
  strcpy(buf, "a,,,b,,");
  // Each run of commas shrinks to one, including the run at the end.
  squeezecomma(buf);
  EXPECT_STREQ(buf, "a,b,");
}

}  // namespace
