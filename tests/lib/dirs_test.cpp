/*
 * Checks folder listing, searching and batch copying or deleting against a real temporary folder
 * that SetUp fills anew for each test. The listing calls turn a type number, a folder and patterns
 * into lines of a txtlist, into one comma-ended text or into the first entry alone. The batch
 * calls dircopy and dirdelete act on the files their patterns find, while copynames and delnames
 * take plain names. Some tests delete from the fixture folder, so their later steps depend on the
 * earlier ones.
 */
#include "lib/dirs.h"

#include <gtest/gtest.h>
#include <utime.h>

#include <set>
#include <string>

#include "lib/dates.h"
#include "platform/win.h"
#include "tempfolder_fixture.h"

namespace {

// A folder with two text files (one holding a comma in its name), a bitmap and a sub-folder.
struct DirsTest : ::testing::Test {
  tempfolder d;
  std::string date;
  void SetUp() override {
    d.write("a.txt", "123456789012");
    d.write("x,y.txt", "xy");
    d.write("pic.bmp", "bm");
    d.mkdir("sub");
    d.write("sub/deep.txt", "deep");
    // A fixed modification time lets the expected listing lines be built beforehand, with timetext
    // formatting the same second for the date column.
    struct utimbuf t = {1704232472, 1704232472};
    utime(d.at("a.txt").c_str(), &t);
    txt text;
    date = timetext(text, 1, 1704232472);
  }
  // Returns a set because the order in which a folder is read is not fixed; a name listed twice
  // would therefore go unnoticed here.
  std::set<std::string> list(int type, const char* patterns, const char* tmpl = "") {
    txtlist l;
    dirlistc(type, l, d.path.c_str(), patterns, tmpl);
    std::set<std::string> s;
    for (txtnode* n = l.head; n; n = n->next) s.insert(n->text);
    return s;
  }
};

}  // namespace

TEST_F(DirsTest, ListingForms) {
  const std::string f = d.path;
  EXPECT_EQ(list(2, "*"), (std::set<std::string>{"a.txt", "x,y.txt", "pic.bmp"}));
  EXPECT_EQ(list(9, "*"), (std::set<std::string>{"sub"}));
  EXPECT_EQ(list(10, "*"), (std::set<std::string>{f + "/sub"}));
  EXPECT_EQ(list(3, "*.txt"), (std::set<std::string>{f + "/a.txt", f + "/x,y.txt"}));
  EXPECT_EQ(list(4, "a.*"), (std::set<std::string>{f + ",a.txt"}));
  EXPECT_EQ(list(5, "a.txt"), (std::set<std::string>{"a.txt;32;" + date + ";12;" + f}));
  EXPECT_EQ(list(7, "a.txt"), (std::set<std::string>{"a.txt;" + date + ";" + f + ";12"}));
  EXPECT_EQ(list(8, "a.txt"), (std::set<std::string>{"a.txt," + date + "," + f + ",12"}));
  EXPECT_EQ(list(6, "a.txt", "N-T"), (std::set<std::string>{"a.txt-12"}));
  // Template letters work in lower case and blanks in the template are dropped; b puts a space in
  // the output and (fi) the full path.
  EXPECT_EQ(list(6, "a.txt", " n b a ; (fi)"), (std::set<std::string>{"a.txt 32;" + f + "/a.txt"}));
  EXPECT_EQ(list(5, "x,y.txt"), (std::set<std::string>{}));  // a comma list: two patterns
  EXPECT_EQ(list(2, "*.bmp, ,a.txt"), (std::set<std::string>{"pic.bmp", "a.txt"}));
  EXPECT_EQ(list(2, "sub/*.txt"), (std::set<std::string>{"deep.txt"}));
  EXPECT_EQ(list(2, ""), (std::set<std::string>{}));
  EXPECT_EQ(list(2, "*.gif"), (std::set<std::string>{}));

  txtlist l, pats;
  lstadd(pats, "x,y.txt");
  dirlist2(7, l, f.c_str(), pats);  // a list pattern may hold a comma; ';' replaces it
  ASSERT_EQ(lstcount(l), 1);
  EXPECT_TRUE(std::string(lstget(l, 1)).starts_with("x;y.txt;"));
  dirlistc2(1, l, f.c_str(), "*.txt");
  // The list is replaced, not extended: two .txt files match, so type 1 leaves two lines.
  EXPECT_EQ(lstcount(l), 2);
  EXPECT_STREQ(lstget(l, 1), "incorrect");
  dirlistc2(5, l, f.c_str(), "*");  // files and folders, the folder entries included
  // Three files, sub and the . and .. entries make 6.
  EXPECT_EQ(lstcount(l), 6);
}

TEST_F(DirsTest, OneTextAndTheFirstEntry) {
  txt out;
  // Patterns are served in list order, and a comma follows the last name too.
  EXPECT_STREQ(dirlistt2(out, 2, d.path.c_str(), "*.bmp,a.txt"), "pic.bmp,a.txt,");
  EXPECT_STREQ(dirlistt(out, 6, d.path.c_str(), "a.txt", "N"), "a.txt,");
  EXPECT_EQ(std::string(dirfirst(out, 8, (d.path + "/*.txt").c_str())),
            "a.txt," + date + "," + d.path + "/,12");  // the folder as "UR" builds it
  // Here type 7 separates its fields with commas, where the list form uses semicolons.
  EXPECT_EQ(std::string(dirfirst(out, 7, (d.path + "/a.txt").c_str())),
            "a.txt," + date + "," + d.path + "/,12");
  EXPECT_STREQ(dirfirst(out, 2, (d.path + "/*.gif").c_str()), "");
}

