// Grid slots: defaults, sizes and text heights, applying a definition once per slot, modes,
// rotation, page positions, copies, the one-hexagon slot and the current slot.
#include <gtest/gtest.h>

#include <cstring>

#include "grid/derived.h"
#include "grid/gridnames.h"
#include "grid/gridslot.h"
#include "grid/levels.h"
#include "grid/records.h"
#include "lattice/digitsets.h"
#include "screen/pagedc.h"
#include "tests/grid/grid_fixture.h"

namespace {

// One hexagon away from the origin, with a clue, and the same hexagon with a neighbour.
const strs onedef = {"XA2", "A2WPJ%100"};
const strs twodef = {"XA2", "XA3"};

void setdef(gridslot& s, const char* id, const strs& items) {
  lstclear(s.deftokens);
  for (const std::string& i : items) lstadd(s.deftokens, i.c_str());
  slotsetname(s, id);
}

class SlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    initmodes();
    for (gridslot& s : gridslots) slotreset(s);
  }
};

TEST_F(SlotTest, ANewSlot) {
  gridslot s;
  EXPECT_EQ(s.cellsz, 15);
  EXPECT_EQ(s.textheight, 10);  // set so by the reset, not 15 x 0.55
  EXPECT_EQ(s.levelpct, 100);
  EXPECT_EQ(s.rotation, 0);
  EXPECT_EQ(s.dispmode, disphexes);
  EXPECT_STREQ(txtstr(s.gridid), "");
  EXPECT_EQ(s.dc, nullptr);
  EXPECT_EQ(s.sizedev, 0);
  EXPECT_EQ(s.ncells, 0);
}

TEST_F(SlotTest, SizesGiveTheTextHeights) {
  struct {
    int16_t size, height;
  } cases[] = {{40, 22}, {50, 27}, {60, 33}, {70, 38}, {15, 8}, {0, 0}};
  for (auto& c : cases) {
    gridslot s;
    slotsetsize(s, 3, c.size);
    EXPECT_EQ(s.textheight, c.height) << c.size;
    EXPECT_EQ(s.cellsz, c.size);
    EXPECT_EQ(s.hexsize, c.size);
    EXPECT_EQ(s.sizearg, 3);
  }
}

TEST_F(SlotTest, SizeInMillimetresGoesThroughTheSlotsContext) {
  gridslot s;
  EXPECT_EQ(slotsetsizemm(s, 0, 12), 0);  // no context: nothing changes
  EXPECT_EQ(s.cellsz, 15);
  pagedc p;
  slotsetctx(s, 4, &p);
  EXPECT_EQ(s.slotno, 4);
  EXPECT_EQ(s.slotidx, 4);
  EXPECT_EQ(s.ctxno, 4);
  EXPECT_EQ(slotsetsizemm(s, 99, 12), 141);  // 12 mm at 300 dpi
  EXPECT_EQ(s.cellsz, 141);
  EXPECT_EQ(s.sizearg, 12);
  EXPECT_FLOAT_EQ(s.sizemm, 12.0f);
  EXPECT_EQ(s.sizedev, 141);
  EXPECT_EQ(s.textheight, 77);
}

TEST_F(SlotTest, ApplyingTheSameIdAgainKeepsTheGridBuiltBefore) {
  gridslot& s = gridslots[0];
  setdef(s, "T-1", onedef);
  slotapply(s);
  ASSERT_EQ(s.ncells, 6);
  EXPECT_EQ(s.hexsize, 15);  // the slot's cell size is applied
  EXPECT_STREQ(txtstr(lastdefkey), "T-1,");
  // Another definition under the same id, in another letter case: not parsed again.
  setdef(s, "t-1", twodef);
  slotapply(s);
  EXPECT_EQ(s.ncells, 6);
  EXPECT_EQ(s.hasclues, 1);
  // Another id is built.
  setdef(s, "T-2", twodef);
  slotapply(s);
  EXPECT_EQ(s.ncells, 10);
  EXPECT_EQ(s.hasclues, 0);
}

TEST_F(SlotTest, ASlotIsBuiltEvenWhenAnotherSlotParsedTheSameIdLast) {
  setdef(gridslots[0], "2148-10", onedef);
  slotapply(gridslots[0]);
  setdef(gridslots[1], "2148-10", twodef);
  slotapply(gridslots[1]);
  EXPECT_EQ(gridslots[1].ncells, 10);
  EXPECT_EQ(gridslots[0].ncells, 6);
  // Slot 0 still holds its own build: applying it again keeps it.
  slotapply(gridslots[0]);
  EXPECT_EQ(gridslots[0].ncells, 6);
}

TEST_F(SlotTest, ApplyBringsTheThresholdRotationAndSize) {
  gridslot& s = gridslots[2];
  setdef(s, "T-3", onedef);
  s.levelpct = 90;
  s.rotation = 30;
  s.cellsz = 40;
  slotapply(s);
  EXPECT_EQ(s.reqpct, 90);
  EXPECT_EQ(s.levelsok, 0);
  EXPECT_EQ(s.gridangle, 30);
  EXPECT_EQ(s.hexsize, 40);
  slotsetlevel(s, 3);
  EXPECT_EQ(s.level, 3);
  txt out;
  EXPECT_EQ(slotleveltext(s, out, levelshown, 0), 3);
  EXPECT_STREQ(txtstr(out), "3");
}

