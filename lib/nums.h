// nums: a view on 16-bit values that belong to the caller (a row of a table, a local
// array). Places are 0-based; logical indices run lo..hi. A 0 marks a free place, so a
// view also serves as a small set of non-zero numbers. The view never allocates.
#pragma once

#include <cstdint>

struct txt;

struct nums {
  int16_t* items;
  int16_t count;
  int16_t lo;
  int16_t hi;
  int16_t cursor = 0;  // read position of numsnext; set by numsrewind
  int16_t tag;

  nums();   // numsinit
  ~nums();  // numsdone
};

// Shared view of the grid model, aimed again by every user before use.
extern nums worknums;

void numsinit(nums& v);
void numsdone(nums& v);
void numsrange(nums& v, int lo, int hi, int16_t* storage);
void numsset(nums& v, int n, int16_t* storage);
void numssetzero(nums& v, int n, int16_t* storage);
void numssettag(nums& v, int t);

void numszero(nums& v);
void numsfill(nums& v, int x);
void numsseq(nums& v, int x);                    // place i := x + i
void numscopyin(nums& v, const int16_t* a);
void numsput(nums& v, int x);                    // into the first free place
void numsadd(nums& v, int x);                    // numsput unless x is already there
void numsputat(nums& v, int k, int x);           // at logical index k
void numsinsfront(nums& v, int x);               // the last value is lost
int numstofront(nums& v, int x);

int numsgetat(const nums& v, int k);
int numshas(const nums& v, int x);
int numspos(const nums& v, int x);               // 1-based place, 0 when none
int numsfind(const nums& v, int x);              // logical index, 0 when none
int numscount(const nums& v, int x);
int numsnz(const nums& v);
void numsrewind(nums& v);
int numsnext(nums& v, int16_t& x);
int numsnextnz(nums& v, int16_t& x);             // stops at the first 0

int numspop(nums& v);
void numsdelat(nums& v, int k);
int numsdel(nums& v, int x);
void numsremoveall(nums& v, int x);
void numspack(nums& v);
void numssort(nums& v);
void numsreverse(nums& v);
void numsshuffle(nums& v);
void numsshuffle2(nums& v);
void numstext(const nums& v, txt& out);          // "3,0,12,"
void numstrace(const nums& v);
