/*
 * Takes path texts apart into drive, folder, name and extension, changes single parts, and checks
 * the text put together again. Results land in a txt or char buffer owned by the test and come
 * back as a pointer, so that buffer has to outlive the comparison. Drive handling depends on the
 * platform, so two tests exclude each other through platwindows. The free-name and
 * current-directory tests need real files and work in a temporary folder.
 */
#include "lib/fpath.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/win.h"
#include "tempfolder_fixture.h"

namespace {

// The result is copied into a std::string because the pointer from fpbuild may point into out,
// which is gone when this function returns. EXPECT_EQ then also compares contents rather than
// addresses.
std::string build(const char* path, const char* tmpl) {
  fpath p;
  fpparse(p, path);
  txt out;
  return fpbuild(p, out, tmpl);
}

}  // namespace

TEST(FpathParse, TakesThePathApart) {
  fpath p;
  // Either kind of slash separates folders, and dir comes out with '/' only, keeping its closing
  // slash.
  fpparse(p, "/Games/Puzzle\\grids.txt");
  EXPECT_STREQ(p.drive, "");
  EXPECT_STREQ(txtstr(p.dir), "/Games/Puzzle/");
  EXPECT_STREQ(txtstr(p.name), "grids");
  EXPECT_STREQ(txtstr(p.ext), ".txt");
  // The name ends at its first dot, not its last, so everything from ".tar" on is the extension.
  fpparse(p, "archive.tar.gz");
  EXPECT_STREQ(txtstr(p.dir), "");
  EXPECT_STREQ(txtstr(p.name), "archive");
  EXPECT_STREQ(txtstr(p.ext), ".tar.gz");
  // A final dot with nothing behind it leaves ext empty instead of ".".
  fpparse(p, "notes.");
  EXPECT_STREQ(txtstr(p.name), "notes");
  EXPECT_STREQ(txtstr(p.ext), "");
}

// Here a ':' is an ordinary byte of a name: no drive is ever taken, so no text can overrun
// the drive field and the path is rebuilt as it was.
TEST(FpathParse, NoDriveOnThisSystem) {
  // An ordinary if, so both platforms still compile this body; GTEST_SKIP then leaves the test at
  // run time.
  if (platwindows) GTEST_SKIP() << "Windows paths have drives (DrivesOnWindows)";
  fpath p;
  fpparse(p, "averyverylongprefix:/x/y.exe");
  EXPECT_STREQ(p.drive, "");
  EXPECT_EQ(fpdrive(p), 0);
  EXPECT_STREQ(txtstr(p.dir), "averyverylongprefix:/x/");
  EXPECT_EQ(build("d:/x/y.exe", "URFX"), "d:/x/y.exe");
}

// On Windows a letter and a colon in front are the drive, upper-cased when parsed; any other
// ':' stays a byte of the folder.
TEST(FpathParse, DrivesOnWindows) {
  if (!platwindows) GTEST_SKIP() << "Linux paths have no drive (NoDriveOnThisSystem)";
  fpath p;
  fpparse(p, "c:\\Games\\Puzzle\\grids.txt");
  EXPECT_STREQ(p.drive, "C:");
  EXPECT_EQ(fpdrive(p), 'C');
  EXPECT_STREQ(txtstr(p.dir), "/Games/Puzzle/");
  txt out;
  EXPECT_STREQ(fpbuild(p, out, "URFX"), "C:/Games/Puzzle/grids.txt");
  EXPECT_STREQ(fpbuild(p, out, "UR"), "C:/Games/Puzzle/");
  fpparse(p, "averyverylongprefix:/x/y.exe");
  EXPECT_STREQ(p.drive, "");
  EXPECT_STREQ(txtstr(p.dir), "averyverylongprefix:/x/");
  EXPECT_EQ(build("d:/x/y.exe", "URFX"), "D:/x/y.exe");
  // p has no drive at this point. The call splits "e:" off the text and closes the remaining
  // folder with a slash.
  fpsetdir(p, "e:/data");
  EXPECT_STREQ(p.drive, "e:");  // taken as given here
  EXPECT_STREQ(txtstr(p.dir), "/data/");
}

