/*
 * Keeps captions and hit zones by command id and shows the caption for the spot under the pointer.
 * A mouse move enters at tipmousemove, which settles curid and goes through tipshowat to tipshow,
 * where the caption is looked up, measured and put on screen. The popup is created at the first
 * show, so tipregister must have run by then.
 */
#include "app/tooltip.h"

#include <cstring>

#include "app/picker.h"
#include "app/popupproc.h"
#include "lib/modinit.h"
#include "lib/tmpring.h"

tooltip tips;
int16_t tipbase = 0;

tooltip::tooltip() { tipinit(*this); }
tooltip::~tooltip() { tipdone(*this); }

void tipinit(tooltip& t) {
  t.inst = nullptr;
  // Must be null before tipreset, which deletes whatever zones points to.
  t.zones = nullptr;
  t.popup = t.statictext = nullptr;
  t.extra = 0;
  t.font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  tipreset(t);
}

void tipdone(tooltip& t) { tipclear(t); }

// Besides the fields it names, the reset forgets the popup's handles: with created cleared,
// the next show makes a new popup rather than using a window that may be gone.
void tipreset(tooltip& t) {
  t.curid = t.shownid = 0;
  txtclear(t.curtext);
  kvclear(t.texts);
  t.x = t.y = t.w = t.h = 0;
  t.statx = t.staty = 1;
  t.texth = 18;
  t.textw = 100;
  t.offx = 15;
  t.offy = 20;
  t.ctrlid = 1;
  delete[] t.zones;
  t.zones = nullptr;
  t.nzones = t.capacity = 0;
  txtset(t.classname, "RMTTIP");
  t.popup = t.statictext = nullptr;
  t.created = t.visible = t.extraset = 0;
}

void tipclear(tooltip& t) {
  // Runs first because it sets the class name again, which has to end up empty.
  tipreset(t);
  txtclear(t.curtext);
  txtclear(t.classname);
  kvclear(t.texts);
}

void tipsetextra(tooltip& t, uint32_t value) {
  t.extra = value;
  t.extraset = 1;
}

void tipregister(tooltip& t, HINSTANCE inst) {
  t.inst = inst;
  HBRUSH grey = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
  popupregister(txtstr(t.classname), tooltyproc, inst, grey);
}

void tipsettext(tooltip& t, int16_t id, const char* s) {
  txt caption;
  // Two blanks pad each side: "Undo" is stored with two before and two after, and a null s as four
  // blanks.
  txtset3(caption, "  ", s ? s : "", "  ");
  kvset(t.texts, itos(id), txtstr(caption));
}

void tipsettextnum(tooltip& t, int16_t id, const char* s, int16_t n) {
  txt withnum;
  txtset2(withnum, s ? s : "", itos(n));
  tipsettext(t, id, txtstr(withnum));
}

void tipaddzone(tooltip& t, int16_t id, int16_t left, int16_t right, int16_t top,
                int16_t bottom) {
  // capacity leaves out the unused entry 0, so the array holds one more. With 10 zones full, cap
  // becomes 20, 21 entries are allocated and 11 copied.
  if (t.nzones >= t.capacity) {
    int cap = t.capacity + 10;
    tipzone* grown = new tipzone[cap + 1]();
    if (t.zones) std::memcpy(grown, t.zones, sizeof(tipzone) * (t.nzones + 1));
    delete[] t.zones;
    t.zones = grown;
    t.capacity = int16_t(cap);
  }
  t.zones[++t.nzones] = tipzone{id, left, right, top, bottom};
}

void tipcleartexts(tooltip& t) {
  kvclear(t.texts);
  txtclear(t.curtext);
  t.curid = t.shownid = 0;
}

void tiphide(tooltip& t) {
  if (!t.visible) return;
  SetWindowPos(t.popup, nullptr, t.x, t.y, t.w, t.h, SWP_HIDEWINDOW);
  t.visible = 0;
}

void tipsetoffset(tooltip& t, int16_t dx, int16_t dy) {
  t.offx = dx;
  t.offy = dy;
}

static void tipcaption(tooltip& t) { kvget(t.texts, t.curtext, itos(t.curid)); }

