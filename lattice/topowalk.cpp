/*
 * Appends a relative name to a point's path, null counting as empty, and canonicalises the result.
 */
#include "lattice/topowalk.h"

#include "lattice/latnames.h"

void relat(txt& out, const char* point, const char* rel) { canonlongof(out, point, rel); }

int relin(const txtlist& l, const char* point, const char* rel) {
  txt name;
  relat(name, point, rel);
  // Any nonzero result becomes exactly 1.
  return lstfind(l, txtstr(name)) != 0;
}
