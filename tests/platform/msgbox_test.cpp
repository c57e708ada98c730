/*
 * Exercises MessageBoxA on the headless platform, from button choice and keys to nesting, language
 * and text layout. A test queues an answer with hlboxanswer, optionally with a callback that runs
 * while the box is open, and then calls MessageBoxA, which returns only after the box has ended.
 * So the answer has to be queued first, and whatever needs the live box, such as its buttons,
 * pixels or z-order, is read inside the callback and carried out through captured variables.
 * Afterwards hlboxes holds a record per box, in the order they opened.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/win.h"
#include "platform/win32/window_internal.h"
#include "tests/envvar.h"
#include "tests/platform/window_fixture.h"

using namespace plat;

namespace {

class msgbox : public wintest {};

// Searches the direct children of the box by control id and gives nullptr when the box has no such
// button, which lets a test check that a button exists.
HWND boxbutton(HWND box, int id) {
  for (HWND k : winget(box)->children)
    if (winget(k)->id == id) return k;
  return nullptr;
}

TEST_F(msgbox, RecordsEveryBoxAndTakesTheDefaultButtonWithoutAnAnswer) {
  EXPECT_EQ(MessageBoxA(nullptr, "Hello", "Cap", MB_OK | MB_ICONINFORMATION), IDOK);
  EXPECT_EQ(MessageBoxA(nullptr, "Quit?", "Cap", MB_YESNO | MB_ICONHAND | MB_DEFBUTTON2), IDNO);
  EXPECT_EQ(MessageBoxA(nullptr, "Go?", "Cap", MB_OKCANCEL), IDOK);
  ASSERT_EQ(hlboxes().size(), 3u);
  EXPECT_EQ(hlboxes()[1].caption, "Cap");
  EXPECT_EQ(hlboxes()[1].text, "Quit?");
  EXPECT_EQ(hlboxes()[1].flags, UINT(MB_YESNO | MB_ICONHAND | MB_DEFBUTTON2));
  EXPECT_EQ(hlboxes()[1].answer, IDNO);
  // Once the calls have returned, no box is open and no window handle is left, so a box has to
  // destroy its buttons along with itself.
  EXPECT_EQ(hlopenbox(), nullptr);
  EXPECT_EQ(handlecount(hkind::window), 0);
}

TEST_F(msgbox, QueuedAnswersGoToTheBoxesInOrder) {
  // All three answers are queued before the first box opens, and each box takes one. The first
  // also shows that a queued answer beats MB_DEFBUTTON2: Yes comes back although No is the
  // default.
  hlboxanswer(IDYES);
  hlboxanswer(IDCANCEL);
  hlboxanswer(IDYES);  // not a button of an OK box: the default button
  EXPECT_EQ(MessageBoxA(nullptr, "a", "c", MB_YESNO | MB_DEFBUTTON2), IDYES);
  EXPECT_EQ(MessageBoxA(nullptr, "b", "c", MB_OKCANCEL), IDCANCEL);
  EXPECT_EQ(MessageBoxA(nullptr, "c", "c", MB_OK), IDOK);
  EXPECT_EQ(hlboxes()[1].answer, IDCANCEL);
}

struct keycase {
  UINT flags;
  int key;
  int queued;  // the answer given after the key, when the key left the box open
  int answer;
};

class msgboxkeys : public msgbox, public ::testing::WithParamInterface<keycase> {};

TEST_P(msgboxkeys, EnterChoosesTheDefaultEscapeCancels) {
  static int key;
  // Assigned apart from the declaration, because a static's initialiser would run only for the
  // first parameter and later cases would reuse its key.
  key = GetParam().key;
  hlboxanswer(GetParam().queued, [](HWND) { hlkey(key); });
  EXPECT_EQ(MessageBoxA(nullptr, "text", "cap", GetParam().flags), GetParam().answer);
}

// Where a key should close a box with two buttons, the queued answer differs from the expected
// one, so a pass proves that the key decided. With MB_OKCANCEL and Escape, IDOK is queued but
// IDCANCEL must come back.
INSTANTIATE_TEST_SUITE_P(keys, msgboxkeys,
                         ::testing::Values(keycase{MB_OK, VK_RETURN, 0, IDOK}, keycase{MB_OK, VK_ESCAPE, 0, IDOK},
                                           keycase{MB_OKCANCEL, VK_ESCAPE, IDOK, IDCANCEL},
                                           keycase{MB_OKCANCEL | MB_DEFBUTTON2, VK_RETURN, IDOK, IDCANCEL},
                                           keycase{MB_YESNO, VK_RETURN, IDNO, IDYES},
                                           keycase{MB_YESNO | MB_DEFBUTTON2, VK_RETURN, IDYES, IDNO},
                                           // Escape leaves a Yes/No box open: the queued Yes answers it.
                                           keycase{MB_YESNO, VK_ESCAPE, IDYES, IDYES}));

TEST_F(msgbox, AClickOnAButtonAnswers) {
  hlboxanswer(IDOK, [](HWND box) { hlclick(boxbutton(box, IDCANCEL), 5, 5); });
  EXPECT_EQ(MessageBoxA(nullptr, "text", "cap", MB_OKCANCEL | MB_SYSTEMMODAL), IDCANCEL);
}

TEST_F(msgbox, TheBoxIsAShownTopmostWindowWithItsButtons) {
  HWND other = mkwin({0, 0, 200, 200}, WS_POPUP | WS_VISIBLE | WS_CAPTION);
  // Starts false, so the test also fails if the callback never runs.
  bool ok = false;
  hlboxanswer(0, [&ok, other](HWND box) {
    RECT r;
    // The order matters: both buttons are known to exist before the text of one is read.
    ok = hlvisible(box) && GetWindowRect(box, &r) && boxbutton(box, IDYES) && boxbutton(box, IDNO) &&
         hltext(boxbutton(box, IDYES)) == "Yes" && wintoplevels().back() == box;
    // SWP_NOMOVE and SWP_NOSIZE make the zero coordinates ignored, so this changes only the
    // z-order.
    SetWindowPos(other, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ok = ok && wintoplevels().back() == box;  // system-modal stays on top
  });
  MessageBoxA(nullptr, "Line one\nLine two", "cap", MB_YESNO | MB_ICONQUESTION | MB_SYSTEMMODAL);
  EXPECT_TRUE(ok);
}

// A box opened from a window procedure: the other windows keep their paints, timer ticks and
// clicks while it waits.
LRESULT openbox(HWND, UINT, WPARAM, LPARAM) {
  MessageBoxA(nullptr, "Busy", "cap", MB_OK);
  return 0;
}

TEST_F(msgbox, OtherWindowsKeepTheirMessagesWhileABoxIsOpen) {
  HWND main = mkwin({0, 0, 100, 100});
  HWND other = mkwin({300, 300, 400, 400});
  // Handles what creating the windows left pending before the hook is set and the log cleared, so
  // that the counts below start from the box.
  hlpump();
  recordhook(main, WM_LBUTTONUP, openbox);
  SetTimer(other, 1, 200, nullptr);
  clearlog();
  // A count of -1 means the callback never ran, unlike 0, which means that no message arrived.
  int paints = -1, clicks = -1, ticks = -1;
  hlboxanswer(IDOK, [&](HWND) {
    InvalidateRect(other, nullptr, TRUE);
    hlclick(other, 10, 10);
    hladvance(400);
    // Counted while the box is still open, since messages delivered after it closes would prove
    // nothing. Advancing 400 ms over a 200 ms timer gives the two ticks expected.
    paints = count(other, WM_PAINT);
    clicks = count(other, WM_LBUTTONUP);
    ticks = count(other, WM_TIMER);
  });
  hlclick(main, 10, 10);
  hlpump();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ticks, 2);
  ASSERT_EQ(hlboxes().size(), 1u);
  EXPECT_EQ(hlboxes()[0].answer, IDOK);
}

TEST_F(msgbox, AQuitInsideTheBoxEndsItAndIsPostedAgain) {
  hlboxanswer(IDYES, [](HWND) { PostQuitMessage(5); });
  // Ended by the quit: the answer that changes nothing.
  EXPECT_EQ(MessageBoxA(nullptr, "Save?", "cap", MB_YESNO), IDNO);
  // GetMessageA returns FALSE only for WM_QUIT, whose wParam carries the exit code, here the 5
  // posted inside the box.
  MSG m;
  EXPECT_EQ(GetMessageA(&m, nullptr, 0, 0), FALSE);
  EXPECT_EQ(m.wParam, WPARAM(5));
}

TEST_F(msgbox, BoxesNest) {
  int inner = 0;
  // The outer box has already taken IDCANCEL when its callback opens the inner one, which
  // therefore gets the IDYES queued next. The outer record still comes first, although the inner
  // box closes first.
  hlboxanswer(IDCANCEL, [&inner](HWND) { inner = MessageBoxA(nullptr, "inner", "cap", MB_YESNO); });
  hlboxanswer(IDYES);
  EXPECT_EQ(MessageBoxA(nullptr, "outer", "cap", MB_OKCANCEL), IDCANCEL);
  EXPECT_EQ(inner, IDYES);
  ASSERT_EQ(hlboxes().size(), 2u);
  EXPECT_EQ(hlboxes()[0].answer, IDCANCEL);
  EXPECT_EQ(hlboxes()[1].answer, IDYES);
}

// The button texts follow the user's language from the environment, the first variable set
// deciding; a picture of the box in each language is kept under screens/.
struct langcase {
  // The four variables stand in order of precedence, and nullptr leaves one unset.
  const char* language;
  const char* lcall;
  const char* lcmessages;
  const char* lang;
  const char* yes;
  const char* no;
  const char* cancel;
};

class msgboxlang : public msgbox, public ::testing::WithParamInterface<langcase> {};

TEST_P(msgboxlang, ButtonsAreInTheUsersLanguage) {
  const langcase& c = GetParam();
  const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  const char* values[] = {c.language, c.lcall, c.lcmessages, c.lang};
  std::vector<std::string> saved;
  for (int i = 0; i < 4; ++i) {
    const char* v = std::getenv(names[i]);
    // Copied to a string before the variable is changed, as the pointer from getenv may not
    // survive that. An unset variable is saved as an empty string and is unset again at the end.
    saved.push_back(v ? v : "");
    setorunset(names[i], values[i]);
  }
  std::string yes, no, cancel;
  std::filesystem::create_directories("screens");
  std::string pic = std::string("screens/box-") + (c.yes[0] == 'O' ? "fr" : "en") + ".png";
  hlboxanswer(0, [&](HWND box) {
    yes = hltext(boxbutton(box, IDYES)), no = hltext(boxbutton(box, IDNO));
    hlpng(box, pic.c_str());
  });
  // The literal is split after \xE9 because a hex escape takes every hex digit that follows, and
  // the next letter, e, is one.
  MessageBoxA(nullptr, "Quitter le jeu ? La progression non enregistr\xE9" "e sera perdue.", "Tessak",
              MB_YESNO | MB_ICONHAND | MB_DEFBUTTON2);
  // A second box is needed because a Yes/No box has no Cancel button to read.
  hlboxanswer(0, [&](HWND box) { cancel = hltext(boxbutton(box, IDCANCEL)); });
  MessageBoxA(nullptr, "Save the grid?", "cap", MB_OKCANCEL | MB_ICONQUESTION);
  for (int i = 0; i < 4; ++i) setorunset(names[i], saved[i].empty() ? nullptr : saved[i].c_str());
  EXPECT_EQ(yes, c.yes);
  EXPECT_EQ(no, c.no);
  EXPECT_EQ(cancel, c.cancel);
}

// The third case has LANGUAGE win over LC_ALL, the fourth has "C" in LC_ALL hide the French below
// it, and the last falls back to English for German.
INSTANTIATE_TEST_SUITE_P(
    lang, msgboxlang,
    ::testing::Values(langcase{nullptr, nullptr, nullptr, nullptr, "Yes", "No", "Cancel"},
                      langcase{nullptr, nullptr, nullptr, "fr_FR.UTF-8", "Oui", "Non", "Annuler"},
                      langcase{"fr_CA:en", "en_US.UTF-8", nullptr, "en_US", "Oui", "Non", "Annuler"},
                      langcase{nullptr, "C", "fr_FR", "fr_FR", "Yes", "No", "Cancel"},
                      langcase{nullptr, nullptr, "fr_BE", "de_DE", "Oui", "Non", "Annuler"},
                      langcase{nullptr, nullptr, nullptr, "de_DE.UTF-8", "Yes", "No", "Cancel"}));

// Rows of the box's client area that hold text ink (dark pixels) right of the icon and above
// the buttons, and the rightmost such column.
struct textink {
  int lines = 0, right = 0;
};

textink inkof(HWND box) {
  hlimage im = hlsnap(box);
  RECT c;
  GetClientRect(box, &c);
  textink t;
  bool inline_ = false;
  for (int y = 0; y < c.bottom - 40; ++y) {
    bool ink = false;
    for (int x = 56; x < c.right; ++x)
      if ((im.at(x, y) & 0xFF) < 0x60 && ((im.at(x, y) >> 8) & 0xFF) < 0x60) ink = true, t.right = std::max(t.right, x);
    // A line is counted where an inked row follows a blank one, so ink in rows 10 to 18 and 23 to
    // 31 makes two lines.
    if (ink && !inline_) ++t.lines;
    inline_ = ink;
  }
  return t;
}

TEST_F(msgbox, ALongLineWrapsAtWordsAndTheBoxFitsTheWrappedText) {
  const char* text = "Quitter le jeu ? La progression non enregistr\xE9" "e sera perdue.";
  // Measures the text unwrapped in DEFAULT_GUI_FONT, as the yardstick for the box's width.
  HDC dc = GetDC(nullptr);
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SIZE whole = {0, 0};
  GetTextExtentPoint32A(dc, text, int(strlen(text)), &whole);
  ReleaseDC(nullptr, dc);
  textink wrapped, shortone;
  LONG width = 0;
  hlboxanswer(0, [&](HWND box) {
    wrapped = inkof(box);
    RECT c;
    GetClientRect(box, &c);
    width = c.right;
    std::filesystem::create_directories("screens");
    hlpng(box, "screens/box-wrapped.png");
  });
  MessageBoxA(nullptr, text, "Tessak", MB_YESNO | MB_ICONHAND | MB_DEFBUTTON2);
  hlboxanswer(0, [&](HWND box) { shortone = inkof(box); });
  MessageBoxA(nullptr, "Save the grid?", "Tessak", MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(wrapped.lines, 2);
  EXPECT_EQ(shortone.lines, 1);
  // The box is narrower than the line unwrapped, and its text ends a margin inside it.
  EXPECT_LT(width, 56 + whole.cx + 12);
  // Client columns run from 0 to width - 1, so this is the number of blank columns after the last
  // ink. At a width of 300 the last ink must lie in columns 279 to 287.
  EXPECT_GE(width - 1 - wrapped.right, 12);
  EXPECT_LE(width - 1 - wrapped.right, 12 + 8);
}

}  // namespace
