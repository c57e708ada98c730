// Progress is never lost, through the whole game and real files: a damaged "ver" line, a file
// that is there but cannot be read (a folder, a FIFO, a link to one, no permission), a save
// that cannot write, the stopwatch option off, the solved grid saved from the rules pages, the
// congratulation guarded against clicks, and a grid switch to a code that does not load.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <functional>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/gamechrono.h"
#include "app/history.h"
#include "app/messages.h"
#include "app/picker.h"
#include "app/settings.h"
#include "app/shellvals.h"
#include "grid/builtin.h"
#include "grid/cellvals.h"
#include "grid/playstate.h"
#include "lib/txt.h"
#include "screen/appmode.h"
#include "screen/shellstate.h"
#include "tests/e2e/gamedir_fixture.h"
#include "tests/e2e/solver_fixture.h"
#include "tests/filecap_fixture.h"
#include "tests/gamerun_fixture.h"

namespace fs = std::filesystem;

namespace {

using steps = std::vector<gamestep>;
using Progress = GameDir;

const std::string header = "***-Tessak demo 169-***\r\n";

// The save command answered Yes.
gamestep savestep() {
  return [] {
    plat::hlboxanswer(IDYES);
    PostMessageA(mainwnd, WM_COMMAND, cmdsave, 0);
  };
}

std::string filemsg(int kind) {
  txt m;
  filemsgtext(m, kind, settingsname);
  return txtstr(m);
}

std::string playstate() {
  txt s;
  getplaystate(gridslots[0], stateplay, s);
  return txtstr(s);
}

// The saved state of grid n as the file holds it, its pieces joined.
std::string filestate(const std::string& file, int n) {
  std::string out, key = "gv" + std::to_string(n) + ":";
  for (char k = 'A'; k <= 'Z'; k++) {
    size_t at = file.find("\r\n" + key + k + "=");
    if (at == std::string::npos) break;
    at += key.size() + 4;
    out += file.substr(at, file.find("\r\n", at) - at);
  }
  return out;
}

// Grids 3 and 4 with their states and times, as the writer puts them.
const std::string othergrids = "gv3:A=" + std::string(60, 'C') +
                               "\r\ngv3:B=CC\r\ntps3=700\r\ngv4:A=DDDD\r\ntps4=42\r\n";

TEST_F(Progress, EveryGridKeepsItsStateAndTimeWhateverTheVerLineSays) {
  for (std::string ver : {"", "ver=\r\n", "vr=3.6\r\n", "ver =3.6\r\n", "ver=#.6\r\n"}) {
    writefile(settingsname, header + ver + "gri=1\r\n" + othergrids);
    ASSERT_EQ(rungame([] {
                EXPECT_EQ(curgrid, 1);
                EXPECT_EQ(chronosecs(gridchronos[3]), 700);
                return steps{savestep(), closestep()};
              }),
              0)
        << ver;
    std::string after = readfile(settingsname);
    EXPECT_NE(after.find("\r\nver=3.6\r\n"), std::string::npos) << ver;
    EXPECT_NE(after.find("\r\n" + othergrids), std::string::npos) << ver << after;
  }
}

// A file of the old format still gives the current grid its state from the "gri" line.
TEST_F(Progress, AnOldFileStillGivesTheCurrentGridItsState) {
  writefile(settingsname, header + "ver=1\r\ngri=2,1234560\r\n");
  ASSERT_EQ(rungame([] {
              EXPECT_EQ(curgrid, 2);
              txt s;
              getgridsave(s, 2);
              EXPECT_STREQ(txtstr(s), "ABCDEFG");
              return steps{closestep()};
            }),
            0);
}

struct oddfile {
  const char* what;
  std::function<void()> make;  // in the game's folder
  std::function<void()> check; // it is as it was
};

// Whatever stands at the file's name and cannot be read is told at start in a box, gives the
// defaults, and is never replaced: a save says so in a box of its own.
TEST_F(Progress, AFileThatCannotBeReadIsToldAndNeverReplaced) {
  const std::string kept = header + "ver=3.6\r\nlng=2\r\ngri=3\r\n";
  std::vector<oddfile> cases = {
      {"a folder", [] { fs::create_directory(settingsname); },
       [] { EXPECT_TRUE(fs::is_directory(settingsname)); }},
      {"a FIFO", [] { ASSERT_EQ(mkfifo(settingsname, 0644), 0); },
       [] { EXPECT_TRUE(fs::is_fifo(fs::symlink_status(settingsname))); }},
      {"a link to a FIFO",
       [] {
         ASSERT_EQ(mkfifo("pipe", 0644), 0);
         fs::create_symlink("pipe", settingsname);
       },
       [] {
         EXPECT_TRUE(fs::is_symlink(fs::symlink_status(settingsname)));
         EXPECT_TRUE(fs::is_fifo(fs::symlink_status("pipe")));
       }},
      {"a link to a device", [] { fs::create_symlink("/dev/null", settingsname); },
       [] { EXPECT_EQ(fs::read_symlink(settingsname), "/dev/null"); }},
  };
  // Root reads a file of mode 000 all the same.
  if (geteuid() != 0)
    cases.push_back({"a file without permission",
                     [kept] {
                       writefile(settingsname, kept);
                       chmod(settingsname, 0);
                     },
                     [kept] {
                       chmod(settingsname, 0644);
                       EXPECT_EQ(readfile(settingsname), kept);
                     }});
  for (const oddfile& k : cases) {
    k.make();
    ASSERT_EQ(rungame(
                  [] {
                    EXPECT_EQ(plat::hlboxes().size(), 1u);
                    if (!plat::hlboxes().empty()) {
                      EXPECT_EQ(plat::hlboxes()[0].text, filemsg(filemsgunread));
                      EXPECT_EQ(plat::hlboxes()[0].flags & 0xF0u, unsigned(MB_ICONEXCLAMATION));
                    }
                    EXPECT_EQ(english, 0);
                    EXPECT_EQ(curgrid, 1);
                    return steps{savestep(),
                                 [] {
                                   ASSERT_EQ(plat::hlboxes().size(), 3u);
                                   EXPECT_EQ(plat::hlboxes()[2].text, filemsg(filemsgkept));
                                   EXPECT_EQ(boxdepth, 0);
                                 },
                                 closestep()};
                  },
                  [] { alarm(60); }),  // a start that waits on the FIFO fails, never hangs
              0)
        << k.what;
    k.check();
    std::error_code ec;
    fs::remove_all(settingsname, ec);
    fs::remove("pipe", ec);
  }
}

TEST(FileMessages, AreGivenInBothLanguagesWithTheFileName) {
  for (int kind : {filemsgunread, filemsgkept, filemsgfailed}) {
    english = 0;
    std::string fr = filemsg(kind);
    english = 1;
    std::string en = filemsg(kind);
    english = 0;
    EXPECT_NE(fr, en) << kind;
    EXPECT_NE(fr.find(std::string("\"") + settingsname + "\""), std::string::npos) << kind;
    EXPECT_NE(en.find(std::string("\"") + settingsname + "\""), std::string::npos) << kind;
  }
  txt none;
  filemsgtext(none, filemsgfailed + 1, settingsname);  // no such kind
  EXPECT_TRUE(txtempty(none));
}

struct failedsave {
  const char* what;
  std::function<void(const std::string& dir)> before;  // in the game's process
};

// A save that cannot write is told in a box, and the old file stays byte for byte.
TEST_F(Progress, AFailedSaveIsToldAndKeepsTheOldFile) {
  const std::string old = header + "ver=3.6\r\ngri=2\r\ngv2:A=ABC\r\n" + othergrids;
  const failedsave cases[] = {
      {"a read-only folder",
       [](const std::string& d) {
         chmod(d.c_str(), 0555);
         // Root writes into a read-only folder all the same: the game runs as nobody.
         if (geteuid() == 0) {
           ASSERT_EQ(setgid(65534), 0);
           ASSERT_EQ(setuid(65534), 0);
         }
       }},
      {"a full disk", [](const std::string&) { capfilesize(100); }},
  };
  for (const failedsave& k : cases) {
    writefile(settingsname, old);
    chmod(settingsname, 0644);
    std::string d = dir;
    ASSERT_EQ(rungame(
                  [] {
                    return steps{savestep(),
                                 [] {
                                   ASSERT_EQ(plat::hlboxes().size(), 2u);
                                   EXPECT_EQ(plat::hlboxes()[1].text, filemsg(filemsgfailed));
                                   EXPECT_EQ(plat::hlboxes()[1].flags & 0xF0u,
                                             unsigned(MB_ICONEXCLAMATION));
                                 },
                                 closestep()};
                  },
                  [&k, d] { k.before(d); }),
              0)
        << k.what;
    chmod(dir.c_str(), 0700);
    EXPECT_EQ(readfile(settingsname), old) << k.what;
    auto files = std::distance(fs::directory_iterator(dir), fs::directory_iterator{});
    EXPECT_EQ(files, 1) << k.what;  // no temporary file is left
  }
}

// With the option off no stopwatch runs, and every grid's time is written as the file gave it.
TEST_F(Progress, TheOptionOffKeepsEveryTime) {
  writefile(settingsname, header + "ver=3.6\r\nchro=0\r\ngri=1\r\ngv1:A=AB\r\ntps1=100\r\n" +
                              othergrids);
  ASSERT_EQ(rungame([] {
              return steps{[] { plat::hladvance(5000); }, savestep(), closestep()};
            }),
            0);
  std::string after = readfile(settingsname);
  EXPECT_NE(after.find("\r\ntps1=100\r\n"), std::string::npos) << after;
  EXPECT_NE(after.find("\r\n" + othergrids), std::string::npos) << after;
}

// The last value written and the rules pages opened before the next paint: the congratulation
// comes in the rules pages, and Yes saves the solved playing grid, not the rules pages' slot.
TEST_F(Progress, TheSolvedGridIsSavedFromTheRulesPages) {
  ASSERT_EQ(rungame([] {
              static int c, v;
              steps s = fillbutlast(c, v);
              s.push_back([] {
                plat::hlboxanswer(IDOK);
                plat::hlboxanswer(IDYES);
                writestep(c, v)();
                PostMessageA(mainwnd, WM_COMMAND, cmdrules, 0);
              });
              s.push_back([] {
                EXPECT_EQ(appmode, rulesmode);
                EXPECT_EQ(plat::hlboxes().size(), 2u);
                EXPECT_TRUE(gridfull(gridslots[0]));
                EXPECT_EQ(filestate(readfile(settingsname), 1), playstate());
              });
              s.push_back(closestep());
              return s;
            }),
            0);
  ASSERT_FALSE(filestate(readfile(settingsname), 1).empty());
  ASSERT_EQ(rungame([] {
              EXPECT_TRUE(gridfull(gridslots[0]));
              return steps{closestep()};
            }),
            0);
}

// While the congratulation is open, a grid button and a picker sector only beep, and a paint
// does not congratulate again: the boxes are two, and the grid is still grid 1.
TEST_F(Progress, TheCongratulationRefusesClicksAndComesOnce) {
  ASSERT_EQ(rungame([] {
              static int c, v;
              steps s = fillbutlast(c, v);
              s.push_back([] {
                plat::hlboxanswer(IDOK, [](HWND) {
                  size_t seen = plat::hlbeeps().size();
                  int16_t digit = curdigit;
                  plat::hlclick(mainwnd, 55, 70);  // "Gr2"
                  plat::hlpump();
                  // A picker sector of another digit: 1 at the upper right, else 2 below it.
                  int dy = digit == 1 ? 8 : -8;
                  plat::hlclick(mainwnd, pickercx + 15, pickercy + dy);
                  plat::hlpump();
                  InvalidateRect(mainwnd, nullptr, FALSE);
                  plat::hlpump();
                  const auto& b = plat::hlbeeps();
                  ASSERT_EQ(b.size(), seen + 4);
                  for (size_t i = seen; i < b.size(); i++)
                    EXPECT_EQ(b[i].freq, (i - seen) % 2 ? 1200u : 800u);
                  EXPECT_EQ(curgrid, 1);
                  EXPECT_EQ(curdigit, digit);
                  EXPECT_EQ(plat::hlboxes().size(), 1u);  // no second congratulation
                });
                plat::hlboxanswer(IDNO);
                writestep(c, v)();
              });
              s.push_back([] {
                EXPECT_EQ(plat::hlboxes().size(), 2u);
                EXPECT_EQ(curgrid, 1);
                EXPECT_TRUE(gridfull(gridslots[0]));
                EXPECT_EQ(boxdepth, 0);
                EXPECT_EQ(gridchronos[1].running, 0);
              });
              s.push_back(closestep());
              return s;
            }),
            0);
  EXPECT_FALSE(fs::exists(settingsname));  // No to the offer saves nothing
}

// A grid button whose code names no grid asks nothing and leaves the grid, its play, the
// current grid and the history as they were.
TEST_F(Progress, AGridThatDoesNotLoadChangesNothing) {
  ASSERT_EQ(rungame([] {
              static std::string before;
              static int moves;
              int c = emptycells().front();
              solver sol(gridslots[0]);
              EXPECT_TRUE(sol.solve(1));
              return steps{writestep(c, sol.vals[c]),
                           [] {
                             before = playstate();
                             moves = lstcount(movehist);
                             EXPECT_EQ(moves, 1);
                             txtset(defgridids, "2148-10,no-such-grid,");
                             plat::hlclick(mainwnd, 55, 70);  // "Gr2"
                           },
                           [] {
                             EXPECT_TRUE(plat::hlboxes().empty());
                             EXPECT_EQ(curgrid, 1);
                             EXPECT_EQ(playstate(), before);
                             EXPECT_EQ(lstcount(movehist), moves);
                             EXPECT_EQ(appmode, playmode);
                           },
                           closestep()};
            }),
            0);
}

}  // namespace
