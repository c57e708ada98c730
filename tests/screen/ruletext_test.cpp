// The texts of the rules pages on an 800 x 600 page at 100 dots per inch: which pages draw,
// where the header, footers and small print stand, and the faces a page leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/pageops.h"
#include "screen/ruletext.h"
#include "tests/screen/draw_fixture.h"

namespace {

constexpr COLORREF white = 0xFFFFFF;

class RuleText : public drawtest {
 protected:
  void SetUp() override {
    drawtest::SetUp();
    page();
    curdc = &p;
  }
  void TearDown() override {
    curdc = nullptr;
    txtset(pageface, "");
    drawtest::TearDown();
  }
  // A blank page, 800 x 600 pixels at 100 dots per inch, origin at its centre.
  void page() {
    surface(800, 600, 400, 300);
    setdpi(p, 100, 100);
  }
  // Bounding box of the pixels that are not white inside a rectangle (empty when none).
  RECT ink(int left, int top, int right, int bottom) const {
    RECT b = {right, bottom, left, top};
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (s->at(x, y) != white) {
          b.left = std::min<LONG>(b.left, x);
          b.top = std::min<LONG>(b.top, y);
          b.right = std::max<LONG>(b.right, x + 1);
          b.bottom = std::max<LONG>(b.bottom, y + 1);
        }
    return b;
  }
  std::vector<COLORREF> pixels(int left, int top, int right, int bottom) const {
    std::vector<COLORREF> v;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) v.push_back(s->at(x, y));
    return v;
  }
  RECT drawn(int16_t n, int left, int top, int right, int bottom) {
    page();
    rulepagetext(n);
    return ink(left, top, right, bottom);
  }
};

TEST_F(RuleText, OnlyPagesOneToNineDrawAnything) {
  txtset(pageface, "Helvetica");
  for (int16_t n : {0, 10, -1, 300}) {
    rulepagetext(n);
    EXPECT_EQ(s->count(white), 800 * 600) << n;
  }
  EXPECT_STREQ(txtstr(pageface), "Helvetica");
  std::vector<std::vector<COLORREF>> seen;
  for (int16_t n = 1; n <= 9; ++n) {
    page();
    rulepagetext(n);
    EXPECT_GT(800 * 600 - s->count(white), 2000) << n;
    std::vector<COLORREF> now = pixels(0, 0, 800, 600);
    for (COLORREF c : now)  // black ink, smoothed into greys at the edges
      if (GetRValue(c) != GetGValue(c) || GetGValue(c) != GetBValue(c)) {
        ADD_FAILURE() << "a colour on page " << n;
        break;
      }
    for (auto& before : seen) EXPECT_NE(before, now) << n;
    seen.push_back(now);
  }
}

TEST_F(RuleText, EveryPageLeavesTheFaceItChoseLast) {
  struct {
    int16_t page;
    const char* face;
  } cases[] = {{1, "Times New Roman"}, {2, "Arial"}, {3, "Arial"}, {4, "Times New Roman"},
               {5, "Times New Roman"}, {6, "Arial"}, {9, "Arial"}};
  for (auto& c : cases) {
    txtset(pageface, "Helvetica");
    rulepagetext(c.page);
    EXPECT_STREQ(txtstr(pageface), c.face) << c.page;
  }
}

// The title, 24 mm high, centred at (0, 60) mm on pages 2 to 5 and at (-40, 60) on pages 6 to
// 9, with the registered sign 35 mm to the right of its centre.
TEST_F(RuleText, TheHeaderStandsAtTheTopCentreOrFortyMillimetresLeft) {
  // Above y 62 only the title and the sign stand; the subtitle of pages 6 to 9 lies below.
  RECT french = drawn(2, 0, 0, 800, 62);
  RECT english = drawn(7, 0, 0, 800, 62);
  ASSERT_LT(french.left, french.right);
  RECT sign = drawn(2, 520, 0, 800, 62);  // the registered sign alone, at (35, 64) mm
  EXPECT_NEAR((sign.left + sign.right) / 2, 400 + 35 * 3.937, 3);
  EXPECT_NEAR((sign.top + sign.bottom) / 2, 300 - 64 * 3.937, 4);
  EXPECT_NEAR(french.left - english.left, 40 * 3.937, 3);
  EXPECT_NEAR(french.right - english.right, 40 * 3.937, 3);
  EXPECT_LT(french.top, 45);  // letters 24 mm high about 60 mm above the centre (y 64)
  RECT five = drawn(5, 0, 0, 800, 62);
  EXPECT_EQ(five.left, french.left);
  EXPECT_EQ(five.right, french.right);
}

TEST_F(RuleText, TheSmallPrintSitsTenMillimetresFurtherRightOnPageSix) {
  // The bottom left of the page: the small print at y -70 mm, left of the footer.
  RECT six = drawn(6, 0, 560, 400, 600);
  RECT seven = drawn(7, 0, 560, 400, 600);
  RECT eight = drawn(8, 0, 560, 400, 600);
  EXPECT_NEAR(six.left - seven.left, 10 * 3.937, 2);
  EXPECT_EQ(seven.left, eight.left);
  EXPECT_NEAR(seven.left, 400 - 80 * 3.937, 4);
}

TEST_F(RuleText, PageFiveRepeatsTheTitleAsItsFooter) {
  const int left = 0, top = 525, right = 400, bottom = 562;  // the footer's band
  page();
  txtset(pageface, "Times New Roman");
  setpencol(1, 0);
  drawtextmm(-55, -63, 0, 5, 1, 0, 1, "Tessak");
  std::vector<COLORREF> title = pixels(left, top, right, bottom);
  RECT alone = ink(left, top, right, bottom);
  ASSERT_LT(alone.left, alone.right);
  ASSERT_GT(alone.top, top);
  ASSERT_LT(alone.bottom, bottom);

  page();
  rulepagetext(5);
  EXPECT_EQ(pixels(left, top, right, bottom), title);
  page();
  rulepagetext(2);  // footer A, another text
  EXPECT_NE(pixels(left, top, right, bottom), title);
}

}  // namespace
