/*
 * Loads a text of comma-closed items into an itemtxt, runs one operation and compares the whole
 * text that is left. The hold helper writes the text field directly, which allows states such as a
 * last item without its comma. Calls that return a new heap text leave it to the test to release
 * with freebuf.
 */
#include "lib/itemtxt.h"

#include <gtest/gtest.h>

#include <string>

#include "lib/numhelp.h"
#include "lib/txt.h"

// An itemtxt holding the text s as it stands.
static void hold(itemtxt& it, const char* s) {
  // The old text is freed before s is read, so s must not point into it.
  freebuf(it.text);
  it.text = sdup(s);
}

// Takes the first item out of the list and frees its heap text once it has been copied.
static std::string popped(itemtxt& it) {
  char* h = itempopnew(it);
  std::string s = h;
  freebuf(h);
  return s;
}

TEST(Itemtxt, AddingKeepsEveryItemClosedByAComma) {
  itemtxt it;
  EXPECT_STREQ(itemstr(it), "");
  EXPECT_EQ(itemnone(it), 1);
  // itemadd ignores an empty text and closes an open last item first, so "a" plus "b" gives
  // "a,b,". itemaddraw adds even an empty item and keeps its spaces. itempush puts the item in
  // front. itemadduniq ignores case and surrounding spaces when it looks for a duplicate, so "b"
  // is found in " B ".
  struct Case {
    const char* start;
    void (*op)(itemtxt&, const char*);
    const char* arg;
    const char* want;
  } cases[] = {
      {"", itemset, "x", "x,"},        {"q,", itemset, "x,y", "x,y,"},
      {"a,", itemadd, "", "a,"},       {"a", itemadd, "b", "a,b,"},
      {"a,", itemaddraw, "", "a,,"},   {"a,", itemaddraw, " b ", "a, b ,"},
      {"3,", itempush, "7", "7,3,"},   {"", itempush, "", ","},
      {"a, B ,", itemadduniq, "b", "a, B ,"}, {"a,", itemadduniq, "c", "a,c,"},
  };
  for (const Case& c : cases) {
    hold(it, c.start);
    c.op(it, c.arg);
    EXPECT_STREQ(itemstr(it), c.want) << c.start << " + " << c.arg;
  }
  // The adders may be given the itemtxt's own text, as a txt may.
  hold(it, "a,b");
  // The argument is the "b" inside the text being replaced, so itemset has to take it over before
  // letting the old text go.
  itemset(it, itemstr(it) + 2);
  EXPECT_STREQ(itemstr(it), "b,");
  hold(it, "b");
  itemadd(it, itemstr(it));
  EXPECT_STREQ(itemstr(it), "b,b,");
  hold(it, "b");
  EXPECT_EQ(itemhas(it, itemstr(it)), 1);
  hold(it, "b");
  itemdel(it, itemstr(it));
  EXPECT_STREQ(itemstr(it), "");
  hold(it, "a,b");
  itemclose(it);
  EXPECT_STREQ(itemstr(it), "a,b,");
  // Closing a text that already ends in a comma adds nothing.
  itemclose(it);
  EXPECT_STREQ(itemstr(it), "a,b,");
}

TEST(Itemtxt, PoppingTakesTheFirstItemUntrimmed) {
  itemtxt it;
  itemset(it, " a ,b,c");
  EXPECT_EQ(popped(it), " a ");
  EXPECT_STREQ(itemstr(it), "b,c,");
  txt out;
  itempop(it, out);
  EXPECT_STREQ(txtstr(out), "b");
  char buf[8];
  itempopbuf(it, buf);
  EXPECT_STREQ(buf, "c");
  EXPECT_STREQ(itemstr(it), "");
  // Popping from an empty text still returns a heap text, an empty one, which popped frees as
  // usual.
  EXPECT_EQ(popped(it), "");
  hold(it, "last");  // no comma: all of it, the text becomes empty
  EXPECT_EQ(popped(it), "last");
  EXPECT_STREQ(itemstr(it), "");
}

