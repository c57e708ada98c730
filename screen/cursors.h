// The cursors: the current digit, the eraser, a hexagon zone under the pointer, an erase in
// progress, the rules pages' arrow, and the wait cursor while busy work is nested.
#pragma once

#include <cstdint>

#include "platform/win.h"

// Made cursors first, then the system's: eraser, burst, hover, digits 1..6, arrow, wait.
enum { curseraser, cursburst, curshover, cursdigit1, cursarrow = 9, curswait, cursmax };
extern HCURSOR cursors[cursmax];
extern int16_t lastcursor;   // index last set (cursset's index space), cursinone before the first
extern int16_t busycount;    // never below 0

void cursload();
void cursfree();
// The force argument of cursset: set the cursor even when its index did not change, or only
// when it did.
enum { curschanged = 0, cursforce = 1 };
// The index space of cursset and lastcursor (not the order of cursors).
enum {
  cursieraser = 0,
  cursidigit1 = 1,  // 1..6 the digits
  cursiwait = 7,
  cursiarrow = 8,
  cursihover = 9,
  cursiburst = 10,
  cursinone = 999,  // before the first cursor is set
};

void cursset(int force);
void busyon();
void busyoff();

// The AND and XOR planes of a made cursor (32 rows of 4 bytes) and its hotspot; index as in
// cursors (0 eraser, 1 burst, 2 hover, 3..8 the digits 1..6).
void cursplanes(int index, uint8_t andplane[128], uint8_t xorplane[128], int& hotx, int& hoty);
