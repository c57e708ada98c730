/*
 * Runs backup rotation, plain numbered copies and file wiping on real files in a temporary folder,
 * then reads back what is left on disk. Each rotation test first sets a source and a target
 * pattern, since the copy names come from the pattern, with '#' standing for the generation
 * number. The expected dated names and header lines are built from the global date and time
 * stamps, which the fixture fills before each test.
 */
#include "lib/backup.h"

#include <gtest/gtest.h>

#include <string>

#include "lib/dates.h"
#include "tempfolder_fixture.h"

namespace {

struct BackupTest : ::testing::Test {
  tempfolder d;
  void SetUp() override {
    stampnow();
    d.write("settings.txt", "a=1\r\n");
  }
  // Name of a copy made through bksetpb: v is a generation number or a 'd' date code, so "1" gives
  // PB-settings-x1.txt.
  std::string gen(const char* v) { return "PB-settings-x" + std::string(v) + ".txt"; }
};

}  // namespace

TEST_F(BackupTest, GenerationsShiftAndTheDatedCopy) {
  backup b;
  EXPECT_EQ(b.count, 5);
  bksetsrc(b, d.at("settings.txt").c_str());
  bksetpb(b, d.at("settings.txt").c_str());
  bksetcount(b, 3);
  bksetperiod(b, 2);
  bkrotate(b);
  EXPECT_EQ(d.read(gen("1")), "a=1\r\n");
  EXPECT_FALSE(d.has(gen("2")));
  // Period 2 names the dated copy by four characters of the stamp: 20240315 would give d2403.
  std::string month = "d" + std::string(datestamp + 2, 4);
  EXPECT_EQ(d.read(gen(month.c_str())), "a=1\r\n");
  d.write("settings.txt", "a=2\r\n");
  bkrotate(b);
  d.write("settings.txt", "a=3\r\n");
  bkrotate(b);
  d.write("settings.txt", "a=4\r\n");
  bkrotate(b);
  // Four rotations with a count of 3 push a=1 off the end. The dated copy is overwritten each time
  // under the same name, so it holds the newest text.
  EXPECT_EQ(d.read(gen("1")), "a=4\r\n");
  EXPECT_EQ(d.read(gen("2")), "a=3\r\n");
  EXPECT_EQ(d.read(gen("3")), "a=2\r\n");
  EXPECT_FALSE(d.has(gen("4")));
  EXPECT_EQ(d.read(gen(month.c_str())), "a=4\r\n");
}

TEST_F(BackupTest, TenDayPeriodAndNoGenerations) {
  backup b(0);
  bksetsrc(b, d.at("settings.txt").c_str());
  bksetpb(b, d.at("settings.txt").c_str());
  bksetperiod(b, 1);
  bkrotate(b);
  // Period 1 keeps one more digit, the tens of the day, and ends in 0: 20240315 would give
  // d240310.
  std::string code = "d" + std::string(datestamp + 2, 5) + "0";
  EXPECT_EQ(d.read(gen(code.c_str())), "a=1\r\n");
  EXPECT_FALSE(d.has(gen("1")));
}

TEST_F(BackupTest, StampedFirstGeneration) {
  backup b(2);
  bksetsrc(b, d.at("settings.txt").c_str());
  bksettarget(b, d.at("old#.txt").c_str());
  bksetstamp(b);
  // Leftover text in the temporary file must not reach the stamped copy.
  d.write("Ptempo.TXT", "stale\r\n");
  bkrotate(b);
  std::string head = "//:SAUVEG-(POUB)-(settings.txt)-le-" + std::string(datestamp) + "-" +
                     std::string(timestamp) + "\r\n";
  EXPECT_EQ(d.read("old1.txt"), head + "a=1\r\n");
  bkrotate(b);
  // The shifted copy still has one header line: a stamp is added to the new first generation, not
  // again on each shift.
  EXPECT_EQ(d.read("old2.txt"), head + "a=1\r\n");
  EXPECT_EQ(d.read("old1.txt"), head + "a=1\r\n");
}

TEST_F(BackupTest, StampedCopyWithoutATemporaryFileKeepsTheData) {
  d.mkdir("Ptempo.TXT");  // the temporary file cannot be made
  backup b(1);
  bksetsrc(b, d.at("settings.txt").c_str());
  bksettarget(b, d.at("old#.txt").c_str());
  bksetstamp(b);
  bkrotate(b);
  EXPECT_EQ(d.read("old1.txt"), "a=1\r\n");
}

