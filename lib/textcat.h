// Joining texts into a caller's buffer (which must hold the result; no source may lie inside
// it), and new heap texts derived from a source (released by the caller with freebuf).
#pragma once

char* scpy(char* dst, const char* a);
char* cat2(char* dst, const char* a, const char* b);
char* cat3(char* dst, const char* a, const char* b, const char* c);
char* cat4(char* dst, const char* a, const char* b, const char* c, const char* d);
char* cat5(char* dst, const char* a, const char* b, const char* c, const char* d,
           const char* e);
char* cat6(char* dst, const char* a, const char* b, const char* c, const char* d,
           const char* e, const char* f);

char* replnew(const char* s, const char* a, const char* b);  // first a (ignoring case) -> b
char* repeatnew(int n, const char* s);                        // s repeated n times
char* overlaynew(const char* s, int p, const char* t);        // t written over s from position p
char* headnew(const char* s, int n);                          // first n bytes
char* tailnew(const char* s, int n);                          // last n bytes
char* popchnew(char* buf, char c);                            // trimmed field up to c, taken out
