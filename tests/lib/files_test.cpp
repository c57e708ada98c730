/*
 * Exercises line and whole-file helpers on real files in a temporary folder, comparing the exact
 * bytes left on disk so that CR LF ends, trimming and empty lines all show. Helpers report failure
 * by their return value, as 0 or a null stream, and several tests then check that existing data
 * survived. A stream opened here is closed before its file's bytes are read back, since buffered
 * output may not have reached the disk earlier.
 */
#include "lib/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "lib/txt.h"
#include "lib/txtlist.h"
#include "platform/win.h"
#include "tests/lib/textfile_fixture.h"

namespace fs = std::filesystem;

using Files = TempFolder;

TEST_F(Files, LineWritersEndEveryLineWithCrLf) {
  std::string p = path("out.txt");
  FILE* f = openwr(p.c_str());
  ASSERT_NE(f, nullptr);
  putline(f, "a");
  putln2(f, "b", "c");
  putline3(f, "d", "e", "f");
  putline4(f, "g", "h", "i", "j");
  txt t;
  txtset(t, "\xE9t\xE9");
  txtputln(t, f);
  putcrlf(f);
  // An item B and an empty item each give an empty line, so x,B,,y makes four lines, two of them
  // empty.
  putitems(f, "x,B,,y");
  // The list is written twice; the comma after 2 ends that item and adds no empty line. A count
  // below zero writes nothing.
  putitemsn(f, 2, "1,2,");
  putitemsn(f, -1, "never");
  putitems(f, " s ,b");  // items as they stand; "b" is an empty line too
  closefile(f);
  EXPECT_EQ(bytes(p),
            "a\r\nbc\r\ndef\r\nghij\r\n\xE9t\xE9\r\n\r\n"
            "x\r\n\r\n\r\ny\r\n1\r\n2\r\n1\r\n2\r\n s \r\n\r\n");
  EXPECT_EQ(putln(nullptr, "x"), 0);  // a missing stream writes nothing
}

TEST_F(Files, OpenersClearTheEndFlagAndReportMissingFiles) {
  char end = 1;
  FILE* s = nullptr;
  EXPECT_EQ(openrd2(&s, path("none").c_str(), &end), 0);
  EXPECT_EQ(s, nullptr);
  EXPECT_EQ(end, 0);
  std::string p = put("f.txt", "abcdef");
  end = 1;
  ASSERT_EQ(openup2(&s, p.c_str(), &end), 1);
  EXPECT_EQ(end, 0);
  fseek(s, 2, SEEK_SET);
  EXPECT_EQ(filesize(s), 6);
  EXPECT_EQ(ftell(s), 2);  // the position is kept
  // Lands on index 2 only because filesize put the position back, so abcdef becomes abXdef.
  fputc('X', s);
  closefile(s);
  EXPECT_EQ(bytes(p), "abXdef");
  openap2(&s, p.c_str());
  putln(s, "g");
  closefile(s);
  EXPECT_EQ(bytes(p), "abXdefg\r\n");
  openwr2(&s, p.c_str());
  closefile(s);
  EXPECT_EQ(bytes(p), "");
  EXPECT_EQ(openrd(nullptr, &end), nullptr);
  closefile(nullptr);
}

