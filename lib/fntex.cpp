#include "lib/fntex.h"

#include <cstring>

#include "lib/ctextedit.h"
#include "lib/ctextsearch.h"
#include "lib/modinit.h"

namespace {

// Moves w on to just after the next c; 0 when there is none. The bytes skipped go to out.
int skipto(char* w, char c, txt* out) {
  char* at = strchr(w, c);
  if (!at) return 0;
  if (out) txtcatmid(*out, w, 1, static_cast<int>(at - w));
  memmove(w, at + 1, strlen(at + 1) + 1);
  return 1;
}

}  // namespace

int fntex(txt& out, const char* expr) {
  txt work;
  txtset(work, expr);
  char* w = txtstr(work);
  if (!eatpfx(w, "FNTEX(")) {
    txtset(out, expr);
    return 1;
  }
  txtclear(out);
  for (;;) {
    trace2("---------glo: ", txtstr(out));
    trace2("-gli: ", w);
    if (!*w) return 0;
    if (eatpfx(w, "xvg")) {
      txtcat(out, ",");
    } else if (eatpfx(w, "\"")) {
      if (!skipto(w, '"', &out)) return 0;
    } else if (eatpfx(w, "vi(")) {
      if (!skipto(w, ')', nullptr)) return 0;
    } else {
      return eatpfx(w, ")");
    }
    eatpfx(w, ",");
  }
}