TEST_F(SlotTest, AResetSlotBuildsAgain) {
  gridslot& s = gridslots[3];
  setdef(s, "T-4", onedef);
  slotapply(s);
  slotreset(s);
  setdef(s, "T-4", twodef);
  slotapply(s);
  EXPECT_EQ(s.ncells, 10);
}

TEST_F(SlotTest, ModesAndMarkLayouts) {
  gridslot s;
  sethexsize(s, 40);
  slotsetmode(s, dispcircles);
  EXPECT_EQ(s.dispmode, dispcircles);
  markoff rows[6];
  std::memcpy(rows, s.markab, sizeof rows);
  slotsetmode(s, disphexes);
  EXPECT_NE(std::memcmp(rows, s.markab, sizeof rows), 0);  // the triangle layout
  slotsetmode(s, 8);  // no layout of its own: the triangle one stays
  EXPECT_EQ(s.dispmode, 8);
  EXPECT_TRUE(slotismode(s, 8));
  EXPECT_FALSE(slotismode(s, disphexes));
  EXPECT_TRUE(slotinmodes(s, 7, 8));
  EXPECT_TRUE(slotinmodes(s, 8, 10));
  EXPECT_FALSE(slotinmodes(s, 9, 10));
}

TEST_F(SlotTest, RotationTurnsOnlyWhenItChanges) {
  gridslot s;
  s.gridangle = 5;  // a rotation equal to the slot's own leaves the grid alone
  slotsetrot(s, 0);
  EXPECT_EQ(s.gridangle, 5);
  slotsetrot(s, 60);
  EXPECT_EQ(s.rotation, 60);
  EXPECT_EQ(s.gridangle, 60);
}

TEST_F(SlotTest, PagePositionsAsTextAndBack) {
  gridslot s, t;
  slotsetpos(s, 1.5f, -2.25f, 0, 10, 3.125f, -0.5f);
  char* text = slotpostext(s);
  EXPECT_STREQ(text, "1.500000,-2.250000,0.000000,10.000000,3.125000,-0.500000,");
  slotposparse(t, text);
  freebuf(text);
  EXPECT_FLOAT_EQ(t.x1, 1.5f);
  EXPECT_FLOAT_EQ(t.y1, -2.25f);
  EXPECT_FLOAT_EQ(t.y2, 10);
  EXPECT_FLOAT_EQ(t.y3, -0.5f);
  slotposparse(t, "7,8");  // missing items read as 0
  EXPECT_FLOAT_EQ(t.x1, 7);
  EXPECT_FLOAT_EQ(t.y1, 8);
  EXPECT_FLOAT_EQ(t.x2, 0);
  slotsetpos1(t, 4, 5);
  EXPECT_FLOAT_EQ(t.x1, 4);
  EXPECT_FLOAT_EQ(t.y1, 5);
}

TEST_F(SlotTest, PositionOneFromADevicePointOfTheCurrentContext) {
  gridslot s;
  pagedc* was = curdc;
  curdc = nullptr;
  slotsetpos1px(s, 10, 10);  // no current context: nothing
  EXPECT_FLOAT_EQ(s.x1, 0);
  pagedc p;
  p.orgx = 100;
  p.orgy = 200;
  curdc = &p;
  slotsetpos1px(s, 400, 500);
  EXPECT_FLOAT_EQ(s.x1, 25.4f);   // 300 px right of the origin at 300 dpi
  EXPECT_FLOAT_EQ(s.y1, -25.4f);  // 300 px below it: y upward
  curdc = was;
}

TEST_F(SlotTest, CopyTakesTheDefinitionAndSettings) {
  gridslot& src = gridslots[4];
  gridslot& s = gridslots[5];
  setdef(src, "T-5", onedef);
  txtset(src.sparetext1, "one");
  kvset(src.aliases, "alias", "x");
  kvset(src.sparekeys2, "k", "v");
  src.sizearg = 2;
  src.cellsz = 50;
  src.textheight = 27;
  src.levelpct = 85;
  src.dispmode = dispcircles;
  src.rotation = 90;
  slotsetpos(src, 1, 2, 3, 4, 5, 6);
  slotcopy(s, src);
  EXPECT_STREQ(txtstr(s.gridid), "T-5");
  EXPECT_STREQ(txtstr(s.name), "T-5");
  EXPECT_STREQ(txtstr(s.sparetext1), "one");
  EXPECT_EQ(listof(s.deftokens), onedef);
  EXPECT_EQ(listof(src.deftokens), onedef);  // copied
  EXPECT_EQ(listof(s.aliases), strs{"alias=x"});
  EXPECT_TRUE(lstisempty(src.aliases));      // moved
  EXPECT_EQ(listof(s.sparekeys2), strs{"k=v"});
  EXPECT_TRUE(lstisempty(src.sparekeys2));
  EXPECT_EQ(s.cellsz, 50);
  EXPECT_EQ(s.textheight, 27);
  EXPECT_EQ(s.levelpct, 85);
  EXPECT_EQ(s.dispmode, dispcircles);
  EXPECT_EQ(s.rotation, 90);
  EXPECT_EQ(s.gridangle, 90);
  EXPECT_FLOAT_EQ(s.x1, 0);  // page positions stay
  slotalias(s);
  slotcopy(s, s);  // onto itself: nothing lost
  EXPECT_EQ(listof(s.deftokens), onedef);
  EXPECT_EQ(s.cellsz, 50);
}

