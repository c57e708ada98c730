// Windows for the tests of the window code: a class whose procedure records every message,
// paints its client area in a colour chosen per window, and answers WM_CREATE as told.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless.h"
#include "platform/win.h"

struct msgrec {
  HWND hwnd;
  UINT msg;
  WPARAM wp;
  LPARAM lp;
  RECT paint;     // rcPaint of a WM_PAINT
  DWORD tick;     // GetTickCount when it arrived
};

class wintest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A window of the recording class (client rectangle r in its parent or on the screen).
  HWND mkwin(RECT r, DWORD style = WS_POPUP | WS_VISIBLE, HWND parent = nullptr, int id = 0);
  // The messages of one kind (or all) that a window received.
  std::vector<msgrec> got(HWND w, UINT msg = 0) const;
  int count(HWND w, UINT msg) const { return int(got(w, msg).size()); }
  void clearlog();
};

// What WM_CREATE answers (1 by default) and the colour each window paints.
void recordcreate(LRESULT result);
void recordcolor(HWND w, COLORREF c);
// What WM_SETCURSOR answers (0 by default: the class cursor applies).
void recordsetcursor(LRESULT result);
// A procedure run for one message of one window instead of the recorder's own handling.
void recordhook(HWND w, UINT msg, LRESULT (*fn)(HWND, UINT, WPARAM, LPARAM));
extern const char* const recclass;
