/*
 * Exercises searching, comparing, matching and small in-place fixes on nul-terminated text.
 * Searches give positions counted from 1, with 0 for not found, so a result can be used directly
 * as a condition. Comparisons answer with a code instead of a sign. The prefix and keyword calls
 * either look only or also consume what they matched, which lets a caller read a text piece by
 * piece.
 */
#include "lib/ctextsearch.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "lib/txt.h"

namespace {

TEST(CTextSearch, FindReturnsOneBasedPositions) {
  EXPECT_EQ(findci("Natural", "TUR"), 3);
  EXPECT_EQ(findcs("Natural", "TUR"), 0);
  EXPECT_EQ(findcs("Natural", "tur"), 3);
  // An empty pattern is never found, and a null text is searched like an empty one.
  EXPECT_EQ(findci("abc", ""), 0);
  EXPECT_EQ(findci("ab", "abc"), 0);
  EXPECT_EQ(findci(nullptr, "a"), 0);
  EXPECT_EQ(findci("xx\xE9", "\xC9"), 0);  // no folding beyond ASCII
  EXPECT_EQ(hastexti("abc", ""), 0);
  EXPECT_EQ(hastexti("aBc", "bC"), 1);
  EXPECT_EQ(hastext("aBc", "bC"), 0);
}

TEST(CTextSearch, CountAndLastAreNonOverlapping) {
  // The scan goes on behind each match, so "aaa" holds "aa" once, and "aaaa" holds it at 1 and 3.
  struct Row { const char* t; const char* p; int count, last; };
  const Row rows[] = {{"abab", "ab", 2, 3},  {"ab", "ab", 1, 1},       {"aaa", "aa", 1, 1},
                      {"ab-ab-ab", "ab", 3, 7}, {"ab", "x", 0, 0},     {"aaaa", "aa", 2, 3},
                      {"abc", "", 0, 0}};
  for (const Row& r : rows) {
    EXPECT_EQ(cntcs(r.t, r.p), r.count) << r.t << " " << r.p;
    EXPECT_EQ(lastcs(r.t, r.p), r.last) << r.t << " " << r.p;
  }
  EXPECT_EQ(cntci("AbaB", "ab"), 2);
  EXPECT_EQ(lastci("ab-AB", "ab"), 4);
}

TEST(CTextSearch, AfterciPointsBehindTheMatch) {
  const char* t = "key=Value";
  EXPECT_STREQ(afterci(t, "KEY="), "Value");
  EXPECT_STREQ(afterci(t, "zz"), "");
  // Without a match the result is the terminator at t + 9, not null, so it can still be read as an
  // empty text.
  EXPECT_EQ(afterci(t, "zz"), t + 9);
}

TEST(CTextSearch, Equality) {
  EXPECT_EQ(sameci("AbC", "aBc"), 1);
  EXPECT_EQ(sameci("abc", "abcd"), 0);
  EXPECT_EQ(sameci(nullptr, ""), 1);
  EXPECT_EQ(sameci2("x", "y", "X"), 1);
  EXPECT_EQ(diffci("a", "A"), 0);
  // Only the part before the first comma counts, without regard to case. ",x" has an empty first
  // item and so equals an empty text.
  EXPECT_EQ(samefirst("ab,x", "AB"), 1);
  EXPECT_EQ(samefirst("abc", "ab"), 0);
  EXPECT_EQ(samefirst("ab,x", "ab,y"), 1);
  EXPECT_EQ(samefirst(",x", ""), 1);
}

// want is 0 for equal, 1 when a comes after b and 2 when a comes before b.
struct Order { const char* a; const char* b; int want; };

TEST(CTextSearch, CmpciFoldsThenComparesUnsigned) {
  // Letters are folded to upper case: Z is 90 and comes before '_' at 95, whereas a folded z at
  // 122 would come after it. Unsigned bytes put 0xE9 after the ASCII letters.
  const Order rows[] = {{"abc", "ABD", 2}, {"ab", "a", 1}, {"", "", 0}, {"a", "\xE9", 2},
                        {"Z", "_", 2},     {"9", "a", 2},  {"AbC", "abc", 0}};
  for (const Order& r : rows) EXPECT_EQ(cmpci(r.a, r.b), r.want) << r.a << " | " << r.b;
}

TEST(CTextSearch, NaturalOrderInBothForms) {
  // Runs of digits compare as numbers, so 10 comes after 9 and leading zeros do not count: "a1b"
  // and "a01c" are decided by b and c. A text that ends first comes first.
  const Order rows[] = {{"file10", "file9", 1}, {"file010", "FILE10", 0}, {"a1b", "a01c", 2},
                        {"a9", "a10", 2},       {"x007y", "x7y", 0},      {"img2.bmp", "IMG10.bmp", 2},
                        {"a", "ab", 2},         {"a0", "a", 1},           {"", "", 0},
                        {"10", "9z", 1},        {"a\xE9", "az", 1}};
  for (const Order& r : rows) {
    EXPECT_EQ(cmpnat(r.a, r.b), r.want) << r.a << " | " << r.b;
    EXPECT_EQ(cmpnatz(r.a, r.b), r.want) << r.a << " | " << r.b;
  }
}

TEST(CTextSearch, CompareByMode) {
  EXPECT_EQ(cmpint(3, -2), 1);
  EXPECT_EQ(cmpint(-3, 2), 2);
  EXPECT_EQ(cmpint(2, 2), 0);
  // Mode 0 compares bytes, where the 1 of "a10" comes before 9; mode 1 uses natural order and
  // gives the opposite. Mode 2 reports equality for different texts.
  EXPECT_EQ(cmpby(0, "a10", "a9"), 2);
  EXPECT_EQ(cmpby(1, "a10", "a9"), 1);
  EXPECT_EQ(cmpby(65536 + 1, "a10", "a9"), 1);  // the mode is taken as 16 bits
  EXPECT_EQ(cmpby(2, "a", "b"), 0);
  EXPECT_EQ(cmpdef("a", "B"), 2);
  EXPECT_EQ(cmpfirst("b,a", "B,z"), 0);
  EXPECT_EQ(cmpfirst("a,z", "b"), 2);
}

TEST(CTextSearch, PrefixesAndSuffixes) {
  // Leading spaces of the text are skipped. An empty prefix matches here, whereas an empty suffix
  // does not match in endsci.
  EXPECT_EQ(startsci("   Key=1", "key="), 1);
  EXPECT_EQ(startsci("ke", "key"), 0);
  EXPECT_EQ(startsci("x", ""), 1);
  // The result is the number of the prefix that matched, counted from 1.
  EXPECT_EQ(startswhich("debut", "fin", "DEB"), 2);
  EXPECT_EQ(startswhich("x", "fin", "deb"), 0);
  EXPECT_EQ(endsci("name.TXT", ".txt"), 1);
  EXPECT_EQ(endsci("abc", ""), 0);
  EXPECT_EQ(endsci("c", "abc"), 0);
  EXPECT_EQ(startskey(" Zoom=2", "zoom"), 1);
  // A key counts only when an equals sign follows it.
  EXPECT_EQ(startskey("zoom2", "zoom"), 0);
}

TEST(CTextSearch, EatpfxConsumesSpacesPrefixAndSpaces) {
  // A match removes the spaces before it, the prefix and the spaces after it. A failed call leaves
  // the text whole, and an empty prefix fails here, unlike in startsci.
  struct Row { const char* b; const char* pre; int ok; const char* left; };
  const Row rows[] = {{"  jj-mm", "JJ", 1, "-mm"},       {"jj  mm", "jj", 1, "mm"},
                      {"  DEB=  2020", "deb=", 1, "2020"}, {"abc", "", 0, "abc"},
                      {"abc", "x", 0, "abc"}};
  for (const Row& r : rows) {
    char b[32];
    std::snprintf(b, sizeof b, "%s", r.b);
    EXPECT_EQ(eatpfx(b, r.pre), r.ok) << r.b;
    EXPECT_STREQ(b, r.left) << r.b;
  }
  char b[] = " size = 3";
  // The space before the equals sign prevents the match; spaces after the sign are consumed.
  EXPECT_EQ(eatkey(b, "size"), 0);
  char c[] = " size= 3";
  EXPECT_EQ(eatkey(c, "SIZE"), 1);
  EXPECT_STREQ(c, "3");
}

TEST(CTextSearch, KeywordsAreTriedInListOrder) {
  txt out;
  char b[] = "debut=3";
  // "deb" is tried first and matches, although "debut" would fit better and "ut=3" is left over. A
  // longer keyword has to stand before its own beginning in the list.
  EXPECT_EQ(eatkw(out, b, "deb,debut"), 1);
  EXPECT_STREQ(out.text, "deb");
  EXPECT_STREQ(b, "ut=3");

  char c[] = "fin 7";
  EXPECT_EQ(eatkwi(c, " deb , , FIN ,"), 3);  // the empty item counts but never matches
  EXPECT_STREQ(c, "7");

  txtset(out, "old");
  char d[] = "zzz";
  // Without a match out is emptied, not left at its old content.
  EXPECT_EQ(eatkw(out, d, "a,b"), 0);
  EXPECT_STREQ(out.text, "");
  EXPECT_STREQ(d, "zzz");

  const char* t = "  b-x";
  EXPECT_EQ(findkw(t, "a,b,c"), 2);
  // The find calls only look, and out receives the keyword as the list spells it, B and not b.
  EXPECT_EQ(findkwt(out, t, "a,B"), 2);
  EXPECT_STREQ(out.text, "B");
  EXPECT_STREQ(t, "  b-x");
  EXPECT_EQ(findkw("x", ""), 0);
}

TEST(CTextSearch, CharacterPositions) {
  EXPECT_EQ(chpos("a/b/c", '/'), 2);
  EXPECT_EQ(chlast("a/b/c", '/'), 4);
  // The terminator can be searched for too, and its position is the length plus 1.
  EXPECT_EQ(chpos("abc", '\0'), 4);
  EXPECT_EQ(chlast("abc", '\0'), 4);
  EXPECT_EQ(chpos("abc", 'x'), 0);
  EXPECT_EQ(chlast("abc", 'x'), 0);
  EXPECT_EQ(chcount('a', "banana"), 3);
  // The first argument says which comma is wanted, counted from 1; a comma that does not exist
  // gives 0.
  EXPECT_EQ(commapos(2, "a,b,c"), 4);
  EXPECT_EQ(commapos(3, "a,b,c"), 0);
  EXPECT_EQ(commapos(0, "a,b,c"), 0);
  const char* t = "abc";
  EXPECT_EQ(strend(t), t + 3);
}

TEST(CTextSearch, CharacterFixes) {
  char a[] = "a.b.c";
  // The result is the length before the change. The zero now ends the text after a, though the
  // later bytes are still in the buffer.
  EXPECT_EQ(repch(a, '.', '\0'), 5);
  EXPECT_STREQ(a, "a");

  char b[] = "a-b-c";
  // The first byte of the pair is replaced by the second. A pair text of one byte changes nothing
  // and gives 1.
  EXPECT_EQ(repchpair(b, "-+"), 5);
  EXPECT_STREQ(b, "a+b+c");
  EXPECT_EQ(repchpair(b, "+"), 1);
  EXPECT_STREQ(b, "a+b+c");

  char c[] = "abcab";
  EXPECT_EQ(trch(c, "abz", "xyZ"), 5);
  EXPECT_STREQ(c, "xycxy");
  // The two lists differ in length, so the text stays as it is.
  EXPECT_EQ(trch(c, "", "q"), 5);
  EXPECT_STREQ(c, "xycxy");
  char c2[] = "aa";
  trch(c2, "aa", "xy");  // the first matching index wins
  EXPECT_STREQ(c2, "xx");

  char d[] = "banana";
  EXPECT_STREQ(delch(d, 'a'), "bnn");
  char e[] = "aabbcab";
  // The first occurrence of each byte stays, neighbours or not, and the result is the number
  // removed: 7 bytes shrink to 3, which gives 4.
  EXPECT_EQ(uniqch(e), 4);
  EXPECT_STREQ(e, "abc");
  char f[] = "banana";
  EXPECT_EQ(uniqch(f), 3);
  EXPECT_STREQ(f, "ban");

  // The literal is split because the e would otherwise be read as part of the hex escape.
  char g[] = "l\x92" "e\xE7u";
  fixquote(g);
  fixcedil(g);
  EXPECT_STREQ(g, "l'ecu");

  char h[] = "Ab\xE9z";
  EXPECT_STREQ(upstr(h), "AB\xE9Z");
  EXPECT_STREQ(lowstr(h), "ab\xE9z");
}

TEST(CTextSearch, PrintableAndPlural) {
  const char src[] = {'a', '\t', '\x80', '\0', 'b'};
  char dst[8];
  // The length is given, so the zero in the middle becomes a dot like the tab. With the
  // terminator, dst needs one byte more than the length.
  printable(src, 5, dst);
  EXPECT_STREQ(dst, "a.\x80.b");

  char one[] = "1 fichier(s) (S)";
  // The number passed decides, not the one in the text. For 1 both markers go, in either case, and
  // the space between them stays; for 3 the marker becomes an s.
  EXPECT_STREQ(plural(one, 1), "1 fichier ");
  char three[] = "1 fichier(s)";
  EXPECT_STREQ(plural(three, 3), "1 fichiers");
}

TEST(CTextSearch, Reversals) {
  struct Row { int from, to; const char* want; };
  // Bounds start at 1 and are included. A bound outside the text leaves everything unchanged and
  // is not cut to fit.
  const Row rows[] = {{2, 4, "adcbef"}, {0, 4, "abcdef"}, {2, 7, "abcdef"}, {1, 6, "fedcba"}};
  for (const Row& r : rows) {
    char b[] = "abcdef";
    EXPECT_STREQ(revpart(b, r.from, r.to), r.want) << r.from << ".." << r.to;
  }
  char c[] = "abc";
  EXPECT_STREQ(revpart(c, 2, 4), "abc");
  EXPECT_STREQ(revidx(c, -1, 1), "abc");
  // revidx counts from 0, and its result "bac" is what revstr then turns into "cab".
  EXPECT_STREQ(revidx(c, 0, 1), "bac");
  EXPECT_STREQ(revstr(c), "cab");
  char d[] = {'a', '\0', 'b'};
  revbuf(d, 3);
  EXPECT_EQ(d[0], 'b');
  EXPECT_EQ(d[1], '\0');
  EXPECT_EQ(d[2], 'a');
}

TEST(CTextSearch, CharacterClassesCompareSigned) {
  // The second text is read as pairs of low and high bounds.
  EXPECT_EQ(chinranges('q', "AZaz09"), 1);
  EXPECT_EQ(chinranges('_', "AZaz09"), 0);
  EXPECT_EQ(chinranges('\xE9', "AZaz09"), 0);
  EXPECT_EQ(chinranges('\xE9', "\x80z"), 1);   // 0x80 is below 'z' as a signed byte
  EXPECT_EQ(chinranges('\xE9', " \xFF"), 0);   // 0xFF is -1, below the space
  EXPECT_EQ(allinset("abba", "ab"), 1);
  EXPECT_EQ(allinset("abc", "ab"), 0);
  // An empty text passes, since no byte of it lies outside the set.
  EXPECT_EQ(allinset("", "ab"), 1);
  EXPECT_EQ(isaf('c'), 1);
  EXPECT_EQ(isaf('G'), 0);
}

TEST(CTextSearch, ReadingIntegers) {
  // parseint accepts one sign, so "+-5" gives 0, while parseint2 goes on through further signs and
  // gives -5. Both allow spaces around the sign, stop at the first other byte and hold at the int
  // limits.
  struct Row { const char* t; int one, two; };
  const Row rows[] = {{"  - 42abc", -42, -42}, {"+-5", 0, -5}, {"x12", 0, 0},
                      {"12,5", 12, 12},        {"", 0, 0},     {"+ 7", 7, 7},
                      {"99999999999", INT_MAX, INT_MAX}, {"-99999999999", INT_MIN, INT_MIN},
                      {"-2147483648", INT_MIN, INT_MIN}};
  for (const Row& r : rows) {
    EXPECT_EQ(parseint(r.t), r.one) << r.t;
    EXPECT_EQ(parseint2(r.t), r.two) << r.t;
  }
  EXPECT_EQ(parseint(nullptr), 0);
  // Takes a position from 1 and a length: bytes 5 and 6 are "01". A length past the end is cut, so
  // position 7 reads "02"; a start past the end or a zero length gives 0.
  EXPECT_EQ(midint("20240102", 5, 2), 1);
  EXPECT_EQ(midint("20240102", 7, 5), 2);
  EXPECT_EQ(midint("2024", 5, 2), 0);
  EXPECT_EQ(midint("2024", 1, 0), 0);
}

// Texts longer than 32767 bytes (a long line of a file) are searched and compared whole:
// no index wraps and no byte outside the texts is read.
TEST(CTextSearch, TextsBeyondSixteenBits) {
  std::string a(40000, 'x');
  // Index 39000 is position 39001. The match of "xQx" starts one byte earlier, and 39999 bytes x
  // remain.
  a[39000] = 'Q';
  EXPECT_EQ(findci(a.c_str(), "q"), 39001);
  EXPECT_EQ(findcs(a.c_str(), "xQx"), 39000);
  EXPECT_EQ(cntcs(a.c_str(), "Q"), 1);
  EXPECT_EQ(lastci(a.c_str(), "x"), 40000);
  EXPECT_EQ(chpos(a.c_str(), 'Q'), 39001);
  EXPECT_EQ(chlast(a.c_str(), '\0'), 40001);
  EXPECT_EQ(chcount('x', a.c_str()), 39999);
  std::string b = a;
  EXPECT_EQ(cmpci(a.c_str(), b.c_str()), 0);
  EXPECT_EQ(cmpnat(a.c_str(), b.c_str()), 0);
  // Only the last byte differs, so the comparison has to run to the very end to notice it.
  b[39999] = 'y';
  EXPECT_EQ(cmpci(a.c_str(), b.c_str()), 2);
  EXPECT_EQ(endsci(b.c_str(), "XY"), 1);
  EXPECT_EQ(afterci(a.c_str(), "q"), a.c_str() + 39001);
}

}  // namespace