TEST_F(SlotTest, CopiedItemsAreBuiltAtTheNextApply) {
  gridslot& a = gridslots[6];
  gridslot& b = gridslots[7];
  setdef(a, "T-6", twodef);
  setdef(b, "T-6", onedef);
  slotapply(b);
  slotcopy(b, a);  // same id, other items: the grid b held no longer matches
  slotapply(b);
  EXPECT_EQ(b.ncells, 10);
}

TEST_F(SlotTest, DefinitionFromTheGridsStatements) {
  gridslot s;
  lstadd(s.deftokens, "old");
  lstadd(s.statements, "XA2");
  lstadd(s.statements, "A2WPJ%100");
  slotdeffromgrid(s);
  EXPECT_EQ(listof(s.deftokens), onedef);
}

TEST_F(SlotTest, OneHexagonSlotIsRebuiltFromItsItemsAfterwards) {
  gridslot& s = gridslots[8];
  setdef(s, "T-8", twodef);
  slotapply(s);
  slotonehex(8);
  EXPECT_EQ(s.ncells, 6);
  EXPECT_EQ(s.nhex, 1);
  slotapply(s);  // the slot's grid was replaced: its items are parsed again
  EXPECT_EQ(s.ncells, 10);
  slotonehex(-1);
  slotonehex(16);
}

TEST_F(SlotTest, CurrentSlot) {
  selslot(1);
  EXPECT_EQ(curslot, &gridslots[1]);
  EXPECT_EQ(curslotno, 1);
  selslot(16);  // no such slot: the current one stays
  EXPECT_EQ(curslotno, 1);
  setcurslot(gridslots[0], 0);
  EXPECT_EQ(curslot, &gridslots[0]);
  EXPECT_EQ(curslotno, 0);
}

}  // namespace

TEST_F(SlotTest, SettingTheIndexSetsBothSlotNumbers) {
  gridslot& s = gridslots[3];
  slotsetidx(s, 7);
  EXPECT_EQ(s.slotno, 7);
  EXPECT_EQ(s.slotidx, 7);
}

// Clues at 90 and at 100 per cent: the threshold decides which ones are shown.
const strs graded = {"XA2", "A2WPJ%100", "A2VQJ%90"};

TEST_F(SlotTest, LevelStepsMoveAmongTheSevenPercentages) {
  struct step { int from; int c; int want; };
  const step steps[] = {
      {90, '+', 95}, {90, '-', 85}, {90, 'x', 90}, {75, '-', 75}, {80, '-', 75},
      {95, '+', 100},
      {100, '+', 100},  // 120 needs level 7, which clues of at most 100 do not allow
      {83, '+', 85},  {83, '-', 80}, {83, 0, 83}, {130, '-', 100}, {10, '+', 75},
  };
  gridslot& s = gridslots[2];
  setdef(s, "T-4", graded);
  slotapply(s);
  for (const step& st : steps) {
    s.levelpct = int16_t(st.from);
    EXPECT_EQ(slotlevelstep(s, st.c), st.want) << st.from << " " << char(st.c);
    EXPECT_EQ(s.levelpct, st.want);
  }
}

TEST_F(SlotTest, SettingTheLevelPercentShowsTheGivensOfThatThreshold) {
  // A lone hexagon gets the sparse bonus, so the threshold in force can lie above the one
  // requested: the givens follow the threshold in force.
  gridslot& s = gridslots[2];
  setdef(s, "T-5", graded);
  slotapply(s);
  needcellarr(s);
  int at100 = numof(s, "AA:AB"), at90 = numof(s, "AA:AF");
  EXPECT_EQ(slotsetlevelpct(s, 100), 100);
  EXPECT_EQ(s.threshpct, 100);
  EXPECT_EQ(cellgiven(s, at100), 1);
  EXPECT_EQ(cellgiven(s, at90), 0);
  EXPECT_EQ(slotsetlevelpct(s, 75), 75);
  EXPECT_EQ(s.levelpct, 75);
  ASSERT_LE(s.threshpct, 90);
  EXPECT_EQ(cellgiven(s, at100), 1);
  EXPECT_EQ(cellgiven(s, at90), 1);
  EXPECT_EQ(cellval(s, at90), 2);
}
