#include "lib/lineread.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/txt.h"
#include "tests/lib/textfile_fixture.h"

class LineRead : public TempFolder {
 protected:
  // Every line the reader gives for the bytes, then the default it gives at the end.
  std::vector<std::string> lines(const std::string& bytes, const char* dflt = "<end>") {
    FILE* f = fopen(put("in.txt", bytes).c_str(), "rb");
    std::vector<std::string> got;
    char end = 0;
    while (!end && got.size() < 100) {
      char* h = readlnraw(f, &end, dflt);
      got.push_back(h);
      freebuf(h);
    }
    fclose(f);
    return got;
  }
};

TEST_F(LineRead, LineEndsSpacesAndNul) {
  using V = std::vector<std::string>;
  struct Case {
    std::string bytes;
    V want;
  } cases[] = {
      {"a\r\nb\n\rc\rd\n", V{"a", "b", "c", "d", "<end>"}},
      {"a\r\rb", V{"a", "", "b", "<end>"}},
      {"a\n\nb\n", V{"a", "", "b", "<end>"}},
      {"x  \r\n  y\r\n", V{"x", "  y", "<end>"}},
      {"k=1", V{"k=1", "<end>"}},
      {"", V{"<end>"}},
      {"\r\n", V{"", "<end>"}},
      {"t\tx \t \r\n", V{"t\tx \t", "<end>"}},  // only spaces are trimmed
      {std::string("ab\0cd\r\nef", 9), V{"ab", "ef", "<end>"}},
      {std::string("\0z", 2), V{"", "<end>"}},  // a last line of a NUL is still a line
      {"\xFF\xFE\r\n\xFF", V{"\xFF\xFE", "\xFF", "<end>"}},  // 0xFF is data
  };
  for (const Case& c : cases) EXPECT_EQ(lines(c.bytes), c.want) << c.bytes;
}

TEST_F(LineRead, TheEndFlagRisesOnlyOnTheReadAfterTheLastLine) {
  FILE* f = fopen(put("in.txt", "k=1").c_str(), "rb");
  char end = 0;
  txt t;
  txtreadln(t, f, &end);
  EXPECT_STREQ(txtstr(t), "k=1");
  EXPECT_EQ(end, 0);
  txtreadln(t, f, &end);
  EXPECT_STREQ(txtstr(t), "");
  EXPECT_EQ(end, 1);
  fclose(f);
  char* h = readln(nullptr, &end);  // no stream: the end at once
  EXPECT_STREQ(h, "");
  freebuf(h);
}

TEST_F(LineRead, LongLinesComeBackWholeUpToTheTextLimit) {
  std::string b500(500, 'b');
  EXPECT_EQ(lines(b500 + "\r\nnext\r\n"), (std::vector<std::string>{b500, "next", "<end>"}));
  // A line beyond 32767 bytes keeps its first 32767 and drops the rest of that line only.
  std::string huge = std::string(32767, 'h') + std::string(40000, 'x');
  std::vector<std::string> got = lines(huge + "\r\nafter\r\n");
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], std::string(32767, 'h'));
  EXPECT_EQ(got[1], "after");
}
