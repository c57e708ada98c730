// The stopwatches of the game: one per grid, of which only the current grid's runs, and only
// while the option is on, play is active, the window is not minimised and the grid is not full.
// Timer 1 of the main window shows the running time in the side panel.
#pragma once

#include <cstdint>

#include "lib/chrono.h"
#include "lib/txt.h"

inline constexpr int chronocount = 6;  // index = grid number 1..5; 0 is not used
inline constexpr int chronomaxsecs = 9999 * 3600;  // the longest time a grid's stopwatch takes

extern chrono gridchronos[chronocount];
extern uint8_t chronoopt;   // the stopwatch option (settings key "chro")
extern uint8_t playactive;  // no command box open, not in the rules pages, not congratulated
extern uint8_t minimised;   // the window is minimised (also by the pause command)
extern txt lasttime;        // the text last put into the stopwatch field
extern int16_t tickms;      // period of timer 1 in milliseconds

void timersync();
void timeractive(int on);
void timerpause(int on);
void showtime();
