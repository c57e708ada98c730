/*
 * Exercises the functions that edit a txt, a struct owning one heap text in its text member, and
 * the h functions that return bare heap buffers. Many editing calls return the resulting text, so
 * one assertion checks both the edit and the return value; the calls build on each other within a
 * test, so their order matters. Bare buffers go through take, which frees them. The expectations
 * share a few rules: null counts as empty, positions start at 1, ranges are clipped to the text,
 * and oversized results are cut at 32767 bytes.
 */
#include "lib/txt.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>

#include "lib/tmpring.h"

namespace {

static_assert(!std::is_copy_constructible_v<txt>, "a txt copy would free twice");
static_assert(!std::is_copy_assignable_v<txt>, "a txt copy would free twice");

// The copy is made before the buffer is released, so the result stays valid. The argument must not
// be null, because std::string cannot be built from a null pointer.
std::string take(char* heap) {
  std::string s = heap;
  freebuf(heap);
  return s;
}

TEST(Txt, FreshAndNull) {
  txt t;
  ASSERT_NE(t.text, nullptr);
  EXPECT_EQ(txtempty(t), 1);
  EXPECT_EQ(txtany(t), 0);
  txtset(t, "ab");
  EXPECT_EQ(txtlen(t), 2);
  EXPECT_EQ(txtany(t), 1);
  txtset(t, nullptr);
  EXPECT_STREQ(txtstr(t), "");
  txtset2(t, nullptr, "x");
  EXPECT_STREQ(t.text, "x");
  txtclear(t);
  EXPECT_STREQ(t.text, "");
  // Dropping leaves a null pointer rather than an empty text, so txtinit has to run before the
  // text is read again.
  txtdrop(t);
  EXPECT_EQ(t.text, nullptr);
  txtinit(t);
  EXPECT_STREQ(t.text, "");
}

// Every assignment and append may be given the txt's own text.
TEST(Txt, OwnTextAsArgument) {
  txt t;
  txtset(t, "abcdef");
  // The source lies inside the buffer being replaced, so its bytes must be used before that buffer
  // is freed or overwritten.
  txtset(t, t.text + 2);
  EXPECT_STREQ(t.text, "cdef");
  txtcat(t, t.text);
  EXPECT_STREQ(t.text, "cdefcdef");
  txtset3(t, t.text + 6, "-", t.text);
  EXPECT_STREQ(t.text, "ef-cdefcdef");
  // The text is 11 bytes long here, so offsets 9 and 10 give "ef" and "f". Both must be read as
  // they were before the append.
  txtcat2(t, t.text + 9, t.text + 10);
  EXPECT_STREQ(t.text, "ef-cdefcdefeff");
  txtset(t, "ab");
  txtset6(t, t.text, t.text, "", t.text + 1, nullptr, t.text);
  EXPECT_STREQ(t.text, "ababbab");
  txtsubst(t, "<#>", t.text + 5);
  EXPECT_STREQ(t.text, "<ab>");
  txtset(t, "#:#");
  // Template and second value both alias the text: "#:#" becomes "1:#", then the remaining '#'
  // takes ":#", giving "1::#".
  txtsubst2(t, t.text, "1", t.text + 1);
  EXPECT_STREQ(t.text, "1::#");
  txtrepeat(t, 2, t.text + 3);
  EXPECT_STREQ(t.text, "##");
  txtsettxt(t, t);
  EXPECT_STREQ(t.text, "##");
}

TEST(Txt, AccessAndPieces) {
  txt t;
  txtset(t, "abcdef");
  EXPECT_EQ(txtch(t, 1), 'a');
  EXPECT_EQ(txtch(t, 6), 'f');
  EXPECT_EQ(txtch(t, 0), 0);
  EXPECT_EQ(txtch(t, 7), 0);
  struct Row { int pos, n; const char* want; };
  // A start below 1 uses up part of the count: position 0 with count 3 covers 0, 1 and 2, hence
  // "ab", while -5 with count 3 ends before the text begins.
  const Row rows[] = {{0, 3, "ab"}, {5, 10, "ef"}, {7, 2, ""}, {2, 0, ""}, {-5, 3, ""}};
  for (const Row& r : rows) EXPECT_EQ(take(txtmid(t, r.pos, r.n)), r.want) << r.pos;
  EXPECT_EQ(take(txtdup(t)), "abcdef");
  txt u;
  txtset(u, "u");
  txtswap(t, u);
  EXPECT_STREQ(t.text, "u");
  EXPECT_STREQ(u.text, "abcdef");
}

TEST(Txt, Assignments) {
  txt t;
  EXPECT_STREQ(txtset4(t, "a", "b", nullptr, "d"), "abd");
  EXPECT_STREQ(txtset5(t, "1", "2", "3", "4", "5"), "12345");
  EXPECT_STREQ(txtsetn(t, "abcdef", 3), "abc");
  EXPECT_STREQ(txtsetn(t, "ab", 9), "ab");
  EXPECT_STREQ(txtsetn(t, "ab", -1), "");
  EXPECT_STREQ(txtsetmid(t, "abcdef", 2, 3), "bcd");
  EXPECT_STREQ(txtsetmid(t, "abcdef", 0, 3), "ab");
  EXPECT_STREQ(txtfill(t, 3, '*'), "***");
  EXPECT_STREQ(txtfill(t, -3, '*'), "");
  // The bounds are character codes, both included, and a first bound above the second counts
  // downwards.
  EXPECT_STREQ(txtrange(t, 97, 101), "abcde");
  EXPECT_STREQ(txtrange(t, 101, 97), "edcba");
  EXPECT_STREQ(txtrange(t, 65, 65), "A");
  // Case mapping touches ASCII letters only; the byte 0xE9 passes through unchanged, as 0xC9 does
  // when lowering.
  EXPECT_STREQ(txtsetup(t, "a\xE9z"), "A\xE9Z");
  EXPECT_STREQ(txtsetlow(t, "A\xC9Z"), "a\xC9z");
  EXPECT_STREQ(txtreserve(t, 10), "");
  std::strcpy(t.text, "0123456789");  // the reserved room is writable
  EXPECT_EQ(txtlen(t), 10);
}

TEST(Txt, CutLeftAndTake) {
  txt t;
  char buf[] = "abc";
  // The cut bytes are removed from the source in place, so it has to be a writable array. A count
  // beyond its length takes what is left.
  EXPECT_STREQ(txtcutleft(t, buf, 2), "ab");
  EXPECT_STREQ(buf, "c");
  EXPECT_STREQ(txtcutleft(t, buf, 0), "");
  EXPECT_STREQ(buf, "c");
  EXPECT_STREQ(txtcutleft(t, buf, 5), "c");
  EXPECT_STREQ(buf, "");
  // The txt takes over the heap buffer, so the caller must not free it.
  txttake(t, hcat2("he", "ap"));
  EXPECT_STREQ(t.text, "heap");
  // Handing the txt its own buffer must not release it, or the text would dangle.
  txttake(t, t.text);
  EXPECT_STREQ(t.text, "heap");
}

TEST(Txt, RepeatIsCutAtTheTextLimit) {
  txt t;
  EXPECT_STREQ(txtrepeat(t, 3, "ab"), "ababab");
  EXPECT_STREQ(txtrepeat(t, -1, "ab"), "");
  EXPECT_STREQ(txtrepeat(t, 5, ""), "");
  // 3000 x 22 bytes wraps to 644 in 16 bits; the text is now cut to 32767 bytes instead.
  txtrepeat(t, 3000, "abcdefghijklmnopqrstuv");
  ASSERT_EQ(txtlen(t), 32767);
  EXPECT_EQ(t.text[22], 'a');
  // 32767 is 1489 whole copies of 22 bytes plus 9, so the last byte is the ninth letter, index 8:
  // the cut may fall inside a copy.
  EXPECT_EQ(t.text[32766], "abcdefghijklmnopqrstuv"[32766 % 22]);
  // The full length would be 6000000000 bytes, beyond 32 bits as well, so the limit has to hold
  // without relying on a wrapped product.
  txtrepeat(t, 2000000000, "xyz");
  EXPECT_EQ(txtlen(t), 32767);
}

TEST(Txt, JoinsTrimTheSeam) {
  struct Row { const char* own; const char* s; const char* sp; const char* item; };
  const Row rows[] = {
      {"a  ", "  b", "a b", "a,b"},   {"", " b ", "b", "b"},  {"a,", "b", "a, b", "a,b"},
      {"  a", "", "a", "a,"},          {"", "", "", ""},       {"a , ", " b", "a , b", "a ,b"},
  };
  // Both functions edit the txt, so it is set again between them. Outer spaces go too, and an
  // empty own text gets no separator. For "a , " and " b" the trimmed halves are "a ," and "b";
  // the item form adds no second comma.
  for (const Row& r : rows) {
    txt t;
    txtset(t, r.own);
    EXPECT_STREQ(txtjoinsp(t, r.s), r.sp) << "'" << r.own << "' '" << r.s << "'";
    txtset(t, r.own);
    EXPECT_STREQ(txtjoinitem(t, r.s), r.item) << "'" << r.own << "' '" << r.s << "'";
  }
}

TEST(Txt, Appends) {
  txt t;
  txtset(t, "a");
  EXPECT_STREQ(txtcat3(t, "b", nullptr, "c"), "abc");
  txtclear(t);
  EXPECT_STREQ(txtcatitem(t, "x,"), "x,");
  EXPECT_STREQ(txtcatitem(t, "y"), "x,y,");
  EXPECT_STREQ(txtcatitem(t, "Z,"), "x,y,Z,");
  txtset(t, ">");
  EXPECT_STREQ(txtcatmid(t, "abcdef", 5, 10), ">ef");
  EXPECT_STREQ(txtcatmid(t, "abc", 4, 1), ">ef");
  EXPECT_STREQ(txtcatmid(t, "abc", 2, 0), ">ef");
  // Positions -1, 0 and 1 are covered, and only the last exists, so just "a" is appended.
  EXPECT_STREQ(txtcatmid(t, "abc", -1, 3), ">efa");
  EXPECT_STREQ(txtcatfill(t, 2, '.'), ">efa..");
  EXPECT_STREQ(txtcatfill(t, -2, '.'), ">efa..");
  char buf[] = "xy";
  EXPECT_STREQ(txtcatfirst(t, buf), ">efa..x");
  EXPECT_STREQ(buf, "y");
  char none[] = "";
  EXPECT_STREQ(txtcatfirst(t, none), ">efa..x");
}

TEST(Txt, PaddingGrowthAndIndent) {
  txt t;
  txtset(t, "abcd");
  EXPECT_STREQ(txtpad(t, 3), "abcd");
  EXPECT_STREQ(txtpad(t, 6), "abcd  ");
  txtset(t, "ab");
  // Only the first character of the pad text is used, and an empty pad text leaves the txt as it
  // is.
  EXPECT_STREQ(txtpadch(t, "-x", 5), "ab---");
  EXPECT_STREQ(txtpadch(t, "", 9), "ab---");
  // Growing keeps the text and makes room for 4 more characters plus the terminator, which the
  // strcat below fills exactly.
  txtgrow(t, 4);
  EXPECT_STREQ(t.text, "ab---");
  std::strcat(t.text, "1234");
  EXPECT_STREQ(t.text, "ab---1234");
  txtset(t, "   x");
  // The number is the wanted count of leading spaces, not a change to it; a negative one acts as
  // 0.
  EXPECT_STREQ(txtindent(t, 1), " x");
  EXPECT_STREQ(txtindent(t, 0), "x");
  EXPECT_STREQ(txtindent(t, -1), "x");
  EXPECT_STREQ(txtindent(t, 2), "  x");
}

TEST(Txt, Templates) {
  struct Row { const char* tmpl; const char* a; const char* b; const char* one; const char* two; };
  const Row rows[] = {
      {"#-#", "1", "2", "1-#", "1-2"},
      {"#/#", "a#", "b", "a#/#", "ab/#"},
      {"none", "1", "2", "none", "none"},
      {"#", "", "", "", ""},
  };
  for (const Row& r : rows) {
    txt t;
    EXPECT_STREQ(txtsubst(t, r.tmpl, r.a), r.one) << r.tmpl;
    // The second value goes into the first '#' left after the first substitution, even one brought
    // in by the first value: "#/#" with "a#" gives "a#/#", then "ab/#".
    EXPECT_STREQ(txtsubst2(t, r.tmpl, r.a, r.b), r.two) << r.tmpl;
  }
  txt t;
  EXPECT_STREQ(txtsubsti(t, "n=#", -7), "n=-7");
  EXPECT_STREQ(txtsubsti2(t, "v#,#", 3, 12), "v3,12");
}

TEST(Txt, SubstIsCutAtTheTextLimit) {
  txt big;
  txtfill(big, 32000, 'v');
  txt t;
  // 32000 + 1000 bytes wraps in 16 bits; the result is cut to 32767 bytes.
  std::string tmpl = std::string(500, 'a') + "#" + std::string(499, 'z');
  txtsubst(t, tmpl.c_str(), big.text);
  ASSERT_EQ(txtlen(t), 32767);
  EXPECT_EQ(t.text[499], 'a');
  EXPECT_EQ(t.text[500], 'v');
  EXPECT_EQ(t.text[32499], 'v');
  // The 'z' tail starts at 500 + 32000 = 32500, and 267 of its 499 bytes fit below the limit.
  EXPECT_EQ(t.text[32500], 'z');
}

TEST(Txt, Replacing) {
  struct Row { const char* in; const char* a; const char* b; const char* first; const char* all; };
  const Row rows[] = {
      {"aaa", "a", "aa", "aaaa", "aaaaaa"},
      {"xAyaz", "A", "", "xyaz", "xyz"},
      {"abc", "", "x", "abc", "abc"},
      {"abc", "q", "x", "abc", "abc"},
      {"a.b.c", ".", "::", "a::b.c", "a::b::c"},
  };
  // Matching ignores case, and an empty search text changes nothing. Replaced text is not searched
  // again, so "a" to "aa" turns "aaa" into six letters and ends.
  for (const Row& r : rows) {
    txt t;
    txtset(t, r.in);
    EXPECT_STREQ(txtrepl(t, r.a, r.b), r.first) << r.in;
    txtset(t, r.in);
    EXPECT_STREQ(txtreplall(t, r.a, r.b), r.all) << r.in;
  }
}

TEST(Txt, ComparesAndTrims) {
  txt t;
  txtset(t, "  Key=1 ");
  EXPECT_EQ(txteq(t, "  KEY=1 "), 1);
  EXPECT_EQ(txteq(t, "key=1"), 0);
  EXPECT_EQ(txteq2(t, "x", "  key=1 "), 1);
  EXPECT_EQ(txteq3(t, "x", "y", "  kEy=1 "), 1);
  EXPECT_EQ(txteq3(t, "x", "y", "z"), 0);
  // Unlike the equality checks above, the prefix check skips leading spaces.
  EXPECT_EQ(txtstarts(t, "key="), 1);
  EXPECT_STREQ(txtltrim(t), "Key=1 ");
  EXPECT_STREQ(txtrtrim(t), "Key=1");
  txtshrink(t);
  EXPECT_STREQ(t.text, "Key=1");
}

TEST(Txt, RawHeapTexts) {
  EXPECT_EQ(take(hcat2("a", nullptr)), "a");
  EXPECT_EQ(take(hcat3("a", "b", "c")), "abc");
  EXPECT_EQ(take(hcat6("1", "2", nullptr, "4", "5", "6")), "12456");
  EXPECT_EQ(take(hempty()), "");
  EXPECT_EQ(take(hfill(3, 'x')), "xxx");
  EXPECT_EQ(take(hfill(-3, 'x')), "");
  char* room = hroom(5);
  EXPECT_STREQ(room, "");
  std::strcpy(room, "12345");
  freebuf(room);
  freebuf(nullptr);

  struct Node { char* text; int other; };
  Node n{hcat2("x", "y"), 7};
  // The node lives on the stack: its text is freed and the pointer nulled, but the node itself
  // stays.
  freetext(&n);
  EXPECT_EQ(n.text, nullptr);
  EXPECT_EQ(n.other, 7);
}

TEST(Txt, SmallHelpers) {
  EXPECT_EQ(isdec('0'), 1);
  EXPECT_EQ(isdec('9'), 1);
  EXPECT_EQ(isdec('a'), 0);
  EXPECT_EQ(isdec('\xB2'), 0);
  EXPECT_EQ(bit4(0x10), 1);
  EXPECT_EQ(bit4(0xEF), 0);
  // Each helper yields 1 rather than the mask value, so the sum is 5 and not 47.
  EXPECT_EQ(bit0(1) + bit1(2) + bit2(4) + bit3(8) + bit5(32), 5);
  EXPECT_EQ(bit5(0x1F), 0);
  stubvoid();
  EXPECT_EQ(stubone(), 1);
}

TEST(Txt, RevmatchStaysInsideItsTexts) {
  EXPECT_EQ(revmatch("cba", 3, "abc"), 1);
  EXPECT_EQ(revmatch("cbZ", 3, "abc"), 0);  // 'a' is greater than 'Z'
  EXPECT_EQ(revmatch("cxa", 3, "abc"), 0);
  EXPECT_EQ(revmatch("ba", 2, "aab"), 1);   // the rest of s is held against d's last byte
  EXPECT_EQ(revmatch("bz", 2, "aab"), 0);
  // A count below 1, an empty text or a null one gives no match.
  EXPECT_EQ(revmatch("cba", 0, "abc"), 0);
  EXPECT_EQ(revmatch("cba", -4, "abc"), 0);
  EXPECT_EQ(revmatch("", 3, "abc"), 0);
  EXPECT_EQ(revmatch("cba", 3, ""), 0);
  EXPECT_EQ(revmatch(nullptr, 3, "abc"), 0);
  // A count beyond d never reads past d's terminator (checked by the sanitizer build).
  char d[] = {'c', 'b', '\0'};
  EXPECT_EQ(revmatch(d, 50, "zzzzzzzz"), 0);
}

}  // namespace
