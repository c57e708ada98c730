// The commands the side panel's buttons send (WM_COMMAND with the control's identifier), the
// guard that refuses a command while another one runs, and the play pause around the message
// boxes of a command. Also the play kept aside while the rules pages are shown.
#pragma once

#include <cstdint>

#include "lib/txt.h"
#include "lib/txtlist.h"
#include "platform/win.h"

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