TEST_F(DirsTest, SearchStepsAndTests) {
  char first = 1;
  intptr_t h = -1;
  _finddata_t e;
  int found = 0;
  while (dirnext(&first, (d.path + "/*.txt").c_str(), &h, &e) == 0) found++;
  EXPECT_EQ(found, 2);
  EXPECT_EQ(h, -1);  // closed at the end
  first = 1;
  EXPECT_EQ(dirnext(&first, (d.path + "/*.gif").c_str(), &h, &e), 1);
  EXPECT_EQ(pathfound((d.path + "/*.bmp").c_str()), 1);
  EXPECT_EQ(pathfound((d.path + "/none").c_str()), 0);
  EXPECT_EQ(pathfound2(d.path.c_str(), "sub"), 1);
  EXPECT_EQ(mkdirif(d.at("sub").c_str()), 0);
  // Only a folder actually created gives 1, so 0 covers both an existing folder and a missing
  // parent.
  EXPECT_EQ(mkdirif(d.at("new").c_str()), 1);
  EXPECT_TRUE(d.has("new"));
  EXPECT_EQ(mkdirif(d.at("no/such").c_str()), 0);

  txt folder, pattern;
  txtset(folder, "C:/d");
  txtset(pattern, "x/y/*.bmp");
  pathresplit(folder, pattern);
  EXPECT_STREQ(txtstr(folder), "C:/d/x/y");
  EXPECT_STREQ(txtstr(pattern), "*.bmp");
  txtset(pattern, "*.bmp");
  pathresplit(folder, pattern);
  EXPECT_STREQ(txtstr(folder), "C:/d/x/y");
}

TEST_F(DirsTest, CurrentDirectoryOfAnyLength) {
  if (platwindows) GTEST_SKIP() << "a Windows program's current directory is at most MAX_PATH long";
  std::string deep = "sub";
  // Twelve names add 314 characters, which takes the path beyond the 260 of MAX_PATH.
  for (int i = 0; i < 12; i++) deep += "/folder-with-a-long-name-" + std::to_string(i);
  d.mkdir(deep);
  cwdguard in(d.at(deep));
  txt cwd;
  EXPECT_EQ(std::string(getcwdtxt(cwd)), d.at(deep));
}

TEST_F(DirsTest, BatchOperationsTakeFoundNamesAsTheyAre) {
  tempfolder to;
  d.write(" spaced .txt", "s");
  dircopy(d.path.c_str(), to.path.c_str(), "*.txt");
  EXPECT_EQ(to.read("x,y.txt"), "xy");
  EXPECT_EQ(to.read(" spaced .txt"), "s");
  EXPECT_EQ(to.read("a.txt"), "123456789012");
  EXPECT_FALSE(to.has("pic.bmp"));
  // The folder part of a pattern serves the search only: deep.txt lands directly in the target,
  // without a sub folder.
  dircopy(d.path.c_str(), to.path.c_str(), "sub/*.txt");
  EXPECT_EQ(to.read("deep.txt"), "deep");

  dirdelete(d.path.c_str(), "*.txt");
  EXPECT_FALSE(d.has("x,y.txt"));
  EXPECT_FALSE(d.has(" spaced .txt"));
  EXPECT_FALSE(d.has("a.txt"));
  EXPECT_TRUE(d.has("pic.bmp"));
  EXPECT_TRUE(d.has("sub/deep.txt"));
  dirdelete(d.path.c_str(), "*");  // folders stay
  EXPECT_TRUE(d.has("sub"));
  EXPECT_FALSE(d.has("pic.bmp"));

  // The originals were just deleted, so these files can only come back from the copies. Blanks
  // around a listed name are trimmed, unlike those in names found on disk.
  copynames(to.path.c_str(), d.path.c_str(), "a.txt, deep.txt,missing.txt");
  EXPECT_EQ(d.read("a.txt"), "123456789012");
  EXPECT_EQ(d.read("deep.txt"), "deep");
  delnames(d.path.c_str(), "a.txt,,deep.txt");
  EXPECT_FALSE(d.has("a.txt"));
  EXPECT_FALSE(d.has("deep.txt"));
}

// The pattern of a batch operation is a comma list, as for the listings.
TEST_F(DirsTest, BatchOperationsTakeAListOfPatterns) {
  tempfolder to;
  dircopy(d.path.c_str(), to.path.c_str(), " *.bmp, a.*,,sub/*.txt");
  EXPECT_EQ(to.read("pic.bmp"), "bm");
  EXPECT_EQ(to.read("a.txt"), "123456789012");
  EXPECT_EQ(to.read("deep.txt"), "deep");
  EXPECT_FALSE(to.has("x,y.txt"));
  dirdelete(d.path.c_str(), "*.bmp ,sub/*");
  EXPECT_FALSE(d.has("pic.bmp"));
  EXPECT_FALSE(d.has("sub/deep.txt"));
  EXPECT_TRUE(d.has("a.txt"));
  EXPECT_TRUE(d.has("x,y.txt"));
}
