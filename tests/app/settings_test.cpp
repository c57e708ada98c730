#include "app/settings.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>

#include <filesystem>
#include <string>

#include "app/gamechrono.h"
#include "app/messages.h"
#include "app/shellvals.h"
#include "grid/gridslot.h"
#include "grid/marks.h"
#include "grid/playstate.h"
#include "lib/caldate.h"
#include "lib/txt.h"
#include "platform/headless.h"
#include "screen/shellstate.h"
#include "tests/app/app_fixture.h"
#include "tests/app/syscallkill_fixture.h"
#include "tests/filecap_fixture.h"

namespace fs = std::filesystem;

namespace {

const char* const file = "Tessak demo 169.TXT";

std::string builddate() {
  caldate d;
  datebuild(d);
  txt t;
  return datefmt(d, t, "jj-mm-a4");
}

std::string saved(int n) {
  txt t;
  getgridsave(t, n);
  return txtstr(t);
}

// The keyed lines with default settings.
std::string defaultkeys() {
  return "chro=1\r\ncmpd=" + builddate() +
         "\r\ncviz=0\r\ngri=1\r\nleft=60\r\nlng=1\r\ntca=40\r\ntop=60\r\nvcr=3\r\nver=3.6\r\n";
}

const std::string head =
    "***-Tessak demo 169-***\r\n// Tessak: settings and progress of every grid, written by the "
    "game\r\n";

class Settings : public FileTest {};

TEST_F(Settings, WritesTheFormatLineByLine) {
  curgrid = 1;
  std::string state(70, 'G');
  state[0] = 'A';
  state[69] = 'F';
  setgridsave(1, state.c_str());
  chronoadd(gridchronos[1], 42);
  ASSERT_EQ(writesettings(), 1);
  EXPECT_EQ(read(file), head + defaultkeys() + "gv1:A=" + state.substr(0, 60) +
                            "\r\ngv1:B=" + state.substr(60) + "\r\ntps1=42\r\n");
}

TEST_F(Settings, StatesAreCutIntoPiecesOfSixty) {
  curgrid = 1;
  setgridsave(1, std::string(60, 'A').c_str());
  setgridsave(3, std::string(61, 'B').c_str());
  ASSERT_EQ(writesettings(), 1);
  // Grid 2's empty entry gives no line.
  EXPECT_EQ(read(file), head + defaultkeys() + "gv1:A=" + std::string(60, 'A') +
                            "\r\ngv3:A=" + std::string(60, 'B') + "\r\ngv3:B=B\r\n");
}

// A hand-edited piece can make a state longer than 26 pieces of 60: the writer puts out
// pieces A..Z only, which is all the reader takes back, and the file reads back as written.
TEST_F(Settings, AStateBeyondTwentySixPiecesIsWrittenInTwentySix) {
  std::string state;
  for (int i = 0; i < 2000; i++) state += static_cast<char>('A' + i % 7);
  write(file, head + "ver=3.6\r\ngv1:A=" + state + "\r\n");
  readsettings();
  ASSERT_EQ(saved(1), state);
  ASSERT_EQ(writesettings(), 1);
  std::string first = read(file);
  EXPECT_NE(first.find("gv1:Z=" + state.substr(1500, 60) + "\r\n"), std::string::npos);
  EXPECT_EQ(first.find("gv1:["), std::string::npos);
  for (char c : first) EXPECT_TRUE(c >= ' ' || c == '\r' || c == '\n') << int(c);
  readsettings();
  EXPECT_EQ(saved(1), state.substr(0, 1560));
  ASSERT_EQ(writesettings(), 1);
  EXPECT_EQ(read(file), first);
}

// A hand-edited state with spaces, one of them where a piece would begin: written without
// them, the file then reads and writes back the same.
TEST_F(Settings, SpacesOfAHandEditedStateAreLeftOut) {
  std::string state = std::string(59, 'K') + "G " + std::string(10, 'K') + " A";
  write(file, head + "ver=3.6\r\ngv1:A=" + state + "\r\n");
  readsettings();
  ASSERT_EQ(writesettings(), 1);
  std::string first = read(file);
  EXPECT_NE(first.find("gv1:A=" + std::string(59, 'K') + "G\r\ngv1:B=" + std::string(10, 'K') +
                       "A\r\n"),
            std::string::npos);
  readsettings();
  ASSERT_EQ(writesettings(), 1);
  EXPECT_EQ(read(file), first);
}

TEST_F(Settings, TimesGoOnlyWithASavedEntryAboveZero) {
  curgrid = 2;
  setgridsave(2, "AB");           // entries 1 and 2; grid 1's is empty
  chronoadd(gridchronos[1], 5);   // an empty entry still has its time
  chronoadd(gridchronos[4], 99);  // no entry: no line
  ASSERT_EQ(writesettings(), 1);
  std::string s = read(file);
  EXPECT_NE(s.find("\r\ntps1=5\r\ngv2:A=AB\r\n"), std::string::npos) << s;
  EXPECT_EQ(s.find("tps2"), std::string::npos);  // 0 seconds
  EXPECT_EQ(s.find("tps4"), std::string::npos);
  chronoopt = 0;  // the option off keeps the times as they stand
  ASSERT_EQ(writesettings(), 1);
  EXPECT_NE(read(file).find("\r\nchro=0\r\n"), std::string::npos);
  EXPECT_EQ(read(file).substr(read(file).find("\r\ntps1=")), s.substr(s.find("\r\ntps1=")));
}

TEST_F(Settings, RunningTimeIsWrittenAndReadBack) {
  curgrid = 2;
  setgridsave(2, "ABC");
  chronoadd(gridchronos[2], 100);
  chronostart(gridchronos[2]);
  plat::hladvance(7500);
  ASSERT_EQ(writesettings(), 1);
  EXPECT_NE(read(file).find("\r\ntps2=107\r\n"), std::string::npos);
  resetshell();
  readsettings();
  EXPECT_EQ(chronosecs(gridchronos[2]), 107);
  EXPECT_EQ(gridchronos[2].running, 0);
  EXPECT_EQ(saved(2), "ABC");
}

TEST_F(Settings, EverySettingRoundTrips) {
  english = 1;
  curgrid = 3;
  cellsize = 60;
  wintop = 120;
  winleft = 250;
  cviz = 1;
  setgridsave(1, "ABCDEF");
  setgridsave(3, std::string(130, 'C').c_str());
  chronoadd(gridchronos[3], 3725);
  ASSERT_EQ(writesettings(), 1);
  std::string before = read(file);
  resetshell();
  readsettings();
  EXPECT_EQ(english, 1);
  EXPECT_EQ(curgrid, 3);
  EXPECT_EQ(cellsize, 60);
  EXPECT_EQ(gridslots[0].cellsz, 60);
  EXPECT_EQ(wintop, 120);
  EXPECT_EQ(winleft, 250);
  EXPECT_EQ(cviz, 1);
  EXPECT_EQ(chronoopt, 1);
  EXPECT_EQ(saved(1), "ABCDEF");
  EXPECT_EQ(saved(2), "");
  EXPECT_EQ(saved(3), std::string(130, 'C'));
  EXPECT_EQ(lstcount(gridsaves), 5);  // one entry per grid of the demo
  EXPECT_EQ(chronosecs(gridchronos[3]), 3725);
  EXPECT_EQ(chronosecs(gridchronos[1]), 0);
  ASSERT_EQ(writesettings(), 1);
  EXPECT_EQ(read(file), before);
}

TEST_F(Settings, TheLargestStatesOfTheDemoGridsComeBackWhole) {
  for (int n = 1; n <= 5; n++) {
    loaddemogrid(n);
    // Two marks in every cell: the longest token of each cell.
    for (int c = 1; c <= gridslots[0].ncells; c++) gridslots[0].cells[c].marks = 0x12;
    txt state;
    getplaystate(gridslots[0], stateplay, state);
    setgridsave(n, txtstr(state));
  }
  curgrid = 1;
  std::string states[6];
  for (int n = 1; n <= 5; n++) states[n] = saved(n);
  ASSERT_EQ(writesettings(), 1);
  resetshell();
  readsettings();
  for (int n = 1; n <= 5; n++) EXPECT_EQ(saved(n), states[n]) << n;
}

TEST_F(Settings, NoFileKeepsTheStartValues) {
  cellsize = 50;
  gridslots[0].cellsz = 0;
  setgridsave(2, "old");
  readsettings();
  EXPECT_EQ(curgrid, 1);
  EXPECT_EQ(english, 0);
  EXPECT_EQ(cellsize, 50);
  EXPECT_EQ(gridslots[0].cellsz, 0);  // no file: the size is applied by start-up alone
  EXPECT_EQ(winleft, 60);
  EXPECT_EQ(wintop, 60);
  EXPECT_EQ(chronoopt, 1);
  EXPECT_EQ(lstcount(gridsaves), 0);
  EXPECT_EQ(layoutok, 0);
  EXPECT_FALSE(fs::exists(file));
}

struct readcase {
  const char* lines;
  int16_t curgrid, cellsize, top, left;
  uint8_t english, chronoopt, cviz;
  const char* state2;  // saved state of grid 2
};

class SettingsRead : public Settings, public ::testing::WithParamInterface<readcase> {};

TEST_P(SettingsRead, KeysAsTheReaderTakesThem) {
  const readcase& c = GetParam();
  cellsize = 50;
  write(file, std::string("***-Tessak demo 169-***\r\n") + c.lines);
  readsettings();
  EXPECT_EQ(curgrid, c.curgrid);
  EXPECT_EQ(cellsize, c.cellsize);
  EXPECT_EQ(gridslots[0].cellsz, c.cellsize);
  EXPECT_EQ(cellapplied, c.cellsize);
  EXPECT_EQ(wintop, c.top);
  EXPECT_EQ(winleft, c.left);
  EXPECT_EQ(english, c.english);
  EXPECT_EQ(chronoopt, c.chronoopt);
  EXPECT_EQ(cviz, c.cviz);
  EXPECT_EQ(saved(2), c.state2);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SettingsRead,
    ::testing::Values(
        readcase{"ver=3.6\r\n", 1, 50, 60, 60, 0, 1, 0, ""},
        readcase{"ver=3.6\r\ntca=45\r\nlng=3\r\ntop=-5\r\nleft=0\r\n", 1, 40, 60, 60, 0, 1, 0, ""},
        readcase{"ver=3.6\r\ntca=0\r\nlng=2\r\ntop=7\r\nleft=8\r\n", 1, 50, 7, 8, 1, 1, 0, ""},
        // A position beyond the window's 16-bit corner stays at its far edge, never wrapping to
        // a place above or left of the screen.
        readcase{"ver=3.6\r\ntop=40000\r\nleft=99999999999\r\n", 1, 50, 32767, 32767, 0, 1, 0,
                 ""},
        readcase{"ver=3.6\r\ntca=65\r\nchro=\r\ncviz=\r\n", 1, 60, 60, 60, 0, 1, 0, ""},
        readcase{"ver=3.6\r\ntca=100\r\nchro=0\r\ncviz=-3\r\n", 1, 70, 60, 60, 0, 0, 1, ""},
        readcase{"ver=3.6\r\nchro=256\r\ncviz=0\r\ngri=4\r\n", 4, 50, 60, 60, 0, 0, 0, ""},
        readcase{"ver=3.6\r\nGV2:a=AB\r\n  gv2:B=CD\r\ngv2:D=EF\r\n", 1, 50, 60, 60, 0, 1, 0,
                 "ABCD"},
        // The old format keeps the current grid's state in its "gri" line.
        readcase{"ver=1\r\ngri=2,1234560\r\n", 2, 50, 60, 60, 0, 1, 0, "ABCDEFG"},
        // Pieces of the current format are read whatever the "ver" line says, and win over
        // an old-format state.
        readcase{"gri=2,16\r\ngv2:A=XY\r\n", 2, 50, 60, 60, 0, 1, 0, "XY"},
        readcase{"gri=2,16\r\ngv3:A=XY\r\n", 2, 50, 60, 60, 0, 1, 0, "AF"},
        // Grids the demo does not offer play grid 1.
        readcase{"ver=3.6\r\ngri=9\r\n", 1, 50, 60, 60, 0, 1, 0, ""},
        readcase{"ver=3.6\r\ngri=-2\r\n", 1, 50, 60, 60, 0, 1, 0, ""},
        readcase{"ver=1\r\ngri=70000,123\r\n", 1, 50, 60, 60, 0, 1, 0, ""}));

TEST_F(Settings, UsrLinesAreWrittenBackAtTheEndSorted) {
  write(file, "ver=3.6\r\nusr=zeta\r\n  USR = alpha\r\nusrx=dropped\r\nother=dropped\r\n");
  readsettings();
  ASSERT_EQ(writesettings(), 1);
  EXPECT_EQ(read(file), head + defaultkeys() + "  USR = alpha\r\nusr=zeta\r\n");
}

TEST_F(Settings, ADamagedFileReadsWithoutHarmAndStaysAsItIs) {
  std::string junk("ver=3.6\ngri=2\r\ngv2:A=AB\0CD\r\n\xFF\xFE=\x01\x02\r\ntps2=-40\n\r", 44);
  junk += std::string(40000, 'x') + "\ngv2:B=EF\rtca=x\r\n=\r\n";
  write(file, junk);
  readsettings();
  EXPECT_EQ(curgrid, 2);
  EXPECT_EQ(saved(2), "ABEF");               // a NUL ends its line's text
  EXPECT_EQ(chronosecs(gridchronos[2]), 0);  // a negative time is not taken
  EXPECT_EQ(cellsize, 40);
  EXPECT_EQ(read(file), junk);
}

TEST_F(Settings, AFolderInPlaceOfTheFileGivesTheDefaults) {
  fs::create_directory(file);
  readsettings();
  EXPECT_EQ(curgrid, 1);
  EXPECT_EQ(writesettings(), 0);
  EXPECT_TRUE(fs::is_directory(file));
}

TEST_F(Settings, AFailedWriteKeepsTheOldFile) {
  std::string old = "***-Tessak demo 169-***\r\nver=3.6\r\ngri=2\r\ngv2:A=ABC\r\n";
  write(file, old);
  curgrid = 3;
  setgridsave(3, std::string(500, 'D').c_str());
  EXPECT_EXIT((capfilesize(200), _exit(writesettings())), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(read(file), old);
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir)) files += e.is_regular_file();
  EXPECT_EQ(files, 1);  // no temporary file is left
  readsettings();
  EXPECT_EQ(saved(2), "ABC");
}

