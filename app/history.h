// The move history: the values written into and erased from the cells of the grid being
// played, as move texts with a cursor, for undo and redo. A write of digit d into cell c is
// "v" d "," c; its erase is the same text behind a "/". Pencil marks are not recorded.
#pragma once

#include <cstdint>

#include "lib/txtlist.h"

struct txt;

struct history : txtlist {
  int16_t cursor;  // entries applied: 0 nothing to undo, the entry count nothing to redo
  history();       // histinit
  ~history();      // histdone
};

extern history movehist;

void histinit(history& h);
void histdone(history& h);
void histreset(history& h);
void histpush(history& h, const char* move);
int histclamp(history& h);
void histundo(history& h, txt& out);
void histredo(history& h, txt& out);
int histcanundo(const history& h);
int histcanredo(const history& h);
int histdroppair(history& h);
int16_t histexport(history& h, txtlist& dst);  // entries moved out; returns the cursor
void histimport(history& h, int16_t cursor, const txtlist& src);

// The kinds of recordmove and the directions of histstep.
enum : int16_t { movewrite = 1, moveerase = 2 };
enum : int16_t { stepredo = 5, stepundo = 6 };

void recordmove(int16_t kind, int16_t digit, int16_t cell);
void histstep(int16_t direction);