// The caption of curid in curtext, measured; curid falls to 0 when it has no caption.
static void tipprepare(tooltip& t) {
  if (t.curid && txtempty(t.curtext)) tipcaption(t);
  // shownid names the caption curtext holds; a return to that id reuses the copy without a lookup.
  if (t.curid != t.shownid) {
    tipcaption(t);
    if (txtempty(t.curtext)) t.curid = 0;
  }
  if (t.curid && txtempty(t.curtext)) t.curid = 0;
  if (!t.curid) return;
  // Before the first show statictext is null, and GetDC then gives the screen's DC. A caption
  // measuring 90 pixels gets textw 80 and w 82, which leaves one pixel on each side of the static.
  HDC dc = GetDC(t.statictext);
  t.textw = int16_t(tiptextwidth(dc, txtstr(t.curtext)) - 10);
  ReleaseDC(t.statictext, dc);
  t.w = int16_t(t.textw + 2);
  t.h = int16_t(t.texth + 2);
  // A caption that could not be measured would get a negative size: no tip is shown.
  if (t.textw < 1) t.curid = 0;
}

static void tipcreate(tooltip& t) {
  t.popup = CreateWindowExA(0, txtstr(t.classname), "", WS_POPUP | WS_DISABLED, t.x, t.y, t.w,
                            t.h, nullptr, nullptr, t.inst, nullptr);
  HMENU id = reinterpret_cast<HMENU>(uintptr_t(t.ctrlid));
  t.statictext = CreateWindowExA(0, "static", "", WS_CHILD | WS_VISIBLE | WS_BORDER | SS_CENTER,
                                 t.statx, t.staty, t.textw, t.texth, t.popup, id, t.inst,
                                 nullptr);
  SendMessageA(t.statictext, WM_SETFONT, reinterpret_cast<WPARAM>(t.font), 0);
  t.created = 1;
}

// sx and sy are screen pixels: with offset (25, 0), a pointer at (300, 200) puts the popup at
// (325, 200).
void tipshow(tooltip& t, int16_t sx, int16_t sy) {
  t.x = int16_t(sx + t.offx);
  t.y = int16_t(sy + t.offy);
  tipprepare(t);
  if (!t.curid) return;
  if (t.created && t.visible) return;
  if (!t.created) tipcreate(t);
  SetWindowTextA(t.statictext, txtstr(t.curtext));
  t.shownid = t.curid;
  SetWindowPos(t.popup, HWND_TOP, t.x, t.y, t.w, t.h, SWP_SHOWWINDOW);
  SetWindowPos(t.statictext, nullptr, t.statx, t.staty, t.textw, t.texth, SWP_SHOWWINDOW);
  ShowWindow(t.statictext, SW_SHOW);
  t.visible = 1;
}

void tipshowat(tooltip& t, HWND w, int16_t x, int16_t y) {
  // A visible tip stays where it appeared instead of following the pointer.
  if (t.visible) return;
  POINT p = {x, y};
  ClientToScreen(w, &p);
  tipshow(t, int16_t(p.x), int16_t(p.y));
}

int16_t tipmousemove(tooltip& t, HWND w, int16_t x, int16_t y) {
  int16_t id = 0;
  for (int i = 1; i <= t.nzones; ++i) {
    const tipzone& z = t.zones[i];
    if (z.left <= x && x <= z.right && z.top <= y && y <= z.bottom) {
      id = z.id;
      break;
    }
  }
  int16_t digit = pickhit(x, y);
  // A picker sector overrides a zone: digit 4 with tipbase 100 gives id 104.
  if (digit >= 1 && digit <= 6) id = int16_t(tipbase + digit);
  if (id != t.curid) {
    // Hidden first, since tipshowat does nothing while a tip is visible.
    tiphide(t);
    t.curid = id;
  }
  // tipprepare sets curid back to 0 when there is no caption, so the result can differ from the id
  // hit.
  if (t.curid) tipshowat(t, w, x, y);
  return t.curid;
}

int16_t tiptextwidth(HDC dc, const char* s) {
  SIZE size;
  if (!s) s = "";
  // A width of 0 becomes -10 in tipprepare, which then shows no tip.
  if (!GetTextExtentPoint32A(dc, s, int(std::strlen(s)), &size)) return 0;
  return int16_t(size.cx);
}

void settipbase(int16_t base) { tipbase = base; }

LRESULT CALLBACK tooltyproc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  trace2("tooltyproc", itos(int(msg)));
  return popupmsg(w, msg, wp, lp, 0x999999, nullptr);
}
