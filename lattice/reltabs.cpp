#include "lattice/reltabs.h"

#include "lattice/latnames.h"
#include "lattice/topowalk.h"
#include "lib/modinit.h"

txt relcells;
txt relsides;
txt relcorners;
txt relring;
txt relspokes;
txt reledges;
txt relopp;

static bool reltabsbuilt = false;

void inittopo() {
  trace3(trpfx, "MODULE: ", "V7RMVELKTOPO");
  libinit2b();
  initreltabs();
}

using canonfn = char* (*)(txt& out, const char* name);

// Appends the seeds and their five turns by 60 degrees, each made canonical, to the table.
static void turnsix(txt& table, const char* const* seeds, int nseeds, canonfn canon) {
  txt names[2];
  for (int s = 0; s < nseeds; s++) txtset(names[s], seeds[s]);
  txt turned;
  for (int i = 0; i < 6; i++) {
    for (int s = 0; s < nseeds; s++) {
      txtcat2(table, txtstr(names[s]), ",");
      txtset(turned, txtstr(names[s]));
      rot60(txtstr(turned));
      canon(names[s], txtstr(turned));
    }
  }
}

static void turnone(txt& table, const char* seed, canonfn canon) {
  turnsix(table, &seed, 1, canon);
}

// Three groups of six items: two cells made canonical, four points kept as they are; the
// whole text is turned by 60 degrees between groups.
static void buildopp() {
  txt text, name;
  txtset(text, "C:AB,E:AF,B,C,E,F,");
  for (int g = 0; g < 3; g++) {
    int k = 0;
    foritems(txtstr(text), [&](const char* item) {
      if (k++ < 2) {
        canonlong(name, item);
        txtcat2(relopp, txtstr(name), ",");
      } else {
        txtcat2(relopp, item, ",");
      }
    });
    rot60(txtstr(text));
  }
}

void initreltabs() {
  if (reltabsbuilt) return;
  const char* corners[2] = {"A:AB", "A:AF"};
  turnone(relcells, ":AB", canonlong);
  turnone(relsides, "B:AF", canonlong);
  turnsix(relcorners, corners, 2, canonlong);
  txtset2(relring, txtstr(relsides), txtstr(relcorners));
  turnone(relspokes, ":A", canonedgelong);
  turnone(reledges, "C:A", canonedgelong);
  buildopp();
  reltabsbuilt = true;
}
