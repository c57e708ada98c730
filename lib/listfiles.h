// Text lists to and from text files, and bulk list operations (join, split, compare).
// Each file operation opens and closes its file itself.
#pragma once

#include <cstdio>

struct txt;
struct txtlist;

void lstload(txtlist& l, const char* path);      // appends the non-empty lines
void lstloadall(txtlist& l, const char* path);   // appends every line read, the final "" too
int lstsave(const txtlist& l, const char* path); // replaces the file safely; 1 on success
void lstappendfile(const txtlist& l, const char* path);
void lstsavemove(txtlist& l, const char* path);  // the list ends empty
int lstputall(const txtlist& l, FILE* f);        // 1 when every line was written
void lstflush(txtlist& l, FILE* f);
void lstpopline(txtlist& l, FILE* f);

void lstjoin(txtlist& l, txt& out);              // 'a,b,c,'; the list ends empty
void lstjoincopy(const txtlist& l, txt& out);    // the list stays as it is
void lstsplit(txtlist& l, const char* s);        // trimmed items, empty ones included
// flags: 1 count those found in b (else those not found), 2 delete them from a,
// 4 add them to c sorted and unique (else append). Returns the count.
int lstcompare(int flags, txtlist& a, const txtlist& b, txtlist* c);
void lsttrace(const txtlist& l, const char* label);
