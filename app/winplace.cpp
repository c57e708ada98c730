/*
 * Sizes the main window from the layout or the rules pages and applies that with the stored
 * position; winready decides whether a placement shows or hides it.
 */
#include "app/winplace.h"

#include <algorithm>

#include "app/layout.h"
#include "app/mainwnd.h"
#include "app/panel.h"
#include "app/rules.h"
#include "app/shellvals.h"
#include "screen/appmode.h"
#include "screen/winrgn.h"

winbox winrect = {0, 0, 0, 0};
uint8_t winready = 0;
int16_t redrawhold = 0;

void calcwinrect() {
  int h = std::max({int(panelbottom), int(winh), panelh + 15});
  winrect = {winleft, wintop, winw, int16_t(h)};
}

// Always on top of the others: the z order takes part in the call.
void placewin() {
  UINT flags = winready ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
  if (appmode == rulesmode) {
    int dx = mainrgn.dx, dy = mainrgn.dy;
    // dx counts twice across, dy plus dx down: an 800 x 600 page with dx 3 and dy 22 takes 806 x
    // 625.
    SetWindowPos(mainwnd, HWND_TOP, winleft, wintop, rulesw + 2 * dx, rulesh + dy + dx, flags);
    return;
  }
  calcwinrect();
  SetWindowPos(mainwnd, HWND_TOP, winrect.x, winrect.y, winrect.w, winrect.h, flags);
}

void placewinq() {
  // A count, not a flag, so holds can nest.
  redrawhold++;
  placewin();
  redrawhold--;
}

void hidewin() {
  if (!winready) ShowWindow(mainwnd, SW_HIDE);
}

void trackwinpos(HWND w) {
  RECT r = {};
  // On failure the remembered position is kept.
  if (!GetWindowRect(w, &r)) return;
  wintop = int16_t(r.top);
  winleft = int16_t(r.left);
}

void dropregion(HWND w) {
  SetWindowRgn(w, nullptr, TRUE);
  placewin();
}
