#include "app/mainpaint.h"

#include "app/commands.h"
#include "app/digits.h"
#include "app/gamechrono.h"
#include "app/layout.h"
#include "app/mainwnd.h"
#include "app/messages.h"
#include "app/panel.h"
#include "app/picker.h"
#include "app/play.h"
#include "app/popwin.h"
#include "app/rules.h"
#include "app/shellvals.h"
#include "app/winplace.h"
#include "grid/gridslot.h"
#include "grid/levels.h"
#include "lib/msgbox.h"
#include "lib/startenv.h"
#include "lib/tmppool.h"
#include "lib/txt.h"
#include "screen/appmode.h"
#include "screen/backbuf.h"
#include "screen/cursors.h"
#include "screen/gdihold.h"
#include "screen/gridback.h"
#include "screen/gridfore.h"
#include "screen/gridplace.h"
#include "screen/pagedc.h"
#include "screen/pageops.h"
#include "screen/primitives.h"
#include "screen/shellstate.h"
#include "screen/windc.h"

namespace {

constexpr int16_t slotmm = 12;  // size in mm given to slot 0 at every paint

// The grid layer is drawn into bufgrid only when the buffers were dropped.
void gridlayer(HWND w, HDC paint) {
  if (bufgrid.valid) return;
  bufmakegrid(w, paint);
  if (!bufgrid.valid) return;
  HGDIOBJ old;
  HDC mem = beginmem(paint, bufgrid.bmp, old);
  sethdc(boarddc, mem);
  dessingrifond(gridslots[0], *curdc, 0, 0xFF0000, 0xFF0000);
  sethdc(boarddc, paint);
  endmem(mem, old);
}

// The composite: a copy of the grid layer with the cell contents and the highlights on top,
// copied to the window in one blit.
void toplayer(HWND w, HDC paint) {
  bufmaketop(w, paint);
  HGDIOBJ old = nullptr;
  HDC mem = buftop.valid ? beginmem(paint, buftop.bmp, old) : nullptr;
  if (mem) sethdc(boarddc, mem);
  if (!modeis(rulesmode, rulesmode)) dessingrifin(gridslots[0], *curdc, 0, 0xFF0000, 0xFF0000);
  gridorigin(gridslots[0], 0, *curdc);
  if (modeis(playmode, playmode)) {
    hilitehex(hiliteorange, 0x00A5FF);
    hilitehex(hilitegreen, 0x00FF00);
    hilitehex(hilitered, 0x0000FF);
  }
  applyregion(w);
  if (mem) BitBlt(paint, 0, 0, bufw, bufh, mem, 0, 0, SRCCOPY);
  sethdc(boarddc, paint);
  endmem(mem, old);
}

void drawboard(HWND w, HDC paint) {
  gridlayer(w, paint);
  toplayer(w, paint);
  popwinshowown(splash, 0);
  ShowWindow(mainwnd, SW_SHOW);
}

// A label centred on its point both ways: across by the alignment, which measures the text as
// drawn, and up and down by the holder's centring offset, as the value glyphs are. Drawn from
// its top at the point, a label would reach under the control below it.
void paneltext(int16_t height, int16_t width, int16_t x, int16_t y, const char* s) {
  fontmake(drawfont, height, width, 0, 0, 600, "Arial");
  fontsel(drawfont, curhdc());
  fontcenter(drawfont, 1);
  fontcolor(drawfont, 0xFF0000);
  fonttextat(drawfont, x, y, s);
}

// The panel strip, the version, the current grid's mark, the level and the current digit.
void drawpanel(HDC paint) {
  setpen(boarddc, 1, 0);
  setbrush(boarddc, 0xFFFF00);
  Rectangle(paint, panelstrip - 10, 0, panelstrip + 40, panelbottom + 10);
  txt s;
  txtset4(s, "V.", wi(vermajor), ".", wi(verminor));
  paneltext(16, 5, panelx, verlabely, txtstr(s));
  int16_t stary = static_cast<int16_t>(gridbtntop + curgrid * panelrowh -
                                       static_cast<int>(panelrowh * 0.4));
  paneltext(16, 5, static_cast<int16_t>(panelx + 20), stary, "*");
  txt level;
  slotleveltext(gridslots[0], level, levelshown, 0);
  txtset2(s, "Niv.", txtstr(level));
  paneltext(16, 5, panelx, levellabely, txtstr(s));
  paneltext(24, 8, panelx, digitlabely, wi(curdigit));
  drawpicker(paint);
}

void arrowcheck() {
  int shown = arrows[arrowright] || arrows[arrowleft] || arrows[arrowtop] || arrows[arrowbottom];
  if (!arrownotice || !shown) return;
  arrownotice = 0;
  txt m;
  msgtext(m, msgscrolling, nullptr, nullptr);
  msgok(txtstr(m), MB_ICONINFORMATION);
}

// Three rising beeps, the congratulation, then the offer to save. The flag is taken first, so
// that a paint while the boxes are open does not congratulate again; the boxes are bracketed as
// a command's are, so that a command meanwhile (another grid, say) is refused. Play stays
// inactive after them: the solved grid's stopwatch stays stopped.
void solvedcheck() {
  if (!solved) return;
  solved = 0;
  Beep(800, 80);
  Beep(1200, 35);
  Beep(1600, 35);
  modalin();
  timeractive(0);
  txt m;
  msgtext(m, msgsolved, wi(curgrid), nullptr);
  msgok(txtstr(m), MB_ICONINFORMATION);
  msgtext(m, msgsaveoffer, nullptr, nullptr);
  if (msgyesno(txtstr(m), MB_ICONQUESTION) && curgrid > 0) savegrid();
  modalout();
}

void paintmain(HWND w) {
  busyon();
  PAINTSTRUCT ps;
  HDC paint = BeginPaint(w, &ps);
  initdcs(paint);
  if (!layoutok) {
    relayout(w);
    calcwinrect();
    placewin();
  }
  useboarddc();
  sethdc(*curdc, paint);
  if (firstpaint) {
    firstpaint = 0;
    bufcheck(w, paint);
  }
  gridslot& s = gridslots[0];
  slotsetctx(s, 0, curdc);
  s.sizemm = slotmm;
  s.sizedev = mmtopxx(*curdc, slotmm);
  if (paintok) drawboard(w, paint);
  if (modeis(rulesmode, rulesmode)) paintrules();
  else paintplay();
  if (modeis(playmode, playmode)) drawpanel(paint);
  ShowWindow(mainwnd, SW_SHOW);
  forgetdc(paint);
  EndPaint(w, &ps);
  busyoff();
  arrowcheck();
  solvedcheck();
}

}  // namespace

LRESULT onpaint(HWND w) {
  if (winkind == winmain) paintmain(w);
  selftest(paintok);
  return 1;
}
