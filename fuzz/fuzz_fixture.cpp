/*
 * Guards the table building with a static flag, so repeated calls cost little.
 */
#include "fuzz/fuzz_fixture.h"

#include "grid/builtin.h"
#include "lattice/digitsets.h"

void fuzzinit() {
  static bool done = false;
  if (done) return;
  done = true;
  initmodes();
  loadgridids();
}
