/*
 * Checks two containers of small indices that hold an index at most once: a stack and a ring
 * queue. Both keep a present table beside their values, and the two must agree after each push,
 * put, pop, get or remove, or an index could be lost or held twice. Allocation comes first; a
 * refused one leaves a container that refuses further calls without harm. Valid indices run up to
 * and including the capacity, and taking from an empty container returns 0.
 */
#include "lattice/idxqueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Lists the held indices from the bottom to the top of the stack.
std::vector<int> stackvalues(const idxstack& s) {
  return std::vector<int>(s.values, s.values + s.count);
}

// Stops at the 0 that means empty, so it suits queues of indices from 1 up; a queued 0 would end
// it early.
std::vector<int> drain(ringq& q) {
  std::vector<int> out;
  for (int v = ringqget(q); v != 0; v = ringqget(q)) out.push_back(v);
  return out;
}

// The second push of 3 takes it out from under 5 and puts it on top instead of adding a copy.
// Popping clears the present entry, without which 3 could not be held afresh.
TEST(IdxstackTest, PushingHeldIndexMovesItToTop) {
  idxstack s;
  ASSERT_EQ(idxstackalloc(s, 5), 1);
  idxstackpush(s, 3);
  idxstackpush(s, 5);
  idxstackpush(s, 3);
  EXPECT_EQ(stackvalues(s), (std::vector<int>{5, 3}));
  EXPECT_EQ(idxstackpop(s), 3);
  EXPECT_EQ(idxstackpop(s), 5);
  EXPECT_EQ(idxstackpop(s), 0);
  EXPECT_EQ(s.present[3], 0);
  idxstackalloc(s, 4);  // 5 lies beyond a capacity of 4 and is refused
  for (int v : {3, 5, 3}) idxstackpush(s, v);
  EXPECT_EQ(stackvalues(s), (std::vector<int>{3}));
}

// Removal closes the gap and keeps the order of the rest; an index that is valid but not held
// changes nothing.
TEST(IdxstackTest, RemoveTakesOutOnlyHeldIndices) {
  idxstack s;
  idxstackalloc(s, 5);
  for (int v : {1, 2, 3}) idxstackpush(s, v);
  idxstackremove(s, 5);  // not held
  EXPECT_EQ(stackvalues(s), (std::vector<int>{1, 2, 3}));
  idxstackremove(s, 2);
  EXPECT_EQ(stackvalues(s), (std::vector<int>{1, 3}));
  EXPECT_EQ(s.present[2], 0);
  idxstackpush(s, 2);  // can be held again
  EXPECT_EQ(stackvalues(s), (std::vector<int>{1, 3, 2}));
}

TEST(IdxstackTest, RefusesBadCapacityIndexAndFullStack) {
  idxstack s;
  for (int n : {0, -3, 40000}) {
    EXPECT_EQ(idxstackalloc(s, n), 0) << n;
    EXPECT_EQ(s.owned, 0);
    EXPECT_EQ(idxstackpush(s, 1), 0);
    EXPECT_EQ(idxstackpop(s), 0);
  }
  // Capacity 2 allows the indices 0, 1 and 2 but has places for two of them, so a valid index can
  // still be refused.
  idxstackalloc(s, 2);
  EXPECT_EQ(idxstackpush(s, 3), 0);   // beyond the capacity
  EXPECT_EQ(idxstackpush(s, -1), 0);
  EXPECT_EQ(idxstackpush(s, 1), 1);
  EXPECT_EQ(idxstackpush(s, 2), 1);
  EXPECT_EQ(idxstackpush(s, 0), 0);   // full: a new index has no place
  EXPECT_EQ(idxstackpush(s, 1), 1);   // a held one still moves to the top
  EXPECT_EQ(stackvalues(s), (std::vector<int>{2, 1}));
  idxstackremove(s, 9);               // out of range: nothing
  EXPECT_EQ(s.count, 2);
}

TEST(IdxstackTest, AllocAgainStartsEmpty) {
  idxstack s;
  idxstackalloc(s, 3);
  idxstackpush(s, 2);
  idxstackalloc(s, 6);
  EXPECT_EQ(s.count, 0);
  EXPECT_EQ(s.capacity, 6);
  EXPECT_EQ(s.present[2], 0);
  idxstackfree(s);
  EXPECT_EQ(s.owned, 0);
  EXPECT_EQ(s.capacity, 0);
}

