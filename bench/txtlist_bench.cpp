// The list operations that loading a file or a large grid repeats for every line or name:
// appending, finding by name, unique adding and sorting must not grow with the list's length.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "lib/txtlist.h"

namespace {

std::vector<std::string> names(int n) {
  std::vector<std::string> v;
  unsigned x = 99;
  for (int i = 0; i < n; i++) {
    x = x * 1103515245u + 12345u;
    v.push_back("cell" + std::to_string(x % 1000003u) + ":AF");
  }
  return v;
}

void BM_AddThenSortUniq(benchmark::State& state) {
  std::vector<std::string> v = names(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    txtlist l;
    for (const std::string& s : v) lstadd(l, s.c_str());
    lstsortuniq(l);
    benchmark::DoNotOptimize(l.head);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AddThenSortUniq)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

// Each name looked for before it is added, as the grid reader does with cell names.
void BM_AddUniq(benchmark::State& state) {
  std::vector<std::string> v = names(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    txtlist l;
    for (const std::string& s : v) lstadduniq(l, s.c_str());
    benchmark::DoNotOptimize(l.head);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AddUniq)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_FindEach(benchmark::State& state) {
  std::vector<std::string> v = names(static_cast<int>(state.range(0)));
  txtlist l;
  for (const std::string& s : v) lstadd(l, s.c_str());
  for (auto _ : state) {
    int sum = 0;
    for (const std::string& s : v) sum += lstfind(l, s.c_str());
    benchmark::DoNotOptimize(sum);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FindEach)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
