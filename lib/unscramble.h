// The unscrambler of the game's stored texts. A stored text turns into its plain form by a
// substitution of characters (the second alphabet back to the first), the reversal of each
// half, and the interleaving of the halves. The alphabets and their rearrangement live in
// unscramble.cpp only; tools/scramble makes the stored form of a plain text.
#pragma once

#include "lib/txt.h"

inline constexpr int unscrsize = 152;

// The shared result: valid until the next call, so callers copy or append it at once.
extern char unscrbuf[unscrsize];

char* unscramble(const char* stored);  // at most 151 characters are read
char* substitute(char* text);          // in place, building the table at the first call
void alphabets(txt& first, txt& second);
char* halfrev(char* text);             // each half reversed; texts under 3 bytes unchanged
char* interleave(char* text);          // first half to the odd places, the rest to the even
void unscrdone();                      // drops the table (it is built again when needed)

// Variants kept beside the one in use; the game's texts use none of them.
char* unscrvar1(char* text);  // bytes shifted by fixed offsets, then the text reversed
char* unscrvar2(char* text);  // blocks of four bytes rearranged in a fixed order
char* unscrvar3(char* text);  // substitution, blocks of three rearranged and shifted,
                              // the remainder reversed
