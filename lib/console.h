// Console helpers: single keys without echo (as characters, or as codes that tell the special
// keys apart: 4000 + code for arrows and the editing keys, 1000 + code for function keys), and
// programs started with arguments through no shell.
#pragma once

int waitkey();                  // waits until a key is waiting (it stays waiting)
char getkeych(int upper);       // 0 when no key is waiting
int getkeycode(int upper);      // 0 when no key is waiting
int getkeybuf(char* out);       // 0 when no key is waiting; else *out is the key, upper-cased
char waitkeych(int upper);
int waitkeycode(int upper);

// Each waits for the program to end; its exit status is not passed on.
void runcmd(const char* command, const char* argument);  // one argument, none when empty
void runcmd1(const char* cmdline);                       // arguments split as Windows does
void opennotepad(const char* path);                      // the system's text editor
