// Reading the settings file at start-up: a file that a player or another program has grown
// by many lines must still open the game at once (100,000 lines well under 0.2 s).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/settings.h"
#include "app/shellvals.h"
#include "grid/builtin.h"
#include "lattice/digitsets.h"
#include "screen/shellstate.h"

namespace fs = std::filesystem;

namespace {

// A settings file of the game's own keys, followed by n extra lines in no order.
void writebig(const char* path, int n) {
  FILE* f = fopen(path, "wb");
  fputs("***-Tessak-***\r\nver=3.6\r\ngri=2\r\ntca=50\r\ngv1:A=ABCDEF\r\n", f);
  unsigned x = 12345;
  for (int i = 0; i < n; i++) {
    x = x * 1103515245u + 12345u;
    fprintf(f, "usr%u=%d\r\n", x % 1000003u, i);
  }
  fclose(f);
}

void BM_ReadSettings(benchmark::State& state) {
  std::string dir = (fs::temp_directory_path() / "tessak-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) return;
  std::string old = fs::current_path().string();
  fs::current_path(dir);
  initmodes();
  loadgridids();
  std::strcpy(settingsfile, "BENCH.TXT");
  writebig(settingsfile, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    readsettings();
    benchmark::DoNotOptimize(curgrid);
  }
  fs::current_path(old);
  fs::remove_all(dir);
}
BENCHMARK(BM_ReadSettings)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
