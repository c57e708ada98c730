// The pool of temporary heap texts: each formatter pushes its result in front of tmppool and
// returns it; a result stays valid until the pool is trimmed below it (poolfree at the start of
// every message of the main window, or poolrelease back to an earlier mark).
#pragma once

#include "lib/itemtxt.h"
#include "lib/txtlist.h"

extern txtlist tmppool;   // the newest text first
extern itemtxt tmpmarks;  // saved pool sizes, the latest first

char* wi(int i);                        // "%d"
char* wic(int i);                       // "%d,"
char* wch(int c);                       // one byte, c's low byte
char* wi2(int i);                       // "%02d", last 2 bytes
char* wi4(int i);                       // "%04d", last 4 bytes
char* wpadr(int w, const char* s);      // s padded with spaces to w bytes
char* wpadl(int w, const char* s);      // s right-aligned in w bytes
char* wbuf(int n);                      // "" in a buffer of n + 1 bytes
char* wstr(const char* s);
char* wcat2(const char* a, const char* b);
char* wcat3(const char* a, const char* b, const char* c);
char* wpick(int flag, const char* a, const char* b);
char* wcatn(int n, ...);                // n texts (const char*), n at least 1

void pooltrim(int n);                   // keep the n oldest texts
void poolfree();
void poolmark();
void poolrelease();
