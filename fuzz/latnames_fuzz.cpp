// Lattice names of points, cells and edges, on any text. For a name of the lattice's own
// letters (a path of A..F with counts, one ':' and its suffix, an optional "X" in front), a
// canonical name is its own canonical name, and the compact and the long form name the same
// place.
#include <algorithm>
#include <string>

#include "fuzz/fuzz_fixture.h"
#include "lattice/latnames.h"
#include "lib/txt.h"

namespace {

std::string canon(char mode, const std::string& s, bool edge) {
  txt out;
  return edge ? canonedge(out, mode, s.c_str()) : canonname(out, mode, s.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzinit();
  std::string s = fuzztext(data, size);
  bool named = s.find_first_not_of("ABCDEFabcdef0123456789:X") == std::string::npos &&
               std::count(s.begin(), s.end(), ':') <= 1;
  for (bool edge : {false, true}) {
    if (!named) {
      canon('L', s, edge);
      canon('C', s, edge);
      continue;
    }
    std::string lng = canon('L', s, edge), compact = canon('C', s, edge);
    fuzzcheck(canon('L', lng, edge) == lng);
    fuzzcheck(canon('L', compact, edge) == lng);
    fuzzcheck(canon('C', lng, edge) == compact);
  }
  txt out;
  cellhexes(out, s.c_str());
  edgenbrs(out, s.c_str());
  nbrpoints(out, s.c_str());
  pathsum(s.c_str(), "ABCDEF");
  return 0;
}
