/*
 * Keeps a popup's position, size, colour and visibility in a popwin record and carries them over
 * to its window. Before popwincreate the setters only store values; afterwards the moving and
 * centring functions pass through popwinapply. Painting runs from popwinproc through popupmsg to
 * drawsplash.
 */
#include "app/popwin.h"

#include <algorithm>
#include <cstring>

#include "app/popupproc.h"
#include "grid/builtin.h"
#include "lib/startenv.h"
#include "lib/tmpring.h"

popwin splash;
int16_t splashw = 400;
int16_t splashh = 150;

popwin::popwin() { popwininit(*this); }
popwin::~popwin() { popwindone(*this); }

void popwininit(popwin& p) {
  p.x = p.y = 0;
  p.inst = nullptr;
  p.owner = p.wnd = nullptr;
  p.background = 0;
  p.width = p.height = 0;
  p.created = p.visible = p.hasowner = 0;
  popwindefaults(p);
}

void popwindone(popwin& p) { popwinclear(p); }

// Only the record is reset: a window that exists is not destroyed, and its handle is forgotten.
void popwindefaults(popwin& p) {
  p.x = p.y = 0;
  p.inst = nullptr;
  p.owner = p.wnd = nullptr;
  txtset(p.classname, "DEMFEN");
  p.background = 0xFF9999;  // the light colour of blue
  p.width = p.height = 100;
  p.created = p.visible = p.hasowner = 0;
}

void popwinclear(popwin& p) {
  popwindefaults(p);
  txtclear(p.classname);
}

// An existing window takes the new size at the next popwinapply.
void popwinsize(popwin& p, int16_t width, int16_t height, COLORREF background) {
  p.width = width;
  p.height = height;
  p.background = background;
}

void popwinowner(popwin& p, HWND owner) {
  p.owner = owner;
  p.hasowner = 1;
}

void popwinapply(popwin& p) {
  if (!p.created) return;
  // Each move restates the visibility, so a hidden popup stays hidden while it is repositioned.
  UINT flags = p.visible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
  SetWindowPos(p.wnd, nullptr, p.x, p.y, p.width, p.height, flags);
}

void popwinmove(popwin& p, int16_t x, int16_t y) {
  p.x = x;
  p.y = y;
  popwinapply(p);
}

void popwincenter(popwin& p) {
  p.x = int16_t((screenw - p.width) / 2);
  // On a 1920 x 1080 screen a 400 x 150 popup goes to x 760, y 465 - 20 = 445.
  p.y = int16_t((screenh - p.height) / 2 - 20);
  popwinapply(p);
}

void popwincenterown(popwin& p) {
  RECT r;
  if (!p.hasowner || !GetWindowRect(p.owner, &r)) {
    popwincenter(p);
    return;
  }
  int cx = (r.left + r.right) / 2;
  int cy = (r.top + r.bottom) / 2 - 20;
  // The clamp keeps the left and top edges on the primary screen when the owner sits near its
  // corner or beyond it.
  p.x = int16_t(std::max(0, cx - p.width / 2));
  p.y = int16_t(std::max(0, cy - p.height / 2));
  popwinapply(p);
}

void popwinownercenter(popwin& p, HWND owner) {
  popwinowner(p, owner);
  popwincenterown(p);
}

void popwinregister(popwin& p, HINSTANCE inst) {
  p.inst = inst;
  // The class brush takes the colour of this moment, so popwinsize has to come before registration
  // for it to match the painted fill.
  popupregister(txtstr(p.classname), popwinproc, inst, CreateSolidBrush(p.background));
}

void popwincreate(popwin& p, HINSTANCE inst) {
  popwinregister(p, inst);
  p.wnd = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, txtstr(p.classname), "",
                          WS_POPUP | WS_DISABLED | WS_BORDER, p.x, p.y, p.width, p.height,
                          nullptr, nullptr, inst, nullptr);
  // Must be set before popwincenter, whose popwinapply does nothing for a popup not yet created.
  p.created = 1;
  p.visible = 0;
  popwincenter(p);
}

void popwinshow(popwin& p, uint8_t show) {
  if (show && !p.visible) {
    ShowWindow(p.wnd, SW_SHOW);
    p.visible = 1;
    // Paints at once, so the popup has its contents even if the caller then works for long without
    // handling messages.
    UpdateWindow(p.wnd);
  } else if (!show && p.visible) {
    ShowWindow(p.wnd, SW_HIDE);
    p.visible = 0;
  }
}

void popwinshowcentre(popwin& p, uint8_t show) {
  if (show) popwincenter(p);
  popwinshow(p, show);
  // Centring after hiding keeps the move out of sight.
  if (!show) popwincenter(p);
}

void popwinshowown(popwin& p, uint8_t show) {
  if (show) popwincenterown(p);
  popwinshow(p, show);
  if (!show) popwincenterown(p);
}

void popwinclose(popwin& p) { SendMessageA(p.wnd, WM_CLOSE, 0, 0); }

LRESULT CALLBACK popwinproc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  // The fill is read from splash at each paint, whichever window the message is for.
  return popupmsg(w, msg, wp, lp, splash.background, drawsplash);
}

// The product's web site, drawn under the name.
static const char* const splashhost = "www.tessak.net";

void drawsplash(HDC dc) {
  HFONT f = CreateFontA(40, 20, 0, 0, 600, 1, 0, 0, 0, 0, 0, 0, 0, "Times New Roman");
  HGDIOBJ old = SelectObject(dc, f);
  SetTextAlign(dc, TA_CENTER | TA_TOP);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, 0);
  txt line;
  txtset2(line, "Tessak ", itos(editionno));
  // With 400 x 150 the lines start at y 30 and 75, so the 40-pixel font leaves them apart.
  TextOutA(dc, splashw / 2, splashh / 5, txtstr(line), txtlen(line));
  TextOutA(dc, splashw / 2, splashh / 2, splashhost, int(std::strlen(splashhost)));
  SelectObject(dc, old);
  DeleteObject(f);
}
