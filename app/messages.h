// The texts of the message boxes, in English and in French. A message type 2..15 is built from
// pieces and joins; most pieces are stored scrambled and pass through the unscrambler.
#pragma once

#include <cstdint>

struct txt;

extern uint8_t english;  // 1 English, 0 French: the language of every message

// out := the text of the message type in the current language ("" for a type outside 2..15).
// a and b are the first and second arguments of the types that take them (null counts as "").
void msgtext(txt& out, int type, const char* a, const char* b);

// Marks, in the source of the texts, a text stored plain; returns it unchanged.
constexpr const char* plainmark(const char* text) { return text; }
