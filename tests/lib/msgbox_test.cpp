/*
 * Opens message boxes on a headless platform that answers them by script and records each one. A
 * test sets the answer before the call, then reads flags, text and caption from the last record.
 */
#include "lib/msgbox.h"

#include <gtest/gtest.h>

#include "lib/startenv.h"
#include "platform/headless.h"

namespace {

struct MsgboxTest : ::testing::Test {
  // The caption is kept in a global once the first box has filled it, so without clearing it a
  // test would see the caption of an earlier one.
  void SetUp() override {
    plat::hlreset();
    txtclear(boxcaption);
    txtset(appname, "Tessak demo 169");
  }
};

}  // namespace

TEST_F(MsgboxTest, TypesAndAnswers) {
  // A type of 0 gets a default, 0x30 for msgok and 0x20 for the other two; a given type is kept
  // and the box adds its own bits, so 0x130 becomes 0x1134. msgok returns the button itself, the
  // others 1 or 0.
  struct { int (*box)(const char*, int); int type; int answer; UINT flags; int result; } cases[] = {
      {msgok, 0, IDOK, 0x1030, IDOK},
      {msgok, 0x40, IDOK, 0x1040, IDOK},
      {msgyesno, 0, IDYES, 0x1024, 1},
      {msgyesno, 0x130, IDNO, 0x1134, 0},
      {msgyesno, 0x20, 0, 0x1024, 1},  // no answer given: the default button, Yes
      {msgyesno, 0x130, 0, 0x1134, 0}, // No is the default
      {msgokcancel, 0, IDCANCEL, 0x1021, 0},
      {msgokcancel, 0x110, IDOK, 0x1111, 1},
  };
  for (const auto& c : cases) {
    plat::hlboxanswer(c.answer);
    EXPECT_EQ(c.box("Question ?", c.type), c.result);
    ASSERT_FALSE(plat::hlboxes().empty());
    const plat::hlboxrec& r = plat::hlboxes().back();
    EXPECT_EQ(r.flags, c.flags);
    EXPECT_EQ(r.text, "Question ?");
    EXPECT_EQ(r.caption, "Tessak demo 169");
  }
}

TEST_F(MsgboxTest, ShortForms) {
  plat::hlboxanswer(IDYES);
  EXPECT_EQ(askyesno("a"), 1);
  plat::hlboxanswer(IDOK);
  EXPECT_EQ(askokcancel("b"), 1);
  EXPECT_EQ(msgwarn("c"), IDOK);
  EXPECT_EQ(msgstop("d"), IDOK);
  const auto& boxes = plat::hlboxes();
  // Stops the test here if a box is missing, before the indexing below runs past the end.
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0].flags, 0x1024u);
  EXPECT_EQ(boxes[1].flags, 0x1021u);
  EXPECT_EQ(boxes[2].flags, 0x1030u);
  EXPECT_EQ(boxes[3].flags, 0x1010u);
}

TEST_F(MsgboxTest, CaptionTakenAtTheFirstBox) {
  msgok("first", 0x40);
  txtset(appname, "Another title");
  msgok("second", 0x40);
  EXPECT_EQ(plat::hlboxes().back().caption, "Tessak demo 169");
  EXPECT_STREQ(txtstr(boxcaption), "Tessak demo 169");
}

TEST_F(MsgboxTest, EscapeInAnOkCancelBoxIsCancel) {
  // The callback presses Escape in place of a scripted answer.
  plat::hlboxanswer(0, [](HWND) { plat::hlkey(VK_ESCAPE); });
  EXPECT_EQ(msgokcancel("Continue ?", 0), 0);
  EXPECT_EQ(plat::hlboxes().back().answer, IDCANCEL);
}
