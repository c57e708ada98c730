// Key=value lists read from lines as a file gives them: after a key is set, getting it gives
// the value set, and deleting it takes one entry of it away.
#include <sstream>
#include <string>

#include "fuzz/fuzz_fixture.h"
#include "lib/kvlist.h"
#include "lib/txt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(fuzztext(data, size));
  kvlist l;
  std::string line;
  while (std::getline(in, line)) lstadd(l, line.c_str());
  lstsort(l);
  for (int n = 1; n <= lstcount(l); n++) {
    txt key, value;
    kvsplit(l, key, value, n);
    kvgetint(l, txtstr(key));
    kvcount(l, txtstr(key));
  }
  // The last line names a key and a value to set.
  std::string key = line.substr(0, line.find('=')), value;
  if (key.size() < line.size()) value = line.substr(key.size() + 1);
  // Values come back without the spaces at their ends.
  bool plain = !key.empty() && key[0] != ' ' && key.find_first_of("\r\n") == std::string::npos &&
               value.find_first_of("\r\n") == std::string::npos &&
               (value.empty() || (value.front() != ' ' && value.back() != ' '));
  if (!plain) return 0;
  kvset(l, key.c_str(), value.c_str());
  txt got;
  fuzzcheck(kvget(l, got, key.c_str()) != 0);
  fuzzcheck(txtstr(got) == value);
  int held = kvcount(l, key.c_str());  // a file can hold a key twice: one entry goes
  kvdel(l, key.c_str());
  fuzzcheck(kvcount(l, key.c_str()) == held - 1);
  return 0;
}
