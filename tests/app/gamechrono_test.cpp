/*
 * Checks which grid's stopwatch runs and how its time is shown in the panel field. timeractive and
 * timerpause start and stop the stopwatches according to curgrid, the option and whether the grid
 * is full; showtime turns the current grid's seconds into text and remembers it in lasttime. Time
 * moves by hladvance or chronoadd, so no test waits for a real clock.
 */
#include "app/gamechrono.h"

#include <string>

#include "app/shellvals.h"
#include "grid/gridslot.h"
#include "platform/headless.h"
#include "tests/app/app_fixture.h"

namespace {

class GameChrono : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    loaddemogrid(2);
    curgrid = 2;
  }
  bool running(int i) { return gridchronos[i].running != 0; }
  // Counts from index 1, since the stopwatches are indexed by grid number and grids start at 1.
  int runningcount() {
    int n = 0;
    for (int i = 1; i < chronocount; i++) n += running(i);
    return n;
  }
};

TEST_F(GameChrono, OnlyTheCurrentGridRunsWhilePlayIsActive) {
  // A stopwatch of another grid is left running on purpose: timeractive must stop it as well as
  // start that of grid 2.
  chronostart(gridchronos[4]);
  timeractive(1);
  EXPECT_TRUE(running(2));
  EXPECT_EQ(runningcount(), 1);
  plat::hladvance(3000);
  timeractive(0);  // a box opens
  EXPECT_EQ(runningcount(), 0);
  plat::hladvance(5000);
  timeractive(1);  // answered
  plat::hladvance(2000);
  // 3 seconds before the box and 2 after it; the 5 seconds while it was open are not counted.
  EXPECT_EQ(chronosecs(gridchronos[2]), 5);
  timerpause(1);
  EXPECT_EQ(runningcount(), 0);
  timerpause(0);
  EXPECT_TRUE(running(2));
  EXPECT_EQ(minimised, 0);
}

TEST_F(GameChrono, NothingRunsWithTheOptionOff) {
  chronoopt = 0;
  timeractive(1);
  EXPECT_EQ(runningcount(), 0);
}

TEST_F(GameChrono, AFullGridIsNotStartedAgain) {
  timeractive(1);
  plat::hladvance(4000);
  // Just full, not solved: the same value everywhere is enough to leave no empty cell.
  for (int c = 1; c <= gridslots[0].ncells; c++) gridslots[0].cells[c].value = 1;
  timeractive(1);  // still running: left as it is
  EXPECT_TRUE(running(2));
  // The full grid matters at a start, not during a run, so the stopwatch is stopped first and the
  // next start is refused with its 4 seconds kept.
  timeractive(0);
  timeractive(1);
  EXPECT_FALSE(running(2));
  EXPECT_EQ(chronosecs(gridchronos[2]), 4);
}

class ShowTime : public GameChrono {
 protected:
  void SetUp() override {
    GameChrono::SetUp();
    chronostatic = CreateWindowExA(0, "static", "", WS_VISIBLE, 0, 0, 50, 15, nullptr, nullptr,
                                   nullptr, nullptr);
    ASSERT_NE(chronostatic, nullptr);
    // showtime writes nothing while paintok is 0, the value that the reset gives it.
    paintok = 1;
  }
  std::string shown() { return plat::hltext(chronostatic); }
};

TEST_F(ShowTime, ShortTimesAreCentredByBlanks) {
  const struct {
    int secs;
    // 307 is 5 minutes and 7 seconds; 3900 is 1 hour and 5 minutes; 40000 is 11 hours (39600) and
    // 400 seconds, shown as 06mn with the other 40 seconds left out.
    const char* text;
  } cases[] = {{7, "   7s"}, {307, " 5mn 07s"}, {3900, " 1h 05mn"}, {40000, "11h 06mn"}};
  for (const auto& c : cases) {
    chronoreset(gridchronos[2]);
    chronoadd(gridchronos[2], c.secs);
    showtime();
    EXPECT_EQ(shown(), c.text) << c.secs;
    EXPECT_EQ(std::string(txtstr(lasttime)), c.text);
  }
}

TEST_F(ShowTime, TheFieldIsWrittenOnlyWhenTheTextChanges) {
  chronoadd(gridchronos[2], 7);
  showtime();
  // Changed behind showtime's back: the text compared is lasttime, not the field, so this text
  // survives until the time differs.
  SetWindowTextA(chronostatic, "changed elsewhere");
  showtime();  // the same time: not written again
  EXPECT_EQ(shown(), "changed elsewhere");
  curgrid = 3;
  showtime();  // another grid's time
  EXPECT_EQ(shown(), "   0s");
}

TEST_F(ShowTime, NothingIsShownBeforeStartUpEndsOrWithTheOptionOff) {
  chronoadd(gridchronos[2], 7);
  chronoopt = 0;
  showtime();
  EXPECT_EQ(shown(), "");
  chronoopt = 1;
  paintok = 0;
  // A remembered text must be emptied when nothing may be shown, or the same time would later pass
  // for already written.
  txtset(lasttime, "   7s");
  showtime();
  EXPECT_EQ(shown(), "");
  EXPECT_STREQ(txtstr(lasttime), "");
}

}  // namespace
