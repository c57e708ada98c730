// The commands the side panel's buttons send (WM_COMMAND with the control's identifier), the
// guard that refuses a command while another one runs, and the play pause around the message
// boxes of a command. Also the play kept aside while the rules pages are shown.
#pragma once

#include <cstdint>

#include "app/layout.h"
#include "lib/txt.h"
#include "lib/txtlist.h"
#include "platform/win.h"

// Command identifiers (the control identifiers of the panel's buttons), by what they do.
// The scroll steps and the digits have no control: the scroll arrows and the digit picker
// reach the same operations directly. The ids not named here do nothing.
enum : int16_t {
  cmdscrollleft = scrollleft,  // 2..5: stepscroll with the id itself
  cmdscrollright = scrollright,
  cmdscrollup = scrollup,
  cmdscrolldown = scrolldown,
  cmdundo = 8,
  cmdredo = 9,
  cmdbigger = 10,     // bigger cells
  cmdinfo = 12,       // the information run
  cmderase = 13,      // the eraser
  cmddigit1 = 14,     // 14..19: the digits 1..6
  cmddigit6 = 19,
  cmdpause = 20,
  cmdsmaller = 21,    // smaller cells
  cmdexit = 22,
  cmdbackgrid = 23,   // leave the rules pages for the grid
  cmdrules = 24,      // open the rules pages
  cmdprevpage = 25,
  cmdnextpage = 26,
  cmdfixed = 27,      // return to the fixed numbers
  cmdfield = 28,      // the two text fields of the panel: no command
  cmdsave = 29,
  cmdgrid5 = 30,      // the grid buttons, in the order of their ids
  cmdgrid2 = 31,
  cmdgrid4 = 32,
  cmdgrid3 = 33,
  cmdgrid1 = 34,
  cmdlanguage = 36,
};

extern int16_t cmdbusy;      // commands being handled, never below 0
extern int16_t boxdepth;     // the game's message boxes open; a command then is refused
extern txt rulesnap;         // play-state text of the playing grid while the rules are shown
extern txtlist rulehist;     // its move-history entries
extern int16_t rulehistpos;  // and its history cursor

void cmdenter();
void cmdleave();
void modalin();
void modalout();

// WM_COMMAND of the main window; returns the message result (0).
LRESULT cmdarrive(HWND w, WPARAM wp);
void cmdrun(HWND w, int id);  // the command of identifier id, unguarded
// The play of the playing grid (slot 0) becomes the current grid's saved state and the
// settings file is written (the save command, and the save offer after a solved grid); a save
// that fails is told in a box.
void savegrid();
