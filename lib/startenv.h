// The start-up environment: the application name (the window title), the program's own path,
// its command-line arguments and the screen size; and the one-time self-test of the text
// helpers. Paths use '/' as separator.
#pragma once

#include <cstdint>

#include "lib/txt.h"

extern txt appname;    // the window title, caption of the message boxes
extern txt modpath;    // full path of the program file; "" when it cannot be read whole
extern txt cmdargs;    // the command line less the program path it starts with
extern int16_t screenw;
extern int16_t screenh;
extern uint8_t selftested;

void envinit(const char* name);
void exeinfo();
void scrinfo();
void selftest(int enable);   // runs selfcheck once, when enable is not 0
int selfcheck();             // 1 when the check failed
int volinfo(char letter);    // 1 when the drive's volume answers
char* volname(txt& out, char letter);
