// Light, dark and grey colours; colours are 0x00BBGGRR.
#include <gtest/gtest.h>

#include "screen/colors.h"

// The expected values are the input OR 0x999999 for pastel and AND 0x777777 for dark: in the last
// row 0xAB becomes 0xBB and 0x23.
TEST(Colors, PastelAndDarkMaskTheChannels) {
  struct {
    COLORREF in, pastel, dark;
  } cases[] = {
      {0x000000, 0x999999, 0x000000},
      {0xFF0000, 0xFF9999, 0x770000},  // blue keeps its channel
      {0x0000FF, 0x9999FF, 0x000077},  // red is the low byte
      {0x89ABCD, 0x99BBDD, 0x012345},
  };
  for (auto& c : cases) {
    EXPECT_EQ(pastel(c.in), c.pastel) << std::hex << c.in;
    EXPECT_EQ(darkcol(c.in), c.dark) << std::hex << c.in;
  }
}

// Each channel is 255 * (100 - p) / 100, truncated: 30 percent gives 178.5, so 0xB2, and 50
// percent gives 127.5, so 0x7F.
TEST(Colors, GreyByDarknessPercent) {
  struct {
    int16_t p;
    COLORREF grey;
  } cases[] = {{0, 0xFFFFFF}, {20, 0xCCCCCC}, {30, 0xB2B2B2}, {60, 0x666666}, {80, 0x333333},
               {100, 0x000000}, {50, 0x7F7F7F}};
  for (auto& c : cases) EXPECT_EQ(greypct(c.p), c.grey) << c.p;
}

TEST(Colors, FiltersGiveTheColourBack) {
  for (COLORREF c : {0x000000u, 0xFF0000u, 0x00FFFFu, 0xFFFFFFu}) {
    EXPECT_EQ(inkfilter(c), c);
    EXPECT_EQ(paperfilter(c), c);
  }
}