// A save killed as it enters each of its system calls in turn leaves the old file or the
// new one, whole; the next save works and leaves no temporary file. The new file is on the
// disk before it takes the old one's place, and its folder entry after.
TEST_F(Settings, ASaveKilledAtAnySystemCallLeavesAWholeFile) {
  const std::string old = head + "ver=3.6\r\ngri=2\r\ngv2:A=ABC\r\n";
  curgrid = 3;
  setgridsave(3, std::string(500, 'D').c_str());
  ASSERT_EQ(writesettings(), 1);
  const std::string fresh = read(file);
  tracedrun whole = runtraced(writesettings, 0);
  ASSERT_TRUE(whole.finished);
  ASSERT_EQ(whole.result, 1);
  auto at = [&](long nr) {
    auto it = std::find(whole.calls.begin(), whole.calls.end(), nr);
    return it - whole.calls.begin();
  };
  long moved = std::min({at(SYS_rename), at(SYS_renameat), at(SYS_renameat2)});
  ASSERT_LT(moved, static_cast<long>(whole.calls.size()));
  EXPECT_LT(at(SYS_fsync), moved);
  EXPECT_NE(std::find(whole.calls.begin() + moved, whole.calls.end(), SYS_fsync),
            whole.calls.end());
  int killed = 0;
  for (int k = 1; k <= static_cast<int>(whole.calls.size()); k++) {
    write(file, old);
    tracedrun cut = runtraced(writesettings, k);
    killed += !cut.finished;
    std::string now = read(file);
    EXPECT_TRUE(now == old || now == fresh) << "killed at call " << k;
    ASSERT_EQ(writesettings(), 1) << "after call " << k;
    EXPECT_EQ(read(file), fresh);
    int files = 0;
    for (const auto& e : fs::directory_iterator(dir)) files++, (void)e;
    EXPECT_EQ(files, 1) << "after call " << k;
  }
  EXPECT_GT(killed, 5);
}

