// A stand-in for the game's start-up, for the tests of the self-copy step: it captures its
// environment, notes it in probe.log of the current directory, runs the step and notes that
// it goes on. Each line: what|file name|detail.
#include <cstdio>

#include "lib/fpath.h"
#include "lib/selfcopy.h"
#include "lib/startenv.h"
#include "lib/tmpring.h"

namespace {

void note(const char* what, const char* name, const char* detail) {
  if (FILE* f = fopen("probe.log", "ab")) {
    fprintf(f, "%s|%s|%s\n", what, name, detail);
    fclose(f);
  }
}

}  // namespace

int main() {
  envinit("Tessak demo");
  txt running;
  fptail(running, txtstr(modpath));
  note("start", txtstr(running), txtstr(cmdargs));
  int r = canonexe("Tessak-demo169", 1);
  note("goes-on", txtstr(running), itos(r));
  return 0;
}
