// numdeq: an owned, growable array of 16-bit values used from both ends. It grows and
// shrinks by a fixed step (10 for a new deque, 1 after a clear) instead of doubling.
#pragma once

#include <cstdint>

struct numdeq {
  int16_t* items;   // places 0..used-1 hold the values; null when nothing is allocated
  int32_t used;
  int32_t capacity;
  int32_t step;

  numdeq();   // numdeqinit
  ~numdeq();  // numdeqdone
  numdeq(const numdeq&) = delete;
  numdeq& operator=(const numdeq&) = delete;
};

void numdeqinit(numdeq& q);
void numdeqdone(numdeq& q);
void numdeqclr(numdeq& q);                     // frees the places; step becomes 1
void numdeqstep(numdeq& q, int n);
void numdeqcopy(numdeq& dst, const numdeq& src);
void numdeqpush(numdeq& q, int v);             // append at the back
void numdeqins(numdeq& q, int v);              // insert at the front
int numdeqpop(numdeq& q);                      // take the last value; 0 when empty
int numdeqshift(numdeq& q);                    // take the first value; 0 when empty
int numdeqlast(const numdeq& q);               // the last value, 0 when empty