TEST_F(Files, Queries) {
  std::string ab = put("ab.txt", "a\r\nb");
  std::string blanks = put("blanks.txt", "a\r\n   \r\nb\r\n");
  std::string spaces = put("spaces.txt", "  \r\n\r\n   ");
  std::string empty = put("empty.txt", "");
  std::string sum = put("sum.bin", "\xFF\x01");
  std::string missing = path("missing.txt");
  // A last line without an end still counts: ab.txt has 2 lines. A line of blanks counts as empty,
  // so blanks.txt has 3 lines, 2 of them non-empty, in 3 + 5 + 3 = 11 bytes. A missing file gives
  // the same answers as an empty one.
  struct Case {
    std::string p;
    int lines, nonempty, blank;
    long size;
  } cases[] = {
      {ab, 2, 2, 0, 4},     {blanks, 3, 2, 0, 11}, {spaces, 3, 0, 1, 9},
      {empty, 0, 0, 1, 0},  {missing, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(linecount(c.p.c_str()), c.lines) << c.p;
    EXPECT_EQ(linecountne(c.p.c_str()), c.nonempty) << c.p;
    EXPECT_EQ(fileisblank(c.p.c_str()), c.blank) << c.p;
    EXPECT_EQ(filesizep(c.p.c_str()), c.size) << c.p;
  }
  // Bytes are summed as unsigned values: 255 + 1 = 256, where signed ones would give 0.
  EXPECT_EQ(filesum(sum.c_str()), 256);
  EXPECT_EQ(filesum(missing.c_str()), 0);
}

// What stands at a name, without ever opening what is not a regular file: a FIFO with no
// writer would make an open wait for ever.
TEST_F(Files, StateTellsAMissingFileFromOneThatCannotBeRead) {
  std::string f = put("f.txt", "x");
  fs::create_directory(path("sub"));
  // A folder is unreadable, not missing, because something stands at the name. An empty name, or
  // one below a folder that does not exist, is missing.
  std::vector<std::pair<std::string, int>> cases = {
      {f, filereadable},           {path("none"), filemissing}, {"", filemissing},
      {path("sub"), fileunreadable}, {path("none/x"), filemissing}};
  if (!platwindows) {  // FIFOs and links are Linux's (a Windows link needs rights)
    ASSERT_TRUE(makefifo(path("pipe")));
    fs::create_symlink(path("pipe"), path("topipe"));
    fs::create_symlink("/dev/null", path("todevice"));
    fs::create_symlink(path("none"), path("dangling"));
    fs::create_symlink(f, path("tofile"));
    // A link is judged by its target: dangling is missing though the link itself exists, and
    // topipe is as unreadable as the pipe.
    cases.insert(cases.end(), {{path("tofile"), filereadable}, {path("dangling"), filemissing},
                               {path("pipe"), fileunreadable}, {path("topipe"), fileunreadable},
                               {path("todevice"), fileunreadable}});
  }
  for (const auto& [p, state] : cases) EXPECT_EQ(filestate(p.c_str()), state) << p;
  // Without permission: only for a user that permissions stop.
  if (permissionsstop()) {
    chmod(f.c_str(), 0);
    EXPECT_EQ(filestate(f.c_str()), fileunreadable);
    chmod(f.c_str(), 0644);
  }
}

TEST_F(Files, ExistsOnlyForRegularFiles) {
  std::string f = put("f.txt", "x");
  fs::create_directory(path("sub"));
  EXPECT_EQ(fexists(f.c_str()), 1);
  EXPECT_EQ(fexists(path("sub").c_str()), 0);
  EXPECT_EQ(fexists(path("none").c_str()), 0);
  EXPECT_EQ(fexists(""), 0);
  EXPECT_EQ(fileremove(path("sub").c_str()), 0);  // a folder is never removed
  EXPECT_TRUE(fs::is_directory(path("sub")));
  char end = 1;
  EXPECT_EQ(openrd(path("sub").c_str(), &end), nullptr);  // nor opened as a file
  EXPECT_EQ(filesizep(path("sub").c_str()), 0);
  if (!platwindows) {  // links and devices as files are Linux's (a Windows link needs rights)
    fs::create_symlink(f, path("link"));
    EXPECT_EQ(fileremove(path("link").c_str()), 1);  // the link goes, its file stays
    EXPECT_EQ(fexists(f.c_str()), 1);
    EXPECT_EQ(fileremove("/dev/null"), 0);
  }
  EXPECT_EQ(fileremove(f.c_str()), 1);
  EXPECT_EQ(fileremove(f.c_str()), 0);
}

TEST_F(Files, SameLinesIgnoringCaseSpacesAndLineEnds) {
  std::string a = put("a.txt", "Hello\r\nWorld\r\n");
  // Case, trailing blanks and the kind of line end (CR, LF or both) are ignored, and so is a
  // missing end on the last line. An extra empty line at the end still makes a difference.
  struct Case {
    std::string other;
    int same;
  } cases[] = {
      {"hello  \nWORLD\n", 1}, {"Hello\r\nWorld", 1}, {"Hello\rWorld\r", 1},
      {"Hello\r\nWorld\r\n\r\n", 0}, {"Hello\r\n", 0}, {"Hello\r\nWorlds\r\n", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(filesame(a.c_str(), put("b.txt", c.other).c_str()), c.same) << c.other;
  EXPECT_EQ(filesame(a.c_str(), path("missing").c_str()), 0);
  EXPECT_EQ(filesame(path("missing").c_str(), path("missing").c_str()), 0);
}

TEST_F(Files, WholeFileWrites) {
  std::string p = put("w.txt", "old");
  filewrite(p.c_str(), "new");
  EXPECT_EQ(bytes(p), "new\r\n");
  // An empty text truncates the file without writing a line end; appending an empty text, in
  // contrast, adds an empty line.
  filewrite(p.c_str(), "");
  EXPECT_EQ(bytes(p), "");
  fileappend(p.c_str(), "a");
  fileappend2(p.c_str(), "b", "c");
  fileappend(p.c_str(), "");
  EXPECT_EQ(bytes(p), "a\r\nbc\r\n\r\n");
  // Items are trimmed and the empty one after the last comma is skipped, so two lines result, each
  // with the prefix. The third argument chooses between a fresh file (0) and appending (1).
  writeitems("k=", " x , y,", 0, p.c_str());
  EXPECT_EQ(bytes(p), "k=x\r\nk=y\r\n");
  writeitems("", "z", 1, p.c_str());
  EXPECT_EQ(bytes(p), "k=x\r\nk=y\r\nz\r\n");
  filewrite(path("no/such/dir.txt").c_str(), "x");  // cannot open: nothing happens
  EXPECT_FALSE(fs::exists(path("no")));

  std::string b1 = put("b1", "1"), b2 = put("b2", "22");
  txtlist l;
  lstadd(l, b1.c_str());
  lstadd(l, b2.c_str());
  lstblank(l);
  EXPECT_EQ(bytes(b1), "");
  EXPECT_EQ(bytes(b2), "");
  EXPECT_TRUE(fs::exists(b2));
}

TEST_F(Files, EndWithCrLf) {
  // Only a full CR LF pair counts as an end. A lone LF or CR is kept as content and gets the pair
  // after it, so a final CR becomes CR CR LF.
  struct Case {
    const char *before, *after;
  } cases[] = {
      {"abc\r\n", "abc\r\n"}, {"abc", "abc\r\n"}, {"", "\r\n"},
      {"\n", "\n\r\n"},       {"a\r", "a\r\r\n"}, {"\r\n", "\r\n"},
  };
  for (const Case& c : cases) {
    std::string p = put("e.txt", c.before);
    fileendcrlf(p.c_str());
    EXPECT_EQ(bytes(p), c.after) << c.before;
  }
  fileendcrlf(path("missing").c_str());
  EXPECT_FALSE(fs::exists(path("missing")));
}

TEST_F(Files, AppendFileAndCat) {
  std::string from = put("from.txt", "1\r\n\r\n3  \n");
  std::string to = put("to.txt", "last");
  // The target's open last line is ended first, so that last and 1 do not run together. Copied
  // lines lose trailing blanks and get CR LF; a third argument of 1 leaves empty lines out as
  // well.
  fileappendfile(from.c_str(), to.c_str(), 0);
  EXPECT_EQ(bytes(to), "last\r\n1\r\n\r\n3\r\n");
  fileappendfile(from.c_str(), to.c_str(), 1);
  EXPECT_EQ(bytes(to), "last\r\n1\r\n\r\n3\r\n1\r\n3\r\n");

  std::string out = path("cat.txt");
  FILE* f = openwr(out.c_str());
  EXPECT_EQ(filecat(from.c_str(), f), 1);
  EXPECT_EQ(filecat(path("missing").c_str(), f), 0);
  closefile(f);
  EXPECT_EQ(bytes(out), "1\r\n\r\n3\r\n");
}

TEST_F(Files, Filter) {
  // Empty lines are dropped even with both flags 0. nodup drops a repeated line whatever its case,
  // keeping the first, and noprefix drops a line that begins the one after it, as ab does with
  // abc.
  struct Case {
    const char* in;
    int nodup, noprefix;
    const char* out;
  } cases[] = {
      {"a\r\nA\r\nb\r\n", 1, 0, "a\r\nb\r\n"},
      {"a\r\nA\r\nb\r\n", 0, 0, "a\r\nA\r\nb\r\n"},
      {"ab\r\nabc\r\nx\r\n", 0, 1, "abc\r\nx\r\n"},
      {"ab\r\nabc\r\nx\r\n", 0, 0, "ab\r\nabc\r\nx\r\n"},
      {"\r\na\r\n\r\n\r\nb", 0, 0, "a\r\nb\r\n"},
      {"", 1, 1, ""},
  };
  for (const Case& c : cases) {
    std::string from = put("from.txt", c.in);
    filefilter(from.c_str(), path("to.txt").c_str(), c.nodup, c.noprefix);
    EXPECT_EQ(bytes(path("to.txt")), c.out) << c.in;
  }
  std::string self = put("self.txt", "a\r\na\r\nb\r\n");  // into itself: read whole first
  filefilter(self.c_str(), self.c_str(), 1, 0);
  EXPECT_EQ(bytes(self), "a\r\nb\r\n");
  std::string kept = put("kept.txt", "keep");  // a missing source leaves the target alone
  filefilter(path("missing").c_str(), kept.c_str(), 0, 0);
  EXPECT_EQ(bytes(kept), "keep");
}

TEST_F(Files, CopyReplacesTheTargetButNeverCopiesOntoItself) {
  // The length 5 is needed because the text holds a zero byte, where a plain C string would end
  // after the a.
  std::string from = put("from.bin", std::string("a\0\xFF\r\n", 5));
  std::string to = put("to.bin", "old old old");
  EXPECT_EQ(copyfile(from.c_str(), to.c_str()), 1);
  EXPECT_EQ(bytes(to), bytes(from));
  EXPECT_EQ(copyfile(path("missing").c_str(), to.c_str()), 0);
  EXPECT_EQ(copyfile(from.c_str(), from.c_str()), 0);
  EXPECT_EQ(bytes(from), std::string("a\0\xFF\r\n", 5));
  EXPECT_EQ(copyfile(from.c_str(), path("no/dir/x").c_str()), 0);
  for (const auto& e : fs::directory_iterator(dir))  // no temporary file is left
    EXPECT_EQ(e.path().filename().string().find('~'), std::string::npos);
}

TEST_F(Files, RenameNeverReplaces) {
  std::string a = put("a.txt", "A"), b = put("b.txt", "B");
  // A taken target is refused, where POSIX rename would silently replace it; both files keep their
  // bytes.
  EXPECT_EQ(renamefile(a.c_str(), b.c_str()), 0);
  EXPECT_EQ(bytes(a), "A");
  EXPECT_EQ(bytes(b), "B");
  fs::create_directory(path("sub"));
  EXPECT_EQ(renamefile(a.c_str(), path("sub").c_str()), 0);
  EXPECT_EQ(renamefile(a.c_str(), path("c.txt").c_str()), 1);
  EXPECT_EQ(bytes(path("c.txt")), "A");
  EXPECT_FALSE(fs::exists(a));
  EXPECT_EQ(renamefile(a.c_str(), path("d.txt").c_str()), 0);
}

TEST_F(Files, WipeOverwritesRenamesAndDeletes) {
  std::string p = put("secret.txt", "0123456789abc");
  EXPECT_EQ(wipefile(p.c_str()), 1);
  EXPECT_FALSE(fs::exists(p));
  EXPECT_FALSE(fs::exists(path("zzzzzz.zzz")));
  EXPECT_TRUE(fs::is_empty(dir));

  // When the z-name is taken the rename fails: the content is gone, the file stays.
  std::string taken = put("zzzzzz.zzz", "other");
  p = put("secret.txt", "0123456789abc");
  EXPECT_EQ(wipefile(p.c_str()), 0);
  EXPECT_EQ(bytes(taken), "other");
  // Each mark with its CR LF is 6 bytes; three make 18, more than the 13 of the old content.
  EXPECT_EQ(bytes(p).substr(0, 18), "===>\r\n===>\r\n===>\r\n");
  EXPECT_EQ(bytes(p).find("0123"), std::string::npos);

  std::string q = put("q.txt", "data");
  // The name zzzzzz.zzz is still taken here, yet wipefile2 succeeds where wipefile just failed.
  EXPECT_EQ(wipefile2(q.c_str()), 1);
  EXPECT_FALSE(fs::exists(q));
  fs::create_directory(path("sub"));
  EXPECT_EQ(wipefile(path("sub").c_str()), 0);
  EXPECT_TRUE(fs::is_directory(path("sub")));
}

TEST_F(Files, WipeWithoutSeparatorWorksInTheCurrentFolder) {
  fs::path old = fs::current_path();
  // The bare name resolves against the current folder, so the test moves there and must go back
  // afterwards, since that setting is shared by the whole process.
  fs::current_path(dir);
  put("notes.txt", "n");
  EXPECT_EQ(wipefile("notes.txt"), 1);
  EXPECT_TRUE(fs::is_empty(dir));
  fs::current_path(old);
}

TEST_F(Files, MoveWipeOnlyAfterAnEqualCopy) {
  std::string from = put("from.txt", "Data\r\n");
  std::string to = path("to.txt");
  EXPECT_EQ(movewipe(from.c_str(), to.c_str()), 1);
  EXPECT_FALSE(fs::exists(from));
  EXPECT_EQ(bytes(to), "Data\r\n");

  EXPECT_EQ(movewipe(to.c_str(), to.c_str()), 0);  // one file under both names: kept
  EXPECT_EQ(bytes(to), "Data\r\n");
  std::string link = path("link.txt");
  fs::create_hard_link(to, link);
  // A hard link gives one file two different names, so comparing names cannot detect it; wiping
  // the source would destroy the only data.
  EXPECT_EQ(movewipe2(to.c_str(), link.c_str()), 0);
  EXPECT_EQ(bytes(to), "Data\r\n");

  EXPECT_EQ(movewipe2(to.c_str(), path("no/dir/x").c_str()), 0);  // copy failed: kept
  EXPECT_EQ(bytes(to), "Data\r\n");
  EXPECT_EQ(movewipe(to.c_str(), nullptr), 0);  // no target (a null name is empty): kept
  EXPECT_EQ(movewipe(nullptr, to.c_str()), 0);
  EXPECT_EQ(copyfile(nullptr, to.c_str()), 0);
  EXPECT_EQ(bytes(to), "Data\r\n");
  EXPECT_EQ(movewipe2(to.c_str(), path("moved.txt").c_str()), 1);
  EXPECT_FALSE(fs::exists(to));
  EXPECT_EQ(bytes(path("moved.txt")), "Data\r\n");
}
