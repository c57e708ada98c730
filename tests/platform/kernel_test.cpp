/*
 * Checks the Win32-style file, folder, process, command line and console calls against the real
 * POSIX system beneath them. Tests that touch files work in a fresh tempdir, prepare it with
 * writefile or direct system calls, and read the outcome back through readfile, findall or stat.
 * The process tests start real programs and judge them by the files they leave or by how their
 * handles answer a wait. Where a call is meant to fail, GetLastError is read straight after it,
 * before another call can change the value.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/win.h"
#include "platform/win32/kernelint.h"
#include "tests/stdinpipe_fixture.h"

namespace {

// A fresh folder under the system's temporary folder, removed with everything in it.
struct tempdir {
  std::string path;
  tempdir() {
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char t[] = "/tmp/kernel-XXXXXX";
    path = mkdtemp(t);
  }
  // The folder goes when the object does. A copy would delete it while the original is still in
  // use, so keep one local object per test.
  ~tempdir() { std::system(("rm -rf '" + path + "'").c_str()); }
  std::string at(const std::string& name) const { return path + "/" + name; }
};

void writefile(const std::string& path, const std::string& bytes) {
  // The temporary stream is closed at the end of the statement, so the bytes are in the file
  // before the caller goes on.
  std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened gives an empty string, just like an empty file; use exists to tell
// the two apart.
std::string readfile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

bool exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// Collects the matches in a set, so their order is lost; the test of the order runs its own loop.
// Folder names are also added to folders if the caller passes one.
std::set<std::string> findall(const std::string& spec, std::set<std::string>* folders = nullptr) {
  std::set<std::string> names;
  _finddata_t e;
  intptr_t h = _findfirst(spec.c_str(), &e);
  // -1 means no match, and then there is no search to close.
  if (h == -1) return names;
  // _findfirst has already filled in the first entry, so it must be stored before _findnext
  // overwrites it.
  do {
    names.insert(e.name);
    if (folders && (e.attrib & _A_SUBDIR)) folders->insert(e.name);
  } while (_findnext(h, &e) == 0);
  EXPECT_EQ(_findclose(h), 0);
  return names;
}

}  // namespace

TEST(Wildcards, WindowsRules) {
  // The less obvious rules: *.* also matches a name without a dot, a pattern ending in a bare dot
  // matches just names without an extension, and abc.* matches abc but not abcd. Case is ignored
  // throughout.
  struct { const char* pattern; const char* name; int match; } cases[] = {
      {"*", "a.txt", 1},       {"*.*", "a.txt", 1},     {"*.*", "readme", 1},
      {"*.txt", "A.TXT", 1},   {"*.txt", "a.txt.bak", 0}, {"*.TXT", "notes.txt", 1},
      {"a?c", "abc", 1},       {"a?c", "ac", 0},        {"*.", "readme", 1},
      {"*.", "a.b", 0},        {"abc.*", "abc", 1},     {"abc.*", "abcd", 0},
      {"*x*y", "axxbyy", 1},   {"*x*y", "axxbyz", 0},   {"setup.exe", "SETUP.EXE", 1},
      {"", "a", 0},            {"a*", "a", 1},          {"x,y.txt", "x,y.txt", 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(plat::wildmatch(c.pattern, c.name), c.match) << c.pattern << " / " << c.name;
}

TEST(CommandLine, JoinQuotesAndSplitGivesTheArgumentsBack) {
  // Each argument is a hard case for quoting: spaces, an empty string, a quote inside, backslashes
  // at the end, a tab, and a backslash in front of a quote.
  std::vector<std::string> args = {"/a b/prog",   "plain", "",           "two words",
                                   "q\"uote",     "c:\\dir\\", "end\\\\", "tab\there",
                                   "back\\\"slash"};
  std::string line = plat::cmdlinejoin(args);
  // The first argument contains a space and gets quotes, plain gets none: 11 characters, a space,
  // 5 characters and a space make 18.
  EXPECT_EQ(line.substr(0, 18), "\"/a b/prog\" plain ");
  EXPECT_EQ(plat::cmdlinesplit(line.c_str()), args);
}

TEST(CommandLine, SplitsByTheWindowsRules) {
  // Backslashes are special just before a quote: a\\b keeps both, while two of them before a quote
  // become one and the quote still closes. Quoted text joins its neighbours, so x"y z"w is one
  // argument, and an unclosed quote runs to the end of the line.
  struct { const char* line; std::vector<std::string> args; } cases[] = {
      {"", {}},
      {"   ", {}},
      {"killexe=setup.exe", {"killexe=setup.exe"}},
      {"a \"b c\" d", {"a", "b c", "d"}},
      {"a\\\\b \\\"x", {"a\\\\b", "\"x"}},
      {"\"a\\\\\" b", {"a\\", "b"}},
      {"x\"y z\"w", {"xy zw"}},
      {"\"open", {"open"}},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::cmdlinesplit(c.line), c.args) << c.line;
  EXPECT_TRUE(plat::cmdlinesplit(nullptr).empty());
}

TEST(FindFiles, ListsMatchingEntriesWithFolderBit) {
  tempdir d;
  writefile(d.at("a.txt"), "12345");
  writefile(d.at("B.TXT"), "");
  writefile(d.at("readme"), "x");
  mkdir(d.at("sub").c_str(), 0755);
  std::set<std::string> folders;
  EXPECT_EQ(findall(d.path + "/*.*", &folders),
            (std::set<std::string>{".", "..", "a.txt", "B.TXT", "readme", "sub"}));
  EXPECT_EQ(folders, (std::set<std::string>{".", "..", "sub"}));
  EXPECT_EQ(findall(d.path + "/*.txt"), (std::set<std::string>{"a.txt", "B.TXT"}));
  // A backslash works as a separator and case is ignored, but the name comes back as it is spelled
  // on disk.
  EXPECT_EQ(findall(d.path + "\\README"), (std::set<std::string>{"readme"}));

  _finddata_t e;
  intptr_t h = _findfirst((d.path + "/a.txt").c_str(), &e);
  ASSERT_NE(h, -1);
  EXPECT_EQ(e.size, 5u);
  EXPECT_EQ(e.attrib & _A_SUBDIR, 0u);
  EXPECT_NE(e.time_write, 0);
  // The pattern is a plain name, so there is one entry and the search is already at its end.
  EXPECT_EQ(_findnext(h, &e), -1);
  EXPECT_EQ(_findclose(h), 0);
  EXPECT_EQ(_findclose(h), -1);  // a closed search stays closed
  EXPECT_EQ(_findnext(h, &e), -1);
}

TEST(FindFiles, EntriesComeInByteOrder) {
  tempdir d;
  // Created out of order, so the sorted result cannot simply be the order of creation.
  for (const char* n : {"b", "a", "C", "_"}) writefile(d.at(n), "");
  std::vector<std::string> names;
  _finddata_t e;
  intptr_t h = _findfirst((d.path + "/*").c_str(), &e);
  ASSERT_NE(h, -1);
  do names.push_back(e.name);
  while (_findnext(h, &e) == 0);
  _findclose(h);
  // The order is by byte value: '.' is 0x2E, 'C' 0x43, '_' 0x5F and 'a' 0x61, so capitals come
  // before the underscore and small letters after it.
  EXPECT_EQ(names, (std::vector<std::string>{".", "..", "C", "_", "a", "b"}));
}

TEST(FindFiles, NothingFoundGivesMinusOne) {
  tempdir d;
  _finddata_t e;
  // Cleared first, so that ENOENT below can be put down to this call.
  errno = 0;
  EXPECT_EQ(_findfirst((d.path + "/*.bmp").c_str(), &e), -1);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(_findfirst((d.path + "/missing/*").c_str(), &e), -1);
  EXPECT_EQ(_findfirst("", &e), -1);
}

TEST(CopyFile, CopiesBytesAndModeBits) {
  tempdir d;
  // The length is given because the string would otherwise end at its zero byte, and the copy has
  // to carry all 7 bytes.
  writefile(d.at("prog"), std::string("bin\0ary", 7));
  // Set explicitly, since the mode of a newly written file depends on the process's umask.
  chmod(d.at("prog").c_str(), 0751);
  ASSERT_TRUE(CopyFileA(d.at("prog").c_str(), d.at("copy").c_str(), FALSE));
  EXPECT_EQ(readfile(d.at("copy")), std::string("bin\0ary", 7));
  struct stat st;
  ASSERT_EQ(stat(d.at("copy").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0751u);
  // Lists the whole folder to show that the copy left no extra file behind.
  EXPECT_EQ(findall(d.path + "/*"), (std::set<std::string>{".", "..", "prog", "copy"}));
}

TEST(CopyFile, ReplacesOrKeepsTheTarget) {
  tempdir d;
  writefile(d.at("new"), "new");
  writefile(d.at("old"), "old");
  // TRUE as the last argument means fail if the target exists; the old contents must survive.
  EXPECT_FALSE(CopyFileA(d.at("new").c_str(), d.at("old").c_str(), TRUE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
  EXPECT_EQ(readfile(d.at("old")), "old");
  EXPECT_TRUE(CopyFileA(d.at("new").c_str(), d.at("old").c_str(), FALSE));
  EXPECT_EQ(readfile(d.at("old")), "new");
  EXPECT_TRUE(CopyFileA(d.at("new").c_str(), d.at("fresh").c_str(), TRUE));
  EXPECT_EQ(readfile(d.at("fresh")), "new");
  // Copying a file onto itself must not empty it, as opening the target for writing before reading
  // the source would.
  EXPECT_TRUE(CopyFileA(d.at("new").c_str(), d.at("new").c_str(), FALSE));  // onto itself
  EXPECT_EQ(readfile(d.at("new")), "new");
}

TEST(CopyFile, FailuresSetTheError) {
  tempdir d;
  writefile(d.at("a"), "a");
  EXPECT_FALSE(CopyFileA(d.at("missing").c_str(), d.at("b").c_str(), FALSE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_FALSE(CopyFileA(d.at("a").c_str(), d.at("no/b").c_str(), FALSE));
  EXPECT_NE(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_FALSE(CopyFileA(d.path.c_str(), d.at("b").c_str(), FALSE));  // a folder
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  // Neither failed copy to this name may leave a target behind.
  EXPECT_FALSE(exists(d.at("b")));
}

TEST(Folders, CreateDirectoryAndCurrentDirectory) {
  tempdir d;
  EXPECT_TRUE(CreateDirectoryA(d.at("x").c_str(), nullptr));
  EXPECT_FALSE(CreateDirectoryA(d.at("x").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  // Only the last folder of a path is created; the parent y does not exist, which is a different
  // error from a folder that is already there.
  EXPECT_FALSE(CreateDirectoryA(d.at("y/z").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));

  char before[4096];
  // The current folder belongs to the whole process, so it is saved here and restored at the end;
  // the tempdir is deleted after this test and later tests must not be left in it.
  ASSERT_GT(GetCurrentDirectoryA(sizeof before, before), 0u);
  ASSERT_EQ(chdir(d.at("x").c_str()), 0);
  char buf[4096];
  // The temporary folder may be reached through a symbolic link, while the current folder is
  // reported with links resolved, so the expected path is resolved too.
  char* real = realpath(d.at("x").c_str(), nullptr);
  std::string want = real;
  free(real);
  EXPECT_EQ(GetCurrentDirectoryA(sizeof buf, buf), want.size());
  EXPECT_EQ(std::string(buf), want);
  char small[4] = "abc";
  // On success the result is the length without the ending zero; for a buffer that is too small it
  // is the size needed, zero included, and the buffer is left as it was.
  EXPECT_EQ(GetCurrentDirectoryA(sizeof small, small), want.size() + 1);
  EXPECT_STREQ(small, "abc");
  ASSERT_EQ(chdir(before), 0);
}

TEST(RunningProgram, ModuleFileNameIsTheFullPath) {
  char buf[4096];
  DWORD n = GetModuleFileNameA(nullptr, buf, sizeof buf);
  ASSERT_GT(n, 0u);
  EXPECT_EQ(strlen(buf), n);
  EXPECT_EQ(buf[0], '/');
  // Ties the test to the name of the test program; renaming that means changing this and the
  // command line test.
  EXPECT_TRUE(std::string(buf).ends_with("/test_platform"));
  char small[8];
  // Unlike GetCurrentDirectoryA, this call fills a short buffer: 7 characters of the path and the
  // ending zero, with the buffer's size as the result.
  EXPECT_EQ(GetModuleFileNameA(nullptr, small, sizeof small), sizeof small);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(std::string(small), std::string(buf, 7));
}

TEST(RunningProgram, CommandLineStartsWithTheProgram) {
  std::vector<std::string> args = plat::cmdlinesplit(GetCommandLineA());
  ASSERT_FALSE(args.empty());
  EXPECT_TRUE(args[0].ends_with("test_platform"));
  // Compares pointers, not text: repeated calls must return the same string.
  EXPECT_EQ(GetCommandLineA(), GetCommandLineA());
}

TEST(RunningProgram, UserAndProcess) {
  EXPECT_EQ(GetCurrentProcessId(), static_cast<DWORD>(getpid()));
  char name[256];
  DWORD size = sizeof name;
  ASSERT_TRUE(GetUserNameA(name, &size));
  EXPECT_EQ(size, strlen(name) + 1);
  char tiny[1];
  DWORD tinysize = 1;
  EXPECT_FALSE(GetUserNameA(tiny, &tinysize));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  // The failed call stores the size needed, the same number, ending zero included, that the
  // successful call reported.
  EXPECT_EQ(tinysize, size);
}

TEST(Volumes, FoldersAnswerAndDriveLettersDoNot) {
  // Filled with a letter beforehand, so the empty label checked below must have been written by
  // the call.
  char label[32] = "x", fs[32] = "x";
  DWORD serial = 0, maxlen = 0, flags = 1;
  EXPECT_TRUE(GetVolumeInformationA("/", label, sizeof label, &serial, &maxlen, &flags, fs,
                                    sizeof fs));
  EXPECT_STREQ(label, "");
  EXPECT_GT(maxlen, 0u);
  EXPECT_FALSE(GetVolumeInformationA("C:/", label, sizeof label, nullptr, nullptr, nullptr,
                                     nullptr, 0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

namespace {

// Runs program with the command line in folder cwd and waits for it; its handles are closed.
bool runwait(const char* program, std::string line, const std::string& cwd) {
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi = {};
  if (!CreateProcessA(program, line.data(), nullptr, nullptr, FALSE, 0, nullptr, cwd.c_str(),
                      &si, &pi))
    return false;
  EXPECT_GT(pi.dwProcessId, 0u);
  EXPECT_EQ(WaitForSingleObject(pi.hProcess, INFINITE), WAIT_OBJECT_0);
  EXPECT_TRUE(CloseHandle(pi.hProcess));
  EXPECT_TRUE(CloseHandle(pi.hThread));
  return true;
}

}  // namespace

TEST(Processes, ArgumentsArriveWholeThroughNoShell) {
  tempdir d;
  // touch makes one file per argument, so the file names show exactly what arrived. A shell would
  // have split x;y into two commands and replaced $HOME.
  ASSERT_TRUE(runwait("/usr/bin/touch", "touch \"a b.txt\" x;y $HOME q\\\"uote", d.path));
  EXPECT_EQ(findall(d.path + "/*"),
            (std::set<std::string>{".", "..", "a b.txt", "x;y", "$HOME", "q\"uote"}));
}

TEST(Processes, FailuresAndHandles) {
  tempdir d;
  // A missing program must be reported by the call that starts it, not by a child that starts and
  // then ends.
  EXPECT_FALSE(runwait(d.at("missing").c_str(), "missing", d.path));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_FALSE(CreateProcessA(nullptr, nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              nullptr, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(WaitForSingleObject(nullptr, 0), WAIT_FAILED);
  EXPECT_FALSE(CloseHandle(reinterpret_cast<HANDLE>(0x12345)));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST(Processes, WaitWithATimeLimit) {
  char line[] = "sleep 0.3";
  PROCESS_INFORMATION pi = {};
  ASSERT_TRUE(CreateProcessA(nullptr, line, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             nullptr, &pi));  // found along PATH
  // The program sleeps for 300 ms, so a wait of 10 ms runs out first.
  EXPECT_EQ(WaitForSingleObject(pi.hProcess, 10), WAIT_TIMEOUT);
  // The thread handle is signalled when the program ends, just as the process handle is.
  EXPECT_EQ(WaitForSingleObject(pi.hThread, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(pi.hProcess, 0), WAIT_OBJECT_0);  // ended stays ended
  EXPECT_TRUE(CloseHandle(pi.hProcess));
  EXPECT_TRUE(CloseHandle(pi.hThread));
  EXPECT_EQ(WaitForSingleObject(pi.hProcess, 0), WAIT_FAILED);
}


TEST(ConsoleKeys, SpecialKeysBecomeTwoCodes) {
  stdinpipe in;
  EXPECT_EQ(_kbhit(), 0);
  in.type("q\x1b[A\x1bOP\x1b[3~\n\x7f");
  EXPECT_NE(_kbhit(), 0);
  std::vector<int> got;
  while (_kbhit()) got.push_back(_getch());
  // The arrow gives 224, 72, F1 gives 0, 59 and Delete gives 224, 83. The newline becomes the
  // carriage return 13, and byte 0x7F becomes the backspace 8.
  EXPECT_EQ(got, (std::vector<int>{'q', 224, 72, 0, 59, 224, 83, 13, 8}));
  in.type("\x1b");
  // The byte also begins the longer sequences above; with nothing after it, it must come through
  // as a key of its own.
  EXPECT_EQ(_getch(), 27);  // a lone Escape
  EXPECT_EQ(_kbhit(), 0);
}
