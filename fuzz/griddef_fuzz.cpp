// Grid definitions: lines of comma items as a grid file holds them, built into a grid slot;
// and every item, parsed and written back, parses back to itself.
#include <sstream>
#include <string>

#include "fuzz/fuzz_fixture.h"
#include "grid/builtin.h"
#include "grid/gridslot.h"
#include "lattice/hexitem.h"
#include "lib/txt.h"
#include "lib/txtlist.h"

namespace {

std::string itemback(const std::string& item) {
  hexitem it;
  hexitemparse(it, item.c_str());
  txt out;
  hexitemtext(it, out);
  return txtstr(out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzinit();
  if (size == 0) return 0;
  int level = data[0] % 9;
  std::istringstream in(fuzztext(data + 1, size - 1));
  txtlist lines;
  for (std::string line; std::getline(in, line);) {
    lstadd(lines, line.c_str());
    std::istringstream items(line);
    for (std::string item; std::getline(items, item, ',');) {
      std::string once = itemback(item);
      fuzzcheck(itemback(once) == once);
    }
  }
  slotloadlines(gridslots[2], "FUZZ", lines, level);
  return 0;
}
