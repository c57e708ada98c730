// The index stack and the ring queue against plain models, operation by operation, with
// indices in range (0 .. capacity) and out of it.
#include <algorithm>
#include <deque>
#include <vector>

#include "fuzz/fuzz_fixture.h"
#include "lattice/idxqueue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  int cap = 1 + data[0] % 40;
  idxstack s;
  ringq q;
  fuzzcheck(idxstackalloc(s, cap) == 1 && ringqalloc(q, cap) == 1);
  std::vector<int> ms;  // bottom first
  std::deque<int> mq;
  for (size_t i = 1; i + 1 < size; i += 2) {
    int op = data[i] % 6, v = data[i + 1] % (cap + 3) - 1;  // -1 .. cap + 1
    bool inrange = v >= 0 && v <= cap;  // index 0 is held too (and taken back as 0)
    if (op == 0) {
      bool room = inrange && (std::count(ms.begin(), ms.end(), v) || int(ms.size()) < cap);
      fuzzcheck(idxstackpush(s, v) == (room ? 1 : 0));
      if (room) {
        std::erase(ms, v);
        ms.push_back(v);
      }
    } else if (op == 1) {
      int want = ms.empty() ? 0 : ms.back();
      fuzzcheck(idxstackpop(s) == want);
      if (!ms.empty()) ms.pop_back();
    } else if (op == 2) {
      idxstackremove(s, v);
      if (inrange) std::erase(ms, v);
    } else if (op == 3) {
      bool queued = inrange && std::count(mq.begin(), mq.end(), v);
      bool room = inrange && !queued && int(mq.size()) < cap - 1;
      int r = ringqput(q, v);
      if (room) mq.push_back(v);
      fuzzcheck(queued ? true : r == (room ? 1 : 0));
    } else if (op == 4) {
      int want = mq.empty() ? 0 : mq.front();
      fuzzcheck(ringqget(q) == want);
      if (!mq.empty()) mq.pop_front();
    } else {
      fuzzcheck(ringqcount(q) == int(mq.size()));
      fuzzcheck(s.count == int(ms.size()));
    }
  }
  return 0;
}
