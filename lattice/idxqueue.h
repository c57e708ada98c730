// Two containers of small indices 0..capacity (cell numbers, say) that remember per index
// whether it is held, so that an index is held at most once. Both have a capacity fixed when
// their arrays are made; taking from an empty container gives 0.
#pragma once

#include <cstdint>

// idxstack: a stack in which pushing a held index moves it to the top.
struct idxstack {
  int16_t* values;   // the held indices, bottom first; capacity places
  uint8_t* present;  // present[v] = 1 while v is held; capacity + 1 places
  int16_t capacity;
  int16_t count;
  uint8_t owned;     // both arrays are allocated

  idxstack();   // idxstackinit
  ~idxstack();  // idxstackdone
  idxstack(const idxstack&) = delete;
  idxstack& operator=(const idxstack&) = delete;
};

void idxstackinit(idxstack& s);
void idxstackdone(idxstack& s);
void idxstackfree(idxstack& s);
int idxstackalloc(idxstack& s, int n);   // 0 and nothing owned when n is not 1..32767
int idxstackpush(idxstack& s, int v);    // 1 when pushed; 0 when v is out of range or no room
void idxstackremove(idxstack& s, int v);
int idxstackpop(idxstack& s);            // 0 when empty
void idxstackshuffle(idxstack& s);

// ringq: a first-in first-out ring in which queuing a queued index does nothing. head = tail
// means empty, so a ring of capacity n holds at most n - 1 indices.
struct ringq {
  int16_t* values;   // the ring; capacity places
  uint8_t* present;  // present[v] = 1 while v is queued; capacity + 1 places
  int16_t capacity;
  int16_t head;      // place of the next index to take
  int16_t tail;      // place where the next index goes
  uint8_t owned;     // both arrays are allocated

  ringq();   // ringqinit
  ~ringq();  // ringqdone
  ringq(const ringq&) = delete;
  ringq& operator=(const ringq&) = delete;
};

void ringqinit(ringq& q);
void ringqdone(ringq& q);
void ringqfree(ringq& q);
int ringqalloc(ringq& q, int n);   // 0 and nothing owned when n is not 1..32767
int ringqput(ringq& q, int v);     // 1 when v is queued; 0 when out of range or no room
int ringqget(ringq& q);            // 0 when empty
int ringqcount(const ringq& q);
int ringqend(const ringq& q);
void ringqshuffle(ringq& q);