// With nine held, the order is left open and just the set of indices is checked. The unused tenth
// place must stay 0, which shows that the shuffle keeps within count.
TEST(IdxstackTest, ShuffleKeepsTheHeldIndices) {
  idxstack s;
  idxstackalloc(s, 10);
  for (int v = 1; v <= 4; v++) idxstackpush(s, v);
  idxstackshuffle(s);  // four or fewer stay as they are
  EXPECT_EQ(stackvalues(s), (std::vector<int>{1, 2, 3, 4}));
  for (int v = 5; v <= 9; v++) idxstackpush(s, v);
  idxstackshuffle(s);
  std::vector<int> got = stackvalues(s);
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(s.values[9], 0);
}

// Putting a queued index again reports success but leaves its place in the queue unchanged. Once
// fetched, it may be queued anew.
TEST(RingqTest, QueuesEachIndexOnce) {
  ringq q;
  ASSERT_EQ(ringqalloc(q, 5), 1);
  for (int v : {2, 4, 2}) EXPECT_EQ(ringqput(q, v), 1);
  EXPECT_EQ(ringqcount(q), 2);
  EXPECT_EQ(ringqget(q), 2);
  EXPECT_EQ(ringqget(q), 4);
  EXPECT_EQ(ringqget(q), 0);
  ringqput(q, 2);
  EXPECT_EQ(drain(q), (std::vector<int>{2}));
}

// After three puts and one get, the head is at place 1 and the tail at 3. The 4 goes into place 3
// and the tail returns to 0, so the count has to work with the tail below the head: 0 - 1 + 4 = 3.
TEST(RingqTest, TailWrapsRoundTheRing) {
  ringq q;
  ringqalloc(q, 4);
  for (int v : {1, 2, 3}) ringqput(q, v);
  EXPECT_EQ(ringqget(q), 1);
  ringqput(q, 4);
  EXPECT_EQ(q.tail, 0);
  EXPECT_EQ(ringqcount(q), 3);
  EXPECT_EQ(ringqend(q), 4);
  EXPECT_EQ(drain(q), (std::vector<int>{2, 3, 4}));
}

// A ring of 4 places takes 3 indices: a fourth would bring the tail onto the head, which is how an
// empty ring looks. The refused 4 must not be marked present, or later puts would take it for
// queued.
TEST(RingqTest, FullRingRefusesInsteadOfLosingItsQueue) {
  ringq q;
  ringqalloc(q, 4);
  for (int v : {1, 2, 3}) EXPECT_EQ(ringqput(q, v), 1);
  EXPECT_EQ(ringqput(q, 4), 0);  // would wrap onto the head
  EXPECT_EQ(q.present[4], 0);
  EXPECT_EQ(ringqcount(q), 3);
  EXPECT_EQ(drain(q), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ringqput(q, 5), 0);  // beyond the capacity
  EXPECT_EQ(ringqput(q, -2), 0);
}

// The largest 16-bit signed value is 32767, so 32768 is the smallest capacity too big for it.
TEST(RingqTest, RefusedCapacityLeavesAnInertRing) {
  ringq q;
  for (int n : {0, -1, 32768}) {
    EXPECT_EQ(ringqalloc(q, n), 0) << n;
    EXPECT_EQ(q.owned, 0);
    EXPECT_EQ(ringqput(q, 0), 0);
    EXPECT_EQ(ringqget(q), 0);
    EXPECT_EQ(ringqcount(q), 0);
    EXPECT_EQ(ringqend(q), 0);
    ringqshuffle(q);
  }
}

// Shuffling needs the queue to start at place 0. After one get the head is at 1, and the values
// must stay exactly as the earlier shuffle left them.
TEST(RingqTest, ShuffleOnlyAnUnwrappedQueueFromPlaceZero) {
  ringq q;
  ringqalloc(q, 12);
  for (int v = 1; v <= 8; v++) ringqput(q, v);
  ringqshuffle(q);
  std::vector<int> got(q.values, q.values + 8);
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  ringqget(q);
  std::vector<int> before(q.values, q.values + 8);
  ringqshuffle(q);  // head has moved on: nothing
  EXPECT_EQ(std::vector<int>(q.values, q.values + 8), before);
}

}  // namespace
