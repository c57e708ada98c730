#include "lib/txtlist.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "lib/numhelp.h"
#include "lib/txt.h"
#include "tests/lib/txtlist_fixture.h"

namespace {

TEST(TxtList, FreshListIsEmptyInModeZero) {
  txtlist l;
  EXPECT_EQ(l.head, nullptr);
  EXPECT_EQ(l.cmpmode, 0);
  EXPECT_EQ(lstcount(l), 0);
  EXPECT_EQ(lstisempty(l), 1);
  EXPECT_EQ(lstany(l), 0);
  EXPECT_EQ(lstget(l, 1), nullptr);
  EXPECT_EQ(lstmaxlen(l), 0);
}

TEST(TxtList, AddingAtEitherEndAndByPosition) {
  txtlist l;
  lstadd(l, "b");
  lstadd2(l, "c", "d");
  lstadd3(l, "e", "f", "g");
  lstaddempty(l);
  lstaddown(l, sdup("h"));
  lstpush(l, "a");
  lstpushown(l, sdup("0"));
  EXPECT_EQ(lstshow(l), "0|a|b|cd|efg||h");
  EXPECT_EQ(lstcount(l), 7);
  EXPECT_EQ(lstmaxlen(l), 3);
  EXPECT_EQ(lstsumlen(l, 2), 9 + 14);

  txtlist m;
  lstinsatown(m, 5, sdup("x"));     // empty list: the only element
  lstinsat(m, 1, "w");              // front
  lstinsat(m, 3, "z");              // after element 2
  lstinsat(m, 9, "end");            // beyond count + 1: appended
  lstinsat(m, 2, "y");
  lstinsat(m, 0, "v");              // below 1: front
  EXPECT_EQ(lstshow(m), "v|w|y|x|z|end");
}

TEST(TxtList, UniqueAddingComparesIgnoringCase) {
  txtlist l;
  EXPECT_NE(lstadduniq(l, "a"), 0);
  EXPECT_EQ(lstadduniq(l, "A"), 0);
  EXPECT_NE(lstadduniq(l, ""), 0);
  EXPECT_NE(lstadduniq(l, ""), 0);  // the empty text is never found
  EXPECT_EQ(lstadduniqown(l, sdup("A")), 0);
  EXPECT_EQ(lstadduniqown(l, sdup("b")), 1);
  EXPECT_EQ(lstinsuniq(l, "B"), 0);
  EXPECT_EQ(lstinsuniqown(l, sdup("B")), 0);
  EXPECT_EQ(lstinsuniqown(l, sdup("0")), 1);
  EXPECT_EQ(lstshow(l), "0|a|||b");
}

// A new text goes in front of the first element it does not exceed, so in front of equal ones.
TEST(TxtList, SortedInsertionPutsNewBeforeEqual) {
  txtlist l;
  lstins(l, "b");
  lstins(l, "a");
  lstins(l, "B");
  EXPECT_EQ(lstshow(l), "a|B|b");
  lstinsown(l, sdup("c"));
  lstinsown(l, sdup("A"));
  EXPECT_EQ(lstshow(l), "A|a|B|b|c");
  EXPECT_EQ(lstissorted(l), 1);

  // Mode 0 folds case, then compares unsigned: an accented letter sorts after 'z'.
  txtlist u;
  lstins(u, "\xE9");
  lstins(u, "z");
  lstins(u, "Z1");
  EXPECT_EQ(lstshow(u), "z|Z1|\xE9");
}

TEST(TxtList, SortIsAscendingWithEqualOnesReversed) {
  txtlist l;
  lstfill(l, {"x", "Y", "y", "a"});
  lstsort(l);
  EXPECT_EQ(lstshow(l), "a|x|y|Y");

  txtlist u;
  lstfill(u, {"b", "A", "a", "B", "c"});
  lstsortuniq(u);
  EXPECT_EQ(lstshow(u), "a|B|c");
}

TEST(TxtList, CompareModes) {
  struct {
    int mode;
    const char* sorted;
  } cases[] = {{0, "a10|a9|b"}, {1, "a9|a10|b"}};
  for (auto& c : cases) {
    txtlist l;
    lstsetmode(l, c.mode);
    lstfill(l, {"b", "a9", "a10"});
    lstsort(l);
    EXPECT_EQ(lstshow(l), c.sorted) << "mode " << c.mode;
    EXPECT_EQ(lstissorted(l), 1);
  }
  txtlist l;
  lstfill(l, {"b", "a"});
  EXPECT_EQ(lstissorted(l), 0);
  EXPECT_EQ(lstcmp(l, "b", "A"), 1);
  EXPECT_EQ(lstcmp(l, "a", "B"), 2);
  EXPECT_EQ(lstcmp(l, "a", "A"), 0);

  // Any other mode makes every text equal: insertion always goes to the front.
  lstsetmode(l, 2);
  lstins(l, "c");
  lstins(l, "0");
  EXPECT_EQ(lstshow(l), "0|c|b|a");
  EXPECT_EQ(lstissorted(l), 1);
}

// Name order: each text after the one before it ignoring case, none repeated, whatever the
// compare mode says.
TEST(TxtList, NameOrderIsStrictAndIgnoresCase) {
  struct {
    std::initializer_list<const char*> texts;
    int want;
  } cases[] = {{{}, 1},           {{"a"}, 1},        {{"", "a", "B", "c"}, 1},
               {{"a", "A"}, 0},   {{"b", "a"}, 0},   {{"a10", "a9"}, 1},
               {{"a9", "a10"}, 0}, {{"ab", "a"}, 0}, {{"A:AB", "a:af", "B"}, 1}};
  for (auto& c : cases) {
    txtlist l;
    lstsetmode(l, 1);
    lstfill(l, c.texts);
    EXPECT_EQ(lstisnameorder(l), c.want) << lstshow(l);
  }
}

// A list already in name order keeps its order through the sort; every list must come out
// as sorting its texts by name without repeats gives, the last added of equal names kept.
TEST(TxtList, SortUniqOfListsInOrderOrNot) {
  std::initializer_list<const char*> cases[] = {
      {"a", "b", "c"}, {"", "A:AB", "a:af", "B"}, {"a", "A"}, {"A", "a", "b"},
      {"b", "a"},      {"a", "b", "B"},            {"x"},      {"a10", "a9", "b"}};
  for (auto& c : cases) {
    txtlist l;
    lstfill(l, c);
    std::vector<const char*> want(c.begin(), c.end());
    lstsortuniqtexts(want);
    std::string shown;
    for (size_t i = 0; i < want.size(); i++) shown += (i ? "|" : "") + std::string(want[i]);
    lstsortuniq(l);
    EXPECT_EQ(lstshow(l), shown);
  }
  // The sort makes the index anew: a text changed in place through the chain is found after it.
  txtlist l;
  lstfill(l, {"a", "b", "c"});
  EXPECT_EQ(lstfind(l, "b"), 2);
  l.head->next->text[0] = 'B';
  l.head->next->next->text[0] = 'd';
  lstsort(l);
  EXPECT_EQ(lstfind(l, "d"), 3);
  EXPECT_EQ(lstfind(l, "c"), 0);
}

TEST(TxtList, FindingIgnoresCaseAndNeverFindsTheEmptyText) {
  txtlist l;
  lstfill(l, {"", "alpha", "  KEY=5", "Beta"});
  EXPECT_EQ(lstfind(l, ""), 0);
  EXPECT_EQ(lstfind(l, nullptr), 0);
  EXPECT_EQ(lstfind(l, "BETA"), 4);
  EXPECT_EQ(lstfind(l, "alp"), 0);
  EXPECT_EQ(lstfindpre(l, "key="), 3);
  EXPECT_EQ(lstfindpre(l, "alp"), 2);
  EXPECT_EQ(lstfindpre(l, ""), 0);
  EXPECT_EQ(lstfindsub(l, "ET"), 4);
  EXPECT_EQ(lstfindsub(l, "y=5"), 3);
  EXPECT_EQ(lstfindby(l, "beta", 'X'), 4);
  EXPECT_EQ(lstfindby(l, "key", 'D'), 3);
  EXPECT_EQ(lstfindby(l, "PH", 'M'), 2);
  EXPECT_EQ(lstfindby(l, "beta", 'x'), 0);
  EXPECT_EQ(lstfindby(l, "beta", 'Q'), 0);
}

TEST(TxtList, PoppingTakesTheFirstElement) {
  txtlist l;
  lstfill(l, {"one", "two", "three"});
  EXPECT_EQ(took(lstpopnew(l)), "one");
  txt t;
  lstpop(l, t);
  EXPECT_STREQ(txtstr(t), "two");
  char buf[16];
  lstpopbuf(l, buf);
  EXPECT_STREQ(buf, "three");
  EXPECT_EQ(lstisempty(l), 1);
  EXPECT_EQ(took(lstpopnew(l)), "");
  lstpop(l, t);
  EXPECT_STREQ(txtstr(t), "");
  strcpy(buf, "old");
  lstpopbuf(l, buf);
  EXPECT_STREQ(buf, "");
}

TEST(TxtList, IndexesOutOfRangeChangeNothing) {
  txtlist l;
  lstfill(l, {"a", "b"});
  for (int n : {-1, 0, 3}) {
    lstdel(l, n);
    lstput(l, n, "x");
    lstltrim(l, n);
    lstrtrim(l, n);
    lstpad(l, n, 5);
    lstrepl(l, n, "a", "x");
    lstreplall(l, n, "a", "x");
    lstswap(l, 1, n);
    EXPECT_EQ(lstget(l, n), nullptr);
  }
  EXPECT_EQ(lstshow(l), "a|b");

  txtlist one;
  lstadd(one, "only");
  lstdel(one, 1);
  EXPECT_EQ(lstisempty(one), 1);
  lstdellast(one);
  EXPECT_EQ(lstisempty(one), 1);
}

TEST(TxtList, DeletingAndRewritingElements) {
  txtlist l;
  lstfill(l, {"a", "b", "c", "d"});
  lstdel(l, 2);
  lstdellast(l);
  EXPECT_EQ(lstshow(l), "a|c");
  lstput(l, 2, "see");
  lstput(l, 2, lstget(l, 2) + 1);  // from its own text
  EXPECT_EQ(lstshow(l), "a|ee");
  lstdel(l, 1);
  EXPECT_EQ(lstshow(l), "ee");
}

TEST(TxtList, EditingOneElement) {
  txtlist l;
  lstfill(l, {"  ab  ", "xAbxab", "aaa", "ab"});
  lstltrim(l, 1);
  EXPECT_STREQ(lstget(l, 1), "ab  ");
  lstrtrim(l, 1);
  EXPECT_STREQ(lstget(l, 1), "ab");
  lstrepl(l, 2, "ab", "-");
  EXPECT_STREQ(lstget(l, 2), "x-xab");
  lstreplall(l, 3, "a", "aa");
  EXPECT_STREQ(lstget(l, 3), "aaaaaa");
  lstpad(l, 4, 4);
  EXPECT_STREQ(lstget(l, 4), "ab  ");
  lstpad(l, 4, 2);
  EXPECT_STREQ(lstget(l, 4), "ab  ");
  lstswap(l, 1, 4);
  EXPECT_EQ(lstshow(l), "ab  |x-xab|aaaaaa|ab");
  lstrepch(l, 'a', 'o');
  EXPECT_EQ(lstshow(l), "ob  |x-xob|oooooo|ob");
}

TEST(TxtList, DedupeKeepsTheFirstOfEachRunOfNeighbours) {
  txtlist l;
  lstfill(l, {"a", "A", "b", "a"});
  lstdedupe(l);
  EXPECT_EQ(lstshow(l), "a|b|a");

  txtlist m;
  lstfill(m, {"x", "X", "x", "", ""});
  lstdedupe(m);
  EXPECT_EQ(lstshow(m), "x|");
}

TEST(TxtList, ReversingAndEmptyElements) {
  txtlist l;
  lstfill(l, {"1", "2", "3", "4", "5"});
  lstreverse(l);
  EXPECT_EQ(lstshow(l), "5|4|3|2|1");
  lstrevrange(l, -3, 2);
  EXPECT_EQ(lstshow(l), "4|5|3|2|1");
  lstrevrange(l, 3, 99);
  EXPECT_EQ(lstshow(l), "4|5|1|2|3");

  txtlist e;
  lstfill(e, {"", "", "a", "", "", "", "b", ""});
  lstsqueezeempty(e);
  EXPECT_EQ(lstshow(e), "|a||b|");
  lstdelempty(e);
  EXPECT_EQ(lstshow(e), "a|b");
}

TEST(TxtList, SwapHeadExchangesWholeChains) {
  txtlist l;
  lstfill(l, {"a", "b"});
  txtnode* other = nullptr;
  lstswaphead(l, &other);
  EXPECT_EQ(lstisempty(l), 1);
  lstswaphead(l, &other);
  EXPECT_EQ(lstshow(l), "a|b");
  EXPECT_EQ(other, nullptr);
}

// lstmoveall takes (destination, source); lstmoveto takes (source, destination, n).
TEST(TxtList, MovingBetweenListsHonoursArgumentOrder) {
  txtlist dst, src;
  lstfill(dst, {"d"});
  lstfill(src, {"s1", "s2"});
  lstmoveall(dst, src);
  EXPECT_EQ(lstshow(dst), "d|s1|s2");
  EXPECT_EQ(lstisempty(src), 1);

  lstcopyall(src, dst);
  EXPECT_EQ(lstshow(src), "d|s1|s2");
  EXPECT_EQ(lstshow(dst), "d|s1|s2");
  lstcopyall(src, src);
  EXPECT_EQ(lstshow(src), "d|s1|s2|d|s1|s2");

  txtlist to;
  lstmoveto(dst, to, 2);
  EXPECT_EQ(lstshow(dst), "d|s2");
  EXPECT_EQ(lstshow(to), "s1");
  lstmoveto(dst, to, 0);
  lstmoveto(dst, to, 3);
  EXPECT_EQ(lstshow(dst), "d|s2");
  EXPECT_EQ(lstshow(to), "s1");
}

TEST(TxtList, ClearFreesEverything) {
  txtlist l;
  lstfill(l, {"a", "b"});
  lstclear(l);
  EXPECT_EQ(lstisempty(l), 1);
  lstadd(l, "c");
  lstdrop(l);
  EXPECT_EQ(l.head, nullptr);
}

void shout(txt& t) {
  txtcat(t, "!");
}

std::string order;

void record(txt& t) {
  order += txtstr(t);
}

int dropb(txt& t) {
  txtcat(t, "+");
  return txteq(t, "b+");
}

TEST(TxtList, VisitingWithACallersFunction) {
  txtlist l;
  lstfill(l, {"a", "b", "c"});
  lsteach(l, shout);
  EXPECT_EQ(lstshow(l), "a!|b!|c!");
  order.clear();
  lsteachback(l, record);
  EXPECT_EQ(order, "c!b!a!");

  txtlist f;
  lstfill(f, {"a", "b", "c"});
  EXPECT_EQ(lstfilter(f, dropb), 1);
  EXPECT_EQ(lstshow(f), "a+|c+");
  EXPECT_EQ(lstfilter(f, dropb), 0);
  EXPECT_EQ(lstshow(f), "a++|c++");
}

void joinpair(txt& a, txt& b) {
  txtcat(a, txtstr(b));
}

// Deletes the second of two equal neighbours (code 2), the first when it is "x" (code 1).
int pairrule(txt& a, txt& b) {
  if (txteq(a, txtstr(b))) return 2;
  if (txteq(a, "x")) return 1;
  txtcat(b, ".");
  return 0;
}

int dropboth(txt&, txt&) {
  return 3;
}

TEST(TxtList, VisitingPairsFromTheEnd) {
  txtlist l;
  lstfill(l, {"a", "b", "c"});
  lstpairseach(l, joinpair);
  EXPECT_EQ(lstshow(l), "abc|bc|c");

  txtlist p;
  lstfill(p, {"x", "a", "a", "b"});
  EXPECT_EQ(lstpairs(p, pairrule), 1);
  // k=3 (a,b): b. ; k=2 (a,a): drop the second a; k=1 (x,a): drop x.
  EXPECT_EQ(lstshow(p), "a|b.");

  // Code 3 drops both and skips past the pair that would now lack its second element.
  txtlist q;
  lstfill(q, {"1", "2", "3", "4", "5"});
  EXPECT_EQ(lstpairs(q, dropboth), 1);
  EXPECT_EQ(lstshow(q), "1");

  txtlist none;
  lstadd(none, "alone");
  EXPECT_EQ(lstpairs(none, dropboth), 0);
  EXPECT_EQ(lstshow(none), "alone");
}

}  // namespace

