// The library's links of the module initialisation chain, and the trace hooks.
// The hooks do nothing: the game keeps no log, yet many operations hand them their trace texts.
#pragma once

#include <cstdint>

// First text of the module traces and of the rename trace: "//".
extern const char* trpfx;

// Each link traces "MODULE: " and its tag, then runs the link below it.
void libinit1();   // also seeds the random generator (once)
void libinit2a();
void libinit2b();

// Trace hooks: they take their texts and do nothing.
void trace1(const char* a);
void trace2(const char* label, const char* value);
void trace3(const char* a, const char* b, const char* c);
void tracenum(int n);
void tracenum2(int n);
void tracesh(int16_t n);

// Trace helpers: format a value and hand it to a hook.
const char* tracedate(const char* label, int year, int month, int day);  // "%04d-%02d-%02d"
void traceline(int n, const char* t);       // prints t and a line end to stdout, then tracesh(n)
void tracefill(int n, char c);              // trace1 of max(n, 0) copies of c
void traceitems(const char* label, const char* list);  // trace2 of label and each trimmed item
const char* tracenum3(const char* label, int n, const char* t);  // trace3 of label, n, t
