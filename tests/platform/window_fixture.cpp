/*
 * Logs the messages that windows of one registered class receive, so that tests can check what
 * arrived and in what order. One shared recorder holds the log, the colours, the hooks and the two
 * fixed answers: the record functions write it and recproc reads it at each message. SetUp and
 * TearDown replace it with a fresh one, so settings belong after SetUp, and the WM_CREATE answer
 * before mkwin.
 */
#include "tests/platform/window_fixture.h"

#include <map>
#include <utility>


const char* const recclass = "rectest";

namespace {

struct recorder {
  std::vector<msgrec> log;
  std::map<HWND, COLORREF> colors;
  std::map<std::pair<HWND, UINT>, LRESULT (*)(HWND, UINT, WPARAM, LPARAM)> hooks;
  LRESULT create = 1;
  LRESULT setcursor = 0;
};

recorder& rec() {
  static recorder r;
  return r;
}

void paint(HWND h, msgrec& m) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  m.paint = ps.rcPaint;
  auto it = rec().colors.find(h);
  HBRUSH b = CreateSolidBrush(it == rec().colors.end() ? RGB(255, 255, 255) : it->second);
  RECT r;
  GetClientRect(h, &r);
  FillRect(dc, &r, b);
  DeleteObject(b);
  EndPaint(h, &ps);
}

LRESULT recproc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  msgrec m = {h, msg, wp, lp, {0, 0, 0, 0}, GetTickCount()};
  auto hook = rec().hooks.find({h, msg});
  if (hook != rec().hooks.end()) {
    // A hooked message is logged before its hook runs, so messages the hook sends stand after it.
    // An unhooked one is logged once handled, since paint still has to fill in m.paint, so
    // messages sent meanwhile stand before it.
    rec().log.push_back(m);
    return hook->second(h, msg, wp, lp);
  }
  LRESULT r = 0;
  switch (msg) {
    case WM_CREATE:
      r = rec().create;
      break;
    case WM_PAINT:
      paint(h, m);
      break;
    case WM_SETCURSOR:
      r = rec().setcursor;
      break;
    default:
      r = DefWindowProcA(h, msg, wp, lp);
  }
  rec().log.push_back(m);
  return r;
}

}  // namespace

void recordcreate(LRESULT result) { rec().create = result; }
void recordcolor(HWND w, COLORREF c) { rec().colors[w] = c; }
void recordsetcursor(LRESULT result) { rec().setcursor = result; }
void recordhook(HWND w, UINT msg, LRESULT (*fn)(HWND, UINT, WPARAM, LPARAM)) { rec().hooks[{w, msg}] = fn; }

void wintest::SetUp() {
  plat::hlreset();
  rec() = recorder{};
  WNDCLASSA wc = {};
  wc.lpfnWndProc = recproc;
  wc.lpszClassName = recclass;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(uintptr_t(COLOR_BTNFACE + 1));
  ASSERT_NE(RegisterClassA(&wc), 0);
}

void wintest::TearDown() {
  plat::hlreset();
  rec() = recorder{};
}

HWND wintest::mkwin(RECT r, DWORD style, HWND parent, int id) {
  return CreateWindowExA(0, recclass, "test", style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                         reinterpret_cast<HMENU>(intptr_t(id)), nullptr, nullptr);
}

// A null window matches every window and message 0 every message, so got(nullptr) returns the
// whole log in order.
std::vector<msgrec> wintest::got(HWND w, UINT msg) const {
  std::vector<msgrec> out;
  for (const msgrec& m : rec().log)
    if ((!w || m.hwnd == w) && (!msg || m.msg == msg)) out.push_back(m);
  return out;
}

void wintest::clearlog() { rec().log.clear(); }
