/*
 * Moves lists of texts into and out of files and comma texts, then compares exact bytes and
 * elements. The file tests get a temporary folder from the fixture, where put creates a file and
 * bytes reads it back. Saving gets the closest look: a save that fails must return 0 and leave
 * what was there before, whether it fails at the start or in the middle of writing. The calls also
 * differ in whether they empty the list, which the tests check after the file.
 */
#include "lib/listfiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lib/files.h"
#include "lib/txt.h"
#include "lib/txtlist.h"
#include "tests/filecap_fixture.h"
#include "tests/lib/textfile_fixture.h"

namespace fs = std::filesystem;

// Follows the node links directly. An empty list gives an empty vector, which differs from a list
// holding one empty text.
static std::vector<std::string> elems(const txtlist& l) {
  std::vector<std::string> v;
  for (txtnode* n = l.head; n; n = n->next) v.push_back(n->text);
  return v;
}

static void fill(txtlist& l, std::initializer_list<const char*> texts) {
  for (const char* t : texts) lstadd(l, t);
}

using V = std::vector<std::string>;
using ListFiles = TempFolder;

TEST_F(ListFiles, LoadAppendsTheNonEmptyLines) {
  txtlist l;
  lstadd(l, "kept");
  // Empty lines and lines of spaces are skipped, trailing spaces are cut, and the elements go
  // behind those already in the list.
  lstload(l, put("in.txt", "a\r\n\r\n   \r\nb  ").c_str());
  EXPECT_EQ(elems(l), (V{"kept", "a", "b"}));
  // A file that cannot be opened leaves the list as it was.
  lstload(l, path("missing").c_str());
  EXPECT_EQ(elems(l), (V{"kept", "a", "b"}));

  txtlist all;
  lstloadall(all, put("two.txt", "x\r\n\r\n").c_str());
  EXPECT_EQ(elems(all), (V{"x", "", ""}));  // the final read's empty default comes last
  // By the same rule an empty file gives one empty element rather than none.
  txtlist none;
  lstloadall(none, put("empty.txt", "").c_str());
  EXPECT_EQ(elems(none), (V{""}));
}

TEST_F(ListFiles, SaveWritesCrLfLinesAndReplacesTheFile) {
  std::string p = put("save.txt", "old content that is longer\r\n");
  txtlist l;
  // Bytes above 0x7F must reach the file unchanged, and the empty element becomes a bare line end.
  fill(l, {"a", "b", "\xE9t\xE9  x", ""});
  EXPECT_EQ(lstsave(l, p.c_str()), 1);
  EXPECT_EQ(bytes(p), "a\r\nb\r\n\xE9t\xE9  x\r\n\r\n");
  // Saving an empty list is a success that leaves an empty file, not a refusal.
  txtlist empty;
  EXPECT_EQ(lstsave(empty, p.c_str()), 1);
  EXPECT_EQ(bytes(p), "");
  EXPECT_EQ(fs::directory_iterator(dir)->path().filename(), "save.txt");  // nothing else left
}

TEST_F(ListFiles, SaveThatCannotStartWritesNothing) {
  txtlist l;
  fill(l, {"a", "b"});
  std::string plain = put("plain", "file");
  fs::create_directory(path("sub"));
  // These are a missing folder, a plain file used as a folder, a folder as the target and an empty
  // name.
  std::vector<std::string> targets = {path("no/such.txt"), plain + "/inside.txt", path("sub"), ""};
  if (!platwindows) targets.push_back("/dev/full");  // a device that takes no byte (Linux)
  for (const std::string& t : targets) EXPECT_EQ(lstsave(l, t.c_str()), 0) << t;
  EXPECT_EQ(bytes(plain), "file");
  EXPECT_TRUE(fs::is_directory(path("sub")));
  if (!platwindows) {
    // Moving a finished temporary file over the target would have replaced the device with an
    // ordinary file.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
  }
  EXPECT_FALSE(fs::exists(path("no")));
}

