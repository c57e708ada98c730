// Date texts and calendar arithmetic on any text and any numbers: a valid date moved forward
// by n days and back by n days is the date again.
#include <cstring>
#include <string>

#include "fuzz/fuzz_fixture.h"
#include "lib/dates.h"
#include "lib/txt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string s = fuzztext(data, size);
  int16_t y = 0, m = 0, d = 0;
  datesplit(s.c_str(), &y, &m, &d);
  char buf[64];
  daycode(buf, s.c_str());
  txt out;
  for (int style : {0, 1, 3}) datetext(out, style, s.c_str());
  weekno(y, m, d);
  dayofyear(y, m, d);
  wkday(y, m, d);
  mondays(y, m);
  monthname(buf, m);
  dayname(buf, d);
  if (datevalid(y, m, d) && size >= 10) {
    int n = static_cast<int16_t>(data[8] | data[9] << 8) % 3000;
    int16_t y2 = y, m2 = m, d2 = d;
    dayadd(&y2, &m2, &d2, n);
    dayadd(&y2, &m2, &d2, -n);
    fuzzcheck(y2 == y && m2 == m && d2 == d);
  }
  return 0;
}
