/*
 * Creates the side panel's controls down one column, then keeps their visibility, enabled state
 * and tooltips in step with the application mode. The layout passes a running y from one row to
 * the next, so an optional row that is absent lets the rest move up. The main window, hinst and
 * the tooltip object must be ready before mkpanel runs. After that, panelstates can be called
 * repeatedly, as it reapplies most states only on a change, while settips has to be called again
 * when the language or mode changes.
 */
#include "app/panel.h"

#include "app/commands.h"
#include "app/gamechrono.h"
#include "app/history.h"
#include "app/mainwnd.h"
#include "app/messages.h"
#include "app/picker.h"
#include "app/rules.h"
#include "app/settings.h"
#include "app/shellvals.h"
#include "app/tooltip.h"
#include "grid/builtin.h"
#include "screen/appmode.h"
#include "screen/shellstate.h"

namespace {

// The id must be the one given to mkbutton, which registers the tooltip zone under it; that is
// what joins a caption to its button.
struct tipcaption {
  int16_t id;
  const char* en;
  const char* fr;
};

// The buttons of grids 1..5.
const int16_t gridids[5] = {cmdgrid1, cmdgrid2, cmdgrid3, cmdgrid4, cmdgrid5};
// Index i ties together the id, the face and the handle of a grid button, and its tooltip shows i
// + 1.
const char* const gridfaces[5] = {"Gr1", "Gr2", "Gr3", "Gr4", "Gr5"};
const int16_t digittip = cmderase;  // picker sector d has the id cmderase + d

const tipcaption playcaptions[] = {
    {cmdlanguage, "Language", "Langue"},
    {cmdsmaller, "Smaller", "Diminuer"},
    {cmdbigger, "Bigger", "Agrandir"},
    {cmdrules, "Game rules", "R\xE8gle du jeu"},
    {cmdinfo, "Information...", "Informations..."},
    {cmdundo, "Undo", "D\xE9" "faire"},
    {cmdredo, "Re-do", "Refaire"},
    {cmderase, "Erase", "Effacer"},
    {cmdfixed, "Return to fixed numbers", "Revenir aux valeurs fixes"},
    {cmdpause, "Pause", "Pause"},
    {cmdsave, "Save", "Enregistrer"},
    {cmdexit, "Exit", "Quitter"},
};

const tipcaption rulecaptions[] = {
    {cmdprevpage, "Previous page", "Page pr\xE9" "c\xE9" "dente"},
    {cmdnextpage, "Next page", "Page suivante"},
    {cmdbackgrid, "Return to the grid", "Retour \xE0 la grille"},
};

}  // namespace

// The button is created without WS_VISIBLE, so it stays hidden until showpanel or applystates
// shows it.
HWND mkbutton(int16_t id, const char* face, int16_t x, int16_t y, int16_t w, int16_t h) {
  // For a child window the menu parameter carries the control id, which comes back in WM_COMMAND.
  HMENU ctl = reinterpret_cast<HMENU>(uintptr_t(id));
  HWND b = CreateWindowExA(0, "button", face ? face : "", WS_CHILD | WS_BORDER, x, y, w, h,
                           mainwnd, ctl, hinst, nullptr);
  // The zone takes edges, not sizes: x = 40 and w = 30 give 40 to 70.
  tipaddzone(tips, id, x, int16_t(x + w), y, int16_t(y + h));
  return b;
}

HWND mkstatic(int16_t id, const char* s, int16_t x, int16_t y, int16_t w, int16_t h) {
  HMENU ctl = reinterpret_cast<HMENU>(uintptr_t(id));
  DWORD style = WS_CHILD | WS_BORDER | SS_LEFT;
  return CreateWindowExA(0, "static", s ? s : "", style, x, y, w, h, mainwnd, ctl, hinst, nullptr);
}

// Every field has the id cmdfield, so the status and stopwatch fields can be told apart only by
// handle.
static HWND mkfield(int16_t y) {
  HWND f = mkstatic(cmdfield, "", int16_t(panelx - 25), y, 50, int16_t(panelrowh - 5));
  SendMessageA(f, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 1);
  return f;
}

// The two buttons of a row: id a left of the centre line, id b right of it.
static void mkpair(HWND& a, int16_t ida, const char* facea, HWND& b, int16_t idb,
                   const char* faceb, int16_t y) {
  // With panelx at 55 the buttons span 40 to 55 and 55 to 70, meeting at the centre line.
  a = mkbutton(ida, facea, int16_t(panelx - 15), y, 15, panelrowh);
  b = mkbutton(idb, faceb, panelx, y, 15, panelrowh);
}

// The column from "FR/EN" down to the picker's row; returns the running y.
static int16_t layouttop(int16_t y) {
  verlabely = int16_t(y - 10);
  langbtn = mkbutton(cmdlanguage, "FR/EN", int16_t(panelx - 25), y, 50, panelrowh);
  y += panelrowh;
  if (gridcount > 1) {
    gridbtntop = y;
    for (int i = 0; i < 5; ++i, y += panelrowh)
      gridbtns[i] = mkbutton(gridids[i], gridfaces[i], 40, y, 30, panelrowh);
  }
  levellabely = int16_t(y + 10);
  y += 20;
  mkpair(sizedownbtn, cmdsmaller, "-", sizeupbtn, cmdbigger, "+", y);
  y += panelrowh;
  rulesbtn = mkbutton(cmdrules, "?", 45, y, 20, panelrowh);
  y += panelrowh;
  infobtn = mkbutton(cmdinfo, "I", 45, y, 20, panelrowh);
  y += panelrowh + 5;
  // Five pixels lower and five shorter than a row, the field ends at y + panelrowh, which leaves a
  // gap of 5 before the undo row.
  statusstatic = mkfield(int16_t(y + 5));
  y += panelrowh + 5;
  mkpair(undobtn, cmdundo, "<", redobtn, cmdredo, ">", y);
  return int16_t(y + panelrowh);
}

