#include "lib/selfcopy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/win.h"
#include "tempfolder_fixture.h"

namespace {

// A folder holding copies of the probe program under chosen names; it is the current
// directory while the test runs. The probe notes every process in probe.log.
struct SelfCopy : ::testing::Test {
  tempfolder d;
  cwdguard in{d.path};

  void install(const std::string& name) {
    ASSERT_TRUE(CopyFileA(SELFCOPY_PROBE, d.at(name).c_str(), FALSE)) << name;
  }

  // Starts a probe with the command line and waits until the probe.log of the current
  // directory (the folder sub of d) holds lines lines.
  std::vector<std::string> run(const std::string& path, const std::string& cmdline,
                               size_t lines, const std::string& sub = "") {
    EXPECT_EQ(runexe(path.c_str(), 1, cmdline.c_str()), 1);
    std::vector<std::string> log;
    for (int i = 0; i < 500; i++) {
      log = readlog(sub);
      if (log.size() >= lines) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // nothing more may follow
    return readlog(sub);
  }

  std::vector<std::string> readlog(const std::string& sub) {
    std::vector<std::string> lines;
    std::istringstream in(d.read(sub + "probe.log"));
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
};

}  // namespace

TEST_F(SelfCopy, CanonicalNameRunsAsItIs) {
  install("Tessak-demo169.exe");
  std::vector<std::string> log = run(d.at("Tessak-demo169.exe"), "", 2);
  // Windows gives a process started without a command line its quoted program path, which
  // does not start with the path and so stays whole.
  std::string args = platwindows ? "\"" + d.at("Tessak-demo169.exe") + "\"" : "";
  EXPECT_EQ(log, (std::vector<std::string>{"start|Tessak-demo169.exe|" + args,
                                           "goes-on|Tessak-demo169.exe|1"}));
}

TEST_F(SelfCopy, OtherNameCopiesStartsTheCopyAndTheCopyRemovesIt) {
  install("setup.exe");
  std::string self = d.at("setup.exe");
  std::vector<std::string> log = run(self, self + " --x", 3);
  EXPECT_EQ(log, (std::vector<std::string>{"start|setup.exe| --x",
                                           "start|Tessak-demo169.exe|killexe=setup.exe",
                                           "goes-on|Tessak-demo169.exe|1"}));
  EXPECT_FALSE(d.has("setup.exe"));
  std::ifstream probe(SELFCOPY_PROBE, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(probe)), std::istreambuf_iterator<char>());
  EXPECT_EQ(d.read("Tessak-demo169.exe"), bytes);
  struct stat st;
  ASSERT_EQ(stat(d.at("Tessak-demo169.exe").c_str(), &st), 0);
  EXPECT_TRUE(st.st_mode & S_IXUSR);
}

TEST_F(SelfCopy, LongProgramPathsAreReadWhole) {
  // Windows starts no program whose path is longer than MAX_PATH: there the path stays below
  // it, still long.
  std::string deep;
  for (int i = 0; i < (platwindows ? 5 : 8); i++)
    deep += "a-folder-with-a-rather-long-name-" + std::to_string(i) + "/";
  d.mkdir(deep);
  cwdguard indeep(d.at(deep));
  install(deep + "setup.exe");
  ASSERT_GT(d.at(deep).size(), platwindows ? 180u : 250u);
  std::vector<std::string> log = run(d.at(deep + "setup.exe"), "x", 3, deep);
  EXPECT_EQ(log, (std::vector<std::string>{"start|setup.exe|x",
                                           "start|Tessak-demo169.exe|killexe=setup.exe",
                                           "goes-on|Tessak-demo169.exe|1"}));
  EXPECT_FALSE(d.has(deep + "setup.exe"));
}

// Windows names files whatever the case of their letters: a program started through its
// folder's name in capitals is still in the current folder, and copies itself.
TEST_F(SelfCopy, TheCurrentFolderInCapitalsIsTheSame) {
  if (!platwindows) GTEST_SKIP() << "Linux file names are case-sensitive";
  install("setup.exe");
  std::string folder = d.path;
  for (char& c : folder) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  std::vector<std::string> log = run(folder + "/setup.exe", "x", 3);
  EXPECT_EQ(log, (std::vector<std::string>{"start|setup.exe|x",
                                           "start|Tessak-demo169.exe|killexe=setup.exe",
                                           "goes-on|Tessak-demo169.exe|1"}));
  EXPECT_FALSE(d.has("setup.exe"));
}

TEST_F(SelfCopy, ACopyNeverRelaunches) {
  install("other.exe");
  std::vector<std::string> log = run(d.at("other.exe"), "killexe=gone.exe", 2);
  EXPECT_EQ(log, (std::vector<std::string>{"start|other.exe|killexe=gone.exe",
                                           "goes-on|other.exe|0"}));
  EXPECT_FALSE(d.has("Tessak-demo169.exe"));
  EXPECT_TRUE(d.has("other.exe"));
}

TEST_F(SelfCopy, KillexeRemovesOnlyAnIdenticalBareExe) {
  install("Tessak-demo169.exe");
  d.write("victim.exe", "another program");
  install("copy.txt");
  d.mkdir("sub");
  install("sub/twin.exe");
  const char* lines[] = {"killexe=victim.exe", "killexe=copy.txt", "killexe=sub/twin.exe",
                         "killexe=Tessak-demo169.exe", "killexe=missing.exe"};
  size_t expected = 0;
  for (const char* line : lines) {
    expected += 2;
    std::vector<std::string> log = run(d.at("Tessak-demo169.exe"), line, expected);
    EXPECT_EQ(log.size(), expected) << line;
    EXPECT_EQ(log.back(), "goes-on|Tessak-demo169.exe|1") << line;
  }
  EXPECT_TRUE(d.has("victim.exe"));
  EXPECT_TRUE(d.has("copy.txt"));
  EXPECT_TRUE(d.has("sub/twin.exe"));
  EXPECT_TRUE(d.has("Tessak-demo169.exe"));
}

TEST_F(SelfCopy, OutsideTheCurrentFolderNothingIsCopied) {
  d.mkdir("bin");
  install("bin/setup.exe");
  std::vector<std::string> log = run(d.at("bin/setup.exe"), "setup", 2);
  EXPECT_EQ(log, (std::vector<std::string>{"start|setup.exe|setup", "goes-on|setup.exe|0"}));
  EXPECT_FALSE(d.has("Tessak-demo169.exe"));
  EXPECT_TRUE(d.has("bin/setup.exe"));
}

TEST_F(SelfCopy, AnOlderCanonicalFileIsStartedWhenNoCopyIsMade) {
  d.mkdir("bin");
  install("bin/setup.exe");
  install("Tessak-demo169.exe");
  std::vector<std::string> log = run(d.at("bin/setup.exe"), "setup", 3);
  EXPECT_EQ(log, (std::vector<std::string>{"start|setup.exe|setup",
                                           "start|Tessak-demo169.exe|killexe=setup.exe",
                                           "goes-on|Tessak-demo169.exe|1"}));
  EXPECT_TRUE(d.has("bin/setup.exe"));
}

TEST(DelFile, RemovesAfterTheWait) {
  tempfolder d;
  d.write("a.exe", "x");
  EXPECT_EQ(delfile(d.at("a.exe").c_str(), 0, 0), 1);
  EXPECT_FALSE(d.has("a.exe"));
  EXPECT_EQ(delfile(d.at("a.exe").c_str(), 300, 0), 1);  // nothing to remove
  EXPECT_EQ(delfile(nullptr, 0, 0), 1);
  d.write("b.exe", "secret");
  EXPECT_EQ(delfile(d.at("b.exe").c_str(), 1, 1), 1);
  EXPECT_FALSE(d.has("b.exe"));
}

TEST(RunExe, StartsAndWaits) {
  tempfolder d;
  cwdguard in(d.path);
  // A program of the system that makes the file "made" in the current directory.
  if (platwindows)
    EXPECT_EQ(runexe(getenv("ComSpec"), 1, "cmd /c type nul > made"), 1);
  else
    EXPECT_EQ(runexe("/usr/bin/touch", 1, "touch made"), 1);
  EXPECT_TRUE(d.has("made"));
  EXPECT_EQ(runexe(d.at("missing").c_str(), 1, ""), 0);
}