// Sorting and de-duplicating texts held elsewhere keeps the same texts in the same order as
// lstsortuniq of a list they were added to: which of the texts equal ignoring case stays
// (the last added) included.
TEST(TxtList, SortUniqOfTextsMatchesTheList) {
  const std::vector<std::vector<const char*>> base = {
      {},
      {"B:AC"},
      {"b", "a", "B", "A", "b"},
      {"", "x", "", "X", "x"},
      {"AB:CD", "A", "AB", "ab:cd", "Ab:Cd", "a", "ABC"},
      {"3", "10", "2", "z", "Z", "\xE9", "\xC9", "~"},
      {"Z", "\xC9", "A", "B:AC", "\xE9X", "AB", "A", "", "~"},  // no small letters
  };
  // Long lists, with and without small letters.
  static const char* const names[] = {"AB", "ab", "C:EF", "\xC9", "B", "AAB", "c:ef", "D", "", "AB"};
  auto cases = base;
  for (int small = 0; small < 2; ++small) {
    std::vector<const char*> many;
    for (int i = 0; i < 45; ++i) {
      const char* t = names[(i * 7) % 10];
      if (!small && t[0] >= 'a') t = "E";
      many.push_back(t);
    }
    cases.push_back(many);
  }
  for (const auto& texts : cases) {
    txtlist l;
    for (const char* t : texts) lstadd(l, t);
    lstsortuniq(l);
    std::vector<const char*> got = texts;
    lstsortuniqtexts(got);
    ASSERT_EQ(int(got.size()), lstcount(l));
    for (size_t i = 0; i < got.size(); ++i) EXPECT_STREQ(got[i], lstget(l, int(i) + 1)) << i;
  }
}
