// The texts of the message boxes, in English and in French. A message type 2..15 is built from
// pieces and joins; most pieces are stored scrambled and pass through the unscrambler.
#pragma once

#include <cstdint>

struct txt;

// The message types, by what they say.
enum {
  msgscrolling = 2,     // the grid is larger than the screen (also the information run's end)
  msgwriting = 3,       // how to write and erase values and pencil marks
  msgloadgrid = 4,      // load another grid? (first argument: its number)
  msgreloadgrid = 5,    // the chosen grid is in use: reload it? (its number)
  msgsolved = 6,        // the congratulation (the grid's number)
  msggridinfo = 7,      // the grid's id and number of cells (both arguments)
  msgpause = 8,         // pause: minimise the window?
  msgquit = 9,          // quit the game?
  msgtofixed = 10,      // return to the fixed numbers?
  msgsaveask = 11,      // save the progress?
  msgsaveoffer = 12,    // the grid is solved: save it?
  msgbuttons = 13,      // the buttons of the side panel
  msggridbuttons = 14,  // the grid buttons
  msgrule = 15,         // the rule of the game
  msgfirst = msgscrolling,
  msglast = msgrule,
};

extern uint8_t english;  // 1 English, 0 French: the language of every message

// out := the text of the message type in the current language ("" for a type outside
// msgfirst..msglast).
// a and b are the first and second arguments of the types that take them (null counts as "").
void msgtext(txt& out, int type, const char* a, const char* b);

// The messages about the settings and progress file, in the current language; name is the
// file's name. Unread: told at start-up when the file is there but cannot be read; kept: a save
// refused because of that; failed: a save that could not write the file.
enum {
  filemsgunread = 1,  // the file is there but cannot be read: defaults, and it is never replaced
  filemsgkept = 2,    // nothing saved: the file could not be read at start-up
  filemsgfailed = 3,  // the save could not write the file; it keeps what it held
};
void filemsgtext(txt& out, int kind, const char* name);

// Marks, in the source of the texts, a text stored plain; returns it unchanged.
constexpr const char* plainmark(const char* text) { return text; }
