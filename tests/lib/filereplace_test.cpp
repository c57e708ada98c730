// The safe replacement of a file, as every save goes through it: what a killed save leaves,
// names planted in the folder, links and permissions.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "lib/durable.h"
#include "lib/files.h"
#include "lib/listfiles.h"
#include "lib/txtlist.h"
#include "platform/win.h"
#include "tests/lib/textfile_fixture.h"

namespace fs = std::filesystem;

namespace {

using FileReplace = TempFolder;

std::set<std::string> names(const std::string& dir) {
  std::set<std::string> s;
  for (const auto& e : fs::directory_iterator(dir)) s.insert(e.path().filename().string());
  return s;
}

int savetwo(const std::string& p) {
  txtlist l;
  lstadd(l, "a");
  lstadd(l, "b");
  return lstsave(l, p.c_str());
}

unsigned modeof(const std::string& p) {
  struct stat st;
  return stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A thousand temporary files of killed saves are cleared by the next save, which works;
// names that are not ours, and anything but plain files, stay.
TEST_F(FileReplace, TemporaryFilesOfKilledSavesGoAndNeverStopASave) {
  std::string p = put("f.txt", "old\r\n");
  for (int n = 1; n <= 1000; n++) put(("f.txt~" + std::to_string(n)).c_str(), "half");
  put("f.txt~", "not ours");
  put("f.txt~1x", "not ours");
  put("g.txt~1", "not ours");
  fs::create_directory(path("f.txt~2000"));
  ASSERT_EQ(savetwo(p), 1);
  EXPECT_EQ(bytes(p), "a\r\nb\r\n");
  EXPECT_EQ(names(dir), (std::set<std::string>{"f.txt", "f.txt~", "f.txt~1x", "g.txt~1",
                                               "f.txt~2000"}));
}

// The temporary file is created only under a name that nothing has: a file already there
// is refused and keeps its bytes, on either system.
TEST_F(FileReplace, CreationRefusesATakenName) {
  std::string taken = put("f.txt~1", "precious");
  errno = 0;
  EXPECT_EQ(opennew(taken.c_str(), nullptr), nullptr);
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(bytes(taken), "precious");
  FILE* f = opennew(path("f.txt~2").c_str(), nullptr);
  ASSERT_NE(f, nullptr);
  EXPECT_GE(fputs("new", f), 0);
  EXPECT_EQ(filesync(f), 1);
  fclose(f);
  EXPECT_EQ(bytes(path("f.txt~2")), "new");
}

// A link planted under a temporary name is never followed, nor removed: the save takes the
// next free name and the file behind the link keeps its bytes.
TEST_F(FileReplace, PlantedLinksAreNeverWrittenThrough) {
  if (platwindows) GTEST_SKIP() << "links and permission bits are the Linux file system's";
  std::string p = put("f.txt", "old\r\n");
  std::string victim = put("victim", "precious");
  fs::create_symlink(victim, path("f.txt~1"));
  fs::create_symlink(path("nowhere"), path("f.txt~2"));
  ASSERT_EQ(savetwo(p), 1);
  EXPECT_EQ(bytes(p), "a\r\nb\r\n");
  EXPECT_EQ(bytes(victim), "precious");
  EXPECT_FALSE(fs::exists(path("nowhere")));
  EXPECT_TRUE(fs::is_symlink(path("f.txt~1")));
  EXPECT_TRUE(fs::is_symlink(path("f.txt~2")));

  // The creation itself refuses a taken name, so a link planted between a look at the folder
  // and the creation is refused too.
  errno = 0;
  EXPECT_EQ(opennew(path("f.txt~1").c_str(), nullptr), nullptr);
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(opennew(path("f.txt~2").c_str(), nullptr), nullptr);
  EXPECT_FALSE(fs::exists(path("nowhere")));
  EXPECT_EQ(bytes(victim), "precious");
}

// A file reached through a link, relative or absolute, even through two links, is replaced
// where it lies and the links stay; a link to nothing yet makes its target.
TEST_F(FileReplace, LinksAreWrittenThroughToTheirTarget) {
  if (platwindows) GTEST_SKIP() << "links and permission bits are the Linux file system's";
  fs::create_directory(path("real"));
  std::string real = put("real/f.txt", "old\r\n");
  fs::create_symlink("real/f.txt", path("rel"));
  fs::create_symlink(path("rel"), path("abs"));
  fs::create_symlink("real/new.txt", path("dangling"));
  for (const char* link : {"rel", "abs", "dangling"}) {
    ASSERT_EQ(savetwo(path(link)), 1) << link;
    EXPECT_TRUE(fs::is_symlink(path(link))) << link;
    EXPECT_EQ(bytes(path(link)), "a\r\nb\r\n") << link;
  }
  EXPECT_EQ(bytes(real), "a\r\nb\r\n");
  EXPECT_EQ(names(path("real")), (std::set<std::string>{"f.txt", "new.txt"}));

  fs::create_symlink(path("loop2"), path("loop1"));
  fs::create_symlink(path("loop1"), path("loop2"));
  EXPECT_EQ(savetwo(path("loop1")), 0);  // a loop leads to no file: nothing is replaced
  EXPECT_TRUE(fs::is_symlink(path("loop1")));
}

// The replaced file keeps its permission bits, a read-only one too (its folder is writable).
TEST_F(FileReplace, PermissionsAreKept) {
  if (platwindows) GTEST_SKIP() << "links and permission bits are the Linux file system's";
  for (unsigned mode : {0400u, 0600u, 0640u, 0755u}) {
    std::string p = put("f.txt", "old\r\n");
    fs::permissions(p, static_cast<fs::perms>(mode));
    ASSERT_EQ(savetwo(p), 1) << std::oct << mode;
    EXPECT_EQ(modeof(p), mode);
    EXPECT_EQ(bytes(p), "a\r\nb\r\n");
    fs::remove(p);
  }
}

}  // namespace