TEST_F(ListFiles, SaveThatFailsHalfWayKeepsTheOldFile) {
  if (!filecapworks) GTEST_SKIP() << "needs a cap on the size of the files a process writes";
  std::string old = "grid1=saved play\r\ngrid2=more play\r\n";
  std::string p = put("progress.txt", old);
  txtlist l;
  // Each line is 27 characters plus CR and LF, so the full file needs 200 * 29 = 5800 bytes, far
  // beyond the cap.
  for (int i = 0; i < 200; i++) lstadd(l, "line of a new progress file");
  // The child's writes stop at 100 bytes, after the first lines went out; it exits with the
  // result of lstsave.
  EXPECT_EXIT((capfilesize(100), _exit(lstsave(l, p.c_str()))), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(bytes(p), old);
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir)) files += e.is_regular_file();
  EXPECT_EQ(files, 1);  // the temporary file is gone
  EXPECT_EQ(lstsave(l, p.c_str()), 1);  // without the cap the same save works
  EXPECT_EQ(filesizep(p.c_str()), 200 * 29);
}

TEST_F(ListFiles, AppendAndSaveMove) {
  std::string p = put("f.txt", "x\r\n");
  txtlist l;
  fill(l, {"a", "b"});
  lstappendfile(l, p.c_str());
  EXPECT_EQ(bytes(p), "x\r\na\r\nb\r\n");
  // The list is emptied only after a save that worked; otherwise its elements would be lost.
  lstsavemove(l, path("no/dir").c_str());  // cannot create: the list keeps its elements
  EXPECT_EQ(elems(l), (V{"a", "b"}));
  lstsavemove(l, p.c_str());
  EXPECT_EQ(bytes(p), "a\r\nb\r\n");
  EXPECT_EQ(lstany(l), 0);

  FILE* f = openwr(p.c_str());
  lstpopline(l, f);  // an empty list writes an empty line
  fill(l, {"c", "d"});
  lstpopline(l, f);
  // lstpopline took "c" out of the list, but lstputall leaves "d" in it, which is why lstflush
  // writes "d" a second time.
  EXPECT_EQ(lstputall(l, f), 1);
  lstflush(l, f);
  closefile(f);
  EXPECT_EQ(bytes(p), "\r\nc\r\nd\r\nd\r\n");
  EXPECT_EQ(lstputall(l, nullptr), 0);
}

TEST(ListBulk, JoinAndSplit) {
  txtlist l;
  fill(l, {"a", "b"});
  txt out;
  lstjoincopy(l, out);
  EXPECT_STREQ(txtstr(out), "a,b,");
  EXPECT_EQ(elems(l), (V{"a", "b"}));
  lstjoin(l, out);
  EXPECT_STREQ(txtstr(out), "a,b,");
  EXPECT_EQ(lstany(l), 0);
  // Joining an empty list clears out, so the earlier "a,b," does not linger.
  lstjoin(l, out);
  EXPECT_STREQ(txtstr(out), "");

  struct Case {
    const char* s;
    V want;
  } cases[] = {{"a,,b,", V{"a", "", "b"}}, {" a , b", V{"a", "b"}}, {"", V{}}, {",", V{""}}};
  for (const Case& c : cases) {
    // This element must disappear, as lstsplit replaces the contents. A comma closes an item, so
    // "a,,b," has three and "," has one empty item.
    lstadd(l, "gone");
    lstsplit(l, c.s);
    EXPECT_EQ(elems(l), c.want) << c.s;
  }
}

TEST(ListBulk, Compare) {
  struct Case {
    int flags;
    int count;
    // Flag 1 collects the elements of a that b also has; without it, those b lacks are collected.
    // Case is ignored, so "Y" matches "y".
    V a, c;
  } cases[] = {
      {1, 1, V{"x", "y", "z"}, V{"y"}},
      {0, 2, V{"x", "y", "z"}, V{"z", "x"}},          // appended from the last to the first
      {4, 2, V{"x", "y", "z"}, V{"x", "z"}},          // sorted in
      {2, 2, V{"y"}, V{"z", "x"}},                    // deleted from a
      {1 | 2 | 4, 1, V{"x", "z"}, V{"y"}},
  };
  for (const Case& c : cases) {
    txtlist a, b, got;
    fill(a, {"x", "y", "z"});
    fill(b, {"Y", "w"});
    EXPECT_EQ(lstcompare(c.flags, a, b, &got), c.count) << c.flags;
    EXPECT_EQ(elems(a), c.a) << c.flags;
    EXPECT_EQ(elems(got), c.c) << c.flags;
  }
  txtlist a, b;
  fill(a, {"", "q"});
  EXPECT_EQ(lstcompare(1, a, b, nullptr), 0);  // an empty element is never found
  // Without a list to collect into, the call still counts: neither "" nor "q" is in b.
  EXPECT_EQ(lstcompare(0, a, b, nullptr), 2);
  lsttrace(a, "a");
}