TEST(Itemtxt, GetCountCompareSwap) {
  itemtxt it;
  hold(it, "a,Bb,c,");
  struct Case {
    int n;
    // Numbers count from 1; -1 also gives the first item, and a number past the end gives an empty
    // heap text that must be freed too.
    const char* want;
  } cases[] = {{-1, "a"}, {1, "a"}, {2, "Bb"}, {3, "c"}, {4, ""}};
  for (const Case& c : cases) {
    char* h = itemgetnew(it, c.n);
    EXPECT_STREQ(h, c.want) << c.n;
    freebuf(h);
  }
  EXPECT_EQ(itemcount(it), 3);
  EXPECT_EQ(itemany(it), 1);
  // The result tells which of the two items is greater, 1 or 2, with 0 for equal. By byte value
  // 'B' comes before 'a', so a result of 1 for "Bb" against "a" shows that case is ignored.
  EXPECT_EQ(itemcmp(it, 2, 1), 1);
  EXPECT_EQ(itemcmp(it, 1, 3), 2);
  EXPECT_EQ(itemcmp(it, 1, 1), 0);
  itemswap(it, 1, 3);
  EXPECT_STREQ(itemstr(it), "c,Bb,a,");
  // The length counts the commas: four letters and three commas.
  EXPECT_EQ(itemlen(it), 7);
  char* d = itemdup(it);
  EXPECT_STREQ(d, "c,Bb,a,");
  EXPECT_NE(d, itemstr(it));
  freebuf(d);
}

TEST(Itemtxt, Has) {
  // Only a whole item matches: "ab" is not found across the comma, nor "a" inside "xa". An empty
  // text is never an item.
  struct Case {
    const char *text, *s;
    int want;
  } cases[] = {
      {"a,b,", "B", 1}, {"a,b,", "a", 1}, {"a,b,", "ab", 0}, {"a,b", "b", 1},
      {"  a,b,", "A", 1}, {"a,b,", "", 0}, {"xa,b,", "a", 0},
  };
  itemtxt it;
  for (const Case& c : cases) {
    hold(it, c.text);
    EXPECT_EQ(itemhas(it, c.s), c.want) << c.text << " has " << c.s;
  }
}

TEST(Itemtxt, DelRemovesOneItemAndItsComma) {
  struct Case {
    const char *text, *s, *want;
  } cases[] = {
      {"a,b,a,", "a", "a,b,"},  // an item after a comma is found before the first
      {"a,b,a,", "c", "a,b,a,"},
      {"a,b,", "A", "b,"},
      {"  a,b,", "a", "b,"},    // the leading spaces go too, never a byte of 'b'
      {"a,b", "b", "a,"},
      {"a,b,", "", "a,b,"},
  };
  itemtxt it;
  for (const Case& c : cases) {
    hold(it, c.text);
    itemdel(it, c.s);
    EXPECT_STREQ(itemstr(it), c.want) << c.text << " del " << c.s;
  }
}

TEST(Itemtxt, SortAndMove) {
  struct Case {
    // Case is ignored in the order. "A" and "a" come out the other way round than they went in, so
    // ties cannot be relied on to keep their order.
    const char *text, *want;
  } cases[] = {{"b,a,C,", "a,b,C,"}, {"x,", "x,"}, {"", ""}, {"b,A,a,", "a,A,b,"}};
  itemtxt it;
  for (const Case& c : cases) {
    hold(it, c.text);
    itemsort(it);
    EXPECT_STREQ(itemstr(it), c.want) << c.text;
  }
  itemtxt other;
  // The empty item between the two commas has to survive the move.
  itemset(other, "1,,2");
  hold(it, "0,");
  itemmoveall(it, other);
  EXPECT_STREQ(itemstr(it), "0,1,,2,");
  EXPECT_STREQ(itemstr(other), "");
  std::string longtext;
  // Builds 270 bytes, 10 items of 6 and 30 of 7, to check that tracing a long text leaves it
  // unchanged.
  for (int i = 0; i < 40; i++) longtext += "item" + std::to_string(i) + ",";
  hold(it, longtext.c_str());
  itemtrace(it);
  EXPECT_STREQ(itemstr(it), longtext.c_str());
}
