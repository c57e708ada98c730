/*
 * Checks a pool of temporary texts: each formatter adds its result as the newest entry, and
 * trimming removes from that end. Marks remember a count to return to. The pool and its marks are
 * shared by all tests, so the fixture empties them.
 */
#include "lib/tmppool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

class TmpPool : public ::testing::Test {
 protected:
  void SetUp() override { poolfree(); }
  void TearDown() override {
    poolfree();
    itemclear(tmpmarks);
  }
};

TEST_F(TmpPool, Formatters) {
  // got is a std::string, so each result is copied as soon as it is made.
  struct Case {
    std::string got, want;
  } cases[] = {
      {wi(-42), "-42"},      {wic(7), "7,"},        {wch('A'), "A"},
      {wch(0x141), "A"},     {wi2(123), "23"},      {wi2(5), "05"},
      {wi4(7), "0007"},      {wi4(123456), "3456"}, {wpadr(4, "ab"), "ab  "},
      {wpadl(4, "ab"), "  ab"}, {wpadl(1, "abc"), "abc"}, {wpadr(-2, "ab"), "ab"},
      {wpadl(65539, "ab"), " ab"},  // widths are 16-bit
      {wstr(nullptr), ""},   {wcat2("a", "b"), "ab"}, {wcat3("a", nullptr, "c"), "ac"},
      {wpick(1, "a", "b"), "a"}, {wpick(0, "a", "b"), "b"},
      {wcatn(3, "x", "y", "z"), "xyz"}, {wcatn(1, "solo"), "solo"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
  // One entry for each of the 20 calls above, even for those that join several texts.
  EXPECT_EQ(lstcount(tmppool), 20);
}

TEST_F(TmpPool, ResultsAreThePoolsNewestTexts) {
  char* a = wi(1);
  char* b = wstr("two");
  EXPECT_EQ(lstget(tmppool, 1), b);
  EXPECT_EQ(lstget(tmppool, 2), a);
  char* buf = wbuf(10);
  EXPECT_STREQ(buf, "");  // a text from the start
  // Ten characters and the ending zero: wbuf(10) must leave room for 11 bytes.
  strcpy(buf, "0123456789");
  EXPECT_STREQ(lstget(tmppool, 1), "0123456789");
  pooltrim(1);
  EXPECT_EQ(lstcount(tmppool), 1);
  EXPECT_STREQ(lstget(tmppool, 1), "1");  // the oldest stays
  pooltrim(-5);
  EXPECT_EQ(lstcount(tmppool), 0);
}

TEST_F(TmpPool, ReleaseTrimsBackToTheMark) {
  wi(1);
  poolmark();
  wi(2);
  poolmark();
  wi(3);
  wi(4);
  wi(5);
  // The marks stand at 1 and 2. The newest is used first, so five texts go back to 2, and the next
  // release goes back to 1.
  poolrelease();
  EXPECT_EQ(lstcount(tmppool), 2);
  EXPECT_STREQ(lstget(tmppool, 1), "2");
  poolrelease();
  EXPECT_EQ(lstcount(tmppool), 1);
  EXPECT_STREQ(itemstr(tmpmarks), "");
  poolfree();
  EXPECT_EQ(lstcount(tmppool), 0);
}
