/*
 * Exercises a stopwatch that adds up timed runs and can show the total as text. Time comes from
 * the headless platform's tick count, moved by hand with plat::hladvance, so no test really waits.
 * Elapsed time counts towards a total between start and stop, and display switches such as
 * chronodays change how the same total is split or written.
 */
#include "lib/chrono.h"

#include <gtest/gtest.h>

#include "platform/headless.h"

namespace {

struct ChronoTest : ::testing::Test {
  // Resets the platform before each test, so ticks moved by one test do not carry over; the wrap
  // test relies on a known starting tick.
  void SetUp() override { plat::hlreset(); }
};

// The result is copied into a std::string before the local txt goes out of scope.
std::string text(chrono& c) {
  txt out;
  return chronotxt(c, out);
}

}  // namespace

TEST_F(ChronoTest, TextsOfElapsedTimes) {
  // Parts after the leading one are padded to two digits, except hours after days. 307 is 5 * 60 +
  // 7, hence "5mn 07s". 720 still shows "00s", but the hour forms do not. Without days, 90000
  // seconds stay 25 hours.
  struct { int secs; bool days; const char* want; } cases[] = {
      {0, false, "0s"},          {7, false, "7s"},
      {307, false, "5mn 07s"},   {720, false, "12mn 00s"},
      {3900, false, "1h 05mn"},  {3600, false, "1h 00mn"},
      {90000, false, "25h 00mn"}, {86400 + 307, true, "1j 0h 05mn 07s"},
      {2 * 86400 + 3 * 3600 + 4 * 60, true, "2j 3h 04mn"}, {3900, true, "1h 05mn"},
      {59, true, " 59s"},  // only a leading "0" is taken off
      // Hours past the 16-bit field are shown as they are, never wrapped.
      {9999 * 3600, false, "9999h 00mn"}, {40000 * 3600 + 60, false, "40000h 01mn"},
      {65536 * 3600, false, "65536h 00mn"},
  };
  for (const auto& c : cases) {
    chrono w;
    if (c.days) chronodays(w);
    chronoadd(w, c.secs);
    EXPECT_EQ(text(w), c.want) << c.secs;
  }
  chrono w;
  chrononosecs(w);
  chronoadd(w, 307);
  EXPECT_EQ(text(w), "5mn");
}

TEST_F(ChronoTest, SplitFillsTheParts) {
  chrono w;
  chronoadd(w, 2 * 86400 + 3 * 3600 + 4 * 60 + 5);
  chronosplit(w);
  // Without the days switch all 2 * 24 + 3 = 51 hours stay together. The parts are filled by
  // chronosplit, so it has to run again after the switch.
  EXPECT_EQ(w.hours, 51);
  EXPECT_EQ(w.days, 0);
  chronodays2(w);
  EXPECT_EQ(w.spare, 0);
  chronosplit(w);
  EXPECT_EQ(w.days, 2);
  EXPECT_EQ(w.hours, 3);
  EXPECT_EQ(w.minutes, 4);
  EXPECT_EQ(w.secpart, 5);
  chrononodays(w);
  EXPECT_EQ(w.nodays, 1);
}

TEST_F(ChronoTest, RunsAccumulateSecondsAndTenthsApart) {
  chrono w;
  // Each 1500 ms run adds one whole second and 15 tenths. Two runs therefore give 2 seconds but 30
  // tenths, because the half seconds are dropped run by run.
  for (int run = 0; run < 2; run++) {
    chronostart(w);
    plat::hladvance(1500);
    EXPECT_EQ(chronosecs(w), run + 1);  // the running part counts
    chronostop(w);
  }
  EXPECT_EQ(chronosecs(w), 2);
  EXPECT_EQ(chronotenths(w), 30);
  chronostop(w);  // a second stop adds nothing
  EXPECT_EQ(chronosecs(w), 2);
  chronostart(w);
  plat::hladvance(900);
  chronostart(w);  // a restart stops first: the run's 0.9 s give no second
  EXPECT_EQ(chronosecs(w), 2);
  EXPECT_EQ(chronotenths(w), 39);
  chronoreset(w);
  EXPECT_EQ(chronosecs(w), 0);
  EXPECT_EQ(w.running, 0);
}

TEST_F(ChronoTest, TickCountWrapDuringARun) {
  for (uint32_t step : {0x7FFFFFFFu, 0x7FFFFC18u})  // 1000 ms before the wrap
    plat::hladvance(step);
  chrono w;
  chronostart(w);
  // The wrap falls about a second into this run, so the end tick is smaller than the start tick.
  // Only an unsigned 32-bit difference still gives 3000 ms.
  plat::hladvance(3000);  // the tick count wraps past zero
  EXPECT_LT(GetTickCount(), 3000u);
  EXPECT_EQ(chronosecs(w), 3);
  chronostop(w);
  EXPECT_EQ(chronotenths(w), 30);
}

TEST_F(ChronoTest, EveryNTenths) {
  chrono w;
  chronostart(w);
  plat::hladvance(400);
  // 4 tenths are below the limit of 5, so the run goes on; at 6 tenths the call reports 1 and the
  // surplus tenth is lost.
  EXPECT_EQ(chronoevery(w, 5), 0);
  plat::hladvance(200);
  EXPECT_EQ(chronoevery(w, 5), 1);
  EXPECT_EQ(chronotenths(w), 0);  // the run starts over
  chronostop(w);
  chronosubtenths(w, 3);
  EXPECT_EQ(w.tenths, -3);
}

TEST_F(ChronoTest, CountsHoldAtTheirBounds) {
  chrono w;
  chronoadd(w, INT32_MAX);  // as from a damaged settings file
  chronostart(w);
  plat::hladvance(5000);
  EXPECT_EQ(chronosecs(w), INT32_MAX);
  chronostop(w);
  chronoadd(w, 1);
  EXPECT_EQ(chronosecs(w), INT32_MAX);
  // The first call brings the total from INT32_MAX to -1; the second would pass the lower bound
  // and stops there.
  chronoadd(w, INT32_MIN);
  chronoadd(w, INT32_MIN);
  EXPECT_EQ(chronosecs(w), INT32_MIN);
  // The negative of INT32_MIN does not fit in 32 bits, so this subtraction has to end at the upper
  // bound.
  chronosubtenths(w, INT32_MIN);
  EXPECT_EQ(chronotenths(w), INT32_MAX);
}
