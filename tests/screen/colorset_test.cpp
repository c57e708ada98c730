// The colour set, the start-up reset and the helpers of the drawing code.
#include <gtest/gtest.h>

#include "grid/candidates.h"
#include "grid/gridslot.h"
#include "platform/headless.h"
#include "screen/appmode.h"
#include "screen/colorset.h"
#include "screen/shellstate.h"
#include "screen/windc.h"

namespace {

class ColourTest : public ::testing::Test {
 protected:
  void SetUp() override { plat::hlreset(); }
  void TearDown() override {
    appmode = nomode;
    plat::hlreset();
  }
};

void expectplaypalette() {
  EXPECT_EQ(segcolor, 0xFF0000u);
  EXPECT_EQ(bordercolor, 0xFF9999u);
  EXPECT_EQ(givencolor, 0u);
  EXPECT_EQ(valuecolor, 0xFF00FFu);
  EXPECT_EQ(fillcolor, 0x99FFFFu);
  EXPECT_EQ(outlinecolor, 0xFF0000u);
  EXPECT_EQ(grey20, 0xCCCCCCu);
  EXPECT_EQ(bgcolor, 0xFFFF00u);
}

TEST_F(ColourTest, TheStartUpResetLeavesThePlayPaletteAndTheStartMode) {
  // These globals start from values other than the ones the reset gives, so a reset that skipped
  // one of them would fail below.
  arrows[arrowtop] = 1;
  arrownotice = 0;
  nopartners = 0;
  selcell = 7;
  firstpaint = 0;
  setcurslot(gridslots[3], 3);
  const int16_t oldsize = cellsize;
  cellsize = 60;
  layoutok = 1;
  resetsession();
  // The cell size setting reaches slot 0 and the layout is to be made again.
  EXPECT_EQ(gridslots[0].cellsz, 60);
  EXPECT_EQ(layoutok, 0);
  // TearDown does not restore cellsize, so the test does it, once the value has been seen in slot
  // 0.
  cellsize = oldsize;
  expectplaypalette();
  EXPECT_EQ(appmode, startmode);
  EXPECT_EQ(appli, 4);
  EXPECT_EQ(colordisp, 1);
  EXPECT_EQ(curslot, &gridslots[0]);
  EXPECT_EQ(curdc, &boarddc);
  EXPECT_EQ(arrows[arrowtop], 0);
  EXPECT_EQ(arrownotice, 1);
  EXPECT_EQ(nopartners, 1);
  EXPECT_EQ(selcell, 1);
  EXPECT_EQ(firstpaint, 1);
  // Every later mode change keeps the same palette.
  setmode(rulesmode);
  expectplaypalette();
  setmode(playmode);
  expectplaypalette();
}

// Without colour display the fill turns white and the lines become the 80 and 30 percent greys,
// while valuecolor keeps its colour. The second half also sets colordisp back to 1, which the
// fixture does not do.
TEST_F(ColourTest, ThePreliminaryPaletteWithoutColourDisplay) {
  colordisp = 0;
  setplaycolors();
  EXPECT_EQ(fillcolor, 0xFFFFFFu);
  EXPECT_EQ(segcolor, 0x333333u);
  EXPECT_EQ(bordercolor, 0xB2B2B2u);
  EXPECT_EQ(outlinecolor, 0x333333u);
  EXPECT_EQ(valuecolor, 0xFF00FFu);
  colordisp = 1;
  setplaycolors2();
  EXPECT_EQ(fillcolor, 0x99FFFFu);
  EXPECT_EQ(segcolor, 0xFF0000u);
}

// Letters replace only the digits from 1 up, so 0 stays '0' even in a letter slot. The flag is
// cleared by hand because TearDown leaves the slots alone.
TEST_F(ColourTest, GlyphsAreDigitsUnlessTheSlotShowsLetters) {
  EXPECT_EQ(digitglyph(0, 3), '3');
  EXPECT_EQ(digitglyph(0, 0), '0');
  gridslots[2].lettergrid = 1;
  EXPECT_EQ(digitglyph(2, 1), 'A');
  EXPECT_EQ(digitglyph(2, 6), 'R');
  EXPECT_EQ(digitglyph(2, 0), '0');
  gridslots[2].lettergrid = 0;
  EXPECT_EQ(digitglyph(99, 4), '4');  // no such slot: the digit
}

// nearf ignores the order of its arguments and its limit is exclusive: a distance of 2.9 is near,
// 3.0 is not.
TEST_F(ColourTest, HelpersOfTheDrawingCode) {
  EXPECT_EQ(hintcolor(gridslots[0], 1, 0x123456), 0x123456u);
  EXPECT_EQ(nearf(1.0f, 3.9f), 1);
  EXPECT_EQ(nearf(1.0f, 4.0f), 0);
  EXPECT_EQ(nearf(4.0f, 1.5f), 1);
}

// The scale divides x and y but not the angle, and a scale of 0 means no division. Division
// truncates toward zero, so -21 / 2 is -10. A list that starts with "xy" leaves the angle at 0
// even when a third number follows.
TEST_F(ColourTest, ReadingPositionsAndAngles) {
  struct row {
    const char* list;
    int16_t scale;
    int x, y, a;
  } rows[] = {
      {"xya,20,30,45,", 10, 2, 3, 45},
      {"XYA,20,30,45", 1, 20, 30, 45},
      {"xy,20,30,45,", 10, 2, 3, 0},
      {"xya,20,30,45,", 0, 20, 30, 45},
      {"xya,-21,7,", 2, -10, 3, 0},
      {"", 5, 0, 0, 0},
  };
  for (const row& r : rows) {
    // Starting from 99 shows that all three outputs are written, even for the empty list.
    int16_t x = 99, y = 99, a = 99;
    readxya(x, y, a, r.scale, r.list);
    EXPECT_EQ(x, r.x) << r.list;
    EXPECT_EQ(y, r.y) << r.list;
    EXPECT_EQ(a, r.a) << r.list;
  }
  int16_t x, y, a;
  readxya(x, y, a, 1, nullptr);
  EXPECT_EQ(x, 0);
}

}  // namespace
