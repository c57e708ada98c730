// The first grid load of a fresh process, as the game's start-up meets it: the lattice
// tables made, then the largest built-in grid loaded into the play slot. Prints the load's
// wall and CPU time in nanoseconds. With the argument "lines" it prints instead those of what
// the first drawing of the grid layer derives after the load: its touched points, line runs
// and border cells.
#include <time.h>

#include <cstdio>
#include <cstring>

#include "bench/biggest.h"
#include "grid/derived.h"
#include "grid/gridslot.h"

static long long nsof(clockid_t c) {
  timespec t;
  clock_gettime(c, &t);
  return t.tv_sec * 1000000000LL + t.tv_nsec;
}

static void derivelines(grid& g) {
  needtouch(g);
  makelines(g);
  makeborder(g);
}

int main(int argc, char** argv) {
  bool lines = argc > 1 && std::strcmp(argv[1], "lines") == 0;
  txt id;
  biggestcode(id);
  int ok = 1;
  if (lines) ok = loadgrid(0, txtstr(id));
  long long w0 = nsof(CLOCK_MONOTONIC), c0 = nsof(CLOCK_PROCESS_CPUTIME_ID);
  if (lines)
    derivelines(gridslots[0]);
  else
    ok = loadgrid(0, txtstr(id));
  long long w1 = nsof(CLOCK_MONOTONIC), c1 = nsof(CLOCK_PROCESS_CPUTIME_ID);
  std::printf("%lld %lld\n", w1 - w0, c1 - c0);
  return ok ? 0 : 1;
}
