#include "app/commands.h"

#include <algorithm>

#include "app/digits.h"
#include "app/gamechrono.h"
#include "app/history.h"
#include "app/layout.h"
#include "app/mainwnd.h"
#include "app/messages.h"
#include "app/panel.h"
#include "app/play.h"
#include "app/rules.h"
#include "app/settings.h"
#include "app/shellvals.h"
#include "app/tooltip.h"
#include "app/winplace.h"
#include "grid/cellvals.h"
#include "grid/gridslot.h"
#include "grid/playstate.h"
#include "lib/chrono.h"
#include "lib/msgbox.h"
#include "lib/tmpring.h"
#include "screen/appmode.h"
#include "screen/backbuf.h"
#include "screen/shellstate.h"

int16_t cmdbusy = 0;
int16_t boxdepth = 0;
txt rulesnap;
txtlist rulehist;
int16_t rulehistpos = 0;

void cmdenter() { cmdbusy++; }
void cmdleave() { cmdbusy = int16_t(std::max(cmdbusy - 1, 0)); }
void modalin() { boxdepth++; }
void modalout() { boxdepth = int16_t(std::max(boxdepth - 1, 0)); }

namespace {

// Play is inactive (the stopwatch stops) while a command's box is open.
void boxopen() {
  modalin();
  timeractive(0);
}

void boxclosed() {
  modalout();
  timeractive(1);
}

// A question in a box bracket; on Yes the action runs while the bracket still holds, so that
// what it does to the stopwatch or tells in a box of its own is inside it too.
void askbox(int message, int type, void (*yes)()) {
  txt text;
  msgtext(text, message, nullptr, nullptr);
  boxopen();
  if (msgyesno(txtstr(text), type)) yes();
  boxclosed();
}

void cellchange(int16_t size) {
  cellsize = size;
  askredraw();
  paneldirty = 1;
  setcellsize(cellsize);
  buffree();
  if (curslot) slotsetmode(*curslot, curslot->dispmode);
}

// Up to six boxes; Cancel on any of the first five ends the run.
void inforun() {
  static const int pages[] = {msggridinfo, msgrule, msggridbuttons, msgwriting, msgbuttons};
  boxopen();
  int go = 1;
  for (int k = 0; k < 5 && go; k++) {
    txt text;
    if (k == 0)
      msgtext(text, msggridinfo, curslot ? txtstr(curslot->gridid) : "", itos(curslot ? curslot->ncells : 0));
    else
      msgtext(text, pages[k], nullptr, nullptr);
    go = msgokcancel(txtstr(text), MB_ICONINFORMATION);
  }
  if (go) {
    txt text;
    msgtext(text, msgscrolling, nullptr, nullptr);
    msgok(txtstr(text), MB_ICONINFORMATION);
  }
  boxclosed();
}

void pausegame() {
  tiphide(tips);
  ShowWindow(mainwnd, SW_MINIMIZE);
  timerpause(1);
}

// The stopwatch is reset before the bracket ends, so that its end starts it again from 0.
void backtofixed() {
  if (curslot) clearuservals(*curslot);
  askredraw();
  histreset(movehist);
  if (curgrid >= 0 && curgrid < chronocount) chronoreset(gridchronos[curgrid]);
}

void switchlanguage() {
  english = uint8_t(1 - english);
  settips();
  boxopen();
  msgok(english ? "English" : "Fran\xE7" "ais", MB_ICONINFORMATION);
  boxclosed();
}

void enterrules() {
  tiphide(tips);
  sixview = 0;
  if (curgrid > 0) {
    timeractive(0);
    if (curslot) getplaystate(*curslot, stateplay, rulesnap);
    rulehistpos = histexport(movehist, rulehist);
  }
  rulepage = 1;
  setmode(rulesmode);
  for (uint8_t& a : arrows) a = 0;
  settips();
  showpanel(SW_HIDE);
  dropregion(mainwnd);
  askredraw();
}

void leaverules(HWND w) {
  tiphide(tips);
  if (curgrid > 0) {
    redrawreq = switchgrid(w, curgrid, "", 0);
    setplaystate(gridslots[0], txtstr(rulesnap));  // the playing grid, even if it did not reload
    setmode(playmode);
    histimport(movehist, rulehistpos, rulehist);
    settips();
    showpanel(SW_SHOW);
    timeractive(1);
  } else {
    setmode(startmode);
    histreset(movehist);
  }
  askredraw();
}

void turnpage(int by) {
  rulepage = int16_t(std::clamp(rulepage + by, int(rulefirst), int(rulelast)));
  askredraw();
}

// The grid buttons cmdgrid5..cmdgrid1 stand for the grids 5, 2, 4, 3 and 1.
void gridbutton(HWND w, int id) {
  static const int16_t grids[] = {5, 2, 4, 3, 1};
  redrawreq = switchgrid(w, grids[id - cmdgrid5], "", 1);
}

}  // namespace

// The playing grid is slot 0 also while the rules pages make slot 1 current. A file that could
// not be read at start-up, or a write that fails, is told; the file keeps what it held.
void savegrid() {
  if (curgrid <= 0) return;
  txt state;
  getplaystate(gridslots[0], stateplay, state);
  setgridsave(curgrid, txtstr(state));
  if (!writesettings()) tellsettings(settingsunread ? filemsgkept : filemsgfailed);
}

void cmdrun(HWND w, int id) {
  switch (id) {
    case cmdscrollleft: case cmdscrollright: case cmdscrollup: case cmdscrolldown:
      stepscroll(id);
      break;
    case cmdundo: histstep(stepundo); askredraw(); break;
    case cmdredo: histstep(stepredo); askredraw(); break;
    case cmdbigger: cellchange(int16_t(std::min(cellsize + 10, int(cellmax)))); break;
    case cmdinfo: inforun(); break;
    case cmderase: pickdigit(0); break;
    case cmdpause: askbox(msgpause, MB_ICONEXCLAMATION | MB_DEFBUTTON2, pausegame); break;
    case cmdsmaller: cellchange(int16_t(std::max(cellsize - 10, int(cellmin)))); break;
    case cmdexit: SendMessageA(mainwnd, WM_CLOSE, 0, 0); break;
    case cmdbackgrid: leaverules(w); break;
    case cmdrules: enterrules(); break;
    case cmdprevpage: turnpage(-1); break;
    case cmdnextpage: turnpage(1); break;
    case cmdfixed: askbox(msgtofixed, MB_ICONEXCLAMATION | MB_DEFBUTTON2, backtofixed); break;
    case cmdsave: askbox(msgsaveask, MB_ICONQUESTION, savegrid); break;
    case cmdgrid5: case cmdgrid2: case cmdgrid4: case cmdgrid3: case cmdgrid1:
      gridbutton(w, id);
      break;
    case cmdlanguage: switchlanguage(); break;
    default:
      if (id >= cmddigit1 && id <= cmddigit6) pickdigit(id - cmddigit1 + 1);
      break;
  }
}

LRESULT cmdarrive(HWND w, WPARAM wp) {
  if (HIWORD(wp) == 0) {
    // The boxes the game shows outside a command (the quit question, the congratulation and
    // the save offer) guard the game the same way.
    if (cmdbusy > 0 || boxdepth > 0) {
      refusebeep();
    } else {
      cmdenter();
      cmdrun(w, LOWORD(wp));
      cmdleave();
    }
  }
  // A clicked button does not keep the focus.
  if (GetFocus() != mainwnd) SetFocus(mainwnd);
  return 0;
}
