#include "grid/gridedit.h"

#include "grid/grid.h"
#include "grid/gridnames.h"
#include "grid/refresh.h"
#include "lib/txtlist.h"

void hexadd(grid& g, const char* name) {
  if (hexbyname(g, name) == 0) lstins(g.fullhexes, name);
}

void hexdel(grid& g, const char* name) {
  int h = hexbyname(g, name);
  if (h <= 0) return;
  lstdel(g.fullhexes, h);
  gridinvalidate(g);
}
