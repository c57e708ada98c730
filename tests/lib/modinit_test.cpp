/*
 * Checks that repeated library start-up leaves the random generator alone and that the trace
 * helpers accept odd arguments.
 */
#include "lib/modinit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(ModInit, TheChainSeedsOnlyOnce) {
  libinit2b();
  srand(7);
  int first = rand();
  // The same seed restarts the same sequence, so a reseed below would show as a different number.
  srand(7);
  libinit2b();  // runs libinit2a and libinit1 again: the generator is left alone
  libinit1();
  EXPECT_EQ(rand(), first);
  EXPECT_STREQ(trpfx, "//");
}

TEST(ModInit, TraceHelpers) {
  const char* label = "when";
  EXPECT_EQ(tracedate(label, 2024, 2, 9), label);
  EXPECT_EQ(tracenum3(label, -5, "x"), label);
  // Nothing is compared here; returning normally is the test.
  tracefill(-3, 'x');
  tracefill(40000, 'x');
  traceitems("items", " a , b,,c");
  traceitems("none", nullptr);
  testing::internal::CaptureStdout();
  traceline(3, "first line");
  traceline(0, "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "first line\n\n");
}
