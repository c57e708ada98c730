/*
 * Checks what start-up captures into globals (name, program path, arguments, screen size), the
 * run-once self test, and the drive queries where no drive letters exist.
 */
#include "lib/startenv.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lib/msgbox.h"
#include "platform/headless.h"

TEST(StartEnv, CapturesNamePathAndScreen) {
  plat::hlreset();
  plat::hlsetscreen(1280, 800);
  std::string title(60, 'T');  // longer than any fixed field once was
  envinit(title.c_str());
  EXPECT_EQ(std::string(txtstr(appname)), title);
  std::string path = txtstr(modpath);
  EXPECT_EQ(path[0], '/');
  // Holds only while the test program itself is named test_lib.
  EXPECT_TRUE(path.ends_with("/test_lib"));
  EXPECT_EQ(strchr(txtstr(cmdargs), '\\'), nullptr);
  EXPECT_FALSE(std::string(txtstr(cmdargs)).starts_with(path));
  EXPECT_EQ(screenw, 1280);
  EXPECT_EQ(screenh, 800);
}

TEST(StartEnv, SelfTestRunsOnceAndShowsNothingWhenItPasses) {
  plat::hlreset();
  EXPECT_EQ(selfcheck(), 0);
  // The flag is cleared by hand because it outlives a test; selftest(0) must leave it at 0,
  // selftest(1) sets it.
  selftested = 0;
  selftest(0);
  EXPECT_EQ(selftested, 0);
  selftest(1);
  EXPECT_EQ(selftested, 1);
  selftest(1);
  EXPECT_TRUE(plat::hlboxes().empty());
}

TEST(StartEnv, NoDriveLettersHere) {
  EXPECT_EQ(volinfo('c'), 0);
  txt label;
  txtset(label, "old");
  EXPECT_STREQ(volname(label, 'C'), "");
}
