/*
 * Adds and removes ints at both ends of a growable array and checks values, count and capacity.
 * Capacity changes by whole steps: a full array grows by one step, and one is given back when
 * fewer than capacity - step values remain. Tests set a small step to reach these limits with few
 * values.
 */
#include "lib/numdeq.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An empty deque may have a null items pointer; adding 0 to it gives an empty range.
std::vector<int> values(const numdeq& q) {
  return std::vector<int>(q.items, q.items + q.used);
}

TEST(NumdeqTest, NewDequeIsEmptyWithStepTen) {
  numdeq q;
  EXPECT_EQ(q.items, nullptr);
  EXPECT_EQ(q.used, 0);
  EXPECT_EQ(q.capacity, 0);
  EXPECT_EQ(q.step, 10);
  EXPECT_EQ(numdeqlast(q), 0);
}

TEST(NumdeqTest, GrowsAndShrinksByWholeSteps) {
  numdeq q;
  // The eleventh value no longer fits into 10, so a second step is added.
  for (int i = 1; i <= 11; i++) numdeqpush(q, i);
  EXPECT_EQ(q.capacity, 20);
  EXPECT_EQ(numdeqpop(q), 11);
  EXPECT_EQ(q.capacity, 20);  // 10 values still fill the first step
  // 9 values are left, fewer than 20 - 10, so the second step is given back.
  EXPECT_EQ(numdeqpop(q), 10);
  EXPECT_EQ(q.capacity, 10);
  EXPECT_EQ(values(q), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(numdeqlast(q), 9);
}

TEST(NumdeqTest, BothEndsKeepOrder) {
  numdeq q;
  numdeqpush(q, 2);
  numdeqpush(q, 3);
  // Inserting works at the front, pushing at the back.
  numdeqins(q, 1);
  numdeqpush(q, -4);
  EXPECT_EQ(values(q), (std::vector<int>{1, 2, 3, -4}));
  EXPECT_EQ(q.capacity, 10);  // inserting with room keeps the capacity
  EXPECT_EQ(numdeqshift(q), 1);
  EXPECT_EQ(numdeqpop(q), -4);
  EXPECT_EQ(values(q), (std::vector<int>{2, 3}));
}

TEST(NumdeqTest, InsertIntoFullDequeMovesEveryValueUp) {
  numdeq q;
  numdeqstep(q, 2);
  numdeqpush(q, 5);
  numdeqpush(q, 6);
  // Both places are taken, so the array first grows by 2, then 5 and 6 move up to free the front.
  numdeqins(q, 4);
  EXPECT_EQ(q.capacity, 4);
  EXPECT_EQ(values(q), (std::vector<int>{4, 5, 6}));
}

TEST(NumdeqTest, ShiftFromLargerArrayShrinksAndMovesDown) {
  numdeq q;
  numdeqstep(q, 2);
  for (int i = 1; i <= 5; i++) numdeqpush(q, i);  // capacity 6
  EXPECT_EQ(numdeqshift(q), 1);                    // 4 >= 6 - 2: no shrink
  EXPECT_EQ(q.capacity, 6);
  EXPECT_EQ(numdeqshift(q), 2);                    // 3 < 4: shrink to 4
  EXPECT_EQ(q.capacity, 4);
  EXPECT_EQ(values(q), (std::vector<int>{3, 4, 5}));
}

TEST(NumdeqTest, ClearSetsStepToOne) {
  numdeq q;
  numdeqpush(q, 7);
  // With the step now 1, the two pushes below grow the array one place at a time.
  numdeqclr(q);
  EXPECT_EQ(q.used, 0);
  EXPECT_EQ(q.capacity, 0);
  EXPECT_EQ(q.step, 1);
  numdeqpush(q, 8);
  numdeqpush(q, 9);
  EXPECT_EQ(q.capacity, 2);
  numdeq fresh;
  numdeqclr(fresh);  // nothing allocated: the step stays
  EXPECT_EQ(fresh.step, 10);
}

TEST(NumdeqTest, CopyTakesValuesCapacityAndStep) {
  numdeq src, dst;
  numdeqstep(src, 3);
  for (int i = 1; i <= 4; i++) numdeqpush(src, i * 100);
  // Gives dst an old value that the copy has to drop.
  numdeqpush(dst, 1);
  numdeqcopy(dst, src);
  EXPECT_EQ(values(dst), values(src));
  EXPECT_EQ(dst.capacity, 6);
  EXPECT_EQ(dst.step, 3);
  // Each deque needs its own array, or a change to one would show in the other.
  EXPECT_NE(dst.items, src.items);

  numdeq empty, dst2;
  numdeqstep(empty, 7);
  numdeqpush(dst2, 1);
  // An empty source must also release what dst held, yet its step is still copied.
  numdeqcopy(dst2, empty);
  EXPECT_EQ(dst2.used, 0);
  EXPECT_EQ(dst2.capacity, 0);
  EXPECT_EQ(dst2.items, nullptr);
  EXPECT_EQ(dst2.step, 7);
}

TEST(NumdeqTest, EmptyDequeAndZeroStepAreSafe) {
  numdeq q;
  // An empty deque answers 0, the same as a stored 0, so a caller who needs the difference must
  // look at used.
  EXPECT_EQ(numdeqpop(q), 0);
  EXPECT_EQ(numdeqshift(q), 0);
  // A step of 0 still grows by one place at a time; otherwise there would be no room for the first
  // push.
  numdeqstep(q, 0);  // a grid without cells sets this step
  for (int i = 0; i < 3; i++) numdeqpush(q, i);
  EXPECT_EQ(q.capacity, 3);
  EXPECT_EQ(numdeqpop(q), 2);
  // This 0 is the first value pushed, not the answer of an empty deque.
  EXPECT_EQ(numdeqshift(q), 0);
  EXPECT_EQ(values(q), (std::vector<int>{1}));
}

}  // namespace
