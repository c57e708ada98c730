/*
 * Checks short texts placed one after another in a shared ring of bytes. A result stays readable
 * until the ring restarts and later results overwrite it, so the tests check both how long results
 * last and that writing stays within the reserved bytes.
 */
#include "lib/tmpring.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Each test starts from an empty ring.
class TmpRing : public ::testing::Test {
 protected:
  void SetUp() override {
    // The two describe the same place and must be changed together: ringnext is tmpring +
    // ringused.
    ringused = 0;
    ringnext = tmpring;
  }
};

TEST_F(TmpRing, PlacesResultsOneAfterTheOther) {
  char* a = itos(12);
  EXPECT_EQ(a, tmpring);
  char* b = itos(-345);
  // "12" takes 3 bytes with its ending zero and "-345" takes 5, which makes the 8 used below.
  EXPECT_EQ(b, tmpring + 3);
  EXPECT_EQ(ringused, 8);
  EXPECT_STREQ(a, "12");
  EXPECT_STREQ(b, "-345");
}

TEST_F(TmpRing, RestartsWhenTheReservationWouldNotFit) {
  ringused = 134;
  ringnext = tmpring + 134;
  EXPECT_EQ(ringget(16), tmpring);  // 134 + 16 + 1 > 150
  ringused = 133;
  ringnext = tmpring + 133;
  EXPECT_EQ(ringget(16), tmpring + 133);
}

TEST_F(TmpRing, SixResultsStayValidTogether) {
  std::vector<char*> got;
  // Each text takes 12 bytes, so six need 72. The twenty later results of 10 bytes each go round
  // the ring and overwrite the first.
  for (int i = 0; i < 6; i++) got.push_back(itos(-1000000000 - i));
  for (int i = 0; i < 6; i++) EXPECT_EQ(std::string(got[i]), std::to_string(-1000000000 - i));
  for (int i = 0; i < 20; i++) itos(777777777);
  EXPECT_STRNE(got[0], "-1000000000");
}

TEST_F(TmpRing, ZeroPaddedIntegers) {
  struct Row { int i, w; const char* want; };
  // The width keeps the last characters: 123 at width 2 gives "23", and -123 loses its sign too. A
  // width of 30 is held to 11, the length of the lowest int.
  const Row rows[] = {{7, 2, "07"},  {123, 2, "23"}, {1234, 2, "34"}, {5, 3, "005"},
                      {0, 4, "0000"}, {-5, 3, "-05"}, {-123, 2, "23"}, {5, 0, ""},
                      {42, 30, "00000000042"}, {-2147483647 - 1, 11, "-2147483648"}};
  for (const Row& r : rows) EXPECT_STREQ(itosz(r.i, r.w), r.want) << r.i << " " << r.w;
}

// Whatever is asked, no result writes past its reservation: the ring bytes behind it keep
// their guard value.
TEST_F(TmpRing, WritesStayInsideTheirReservations) {
  struct Row { int start, room; char* (*make)(); };
  // The starts lie near the end of the ring, yet low enough that no restart happens. For 129 and
  // 12 the guard bytes are 141 up to the end.
  const Row rows[] = {
      {129, 12, [] { return itosz(-99, 40); }},
      {129, 12, [] { return itosz(-2147483647 - 1, 12); }},
      {128, 21, [] { return ftos(1e15f); }},
      {128, 21, [] { return ftos(-3.4e38f); }},
  };
  for (const Row& r : rows) {
    std::memset(tmpring, 'g', ringsize);
    ringused = static_cast<int16_t>(r.start);
    ringnext = tmpring + r.start;
    char* p = r.make();
    EXPECT_EQ(p, tmpring + r.start);
    // Strictly less, so the ending zero fits in the reservation too.
    EXPECT_LT(std::strlen(p), static_cast<size_t>(r.room));
    for (int k = r.start + r.room; k < ringsize; k++) EXPECT_EQ(tmpring[k], 'g') << k;
  }
}

TEST_F(TmpRing, Reals) {
  EXPECT_STREQ(ftos(1.5f), "1.500000");
  EXPECT_STREQ(trimzeros(ftos(1.5f)), "1.5");
  EXPECT_STREQ(trimzeros(ftos(3.0f)), "3");
  EXPECT_STREQ(ftos(-0.25f), "-0.250000");
  EXPECT_STREQ(ftos(1e15f), "1.000000e+15");
  // The zeros stay in a text with an exponent; cutting at its end would turn e+20 into e+2.
  EXPECT_STREQ(trimzeros(ftos(1e20f)), "1.000000e+20");
  char a[] = "2.500000", b[] = "100", c[] = "10.0";
  EXPECT_STREQ(trimzeros(a), "2.5");
  // Without a decimal point the zeros are part of the number and must stay.
  EXPECT_STREQ(trimzeros(b), "100");
  EXPECT_STREQ(trimzeros(c), "10");
}

TEST_F(TmpRing, LongIntegers) {
  EXPECT_STREQ(lltos(0), "0");
  EXPECT_STREQ(lltos(1234567890123LL), "1234567890123");
  EXPECT_STREQ(lltos(-42), "-42");
  // The lowest value has no positive counterpart in 64 bits, so it can't simply be negated before
  // its digits are written.
  EXPECT_STREQ(lltos(INT64_MIN), "-9223372036854775808");
}

TEST_F(TmpRing, CharactersAndWords) {
  EXPECT_STREQ(chtos('x'), "x");
  EXPECT_STREQ(plurals(2), "s");
  EXPECT_STREQ(plurals(1), "");
  EXPECT_STREQ(ouinon(0), "non");
  EXPECT_STREQ(ouinon(65536), "non");  // a 16-bit flag
  EXPECT_STREQ(ouinon(3), "oui");
  // In the format, u or U asks for capitals and 1 for the first letter alone; an empty format
  // gives the plain word.
  EXPECT_STREQ(ouinonfmt(1, "u1"), "O");
  EXPECT_STREQ(ouinonfmt(0, "U"), "NON");
  EXPECT_STREQ(ouinonfmt(0, "1"), "n");
  EXPECT_STREQ(ouinonfmt(1, ""), "oui");
}

}  // namespace
