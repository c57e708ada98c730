// MessageBoxA: a captioned window of the layer with an icon, the text and its buttons, run by
// its own message loop until a button is chosen; every other window keeps its messages.
#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/win32/gdi.h"
#include "platform/win32/ui_internal.h"
#include "platform/win32/user.h"

using namespace plat;

const char* const plat::boxclassname = "#layer.msgbox";

namespace {

constexpr int margin = 12;
constexpr int iconsize = 32;
constexpr int buttonw = 75;
constexpr int buttonh = 23;
constexpr int buttongap = 8;

struct boxstate {
  UINT flags = 0;
  std::vector<std::string> lines;
  std::vector<int> ids;
  int defid = IDOK;
  int answer = 0;
  bool done = false;
  int lineh = 13;
};

boxstate* stateof(HWND box) {
  window* w = winget(box);
  if (!w || w->cls != classfind(boxclassname)) return nullptr;
  return reinterpret_cast<boxstate*>(w->state);
}

std::vector<std::string> splitlines(const char* text) {
  std::vector<std::string> lines(1);
  for (const char* p = text ? text : ""; *p; ++p) {
    if (*p == '\n')
      lines.emplace_back();
    else if (*p != '\r')
      lines.back() += *p;
  }
  return lines;
}

std::vector<int> buttonsof(UINT flags) {
  switch (flags & 0x0F) {
    case MB_OKCANCEL:
      return {IDOK, IDCANCEL};
    case MB_YESNO:
      return {IDYES, IDNO};
    default:
      return {IDOK};
  }
}

// The user's language, as the environment names it: the first of LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG that is set decides.
bool userfrench() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    if (v && *v) return strncasecmp(v, "fr", 2) == 0;
  }
  return false;
}

const char* label(int id) {
  bool fr = userfrench();
  switch (id) {
    case IDCANCEL:
      return fr ? "Annuler" : "Cancel";
    case IDYES:
      return fr ? "Oui" : "Yes";
    case IDNO:
      return fr ? "Non" : "No";
    default:
      return "OK";
  }
}

bool hasicon(UINT flags) { return (flags & 0xF0) != 0; }

SIZE extent(HDC dc, const std::string& s) {
  SIZE sz = {0, 0};
  GetTextExtentPoint32A(dc, s.empty() ? " " : s.c_str(), s.empty() ? 1 : int(s.size()), &sz);
  if (s.empty()) sz.cx = 0;
  return sz;
}

