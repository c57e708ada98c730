/*
 * Exercises editing of nul-terminated text in the caller's own buffer: trimming, cutting, padding,
 * inserting, moving and replacing. Most calls return a pointer to the edited text, so a test can
 * check the result in the same expression. Tables of rows run several inputs through one
 * operation, each in a fresh Buf, because the edits overwrite their input.
 */
#include "lib/ctextedit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lib/txt.h"

namespace {

// A roomy working buffer holding s.
struct Buf {
  // The 64 bytes leave room for edits that lengthen the text; a longer input would be cut at 63
  // characters.
  char b[64];
  explicit Buf(const char* s) { std::snprintf(b, sizeof b, "%s", s); }
};

TEST(CTextEdit, Measures) {
  EXPECT_EQ(slen(nullptr), 0);
  EXPECT_EQ(slen("abc"), 3);
  EXPECT_EQ(isempty(""), 1);
  EXPECT_EQ(notempty(" "), 1);
  EXPECT_EQ(hasnonsp("   "), 0);
  EXPECT_EQ(hasnonsp("  x "), 1);
  EXPECT_EQ(lastch("ab"), 'b');
  EXPECT_EQ(lastch("a\xE9"), -23);  // signed byte
  EXPECT_EQ(lastch(""), 0);
  EXPECT_EQ(skipsp("  a "), 2);
  EXPECT_STREQ(skipspp("  a "), "a ");
  // The length kept includes the leading space, so " a  " gives 2.
  EXPECT_EQ(rtrimlen(" a  "), 2);
  // Gives the bytes before the first comma, or the whole length if there is none.
  EXPECT_EQ(commalen("ab,c"), 2);
  EXPECT_EQ(commalen("abc"), 3);
  // The second text holds pairs of bounds, a to z and 0 to 9. The count stops at the first byte
  // outside them, the '-'.
  EXPECT_EQ(spanranges("ab12-x", "az09"), 4);
}

TEST(CTextEdit, Trims) {
  // trimcommas removes the whole closing run of commas and spaces. endcomma cuts that run right
  // after its first comma, so "a, b , ," becomes "a, b ,"; without a comma it only drops closing
  // spaces, and a text of spaces alone stays as it is.
  struct Row { char* (*op)(char*); const char* in; const char* want; };
  const Row rows[] = {
      {ltrim, "  a b ", "a b "},     {rtrim, "  a b ", "  a b"},  {nospace, "  a b ", "ab"},
      {trimcommas, "a, b , ,", "a, b"}, {trimcommas, " , ,", ""},
      {endcomma, "a, b , ,", "a, b ,"}, {endcomma, "a b  ", "a b"}, {endcomma, "   ", "   "},
      {endcomma, "a,", "a,"},        {endcomma, " , ,", " ,"},
  };
  for (const Row& r : rows) {
    Buf b(r.in);
    EXPECT_STREQ(r.op(b.b), r.want) << "'" << r.in << "'";
  }
}

TEST(CTextEdit, TrimsOfAByte) {
  Buf a("x--");
  EXPECT_STREQ(rtrimch(a.b, '-'), "x");
  Buf b("---");
  EXPECT_STREQ(rtrimch(b.b, '-'), "");
  Buf c("--x-");
  EXPECT_STREQ(ltrimch(c.b, '-'), "x-");
  Buf d("**x**");
  // The second argument is a set of bytes, and the calls work on d one after the other. An empty
  // set trims nothing.
  EXPECT_STREQ(ltrimchs(d.b, "*/"), "x**");
  EXPECT_STREQ(rtrimchs(d.b, "*"), "x");
  EXPECT_STREQ(rtrimchs(d.b, ""), "x");
  Buf e("a,,b,,,");
  EXPECT_STREQ(squeezech(e.b, ','), "a,b,");
}

TEST(CTextEdit, Cuts) {
  // For cuthead and cuttail the number is what to remove, so a negative one changes nothing. For
  // cutto and keeptail it is what to keep, so a negative one empties the text. Numbers past the
  // length stop at the length.
  struct Row { char* (*op)(char*, int); const char* in; int n; const char* want; };
  const Row rows[] = {
      {cuthead, "abc", 5, ""},    {cuthead, "abc", 1, "bc"},   {cuthead, "abc", -1, "abc"},
      {cuttail, "abc", 1, "ab"},  {cuttail, "abc", 3, ""},     {cuttail, "abc", -2, "abc"},
      {cutto, "abc", 2, "ab"},    {cutto, "abc", 5, "abc"},    {cutto, "abc", -1, ""},
      {keeptail, "abcd", 2, "cd"}, {keeptail, "abcd", 9, "abcd"}, {keeptail, "abcd", -1, ""},
  };
  for (const Row& r : rows) {
    Buf b(r.in);
    EXPECT_STREQ(r.op(b.b, r.n), r.want) << r.in << " " << r.n;
  }
}

TEST(CTextEdit, FillsAndPads) {
  char b[16];
  EXPECT_STREQ(fillch(b, 3, 'x'), "xxx");
  EXPECT_STREQ(fillch(b, -2, 'x'), "");
  EXPECT_STREQ(fillsp(b, 2), "  ");
  EXPECT_STREQ(clr(b), "");
  Buf p("ab");
  EXPECT_STREQ(padsp(p.b, 4), "ab  ");
  // Padding only lengthens; a width below the current length leaves the text alone.
  EXPECT_STREQ(padsp(p.b, 1), "ab  ");
  // The block belongs to the caller and goes back through freebuf, also when a negative count
  // gives an empty text.
  char* s = spaces(3);
  EXPECT_STREQ(s, "   ");
  freebuf(s);
  s = spaces(-1);
  EXPECT_STREQ(s, "");
  freebuf(s);
}

TEST(CTextEdit, BoundedCopies) {
  char b[8];
  std::memset(b, 'z', sizeof b);
  // The rest of the field up to and including b[5] is zeroed, so a count of n needs n + 1 bytes.
  // The result is always the destination plus n, however short the source.
  EXPECT_EQ(ncopy(b, 5, "ab"), b + 5);
  EXPECT_STREQ(b, "ab");
  for (int i = 2; i <= 5; i++) EXPECT_EQ(b[i], '\0') << i;
  EXPECT_EQ(b[6], 'z');
  ncopy(b, 2, "abcdef");
  EXPECT_STREQ(b, "ab");

  // Here the result points at the end of what was copied, so "xy" with a limit of 7 gives b + 2.
  EXPECT_EQ(ncopy2(b, 3, "abcdef"), b + 3);
  EXPECT_STREQ(b, "abc");
  EXPECT_EQ(ncopy2(b, 7, "xy"), b + 2);
  EXPECT_STREQ(b, "xy");

  // The count decides, not a terminator: the zero in the middle is copied like other bytes and a
  // closing zero is added after the third.
  const char src[] = {'a', '\0', 'b'};
  EXPECT_EQ(bcopyn(b, src, 3), b + 3);
  EXPECT_EQ(b[2], 'b');
  EXPECT_EQ(b[3], '\0');
}

TEST(CTextEdit, Clamprange) {
  // Positions start at 1. A start before the text loses the part in front: -1 with 3 bytes covers
  // -1, 0 and 1, so one byte is left. The count can go negative, as -5 with 3 gives -3, so only a
  // count above zero means there is something to handle.
  struct Row { int len, pos, n, wpos, wn; };
  const Row rows[] = {{6, 5, 10, 5, 2}, {6, -1, 3, 1, 1}, {6, 7, 2, 7, 0}, {6, 2, 3, 2, 3},
                      {6, -5, 3, 1, -3}};
  for (const Row& r : rows) {
    int pos = r.pos, n = r.n;
    clamprange(r.len, &pos, &n);
    EXPECT_EQ(pos, r.wpos);
    EXPECT_EQ(n, r.wn);
  }
}

TEST(CTextEdit, Insert) {
  // Positions start at 1: 0 inserts at the front, and a position past the end appends.
  struct Row { int p; const char* s; const char* want; };
  const Row rows[] = {{2, "X", "aXbc"}, {9, "X", "abcX"}, {1, "XY", "XYabc"},
                      {4, "X", "abcX"}, {0, "X", "Xabc"}, {2, "", "abc"}};
  for (const Row& r : rows) {
    Buf b("abc");
    EXPECT_STREQ(insat(b.b, r.p, r.s), r.want) << r.p;
  }
  Buf b("abc");
  // This form counts from 0, so index 1 is the same place as position 2 above.
  EXPECT_STREQ(insat0(b.b, 1, "X"), "aXbc");
}

TEST(CTextEdit, MoveBlock) {
  // Indexes start at 0 and both block ends are included: 3 to 4 is "de".
  struct Row { int a, b, t; const char* want; };
  const Row rows[] = {
      {3, 4, 1, "adebcf"},  // block moves left to start at t
      {1, 2, 5, "adebcf"},  // block moves right to end at t - 1
      {1, 2, 6, "adefbc"},  // up to the end
      {1, 2, 3, "abcdef"},  // t right behind the block: nothing
      {3, 2, 0, "abcdef"},  // empty block
      {4, 9, 0, "abcdef"},  // block past the end
  };
  for (const Row& r : rows) {
    Buf s("abcdef");
    EXPECT_STREQ(moveblock(s.b, r.a, r.b, r.t), r.want) << r.a << " " << r.b << " " << r.t;
  }
}

TEST(CTextEdit, Replace) {
  // n limits the replacements, but 0 still allows one. Matching ignores case. The scan goes on
  // behind the inserted text, so replacing a with aa in "aaa" ends at six letters. An empty
  // pattern changes nothing.
  struct Row { int n; const char* in; const char* a; const char* b; const char* want; };
  const Row rows[] = {
      {999, "AbxaB", "ab", "c", "cxc"},   {1, "abab", "ab", "X", "Xab"},
      {0, "abab", "ab", "X", "Xab"},      {2, "ababab", "AB", "X", "XXab"},
      {999, "aaa", "a", "aa", "aaaaaa"},  {999, "abc", "", "x", "abc"},
      {999, "abc", "z", "x", "abc"},
  };
  for (const Row& r : rows) {
    Buf s(r.in);
    EXPECT_STREQ(replacen(s.b, r.n, r.a, r.b), r.want) << r.in << " " << r.n;
  }
  Buf g("AbxaB");
  EXPECT_STREQ(xsecureplace(g.b, 999, "ab", "c"), "cxc");
  Buf h("axa");
  // With a replacement longer than the pattern the text would grow, and it is left unchanged.
  EXPECT_STREQ(xsecureplace(h.b, 999, "a", "bb"), "axa");
}

TEST(CTextEdit, Exchanges) {
  int i = 1, j = 2;
  swapi(&i, &j);
  EXPECT_EQ(i, 2);
  EXPECT_EQ(j, 1);
  int16_t s = 3, t = -4;
  swapsh(&s, &t);
  EXPECT_EQ(s, -4);
  EXPECT_EQ(t, 3);
  char p[8] = "ab", q[8] = "wxyz";
  // Whole texts are exchanged, so each array must be able to hold the longer one and its
  // terminator.
  swapstr(p, q);
  EXPECT_STREQ(p, "wxyz");
  EXPECT_STREQ(q, "ab");
  // Only the first byte of each changes place; a negative count exchanges nothing.
  swapbytes(p, q, 1);
  EXPECT_STREQ(p, "axyz");
  EXPECT_STREQ(q, "wb");
  swapbytes(p, q, -1);
  EXPECT_STREQ(p, "axyz");
}

TEST(CTextEdit, SortchComparesSignedBytes) {
  // As signed bytes 0x80 is -128 and 0xE9 is -23, so both come before the ASCII letters, and Z
  // comes before a.
  Buf a("gabuzomeu");
  EXPECT_STREQ(sortch(a.b), "abegmouuz");
  Buf b("a\xE9Z\x80");
  EXPECT_STREQ(sortch(b.b), "\x80\xE9Za");
  Buf c("x");
  EXPECT_STREQ(sortch(c.b), "x");
}

TEST(CTextEdit, SeedrandSeedsOnlyOnce) {
  seedrand();
  // The seed 5 is set after the first seedrand, so the same seed must later give the same first
  // number unless the second call seeds again.
  std::srand(5);
  int first = std::rand();
  std::srand(5);
  seedrand();  // a later call leaves the generator alone
  EXPECT_EQ(std::rand(), first);
}

TEST(CTextEdit, LongTextsAreEditedWhole) {
  // 40000 does not fit in a signed 16-bit index, so a narrower counter would show up here.
  std::string s(40000, ' ');
  s += "ab";
  std::string buf = s + std::string(8, '\0');
  EXPECT_EQ(skipsp(buf.data()), 40000);
  EXPECT_STREQ(ltrim(buf.data()), "ab");
  std::string t(40000, 'a');
  t += "  ";
  EXPECT_EQ(rtrimlen(t.c_str()), 40000);
  EXPECT_EQ(lastch(t.c_str()), ' ');
}

}  // namespace
