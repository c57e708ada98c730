#include "app/startup.h"

#include <cstring>

#include "app/layout.h"
#include "app/mainwnd.h"
#include "app/messages.h"
#include "app/panel.h"
#include "app/play.h"
#include "app/popwin.h"
#include "app/settings.h"
#include "app/shellvals.h"
#include "app/tooltip.h"
#include "app/winplace.h"
#include "grid/builtin.h"
#include "lattice/digitsets.h"
#include "lib/modinit.h"
#include "lib/selfcopy.h"
#include "lib/startenv.h"
#include "lib/tmppool.h"
#include "lib/txt.h"
#include "lib/unscramble.h"
#include "screen/colors.h"
#include "screen/cursors.h"
#include "screen/shellstate.h"
#include "screen/windc.h"
#include "screen/winrgn.h"

// The long-lived objects of the game are globals, each defined in the module that owns it.
// None of their constructors reads another global, so the order in which the modules'
// globals are built does not matter; all are built before WinMain and destroyed after it.

char exename[exenamesize] = "Tessak-demo#";
uint8_t panelready = 0;

namespace {

const char* const titlestored = "a6[Y)KEKae)\"";  // "Tessak demo "
const char* const mainclass = "DemoVELK";
const char* const maintag = "V7RMHEXADEMOREG";

// Copies s into a buffer of size bytes; a text that would not fit is cut, never written past
// the buffer's end.
void fitcopy(char* dst, size_t size, const char* s) {
  size_t n = std::strlen(s);
  if (n >= size) n = size - 1;
  std::memcpy(dst, s, n);
  dst[n] = 0;
}

// The window title and the canonical program name carry the edition number.
void identity() {
  txt t;
  txtset2(t, unscramble(titlestored), wi(editionno));
  fitcopy(wintitle, sizeof wintitle, txtstr(t));
  txt base;
  txtset(base, exename);
  char* hash = std::strchr(txtstr(base), '#');
  if (hash) *hash = 0;
  txtset2(t, txtstr(base), wi(editionno));
  fitcopy(exename, sizeof exename, txtstr(t));
}

void makesplash() {
  popwinsize(splash, splashw, splashh, pastel(0xFF0000));
  popwincreate(splash, hinst);  // centred on the screen, 20 pixels above the centre; hidden
}

int failbox(const char* text) {
  MessageBoxA(nullptr, text, "Error!", MB_ICONEXCLAMATION | MB_SYSTEMMODAL);
  return 0;
}

int registermain() {
  WNDCLASSEXA wc;
  std::memset(&wc, 0, sizeof wc);
  wc.cbSize = 48;
  wc.lpfnWndProc = mainwndproc;
  wc.hInstance = hinst;
  wc.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
  wc.hIconSm = LoadIconA(nullptr, IDI_APPLICATION);
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<intptr_t>(COLOR_BTNFACE + 1));
  wc.lpszClassName = mainclass;
  return RegisterClassExA(&wc) != 0;
}

HWND createmain() {
  createmark = creating;
  HWND w = CreateWindowExA(0, mainclass, wintitle, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                           winrect.x, winrect.y, winrect.w, winrect.h, nullptr, nullptr, hinst,
                           nullptr);
  createmark = 0;
  return w;
}

// Everything up to the settings: identity, environment, tables, the canonical name.
void prepare() {
  redrawhold = 0;
  loadgrid(0, "X");
  identity();
  envinit(wintitle);
  trace1(maintag);
  initmodes();
  makesplash();
  canonexe(exename, 1);
  txt name;
  txtset2(name, wintitle, ".TXT");
  fitcopy(settingsfile, sizeof settingsfile, txtstr(name));
  resetsession();
  loadgridids();
  curdigit = 1;
  readsettings();
  if (settingsunread) tellsettings(filemsgunread);
  popwinmove(splash, static_cast<int16_t>(winleft + 180), static_cast<int16_t>(wintop + 180));
  popwinshow(splash, 1);
}

// The window exists: its grid, its shape and its panel; it shows itself at the first paint.
void furnish() {
  EnableWindow(mainwnd, TRUE);
  popwinowner(splash, mainwnd);
  settips();
  cursload();
  hidewin();
  rgnoffsets(mainrgn, mainwnd);
  placewinq();
  switchgrid(mainwnd, curgrid, "", 0);
  setcellsize(cellsize);
  setregion(mainwnd);
  panelready = 1;
  winready = 1;
  placewinq();
  // The show command is the main window's: a shortcut asking for a maximised or minimised
  // window must not apply that to every button of the panel.
  mkpanel(hinst, SW_SHOW);
  paintok = 1;
}

}  // namespace

int WINAPI WinMain(HINSTANCE inst, HINSTANCE, LPSTR, int) {
  hinst = inst;
  prepare();
  if (!registermain()) return failbox("Window Registration Failed!");
  tipregister(tips, hinst);
  tipsetoffset(tips, 25, 0);
  calcwinrect();
  HWND w = createmain();
  if (!w) return failbox("Window Creation Failed!");
  mainwnd = w;
  furnish();
  MSG msg;
  std::memset(&msg, 0, sizeof msg);
  while (GetMessageA(&msg, nullptr, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return static_cast<int>(msg.wParam);
}
