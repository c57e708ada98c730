// Temporary number texts: results live in a 150-byte ring and stay valid only until later
// requests wrap around it. Copy them or use them within the same statement.
#pragma once

#include <cstdint>

inline constexpr int ringsize = 150;

extern char tmpring[ringsize];
extern int16_t ringused;     // bytes handed out since the ring last restarted
extern char* ringnext;       // tmpring + ringused

char* ringget(int n);        // place for a text of up to n bytes, terminator included
void ringtake(const char* s);
char* itos(int i);
char* itosz(int i, int w);
char* ftos(float x);
char* lltos(int64_t v);
char* chtos(char c);
char* plurals(int n);
char* ouinon(int flag);
char* ouinonfmt(int flag, const char* fmt);
char* trimzeros(char* s);