// The longest a line of text may be. The desktop wraps long lines where its own layout puts
// the edge of the text; we keep it to 48 average characters of the box's font (the average of
// the 52 letters, as dialog units are reckoned), which wraps a long sentence such as the quit
// question as the desktop does and keeps a box readable on any screen.
int wrapwidth(HDC dc) {
  SIZE letters = extent(dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  return int((letters.cx + 26) / 52) * 48;
}

// One line of the text broken at spaces into lines no wider than limit; a word wider than
// that keeps a line of its own.
void wrapline(HDC dc, const std::string& line, int limit, std::vector<std::string>& out) {
  std::string cur;
  size_t i = 0;
  while (i < line.size()) {
    size_t sp = line.find(' ', i);
    std::string word = line.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
    i = sp == std::string::npos ? line.size() : sp + 1;
    std::string next = cur.empty() ? word : cur + " " + word;
    if (!cur.empty() && extent(dc, next).cx > limit) {
      out.push_back(cur);
      next = word;
    }
    cur = next;
  }
  out.push_back(cur);
}

// Wraps the lines in the stock GUI font and gives the text block's size.
SIZE measure(boxstate& st) {
  HDC dc = GetDC(nullptr);
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  int limit = wrapwidth(dc);
  std::vector<std::string> wrapped;
  for (const std::string& l : st.lines) wrapline(dc, l, limit, wrapped);
  st.lines = wrapped;
  SIZE total = {0, 0};
  for (const std::string& l : st.lines) {
    SIZE sz = extent(dc, l);
    total.cx = std::max(total.cx, sz.cx);
    st.lineh = std::max<int>(sz.cy, 1);
  }
  total.cy = st.lineh * int(st.lines.size());
  ReleaseDC(nullptr, dc);
  return total;
}

SIZE clientsize(boxstate& st) {
  SIZE t = measure(st);
  int icon = hasicon(st.flags) ? iconsize + margin : 0;
  int nb = int(st.ids.size());
  int bw = nb * buttonw + (nb - 1) * buttongap;
  int w = std::max<int>(margin + icon + t.cx + margin, bw + 2 * margin);
  int h = margin + std::max<int>(t.cy, hasicon(st.flags) ? iconsize : 0) + 2 * margin + buttonh;
  return {std::max(w, 160), h};
}

void addbuttons(HWND box, boxstate& st, SIZE cs) {
  int nb = int(st.ids.size());
  int x = (cs.cx - (nb * buttonw + (nb - 1) * buttongap)) / 2;
  for (int id : st.ids) {
    DWORD style = WS_CHILD | WS_VISIBLE | (id == st.defid ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    HWND b = CreateWindowExA(0, "button", label(id), style, x, cs.cy - margin - buttonh,
                             buttonw, buttonh, box, reinterpret_cast<HMENU>(intptr_t(id)), nullptr, nullptr);
    SendMessageA(b, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
    x += buttonw + buttongap;
  }
}

HWND makebox(boxstate& st, LPCSTR caption) {
  SIZE cs = clientsize(st);
  int w = cs.cx + 12, h = cs.cy + 38;
  int x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2, y = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;
  DWORD ex = (st.flags & MB_SYSTEMMODAL) ? WS_EX_TOPMOST : 0;
  // A box without a caption gets the usual "Error".
  HWND box = CreateWindowExA(ex, boxclassname, caption ? caption : "Error", WS_POPUP | WS_CAPTION | WS_SYSMENU,
                             x, y, w, h, nullptr, nullptr, nullptr, nullptr);
  if (!box) return nullptr;
  winget(box)->state = reinterpret_cast<LONG_PTR>(&st);
  addbuttons(box, st, cs);
  return box;
}

// The icon: a red disc with a cross (stop), a blue disc with "?" or "i", a yellow disc with "!".
void drawicon(HDC dc, UINT flags) {
  UINT kind = flags & 0xF0;
  COLORREF disc = kind == MB_ICONHAND ? RGB(0xD0, 0x20, 0x20)
                  : kind == MB_ICONEXCLAMATION ? RGB(0xF0, 0xC0, 0x20)
                                               : RGB(0x20, 0x60, 0xD0);
  const char* mark = kind == MB_ICONHAND ? "X" : kind == MB_ICONQUESTION ? "?" : kind == MB_ICONEXCLAMATION ? "!" : "i";
  HBRUSH b = CreateSolidBrush(disc);
  HGDIOBJ ob = SelectObject(dc, b);
  Ellipse(dc, margin, margin, margin + iconsize, margin + iconsize);
  SelectObject(dc, ob);
  DeleteObject(b);
  HFONT f = CreateFontA(-22, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  HGDIOBJ of = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kind == MB_ICONEXCLAMATION ? RGB(0, 0, 0) : RGB(255, 255, 255));
  SetTextAlign(dc, TA_CENTER | TA_TOP);
  TextOutA(dc, margin + iconsize / 2, margin + 4, mark, 1);
  SetTextAlign(dc, TA_LEFT | TA_TOP);
  SelectObject(dc, of);
  DeleteObject(f);
}

void paintbox(HWND h, boxstate& st) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  RECT r;
  GetClientRect(h, &r);
  fillsolid(dc, r, GetSysColor(COLOR_BTNFACE));
  if (hasicon(st.flags)) drawicon(dc, st.flags);
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  int x = margin + (hasicon(st.flags) ? iconsize + margin : 0);
  int y = margin;
  for (const std::string& l : st.lines) {
    TextOutA(dc, x, y, l.c_str(), int(l.size()));
    y += st.lineh;
  }
  EndPaint(h, &ps);
}

// Escape and the close box choose Cancel, or OK in a box that has only OK; a Yes/No box
// must be answered with one of its buttons.
int escapeid(const boxstate& st) {
  if (std::find(st.ids.begin(), st.ids.end(), IDCANCEL) != st.ids.end()) return IDCANCEL;
  if (st.ids.size() == 1) return IDOK;
  return 0;
}

void choose(HWND box, boxstate& st, int id) {
  if (!id || st.done) return;
  st.answer = id;
  st.done = true;
  // Wakes a loop that waits for input.
  PostMessageA(box, WM_NULL, 0, 0);
}

// What a box ended by WM_QUIT or by the destruction of its window gives: the answer that
// changes nothing (Cancel, No, or OK), so a quitting program never takes a "Yes" it was not given.
int safeanswer(const boxstate& st) {
  if (int e = escapeid(st)) return e;
  return IDNO;
}

int runloop(HWND box, boxstate& st, bool* quit, int* code) {
  while (!st.done && winget(box)) {
    MSG m;
    if (!GetMessageA(&m, nullptr, 0, 0)) {
      *quit = true;
      *code = int(m.wParam);
      break;
    }
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
  return st.done ? st.answer : safeanswer(st);
}

}  // namespace

LRESULT plat::boxproc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  boxstate* st = stateof(h);
  if (!st) return DefWindowProcA(h, msg, wp, lp);
  switch (msg) {
    case WM_PAINT:
      paintbox(h, *st);
      return 0;
    case WM_COMMAND:
      if (HIWORD(wp) == BN_CLICKED) choose(h, *st, LOWORD(wp));
      return 0;
    case WM_KEYDOWN:
      if (wp == VK_RETURN) choose(h, *st, st->defid);
      if (wp == VK_ESCAPE) choose(h, *st, escapeid(*st));
      return 0;
    case WM_CLOSE:
      choose(h, *st, escapeid(*st));
      return 0;
    default:
      return DefWindowProcA(h, msg, wp, lp);
  }
}

bool plat::boxanswer(HWND box, int id) {
  boxstate* st = stateof(box);
  if (!st || st->done || std::find(st->ids.begin(), st->ids.end(), id) == st->ids.end()) return false;
  choose(box, *st, id);
  return true;
}

int plat::boxdefault(HWND box) {
  boxstate* st = stateof(box);
  return st ? st->defid : 0;
}

int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT flags) {
  classesinit();
  boxstate st;
  st.flags = flags;
  st.lines = splitlines(text);
  st.ids = buttonsof(flags);
  st.defid = (flags & MB_DEFBUTTON2) && st.ids.size() > 1 ? st.ids[1] : st.ids[0];
  HWND prevfocus = GetFocus();
  HWND box = makebox(st, caption);
  if (!box) return 0;
  ShowWindow(box, SW_SHOW);
  SetFocus(box);
  thebackend().boxopened(box, caption ? caption : "Error", text ? text : "", flags);
  bool quit = false;
  int code = 0;
  int answer = runloop(box, st, &quit, &code);
  if (window* w = winget(box)) w->state = 0;
  DestroyWindow(box);
  if (winget(prevfocus)) SetFocus(prevfocus);
  thebackend().boxclosed(box, answer);
  // The program asked to end while the box was open: the outer loop must see it too.
  if (quit) PostQuitMessage(code);
  return answer;
}
