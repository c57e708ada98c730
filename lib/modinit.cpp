/*
 * Runs a three-link initialisation chain and turns values into text for trace hooks that drop it.
 * libinit2b calls libinit2a, which calls libinit1, so the top link is enough to reach seedrand.
 * The helpers still format, allocate and release their texts; traceline is the one that prints.
 */
#include "lib/modinit.h"

#include <cstdio>

#include "lib/commaitems.h"
#include "lib/ctextedit.h"
#include "lib/numhelp.h"
#include "lib/txt.h"

const char* trpfx = "//";

static void tracemodule(const char* tag) { trace3(trpfx, "MODULE: ", tag); }

void libinit1() {
  tracemodule("RMKORVATSPUNAA");
  seedrand();
}

void libinit2a() {
  tracemodule("RMKORVATSPDEUXAA");
  libinit1();
}

void libinit2b() {
  tracemodule("RMKORVATSPDEUXBB");
  libinit2a();
}

// The hooks stay empty: nothing in the game reads what they receive.
void trace1(const char*) {}
void trace2(const char*, const char*) {}
void trace3(const char*, const char*, const char*) {}
void tracenum(int) {}
void tracenum2(int) {}
void tracesh(int16_t) {}

// Returns label itself: the date text sits in a local buffer that ends with the call.
const char* tracedate(const char* label, int year, int month, int day) {
  char buf[40];
  snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
  trace2(label, buf);
  return label;
}

void traceline(int n, const char* t) {
  printf("%s\n", t ? t : "");
  tracesh(static_cast<int16_t>(n));
}

void tracefill(int n, char c) {
  char* h = hfill(n < 0 ? 0 : (n > 32767 ? 32767 : n), c);  // a text holds 32767 bytes at most
  trace1(h);
  freebuf(h);
}

void traceitems(const char* label, const char* list) {
  char* rest = ltrim(sdup(list));
  // Ends once popitemnewl has used rest up; an empty list traces nothing.
  while (*rest) {
    char* item = popitemnewl(rest);
    trace2(label, item);
    freebuf(item);
  }
  freebuf(rest);
}

const char* tracenum3(const char* label, int n, const char* t) {
  char buf[16];
  snprintf(buf, sizeof buf, "%d", n);
  trace3(label, buf, t);
  return label;
}
