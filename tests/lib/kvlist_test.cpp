/*
 * Looks up, writes, deletes and merges "key=value" texts held as list elements. Positions count
 * from 1 and 0 means not found, so a lookup result serves both as an index and as a yes or no.
 * Whole lists are compared through lstshow, which joins the elements with '|', so a wrong order
 * fails as well as a wrong value.
 */
#include "lib/kvlist.h"

#include <gtest/gtest.h>

#include <climits>

#include "lib/txt.h"
#include "tests/lib/txtlist_fixture.h"

namespace {

// A missing key and an empty value both give "", so tests that need the difference look at the
// result of kvget instead.
std::string value(const kvlist& l, const char* key) {
  txt out;
  kvget(l, out, key);
  return txtstr(out);
}

// The entry of a key: leading spaces skipped, key + "=" ignoring case, the first one wins.
TEST(KvList, EntryIsTheFirstElementStartingWithKeyAndEquals) {
  kvlist l;
  lstfill(l, {"ab=1", "  Lng= 2", "x=1", "X=2", "y=a=b"});
  EXPECT_EQ(kvfind(l, "a"), 0);
  EXPECT_EQ(kvfind(l, "ab"), 1);
  EXPECT_EQ(kvfind(l, "LNG"), 2);
  EXPECT_EQ(kvfind(l, " lng"), 0);  // a key beginning with a space never matches
  EXPECT_EQ(kvfind(l, "x"), 3);
  EXPECT_EQ(kvhas(l, "X"), 1);
  EXPECT_EQ(kvhas(l, "z"), 0);
  EXPECT_EQ(kvcount(l, "x"), 2);
  // The key is matched as plain text before a '=', so it may hold a '=' itself: "y=a" fits
  // "y=a=b".
  EXPECT_EQ(kvcount(l, "y=a"), 1);

  txt out;
  EXPECT_EQ(kvget(l, out, "lng"), 2);
  EXPECT_STREQ(txtstr(out), "2");
  EXPECT_EQ(kvgetint(l, "lng"), 2);
  EXPECT_EQ(value(l, "x"), "1");
  EXPECT_EQ(value(l, "y"), "a=b");
  // A failed lookup must clear out, or the value of an earlier one would pass for the answer.
  txtset(out, "stale");
  EXPECT_EQ(kvget(l, out, "missing"), 0);
  EXPECT_STREQ(txtstr(out), "");
  EXPECT_EQ(kvgetint(l, "missing"), 0);
}

TEST(KvList, GetKeepsTrailingSpacesAndAcceptsItsOwnTextAsKey) {
  kvlist l;
  // In the first element a space stands between key and '=', so it is no entry of "k" and the
  // second one is found. Spaces before the value go, those after it stay.
  lstfill(l, {" k =  v w  ", "k=  v w  "});
  EXPECT_EQ(value(l, "k"), "v w  ");
  txt out;
  txtset(out, "k");
  // The key lies in the text that receives the value, so it must be used before out is
  // overwritten.
  EXPECT_EQ(kvget(l, out, txtstr(out)), 2);
  EXPECT_STREQ(txtstr(out), "v w  ");
  // The two texts are joined to make the key, here "" and "k".
  EXPECT_EQ(kvget2(l, out, "", "k"), 2);
}

// New entries go in sorted place; existing ones are rewritten where they stand.
TEST(KvList, SetInsertsSortedAndRewritesInPlace) {
  kvlist l;
  lstfill(l, {"a=1", "c=3"});
  kvset(l, "b", "5");
  EXPECT_EQ(lstshow(l), "a=1|b=5|c=3");
  // The whole element is rewritten, so the key takes on the new spelling too.
  kvset(l, "A", "9");
  EXPECT_EQ(lstshow(l), "A=9|b=5|c=3");

  kvlist u;
  // This list is not sorted. "m" is still rewritten in second place, losing its leading spaces,
  // and the new "no" goes in front of "z".
  lstfill(u, {"z=1", "  m=2"});
  kvset(u, "m", "3");
  EXPECT_EQ(lstshow(u), "z=1|m=3");
  kvset2(u, "n", "o", "4");
  EXPECT_EQ(lstshow(u), "no=4|z=1|m=3");
}

TEST(KvList, IntegerValues) {
  struct {
    const char* entry;
    // Reading stops at the first character that cannot continue the number, spaces around the sign
    // are allowed, and no digits means 0.
    int value;
  } cases[] = {{"v=-12,7", -12}, {"v=12abc", 12}, {"v=", 0}, {"v= - 3", -3}, {"v=x1", 0}};
  for (auto& c : cases) {
    kvlist l;
    lstadd(l, c.entry);
    EXPECT_EQ(kvgetint(l, "v"), c.value) << c.entry;
    EXPECT_EQ(kvintat(l, 1), c.value) << c.entry;
  }

  kvlist l;
  kvseti(l, "n", -7);
  EXPECT_EQ(value(l, "n"), "-7");
  kvaddi(l, "n", 10);
  EXPECT_EQ(value(l, "n"), "3");
  kvaddi(l, "new", 4);
  EXPECT_EQ(value(l, "new"), "4");
  // The sum stays at INT_MAX instead of wrapping round to a negative value.
  kvseti(l, "big", INT_MAX);
  kvaddi(l, "big", 1);
  EXPECT_EQ(kvgetint(l, "big"), INT_MAX);
  kvappend(l, "n", ",5");
  kvappend(l, "s", "x");
  EXPECT_EQ(value(l, "n"), "3,5");
  EXPECT_EQ(value(l, "s"), "x");
  lstadd(l, "plain");
  EXPECT_EQ(kvintat(l, lstcount(l)), 0);
  EXPECT_EQ(kvintat(l, 99), 0);
}

TEST(KvList, EntriesByIndex) {
  kvlist l;
  lstfill(l, {"a=b=c", "abc", " k = v "});
  txt key, val;
  // The split is at the first '=' and keeps spaces. An element without '=', or an index past the
  // end, empties both outputs.
  kvsplit(l, key, val, 1);
  EXPECT_STREQ(txtstr(key), "a");
  EXPECT_STREQ(txtstr(val), "b=c");
  kvsplit(l, key, val, 2);
  EXPECT_STREQ(txtstr(key), "");
  EXPECT_STREQ(txtstr(val), "");
  kvsplit(l, key, val, 3);
  EXPECT_STREQ(txtstr(key), " k ");
  EXPECT_STREQ(txtstr(val), " v ");
  kvsplit(l, key, val, 4);
  EXPECT_STREQ(txtstr(key), "");
  EXPECT_STREQ(txtstr(val), "");

  EXPECT_EQ(kvvalat(l, val, 1), 1);
  EXPECT_STREQ(txtstr(val), "b=c");
  // Unlike kvsplit, this takes the whole element as the value when there is no '='.
  kvvalat(l, val, 2);
  EXPECT_STREQ(txtstr(val), "abc");
  // The index comes back even when no such element exists, so the result does not tell whether
  // there was one.
  EXPECT_EQ(kvvalat(l, val, 9), 9);
  EXPECT_STREQ(txtstr(val), "");
  kvkeyat(l, key, 1);
  EXPECT_STREQ(txtstr(key), "a");
  kvkeyat(l, key, 2);
  EXPECT_STREQ(txtstr(key), "");
}

TEST(KvList, Deleting) {
  kvlist l;
  lstfill(l, {"a=1", "b=X", "c=x", "d=x2", "e"});
  kvdel(l, "A");
  kvdel(l, "zz");
  EXPECT_EQ(lstshow(l), "b=X|c=x|d=x2|e");
  // The whole value is compared, ignoring case: "X" and "x" go, "x2" stays.
  kvdelval(l, "x");
  EXPECT_EQ(lstshow(l), "d=x2|e");
  kvclear(l);
  EXPECT_EQ(lstisempty(l), 1);
}

TEST(KvList, MergingAndCopying) {
  kvlist l, other;
  lstfill(l, {"a=1", "c=3"});
  lstfill(other, {"b=2", "A=7", "plain"});
  // "A=7" overwrites "a=1". "plain" has no '=', so its key and value are both empty and it arrives
  // as "=", sorted to the front.
  kvmerge(l, other);
  EXPECT_EQ(lstshow(l), "=|A=7|b=2|c=3");

  kvlist keys;
  // Key names are trimmed and empty ones skipped. The unknown "zz" still gets an entry, with an
  // empty value.
  kvcopykeys(keys, other, " b ,, zz,");
  EXPECT_EQ(lstshow(keys), "b=2|zz=");

  kvlist all;
  kvcopyall(all, other);
  EXPECT_EQ(lstshow(all), lstshow(other));

  txtlist out;
  lstprefixed(other, "p.", out);
  lstprefixed2(other, out, "q.");
  EXPECT_EQ(lstshow(out), "p.b=2|p.A=7|p.plain|q.b=2|q.A=7|q.plain");
  // Source and target are the same list, so the walk must stop at the element that was last at the
  // start; 6 elements become 12 and not an endless list.
  lstprefixed(out, "r", out);
  EXPECT_EQ(lstcount(out), 12);
}

}  // namespace
