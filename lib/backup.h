// Rotating backups: numbered generations of one file (generation n - 1 moves to n, the file
// itself to 1, optionally with a header line), with an optional dated copy per ten days or per
// month. The pattern is a path whose file name holds one '#' where the generation goes.
// And the wipe list: file paths collected to be wiped (overwritten, renamed, deleted) at once.
#pragma once

#include <cstdint>

#include "lib/fpath.h"
#include "lib/txt.h"
#include "lib/txtlist.h"

struct backup : fpath {
  txt source;      // the file backed up
  int16_t count;   // generations
  int16_t period;  // dated copy: 0 none, 1 one per ten days, 2 one per month
  uint8_t rotated; // 1 once rotated since the settings last changed
  uint8_t stamped; // 1: generation 1 starts with a header line

  backup();  // bkinit5
  explicit backup(int count);  // bkinit
  ~backup();  // bkdone
};

void bkinit(backup& b, int count);
void bkinit5(backup& b);
void bkdone(backup& b);
void bkdrop(backup& b);
void bkclear(backup& b);
void bksetsrc(backup& b, const char* path);
void bksettarget(backup& b, const char* path);
void bksetpb(backup& b, const char* path);  // 'd/x.txt' gives generations 'd/PB-x-x1.txt'...
void bksetcount(backup& b, int n);
void bksetstamp(backup& b);
void bksetperiod(backup& b, int p);
void bkrotate(backup& b);
int bkrotateonce(backup& b);                // 1 when it rotated
void rotcopies(const char* source, int n, const char* pattern);

struct wipelist : txtlist {
  wipelist();   // wipeinit
  ~wipelist();  // wipedone: the list emptied, no file touched
};

void wipeinit(wipelist& w);
void wipedone(wipelist& w);
void wipeadd(wipelist& w, const char* path);  // once, ignoring case
void wipeall(wipelist& w);
void wipenow(wipelist& w);
