#include "lib/console.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "lib/ctextedit.h"
#include "lib/numhelp.h"
#include "lib/selfcopy.h"
#include "lib/txt.h"
#include "platform/win.h"

namespace {

// Appends one argument to a command line, quoted when it is empty or holds a blank or a
// quote; backslashes before a quote are doubled, as Windows reads them back.
void catarg(txt& line, const char* arg) {
  if (txtany(line)) txtcat(line, " ");
  const char* a = arg ? arg : "";
  if (*a && !strpbrk(a, " \t\"")) {
    txtcat(line, a);
    return;
  }
  txtcat(line, "\"");
  int slashes = 0;
  for (const char* p = a;; p++) {
    if (*p == '\\') {
      slashes++;
      continue;
    }
    int dup = (*p == '"' || *p == 0) ? slashes : 0;
    txtcatfill(line, dup, '\\');
    if (*p == '"') txtcat(line, "\\");
    if (!*p) break;
    char c[2] = {*p, 0};
    txtcat(line, c);
    slashes = 0;
  }
  txtcat(line, "\"");
}

// The text editor's command: on Windows notepad; elsewhere $VISUAL, $EDITOR, else xdg-open.
const char* editor() {
  if (platwindows) return "notepad";
  for (const char* var : {"VISUAL", "EDITOR"})
    if (const char* e = getenv(var); e && *e) return e;
  return "xdg-open";
}

// A short real pause between two looks at the keyboard (not the clock of a test backend).
void keypause() { usleep(10000); }

}  // namespace

int waitkey() {
  int k;
  while ((k = _kbhit()) == 0) keypause();
  return k;
}

char getkeych(int upper) {
  if (!_kbhit()) return 0;
  char c = static_cast<char>(_getch());
  return static_cast<int16_t>(upper) ? upch(c) : c;
}

int getkeycode(int upper) {
  if (!_kbhit()) return 0;
  int k = _getch();
  if (k == 224) return _getch() + 4000;
  if (k == 0) return _getch() + 1000;
  if (upper && k >= 97 && k <= 122) return k & ~32;
  return k;
}

int getkeybuf(char* out) {
  if (!_kbhit()) return 0;
  *out = upch(static_cast<char>(_getch()));
  return 1;
}

char waitkeych(int upper) {
  waitkey();
  return getkeych(upper);
}

int waitkeycode(int upper) {
  waitkey();
  return getkeycode(upper);
}

void runcmd(const char* command, const char* argument) {
  txt line;
  catarg(line, command);
  if (notempty(argument)) catarg(line, argument);
  runexe("", 1, txtstr(line));
}

void runcmd1(const char* cmdline) { runexe("", 1, cmdline); }

void opennotepad(const char* path) {
  txt line;
  txtset(line, editor());
  catarg(line, path);
  runexe("", 1, txtstr(line));
}