TEST(FpathBuild, Templates) {
  // Template letters are followed in order and in either case, and other characters are skipped:
  // "X?F" on "x/y.exe" gives ".exe" and then "y". X writes a dot even when the extension is empty,
  // so "readme" becomes "readme.", while a template without X adds none.
  struct { const char* path; const char* tmpl; const char* want; } cases[] = {
      {"readme", "FX", "readme."},      {"/x/y.exe", "URFX", "/x/y.exe"},
      {"/x/y.exe", "UR", "/x/"},        {"/x/y.exe", "FX", "y.exe"},
      {"/x/y.exe", "urfx", "/x/y.exe"}, {"my.game.exe", "FX", "my.game.exe"},
      {"x/y.exe", "URFX", "x/y.exe"},   {"x/y.exe", "U R  F", "x/y"},
      {"x/y.exe", "X?F", ".exey"},      {"x/y.exe", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(build(c.path, c.tmpl), c.want) << c.path << " " << c.tmpl;
  fpath p;
  // Doubled slashes and doubled dots are each squeezed to one on the way, so the text does not
  // come back as it went in.
  fpparse(p, "x//y/..a.exe");
  char buf[32];
  EXPECT_STREQ(fpbuildbuf(p, buf, "URFX"), "x/y/.a.exe");
}

TEST(FpathSetters, NameExtAndFolder) {
  fpath p;
  txt out;
  // The dot is added only where it is missing, and an empty text clears the extension without
  // leaving a dot.
  struct { const char* e; const char* want; } exts[] = {{"txt", ".txt"}, {".txt", ".txt"}, {"", ""}};
  for (const auto& c : exts) {
    fpsetext(p, c.e);
    EXPECT_STREQ(txtstr(p.ext), c.want);
  }
  // The new name brings its own extension, which replaces the empty one left by the loop. Spaces
  // around both parts are trimmed.
  fpsetname(p, " save . bak");
  EXPECT_STREQ(txtstr(p.name), "save");
  EXPECT_STREQ(txtstr(p.ext), ".bak");
  fpsetdir(p, "/data");
  EXPECT_STREQ(txtstr(p.dir), "/data/");
  // Setting an empty folder means the root "/", unlike parsing a path without a folder, which
  // leaves dir empty.
  fpsetdir(p, "");
  EXPECT_STREQ(txtstr(p.dir), "/");
  fpsetdir(p, "rel/");
  EXPECT_STREQ(fpbuild(p, out, "URFX"), "rel/save.bak");
  // After clearing, the lone "." is what X writes for an empty extension.
  fpclear(p);
  EXPECT_STREQ(fpbuild(p, out, "URFX"), ".");
}

TEST(FpathPart, KindsKeepRelativeFoldersRelative) {
  // Kind 1 is name with extension, 2 the whole path, 3 the folder without its closing slash and 4
  // the folder with it. The values 0 and 5, just outside that range, give an empty text.
  struct { const char* path; int kind; const char* want; } cases[] = {
      {"/g/p/a.txt", 1, "a.txt"}, {"/g/p/a.txt", 2, "/g/p/a.txt"}, {"/g/p/a.txt", 3, "/g/p"},
      {"/g/p/a.txt", 4, "/g/p/"}, {"g/p/a.txt", 2, "g/p/a.txt"},   {"g/p/a.txt", 3, "g/p"},
      {"g/p/a.txt", 4, "g/p/"},   {"a.txt", 3, ""},                {"a.txt", 4, ""},
      {"a.txt", 2, "a.txt"},      {"g/a.txt", 0, ""},              {"g/a.txt", 5, ""},
  };
  for (const auto& c : cases) {
    fpath p;
    fpparse(p, c.path);
    txt out;
    char buf[64];
    EXPECT_STREQ(fppart(p, out, c.kind), c.want) << c.path << " kind " << c.kind;
    EXPECT_STREQ(fppartbuf(p, buf, c.kind), c.want);
  }
}

TEST(PathJoin, TrimsJoinsAndCleans) {
  // One slash stands at the seam however many the two sides bring, and an empty side adds none.
  // Null counts as empty. Dots are squeezed too, so ".." with "x" gives "./x" and no longer names
  // the parent folder.
  struct { const char* a; const char* b; const char* want; } cases[] = {
      {" dir ", "file", "dir/file"}, {"dir/", "/file", "dir/file"}, {"", "file", "file"},
      {"a\\b", "c", "a/b/c"},        {"..", "x", "./x"},            {"dir", "", "dir"},
      {nullptr, nullptr, ""},
  };
  for (const auto& c : cases) {
    txt out;
    char buf[64];
    EXPECT_STREQ(pathjoin(out, c.a, c.b), c.want);
    EXPECT_STREQ(pathjoinbuf(buf, c.a, c.b), c.want);
  }
}

TEST(PathTexts, SqueezeSlashesTailAndHead) {
  // A run of slashes shrinks to one of its own kind: four '/' become '/', three '\' become '\'.
  char a[] = "a////b\\\\\\c..d";
  EXPECT_STREQ(squeezedots(squeezeslash(a)), "a/b\\c.d");
  char b[] = "a\\b/c";
  // The result is the length of the text, not the number of changes: one byte changes here and two
  // in the next call, yet both give 5.
  EXPECT_EQ(toslash(b), 5);
  EXPECT_STREQ(b, "a/b/c");
  EXPECT_EQ(tobslash(b), 5);
  EXPECT_STREQ(b, "a\\b\\c");
  txt out;
  EXPECT_STREQ(fptail(out, "a\\b/c.txt"), "c.txt");
  EXPECT_STREQ(fptail(out, "c.txt"), "c.txt");
  struct { const char* path; const char* want; } heads[] = {
      {"C:/games/grids/a.txt", "C:/games/grids"}, {"a.txt", ""}, {"/a/b", "/a"},
      {"x/ y /z.txt", "x/y"}, {"x\\y\\z", "x/y"},
  };
  for (const auto& c : heads) EXPECT_STREQ(fphead(out, c.path), c.want) << c.path;
}

TEST(FpathFreeName, FirstFreeNumber) {
  tempfolder d;
  d.write("save1.txt", "");
  d.write("save2.txt", "");
  d.write("log1.txt", "");
  fpath p;
  fpsetdir(p, d.path.c_str());
  txt out;
  // save0.txt is free but is not chosen: with a start of 0 the count begins at 1, passes the two
  // existing files and stops at 3. The '#' marks where the number goes.
  EXPECT_EQ(fpfreename(p, out, 0, "save#.txt"), 3);
  EXPECT_EQ(std::string(txtstr(out)), d.at("save3.txt"));
  // Without a '#' the number goes in front of the extension. log1.txt exists, so 2 is the first
  // free one.
  EXPECT_EQ(fpfreename1(p, out, "log.txt"), 2);
  EXPECT_EQ(std::string(txtstr(out)), d.at("log2.txt"));
  // The count starts at the given 7, and with no extension the number ends the name.
  EXPECT_EQ(fpfreename(p, out, 7, "data"), 7);
  EXPECT_EQ(std::string(txtstr(out)), d.at("data7"));
}

TEST(FpathCwd, CurrentDirectoryAsFolder) {
  tempfolder d;
  // Declared after d, so it is destroyed before the folder object is.
  cwdguard in(d.path);
  fpath p;
  fpsetcwd(p);
  EXPECT_EQ(std::string(p.drive) + txtstr(p.dir), d.path + "/");  // on Windows "C:" + dir
}
