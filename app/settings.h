// The settings and progress file: language, current grid, cell size, window position, two
// options, the saved play state of every grid and each grid's stopwatch time, as key=value
// lines. Read once at start-up; written whole, and safely, each time the player saves.
// Also the cell size applied to the playing slot.
#pragma once

#include <cstdint>

#include "lib/txtlist.h"

struct txt;

inline constexpr int settingsnamesize = 21;  // at most 20 characters
inline constexpr int16_t cellmin = 40;       // cell sizes 40..70 in steps of 10
inline constexpr int16_t cellmax = 70;
inline constexpr int savepiece = 60;   // characters of a saved state on one line
inline constexpr int savepieces = 26;  // pieces A..Z read back

extern char settingsfile[settingsnamesize];  // the window title + ".TXT", current directory
extern txtlist gridsaves;                    // entry n: saved play state of grid n, "" when none
extern txtlist usrlines;                     // the file's "usr=" lines, written back unchanged
extern int16_t cellapplied;                  // cell size last applied to slot 0

extern uint8_t settingsunread;               // the file was there at start but could not be read

// 1 when the file now holds the current state; else it is unchanged. A file that could not be
// read at start-up is never written over (0).
int writesettings();
void readsettings();
// The box of a settings-file message (filemsgunread, filemsgkept, filemsgfailed).
void tellsettings(int kind);
void setgridsave(int n, const char* text);
void getgridsave(txt& out, int n);
int16_t snapcellsize(int size);
void setcellsize(int16_t size);
void slotcellsize(int n, int16_t size);
