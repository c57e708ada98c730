// The nine rules pages as the player sees them: each page is painted in the game's window and
// kept as a picture (rulepages/pageN.png beside the test program, to be looked at), its
// texts found as the pixels where the painted page differs from its bare picture, and
// checked: every text stands on a light part of the picture, and no text runs into the
// page buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/panel.h"
#include "app/rules.h"
#include "screen/appmode.h"
#include "screen/bmpimg.h"
#include "screen/pagedc.h"
#include "tests/gamerun_fixture.h"

namespace {

// A pixel of the picture a text may stand on: paper, not a figure's lines, cells or digits.
bool light(uint32_t c) {
  return GetRValue(c) >= 0xE0 && GetGValue(c) >= 0xE0 && GetBValue(c) >= 0xE0;
}

RECT clientrect(HWND button) {
  RECT r;
  GetWindowRect(button, &r);
  POINT a{r.left, r.top}, b{r.right, r.bottom};
  ScreenToClient(mainwnd, &a);
  ScreenToClient(mainwnd, &b);
  return RECT{a.x, a.y, b.x, b.y};
}

bool inside(const RECT& r, int x, int y, int margin) {
  return x >= r.left - margin && x < r.right + margin && y >= r.top - margin &&
         y < r.bottom + margin;
}

// Room kept between a text and a button, for faces a little wider than these.
constexpr int buttonroom = 8;
// The page number in the top-right corner is no text of the page's own.
constexpr RECT pagenumber = {740, 0, 800, 50};

// The painted page against its bare picture (drawn over it afterwards): every pixel that
// differs is a text's. Each must stand on light picture all around, and keep clear of the
// page buttons.
void checkpage(int16_t n, const plat::hlimage& page, const plat::hlimage& bare) {
  std::vector<RECT> buttons;
  for (HWND b : {prevpagebtn, nextpagebtn, backbtn})
    if (plat::hlvisible(b)) buttons.push_back(clientrect(b));
  int ink = 0, dark = 0, near = 0, rightmost = 0;
  for (int y = 2; y < rulesh - 2; y++)
    for (int x = 2; x < rulesw - 2; x++) {
      bool onbutton = false;
      for (const RECT& r : buttons) onbutton |= inside(r, x, y, 0);
      if (onbutton || inside(pagenumber, x, y, 0) || page.at(x, y) == bare.at(x, y)) continue;
      ink++;
      for (int dy = -2; dy <= 2; dy++)
        for (int dx = -2; dx <= 2; dx++) dark += !light(bare.at(x + dx, y + dy));
      for (const RECT& r : buttons) near += inside(r, x, y, buttonroom);
      if (y >= 525) rightmost = std::max(rightmost, x);
    }
  EXPECT_GT(ink, 1000) << "page " << n;
  EXPECT_EQ(dark, 0) << "page " << n << ": texts over the figures";
  EXPECT_EQ(near, 0) << "page " << n << ": texts within " << buttonroom
                     << " pixels of a page button; the lowest lines end at x = " << rightmost;
}

class RulePages : public ::testing::Test {
 protected:
  void SetUp() override { plat::hlreset(); }
  void TearDown() override { plat::hlreset(); }
};

TEST_F(RulePages, EveryPageShowsItsTextsOnLightPaperClearOfTheButtons) {
  std::string folder = (std::filesystem::current_path() / "rulepages").string();
  std::filesystem::create_directories(folder);
  EXPECT_EQ(rungame([folder] {
              static plat::hlimage painted;
              std::vector<gamestep> steps{[] { PostMessageA(mainwnd, WM_COMMAND, cmdrules, 0); }};
              for (int16_t n = 1; n <= rulelast; n++) {
                steps.push_back([n] {
                  rulepage = n;
                  InvalidateRect(mainwnd, nullptr, FALSE);
                });
                steps.push_back([n, folder] {
                  EXPECT_EQ(appmode, rulesmode);
                  std::string path = folder + "/page" + std::to_string(n) + ".png";
                  EXPECT_TRUE(plat::hlpng(mainwnd, path.c_str())) << path;
                  painted = plat::hlsnap(mainwnd);
                  HDC dc = GetDC(mainwnd);
                  imgstretch(pageimgs[n - 1], dc, 0, 0, rulesw, rulesh, 0, 0, 0, 0);
                  ReleaseDC(mainwnd, dc);
                  checkpage(n, painted, plat::hlsnap(mainwnd));
                });
              }
              steps.push_back(closestep());
              return steps;
            }),
            0);
}

}  // namespace
