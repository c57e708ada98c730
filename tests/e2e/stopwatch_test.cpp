// The grids' stopwatches through the whole game on the virtual clock: the return to the fixed
// numbers, the quit question in the rules pages, and times read from the settings file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands.h"
#include "app/gamechrono.h"
#include "app/shellvals.h"
#include "platform/headless.h"
#include "screen/appmode.h"
#include "tests/e2e/gamedir_fixture.h"
#include "tests/gamerun_fixture.h"

namespace {

using steps = std::vector<gamestep>;
using Stopwatch = GameDir;

struct clockcase {
  const char* what;
  steps actions;        // after five seconds of play
  bool runs;            // the clock runs afterwards
  int from;             // and its seconds then
};

// After "F" answered Yes the clock is at 0 and runs; after No to the quit question in the
// rules pages it stays stopped, as it always is there.
TEST_F(Stopwatch, RunsOnlyWhereItShouldAfterABox) {
  const clockcase cases[] = {
      {"F answered Yes",
       {[] {
         plat::hlboxanswer(IDYES);
         PostMessageA(mainwnd, WM_COMMAND, cmdfixed, 0);
       }},
       true, 0},
      {"F answered No",
       {[] {
         plat::hlboxanswer(IDNO);
         PostMessageA(mainwnd, WM_COMMAND, cmdfixed, 0);
       }},
       true, 5},
      {"quit No in the rules pages",
       {[] { PostMessageA(mainwnd, WM_COMMAND, cmdrules, 0); },
        [] {
          EXPECT_EQ(appmode, rulesmode);
          plat::hlboxanswer(IDNO);
          PostMessageA(mainwnd, WM_CLOSE, 0, 0);
        }},
       false, 5},
      {"quit No in play", {[] {
         plat::hlboxanswer(IDNO);
         PostMessageA(mainwnd, WM_CLOSE, 0, 0);
       }},
       true, 5},
  };
  for (const clockcase& k : cases) {
    ASSERT_EQ(rungame([&k] {
                steps s = {[] { plat::hladvance(5000); }};
                s.insert(s.end(), k.actions.begin(), k.actions.end());
                s.push_back([&k] {
                  EXPECT_EQ(chronosecs(gridchronos[1]), k.from) << k.what;
                  plat::hladvance(3000);
                  EXPECT_EQ(gridchronos[1].running, k.runs ? 1 : 0) << k.what;
                  EXPECT_EQ(chronosecs(gridchronos[1]), k.from + (k.runs ? 3 : 0)) << k.what;
                });
                s.push_back(closestep());
                return s;
              }),
              0)
        << k.what;
  }
}

// A stored time beyond what the stopwatch holds, or negative, is not taken; the longest it
// takes is shown with all its hours.
TEST_F(Stopwatch, StoredTimesAreTakenWithinTheirRange) {
  struct stored {
    const char* value;
    int secs;
    const char* shown;  // the stopwatch field once the timer ticked
  };
  for (stored k : {stored{"99999999999", 0, "   0s"}, stored{"-5", 0, "   0s"},
                   stored{"35996401", 0, "   0s"}, stored{"35996400", 35996400, "9999h 00mn"},
                   stored{"3725", 3725, " 1h 02mn"}}) {
    writefile(settingsname, std::string("***-Tessak demo 169-***\r\nver=3.6\r\ngri=1\r\ntps1=") +
                                k.value + "\r\n");
    ASSERT_EQ(rungame([k] {
                EXPECT_EQ(chronosecs(gridchronos[1]), k.secs) << k.value;
                return steps{[] { plat::hladvance(250); },
                             [k] { EXPECT_EQ(plat::hltext(chronostatic), k.shown) << k.value; },
                             closestep()};
              }),
              0)
        << k.value;
  }
}

}  // namespace
