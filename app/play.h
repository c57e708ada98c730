// The two actions that carry the game: the cell action (the current digit written into, taken
// from or erased from the selected cell of the playing grid, with the game's sounds) and the
// grid switch (another built-in grid loaded into the playing slot with its saved progress).
#pragma once

#include <cstdint>

#include "platform/win.h"

extern uint8_t solved;  // a written value completed the grid; served by the next paint

void cellaction();  // cell selcell of slot 0 with curdigit
// 1 when grid n was (re)loaded, 0 when the player answered No. id "" (or null) takes item n
// of defgridids; ask puts the question first.
uint8_t switchgrid(HWND w, int16_t n, const char* id, int ask);
int slotbyid(const char* name);  // 1..15 of the first slot with that gridid, 0 when none
int freeslot();                  // 1..15 of the first slot without a gridid, 0 when none

void refusebeep();  // a refused action: two short beeps
void erasesound();  // an erased value: the burst cursor and three falling beeps
