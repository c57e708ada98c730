#include "lattice/topowalk.h"

#include "lattice/latnames.h"

void relat(txt& out, const char* point, const char* rel) {
  txt joined;
  txtset2(joined, point, rel);
  canonlong(out, txtstr(joined));
}

int relin(const txtlist& l, const char* point, const char* rel) {
  txt name;
  relat(name, point, rel);
  return lstfind(l, txtstr(name)) != 0;
}