TEST_F(BackupTest, GenerationsStayInAFolderThatHoldsAHash) {
  d.mkdir("saves#1");
  backup b(2);
  bksetsrc(b, d.at("settings.txt").c_str());
  // Only the '#' of the file name becomes a number; the one in the folder name stays.
  bksettarget(b, d.at("saves#1/s#.txt").c_str());
  bkrotate(b);
  EXPECT_EQ(d.read("saves#1/s1.txt"), "a=1\r\n");
}

TEST_F(BackupTest, PatternWithoutHashAndMissingSource) {
  backup b(3);
  bksetsrc(b, d.at("settings.txt").c_str());
  bksettarget(b, d.at("copy.txt").c_str());
  bkrotate(b);
  // With no '#' there is one copy under the plain name, whatever the count.
  EXPECT_EQ(d.read("copy.txt"), "a=1\r\n");
  bksetsrc(b, d.at("missing.txt").c_str());
  bkrotate(b);  // nothing to copy: the copy stays
  EXPECT_EQ(d.read("copy.txt"), "a=1\r\n");
}

TEST_F(BackupTest, RotateOnceAfterEachChange) {
  backup b(1);
  bksetsrc(b, d.at("settings.txt").c_str());
  bksettarget(b, d.at("g#.txt").c_str());
  EXPECT_EQ(bkrotateonce(b), 1);
  // A second call does nothing until a setting that rearms it changes. A new count does so; a new
  // period or stamp does not.
  EXPECT_EQ(bkrotateonce(b), 0);
  bksetcount(b, 2);
  EXPECT_EQ(bkrotateonce(b), 1);
  bksetperiod(b, 1);
  bksetstamp(b);
  EXPECT_EQ(bkrotateonce(b), 0);
  bkclear(b);
  // Clearing empties the source and period but keeps the count at 2, not the default 5.
  EXPECT_EQ(b.count, 2);
  EXPECT_EQ(b.period, 0);
  EXPECT_STREQ(txtstr(b.source), "");
}

TEST_F(BackupTest, RotCopies) {
  d.write("a1.bak", "one");
  d.write("a2.bak", "two");
  rotcopies(d.at("settings.txt").c_str(), 3, d.at("a#.bak").c_str());
  // The higher number has to move first: a2 goes to a3 before a1 goes to a2, or "two" would be
  // lost.
  EXPECT_EQ(d.read("a3.bak"), "two");
  EXPECT_EQ(d.read("a2.bak"), "one");
  EXPECT_EQ(d.read("a1.bak"), "a=1\r\n");
  rotcopies(d.at("settings.txt").c_str(), 3, d.at("plain.bak").c_str());
  // Unlike bkrotate, rotcopies makes no copy when the file name has no '#'.
  EXPECT_FALSE(d.has("plain.bak"));
  // A '#' of the folder is no generation mark.
  d.mkdir("old#");
  d.mkdir("old1");
  rotcopies(d.at("settings.txt").c_str(), 2, d.at("old#/b#.bak").c_str());
  EXPECT_EQ(d.read("old#/b1.bak"), "a=1\r\n");
  EXPECT_FALSE(d.has("old1/b#.bak"));
  rotcopies(d.at("settings.txt").c_str(), 2, d.at("old#/plain.bak").c_str());
  EXPECT_FALSE(d.has("old#/plain.bak"));
  EXPECT_FALSE(d.has("old1/plain.bak"));
}

TEST_F(BackupTest, WipeList) {
  d.write("a.txt", "secret");
  d.write("b.txt", "secret");
  {
    wipelist w;
    wipeadd(w, d.at("a.txt").c_str());
    // Names that differ only in case count as one file, so the list does not grow.
    wipeadd(w, d.at("A.TXT").c_str());
    EXPECT_EQ(lstcount(w), 1);
  }
  EXPECT_TRUE(d.has("a.txt"));  // destroying the list touches no file
  wipelist w;
  std::string upper = d.path + "/B.TXT";
  wipeadd(w, d.at("b.txt").c_str());
  wipeadd(w, upper.c_str());
  EXPECT_EQ(lstcount(w), 1);
  wipeadd(w, d.at("a.txt").c_str());
  wipenow(w);
  EXPECT_EQ(lstcount(w), 0);
  EXPECT_FALSE(d.has("a.txt"));
  EXPECT_FALSE(d.has("b.txt"));
}
