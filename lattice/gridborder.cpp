#include "lattice/gridborder.h"

#include "lattice/latnames.h"
#include "lattice/reltabs.h"
#include "lattice/topowalk.h"

// Every cell outside the grid that shares a point with the ring of a full hexagon.
static void bordercands(txtlist& cands, const txtlist& cells, const txtlist& full) {
  lstclear(cands);
  txt c;
  forelems(full, [&](const char* p) {
    foritems(txtstr(relring), [&](const char* rel) {
      relat(c, p, rel);
      if (!lstfind(cells, txtstr(c))) lstadd(cands, txtstr(c));
    });
  });
  lstsortuniq(cands);
}

// For each pair of directions, the candidate farthest that way moves to the seeds. The
// scan runs from the last candidate, and only a strictly larger sum replaces the best.
static void borderseeds(txtlist& cands, txtlist& seeds) {
  foritems("AB,BC,CD,DE,EF,FA,", [&](const char* pair) {
    int best = 0, at = 1;
    for (int k = lstcount(cands); k >= 1; k--) {
      int sum = pathsum(lstget(cands, k), pair);
      if (sum > best) {
        best = sum;
        at = k;
      }
    }
    lstmoveto(cands, seeds, at);
  });
}

// Moves to the outer ring every candidate reached from the seeds through shared edges.
static void borderflood(txtlist& cands, txtlist& outer) {
  txtlist work;
  lstmoveall(work, outer);
  txt cell, nbrs;
  while (lstany(work)) {
    lstpop(work, cell);
    edgenbrs(nbrs, txtstr(cell));
    foritems(txtstr(nbrs), [&](const char* n) { lstmoveto(cands, work, lstfind(cands, n)); });
    lstadd(outer, txtstr(cell));
  }
}

void gridborder(txtlist& holes, txtlist& outer, const txtlist& cells, const txtlist& full) {
  bordercands(holes, cells, full);
  lstclear(outer);
  borderseeds(holes, outer);
  borderflood(holes, outer);
  lstsortuniq(holes);
  lstsortuniq(outer);
}
