// The code of the largest built-in grid (grid button 5), with the lattice tables and the grid
// codes made first, as the game's start-up makes them.
#pragma once

#include "grid/builtin.h"
#include "lattice/digitsets.h"
#include "lib/commaitems.h"
#include "lib/txt.h"

inline void biggestcode(txt& id) {
  initmodes();
  loadgridids();
  txt rest;
  txtset(rest, txtstr(defgridids));
  skipitems(txtstr(rest), 4);
  txtpopitem(id, txtstr(rest));
}
