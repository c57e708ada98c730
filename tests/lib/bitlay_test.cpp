/*
 * Checks how a layout maps element numbers to a byte and a bit mask, and how the set, clear, count
 * and text calls use that mapping. The same operations run on a buffer of the caller and, in the
 * calls ending in i, on the bytes inside the layout itself. Spare bytes after a buffer show
 * whether a call strays past the layout's own.
 */
#include "lib/bitlay.h"

#include <gtest/gtest.h>

#include <string>

#include "lib/txt.h"

namespace {

// The text calls hand over a buffer that the caller must free, so it is copied into a string
// first.
std::string takeText(char* h) {
  std::string s(h);
  freebuf(h);
  return s;
}

TEST(BitlayTest, InitClampsSize) {
  struct Case { int n, size; } cases[] = {{0, 1}, {-4, 1}, {1, 1}, {6, 6}, {1000, 1000}, {5000, 1000}};
  for (auto c : cases) {
    bitlay b(c.n);
    EXPECT_EQ(b.size, c.size) << c.n;
    EXPECT_EQ(b.base, 1);
    EXPECT_EQ(b.last, c.size);
  }
}

TEST(BitlayTest, LocatesElements) {
  struct Case { int base, n, byteno, mask; } cases[] = {
      {1, 1, 0, 1},   {1, 8, 0, 128}, {1, 9, 1, 1},  {1, 17, 2, 1}, {1, 0, 0, 1},
      {1, -3, 0, 1},  {0, 0, 0, 1},   {0, 7, 0, 128}, {0, 8, 1, 1},
  };
  // The offset n - base gives byte offset / 8 and bit offset % 8: element 17 from base 1 has
  // offset 16, so byte 2, mask 1. Numbers below the base fall back to the first element.
  bitlay b(100);
  for (auto c : cases) {
    bitsbase(b, c.base);
    bitsloc(b, c.n);
    EXPECT_EQ(b.byteno, c.byteno) << c.base << "/" << c.n;
    EXPECT_EQ(b.mask, c.mask) << c.base << "/" << c.n;
    EXPECT_EQ(b.inverse, 255 - c.mask);
  }
}

TEST(BitlayTest, BaseZeroOrOneOnly) {
  bitlay b(10);
  bitsbase(b, 7);
  EXPECT_EQ(b.base, 1);
  EXPECT_EQ(b.last, 10);
  bitsbase(b, 0);
  EXPECT_EQ(b.base, 0);
  EXPECT_EQ(b.last, 9);
}

TEST(BitlayTest, SixElementsOverCandidateMask) {
  bitlay b(6);
  // 21 is 1 + 4 + 16, the bits of elements 1, 3 and 5.
  uint8_t mask = 21;
  EXPECT_EQ(takeText(bitstxt(b, &mask)), "1-3-5");
  EXPECT_EQ(bitscount(b, &mask), 3);
  EXPECT_EQ(bitstest(b, 3, &mask), 1);
  EXPECT_EQ(bitstest(b, 2, &mask), 0);
  mask = 0;
  EXPECT_EQ(takeText(bitstxt(b, &mask)), "");
  bitsset(b, 6, &mask);
  EXPECT_EQ(mask, 32);
  bitsclr(b, 6, &mask);
  EXPECT_EQ(mask, 0);
}

TEST(BitlayTest, CountAndTextStayInsideTheLayout) {
  bitlay b(10);
  uint8_t buf[3] = {0, 0, 0xAA};
  // Filling works on whole bytes, so the bits of 11 to 16 are set too, yet the count stops at 10.
  bitsfill(b, buf);
  EXPECT_EQ(buf[0], 255);
  EXPECT_EQ(buf[1], 255);
  EXPECT_EQ(buf[2], 0xAA);  // two bytes hold ten elements
  EXPECT_EQ(bitscount(b, buf), 10);
  bitszero(b, buf);
  EXPECT_EQ(buf[1], 0);
  EXPECT_EQ(buf[2], 0xAA);
  bitsset(b, 10, buf);
  bitsset(b, 1, buf);
  EXPECT_EQ(takeText(bitstxt(b, buf)), "1-10");
}

TEST(BitlayTest, BaseZeroNumbersFromZero) {
  bitlay b(6);
  bitsbase(b, 0);
  uint8_t m = 0;
  bitsset(b, 0, &m);
  bitsset(b, 5, &m);
  EXPECT_EQ(m, 33);
  EXPECT_EQ(takeText(bitstxt(b, &m)), "0-5");
}

TEST(BitlayTest, ElementBeyondBufferIsNotTouched) {
  bitlay b(8);
  uint8_t buf[2] = {0, 0};
  bitsset(b, 9, buf);  // would be byte 1, which the layout does not own
  EXPECT_EQ(buf[1], 0);
  // Set by hand, so a test that read byte 1 would answer 1.
  buf[1] = 1;
  EXPECT_EQ(bitstest(b, 9, buf), 0);
  bitsclr(b, 9, buf);
  EXPECT_EQ(buf[1], 1);
}

TEST(BitlayTest, InlineBits) {
  bitlay b(20);
  bitsseti(b, 1);
  bitsseti(b, 20);
  bitsseti(b, 9);
  EXPECT_EQ(bitscounti(b), 3);
  EXPECT_EQ(takeText(bitstxti(b)), "1-9-20");
  bitsclri(b, 9);
  EXPECT_EQ(bitstesti(b, 9), 0);
  EXPECT_EQ(bitstesti(b, 20), 1);
  bitsfilli(b);
  EXPECT_EQ(b.inlbits[3], 0);  // three bytes hold twenty elements
  // Three full bytes hold 24 bits; trimming leaves the low 20.
  EXPECT_EQ(bitstrimi(b), 0xFFFFFu);
  bitszeroi(b);
  EXPECT_EQ(bitstrimi(b), 0u);
}

TEST(BitlayTest, InlineBitsOfLargeLayoutKeepFirst32) {
  bitlay b(100);
  bitsfilli(b);
  // The inline store has four bytes, so only elements 1 to 32 of the 100 can be kept there.
  EXPECT_EQ(bitscounti(b), 32);
  bitsseti(b, 40);  // beyond the four bytes: ignored
  EXPECT_EQ(bitstesti(b, 40), 0);
  EXPECT_EQ(bitstrimi(b), 0xFFFFFFFFu);
}

TEST(BitlayTest, TrimClearsBitsBeyondSize) {
  bitlay b(6);
  b.inlbits[0] = 0xFF;
  b.inlbits[2] = 0x0F;
  // Trimming clears the surplus bits in place and also returns the result as one number, with
  // element 1 as the lowest bit.
  EXPECT_EQ(bitstrimi(b), 0x3Fu);
  EXPECT_EQ(b.inlbits[0], 0x3F);
  EXPECT_EQ(b.inlbits[2], 0);
  bitsbase(b, 0);
  b.inlbits[0] = 0xFF;
  EXPECT_EQ(bitstrimi(b), 0x3Fu);  // elements 0..5
}

TEST(BitlayTest, DoneEmptiesTheLayout) {
  bitlay b(12);
  bitsseti(b, 3);
  bitsdone(b);
  EXPECT_EQ(b.size, 0);
  EXPECT_EQ(b.inlbits[0], 0);
  // candlay is a separate layout and keeps its six elements.
  EXPECT_EQ(candlay.size, 6);
}

}  // namespace