TEST(CellSize, SnapsToTheNearestAllowedSize) {
  const int cases[][2] = {{45, 40}, {55, 50}, {65, 60}, {100, 70}, {1, 40},    {-500, 40},
                          {40, 40}, {52, 50}, {58, 60}, {70, 70},  {32767, 70}};
  for (const auto& c : cases) EXPECT_EQ(snapcellsize(c[0]), c[1]) << c[0];
}

TEST_F(Settings, CellSizeGoesToThePlayingSlot) {
  layoutok = 1;
  gridslots[0].sizemm = 12.0f;
  setcellsize(70);
  EXPECT_EQ(cellapplied, 70);
  EXPECT_EQ(gridslots[0].cellsz, 70);
  EXPECT_EQ(gridslots[0].sizearg, 0);
  EXPECT_EQ(gridslots[0].sizedev, 70);
  EXPECT_EQ(gridslots[0].sizemm, 0.0f);
  EXPECT_EQ(layoutok, 0);
  slotcellsize(3, 50);
  EXPECT_EQ(gridslots[3].cellsz, 50);
  EXPECT_EQ(gridslots[3].sizedev, 70);  // the size last applied to slot 0
  slotcellsize(16, 50);                 // no such slot: nothing
}

TEST_F(Settings, SavedStatesPadAndReadBack) {
  setgridsave(3, "ABC");
  EXPECT_EQ(lstcount(gridsaves), 3);
  EXPECT_EQ(saved(1), "");
  EXPECT_EQ(saved(3), "ABC");
  EXPECT_EQ(saved(4), "");
  setgridsave(2, "X");
  setgridsave(0, "never");
  EXPECT_EQ(lstcount(gridsaves), 3);
  EXPECT_EQ(saved(2), "X");
}

}  // namespace
