/*
 * Puts the shell's global state back to fixed start values around each test and offers helpers for
 * files and demo grids. AppTest resets the headless platform first, sees that the mode tables
 * exist, then reloads the grid ids and resets the shell. FileTest wraps those steps with a working
 * folder, entered after the base set-up and left before the base tear-down.
 */
#include "tests/app/app_fixture.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/digits.h"
#include "app/gamechrono.h"
#include "app/history.h"
#include "app/messages.h"
#include "app/settings.h"
#include "app/shellvals.h"
#include "grid/builtin.h"
#include "grid/gridslot.h"
#include "lattice/digitsets.h"
#include "lib/commaitems.h"
#include "lib/txt.h"
#include "platform/headless.h"
#include "screen/shellstate.h"

namespace fs = std::filesystem;

void resetshell() {
  english = 0;
  curgrid = 0;
  cellsize = 40;
  cellapplied = 60;
  layoutok = 1;
  winleft = wintop = 60;
  chronoopt = 1;
  cviz = 0;
  playactive = minimised = 0;
  paintok = 0;
  chronostatic = nullptr;
  txtclear(lasttime);
  lstclear(gridsaves);
  lstclear(usrlines);
  settingsunread = 0;
  histreset(movehist);
  curdigit = 1;
  sixcount = sixview = 0;
  redrawreq = 0;
  for (chrono& c : gridchronos) chronoreset(c);
  std::strcpy(wintitle, "Tessak demo 169");
  std::strcpy(settingsfile, "Tessak demo 169.TXT");
  setcurslot(gridslots[0], 0);
}

void AppTest::SetUp() {
  plat::hlreset();
  // The flag is static, so initmodes runs for the first test only, while the steps around it are
  // repeated for each one.
  static bool tables = false;
  if (!tables) initmodes();
  tables = true;
  loadgridids();
  resetshell();
}

void AppTest::TearDown() {
  resetshell();
  plat::hlreset();
}

void FileTest::SetUp() {
  AppTest::SetUp();
  ASSERT_TRUE(work.enter("tessak-app"));
  dir = work.dir;
}

void FileTest::TearDown() {
  work.leave();
  AppTest::TearDown();
}

std::string FileTest::read(const std::string& name) const {
  std::ifstream f(dir + "/" + name, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

void FileTest::write(const std::string& name, const std::string& bytes) const {
  std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
}

void loaddemogrid(int n) {
  txt ids;
  txtset(ids, txtstr(defgridids));
  skipitems(txtstr(ids), n - 1);
  // For n = 3 two ids are skipped, and the third is the one popped and loaded.
  txt id;
  txtpopitem(id, txtstr(ids));
  ASSERT_EQ(loadgrid(0, txtstr(id)), 1) << n;
  setcurslot(gridslots[0], 0);
}