// The rest of the column, from the current digit's label down to "X".
static int16_t layoutbottom(int16_t y) {
  digitlabelx = panelx;
  digitlabely = int16_t(y + 12);
  y += 20;
  // A zero radius is taken as geometry not worked out yet; pickerhalf is needed just below to
  // reserve the picker's height.
  if (pickerradius == 0) pickergeom();
  pickertop = y;
  y += 2 * pickerhalf;
  erasebtn = mkbutton(cmderase, "0", 40, y, 30, panelrowh);
  y += panelrowh + 5;
  if (chronoopt) {
    chronostatic = mkfield(y);
    y += panelrowh - 5;
  }
  y += 5;
  fixedbtn = mkbutton(cmdfixed, "F", 45, y, 20, panelrowh);
  y += panelrowh;
  pausebtn = mkbutton(cmdpause, "P", 45, y, 20, panelrowh);
  y += panelrowh;
  savebtn = mkbutton(cmdsave, "S", 45, y, 20, panelrowh);
  y += panelrowh + 10;
  exitbtn = mkbutton(cmdexit, "X", 45, y, 20, panelrowh);
  return int16_t(y + panelrowh);
}

void mkpanel(HINSTANCE inst, int show) {
  (void)inst;  // the controls take hinst, which start-up set to this same instance
  panelx = 55;
  // The inner call runs first, and the y it returns is where the lower half starts.
  panelbottom = layoutbottom(layouttop(paneltop));
  prevpagebtn = mkbutton(cmdprevpage, "<", 30, 530, 30, 30);
  nextpagebtn = mkbutton(cmdnextpage, ">", 730, 530, 30, 30);
  backbtn = mkbutton(cmdbackgrid, "R", 30, 490, 30, 30);
  showpanel(show);
  panelstates();
}

static void showon(HWND h, int show) {
  if (h) ShowWindow(h, show);
}

// The page buttons are hidden whatever show is. In rules mode they come back only when applystates
// runs again, which takes a changed state or paneldirty.
void showpanel(int show) {
  HWND column[] = {langbtn, sizedownbtn, sizeupbtn, rulesbtn, infobtn, statusstatic, undobtn,
                   redobtn, erasebtn, chronostatic, fixedbtn, pausebtn, savebtn, exitbtn};
  for (HWND h : column) showon(h, show);
  for (HWND h : gridbtns) showon(h, show);
  showon(prevpagebtn, SW_HIDE);
  showon(nextpagebtn, SW_HIDE);
  showon(backbtn, SW_HIDE);
}

static void enable(HWND h, int on) {
  if (h) EnableWindow(h, on ? TRUE : FALSE);
}

static void applystates(int norules, int play) {
  HWND outside[] = {chronostatic, statusstatic, langbtn};
  for (HWND h : outside) enable(h, norules);
  for (HWND h : gridbtns) enable(h, norules);
  enable(rulesbtn, 1);
  enable(backbtn, 1);
  // cellsize is not among the values panelstates compares, so a change of size alone reaches these
  // two buttons only if paneldirty is set.
  enable(sizeupbtn, norules && cellsize < cellmax);
  enable(sizedownbtn, norules && cellsize > cellmin);
  HWND inplay[] = {erasebtn, infobtn, fixedbtn, pausebtn, savebtn};
  for (HWND h : inplay) enable(h, play);
  showon(nextpagebtn, !norules && rulepage < rulelast ? SW_SHOW : SW_HIDE);
  showon(prevpagebtn, !norules && rulepage > rulefirst ? SW_SHOW : SW_HIDE);
  showon(backbtn, norules ? SW_HIDE : SW_SHOW);
}

void panelstates() {
  int16_t norules = appmode != rulesmode;
  int16_t play = appmode == playmode;
  if (norules != seennorules || play != seenplay || rulepage != seenpage) {
    seennorules = norules;
    seenplay = play;
    seenpage = rulepage;
    paneldirty = 1;
  }
  if (paneldirty) {
    paneldirty = 0;
    applystates(norules, play);
  }
  // Refreshed on every call, outside the change test, because the move history can change while
  // mode and page stay the same.
  enable(undobtn, play && histcanundo(movehist));
  enable(redobtn, play && histcanredo(movehist));
}

static void setcaptions(const tipcaption* list, int n) {
  for (int i = 0; i < n; ++i) tipsettext(tips, list[i].id, english ? list[i].en : list[i].fr);
}

// The old texts are cleared first, so in rules mode the early return leaves the grid buttons and
// digits without a caption.
void settips() {
  settipbase(digittip);
  tiphide(tips);
  tipcleartexts(tips);
  if (appmode == rulesmode) {
    setcaptions(rulecaptions, int(sizeof rulecaptions / sizeof *rulecaptions));
    return;
  }
  setcaptions(playcaptions, int(sizeof playcaptions / sizeof *playcaptions));
  const char* grid = english ? "Select grid #" : "S\xE9lec. grille ";
  for (int i = 0; i < 5; ++i) tipsettextnum(tips, gridids[i], grid, int16_t(i + 1));
  const char* digit = english ? "Select number " : "S\xE9lec. chiffre ";
  // Starts at 1 because digittip + 0 is the erase button's own id, captioned above.
  for (int d = 1; d <= 6; ++d) tipsettextnum(tips, int16_t(digittip + d), digit, int16_t(d));
}
