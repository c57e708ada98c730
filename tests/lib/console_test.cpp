/*
 * Checks keyboard reading and the starting of external programs. Key tests type bytes through a
 * stdin fixture, and the calls then consume them in order. Command tests run real programs in a
 * temporary folder, where the names of the files made by touch show which arguments arrived.
 */
#include "lib/console.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tempfolder_fixture.h"
#include "tests/stdinpipe_fixture.h"


TEST(ConsoleKeys, CodesOfSpecialKeys) {
  stdinpipe kb;
  EXPECT_EQ(getkeycode(1), 0);  // nothing waiting: no wait either
  EXPECT_EQ(getkeych(0), 0);
  char c = 'x';
  EXPECT_EQ(getkeybuf(&c), 0);
  EXPECT_EQ(c, 'x');
  kb.type("\x1b[A\x1bOPqq");
  // Each escape sequence is read as one key: the cursor-up sequence gives 4072 and the F1 sequence
  // 1059. The argument 1 turns q into Q, 81, and 0 leaves it at 113.
  std::vector<int> got = {getkeycode(0), getkeycode(0), getkeycode(1), getkeycode(0)};
  EXPECT_EQ(got, (std::vector<int>{4072, 1059, 81, 113}));
  kb.type("ab7");
  EXPECT_EQ(getkeych(1), 'A');
  EXPECT_EQ(getkeych(0x10000), 'b');  // upper is taken as 16 bits
  EXPECT_NE(getkeybuf(&c), 0);
  EXPECT_EQ(c, '7');
  kb.type("z");
  EXPECT_NE(waitkey(), 0);
  EXPECT_EQ(waitkeych(1), 'Z');
  kb.type("\x1b[D");
  EXPECT_EQ(waitkeycode(0), 4075);
}

TEST(ConsoleCommands, ArgumentsReachTheProgramWhole) {
  tempfolder d;
  cwdguard in(d.path);
  // A shell would split this at the space and the semicolon and expand $x. One file with the full
  // name shows that none of it happened.
  runcmd("touch", "a b;c $x");
  EXPECT_TRUE(d.has("a b;c $x"));
  runcmd("true", "");  // the command alone
  // Here the command and its arguments come in one line: double quotes group words and \" stands
  // for a literal quote.
  runcmd1("touch one \"two three\" fo\\\"ur");
  EXPECT_TRUE(d.has("one"));
  EXPECT_TRUE(d.has("two three"));
  EXPECT_TRUE(d.has("fo\"ur"));
}

TEST(ConsoleCommands, EditorFromTheEnvironment) {
  tempfolder d;
  const char* visual = getenv("VISUAL");
  std::string savedvisual = visual ? visual : "";
  // VISUAL is removed so that EDITOR decides. touch as the editor creates the file it is given,
  // and VISUAL is put back at the end.
  unsetenv("VISUAL");
  setenv("EDITOR", "touch", 1);
  opennotepad(d.at("my notes; rm -rf x.txt").c_str());
  EXPECT_TRUE(d.has("my notes; rm -rf x.txt"));
  unsetenv("EDITOR");
  if (visual) setenv("VISUAL", savedvisual.c_str(), 1);
}
