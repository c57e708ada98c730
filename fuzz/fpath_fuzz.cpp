// Paths: taken apart and built again whole, a built path gives itself again (a doubled
// separator takes one round of clean-up to go); the clean-up and join operations on any
// text. Dots next to dots or spaces are cleaned up further at every round, so such texts
// are only run through.
#include <string>

#include "fuzz/fuzz_fixture.h"
#include "lib/fpath.h"
#include "lib/txt.h"

namespace {

std::string parts(const char* path) {
  fpath p;
  fpparse(p, path);
  txt out;
  return fpbuild(p, out, "URFX");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string s = fuzztext(data, size);
  std::string twice = parts(parts(s.c_str()).c_str());
  bool dotsplain = s.find("..") == std::string::npos && s.find(". ") == std::string::npos &&
                   s.find(" .") == std::string::npos;
  fuzzcheck(!dotsplain || parts(twice.c_str()) == twice);
  size_t half = s.size() / 2;
  std::string a = s.substr(0, half), b = s.substr(half);
  txt out;
  pathjoin(out, a.c_str(), b.c_str());
  fptail(out, s.c_str());
  fphead(out, s.c_str());
  for (char* (*op)(char*) : {squeezeslash, squeezedots}) {
    std::string t = s;
    op(t.data());
  }
  std::string t = s;
  toslash(t.data());
  tobslash(t.data());
  return 0;
}
