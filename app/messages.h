// The texts of the message boxes, in English and in French. A message type 2..15 is built from
// pieces and joins; most pieces are stored scrambled and pass through the unscrambler.
#pragma once

#include <cstdint>

struct txt;

extern uint8_t english;  // 1 English, 0 French: the language of every message

// out := the text of the message type in the current language ("" for a type outside 2..15).
// a and b are the first and second arguments of the types that take them (null counts as "").
void msgtext(txt& out, int type, const char* a, const char* b);

// The messages about the settings and progress file, in the current language; name is the
// file's name. Unread: told at start-up when the file is there but cannot be read; kept: a save
// refused because of that; failed: a save that could not write the file.
inline constexpr int filemsgunread = 1;
inline constexpr int filemsgkept = 2;
inline constexpr int filemsgfailed = 3;
void filemsgtext(txt& out, int kind, const char* name);

// Marks, in the source of the texts, a text stored plain; returns it unchanged.
constexpr const char* plainmark(const char* text) { return text; }
