// How the push buttons look: the desktop's raised edge inside the border the style asks for,
// sunken while pressed, a black ring for the default button, grey text when disabled.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "platform/win.h"
#include "tests/platform/window_fixture.h"

using namespace plat;

namespace {

// Puts one 60 x 24 button at (20, 20) in a coloured parent and reads pixels back from the parent's
// picture, in coordinates that start at the button's own top left corner.
class controls : public wintest {
 protected:
  HWND parent = nullptr;
  void SetUp() override {
    wintest::SetUp();
    parent = mkwin({0, 0, 200, 120});
    // Green matches none of the greys expected below, so a pixel the button leaves unpainted
    // cannot pass for part of an edge or the face.
    recordcolor(parent, RGB(0, 0x80, 0));
  }
  HWND button(DWORD style, const char* text = "") {
    HWND b = CreateWindowExA(0, "button", text, WS_CHILD | WS_VISIBLE | style, 20, 20, 60, 24, parent,
                             reinterpret_cast<HMENU>(7), nullptr, nullptr);
    // The messages queued by the creation, painting included, have to be handled before a test
    // reads pixels.
    hlpump();
    return b;
  }
  // Pixels at points of the button's window rectangle, as the parent shows them.
 public:
  // Public because inkof is a free function and cannot reach the protected at.
  uint32_t hlpixelat(int x, int y) { return hlpixel(parent, 20 + x, 20 + y); }

 protected:
  uint32_t at(int x, int y) { return hlpixelat(x, y); }
};

// In each of these the three colour bytes are equal, so the comparisons don't depend on the order
// of red and blue.
constexpr uint32_t black = 0x000000, white = 0xFFFFFF, light = 0xE3E3E3, face = 0xF0F0F0,
                   shadow = 0xA0A0A0, dark = 0x696969;

struct edgecase {
  const char* what;
  DWORD style;
  bool pressed;
  int x, y;
  uint32_t want;
};

class buttonedges : public controls, public ::testing::WithParamInterface<edgecase> {};

// Down column 10 a raised button reads white, light, face, shadow, dark. A border or default ring
// takes rows 0 and 23 in black and pushes the edge inwards, so white moves to row 1 and dark to
// row 22. Pressing reverses the shading to shadow, dark, face, light, white.
TEST_P(buttonedges, EdgesAreTheDesktops) {
  const edgecase& c = GetParam();
  HWND b = button(c.style);
  if (c.pressed) {
    // No release follows, so the button is still held down when the pixel is read.
    hldown(b, 5, 5);
    hlpump();
  }
  EXPECT_EQ(at(c.x, c.y), c.want) << c.what << " at " << c.x << "," << c.y;
}

// A 60 x 24 button; with WS_BORDER its client area starts one pixel in.
INSTANTIATE_TEST_SUITE_P(
    push, buttonedges,
    ::testing::Values(edgecase{"raised, outer top", 0, false, 10, 0, white},
                      edgecase{"raised, outer left", 0, false, 0, 10, white},
                      edgecase{"raised, inner top", 0, false, 10, 1, light},
                      edgecase{"raised, inner bottom", 0, false, 10, 22, shadow},
                      edgecase{"raised, inner right", 0, false, 58, 10, shadow},
                      edgecase{"raised, outer bottom", 0, false, 10, 23, dark},
                      edgecase{"raised, outer right", 0, false, 59, 10, dark},
                      edgecase{"raised, top right corner", 0, false, 59, 0, dark},
                      edgecase{"raised, face", 0, false, 4, 4, face},
                      edgecase{"border", WS_BORDER, false, 10, 0, black},
                      edgecase{"border, then the edge", WS_BORDER, false, 10, 1, white},
                      edgecase{"border, inner edge", WS_BORDER, false, 10, 2, light},
                      edgecase{"border, bottom", WS_BORDER, false, 10, 23, black},
                      edgecase{"border, edge bottom", WS_BORDER, false, 10, 22, dark},
                      edgecase{"pressed, outer top", 0, true, 10, 0, shadow},
                      edgecase{"pressed, inner top", 0, true, 10, 1, dark},
                      edgecase{"pressed, inner bottom", 0, true, 10, 22, light},
                      edgecase{"pressed, outer bottom", 0, true, 10, 23, white},
                      edgecase{"pressed, face", 0, true, 4, 4, face},
                      edgecase{"default, ring", BS_DEFPUSHBUTTON, false, 10, 0, black},
                      edgecase{"default, ring bottom", BS_DEFPUSHBUTTON, false, 10, 23, black},
                      edgecase{"default, then the edge", BS_DEFPUSHBUTTON, false, 10, 1, white},
                      edgecase{"default, edge bottom", BS_DEFPUSHBUTTON, false, 10, 22, dark}));

// The text's ink: its leftmost column and top row, whether some of it is near black and
// whether some is a middle grey.
struct ink {
  // Starts beyond every scanned column and row, so the first ink found replaces it; 1000 left over
  // means that no ink was seen.
  int left = 1000, top = 1000;
  bool black = false, grey = false;
};

ink inkof(controls& t) {
  ink k;
  // Leaving out three pixels on each side keeps the two-pixel edge from being counted as ink.
  for (int y = 3; y < 21; ++y)
    for (int x = 3; x < 57; ++x) {
      uint32_t p = t.hlpixelat(x, y);
      if (p == face) continue;
      k.left = std::min(k.left, x);
      k.top = std::min(k.top, y);
      if ((p & 0xFF) < 0x40) k.black = true;
      // Smoothed edges of black text could fall in this range too, so grey alone doesn't prove
      // that the text is disabled; the test also requires black to be absent.
      if ((p & 0xFF) == ((p >> 8) & 0xFF) && (p & 0xFF) >= 0x70 && (p & 0xFF) <= 0x90) k.grey = true;
    }
  return k;
}

TEST_F(controls, PressedTextMovesOnePixelAndDisabledTextIsGrey) {
  HWND b = button(0, "OK");
  ink up = inkof(*this);
  hldown(b, 5, 5);
  hlpump();
  ink down = inkof(*this);
  // Released before disabling, so that the last measurement can be compared with the unpressed
  // position.
  hlup(b, 5, 5);
  hlpump();
  EnableWindow(b, FALSE);
  hlpump();
  ink off = inkof(*this);
  EXPECT_TRUE(up.black);
  EXPECT_EQ(down.left, up.left + 1);
  EXPECT_EQ(down.top, up.top + 1);
  EXPECT_FALSE(off.black);
  EXPECT_TRUE(off.grey);
  EXPECT_EQ(off.left, up.left);
}

}  // namespace
