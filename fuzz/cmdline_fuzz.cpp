// The command line: split into arguments and joined again, a line gives the same arguments.
#include <string>
#include <vector>

#include "fuzz/fuzz_fixture.h"
#include "platform/win32/kernelint.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string s = fuzztext(data, size);
  std::vector<std::string> args = plat::cmdlinesplit(s.c_str());
  fuzzcheck(plat::cmdlinesplit(plat::cmdlinejoin(args).c_str()) == args);
  return 0;
}
