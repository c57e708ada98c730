// The game on the SDL backend under a private Xvfb: the three repaints with their frame pushed
// to the X server, the peak memory after the nine rules pages and after the largest grid at
// cell size 70, and the start-up time (program started to main window mapped) beside that of
// a bare SDL window, the floor, and of another game of the user's choice (TESSAK_PEER).
// The program runs itself again for the measures that need a fresh process: TESSAK_SDLBENCH
// names the part a child runs. Like the tests it starts on the headless backend
// (TESSAK_BACKEND=headless, as make bench runs it), since the backend is chosen while the
// program's globals are made; the parts that show the game then turn to SDL.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/startup.h"
#include "bench/gamedrive.h"
#include "platform/backend/backend.h"
#include "platform/backend/sdl/sdl.h"
#include "screen/appmode.h"
#include "tests/childread.h"
#include "tests/relaybackend.h"
#include "tests/sdl/xvfbserver.h"

using namespace gamedrive;

namespace {

// The SDL backend with a script run whenever the game's loop would wait; when the script has
// nothing more to do the loop ends.
struct scriptedsdl final : relaybackend {
  std::function<bool()> idle;
  scriptedsdl() : relaybackend(plat::sdlbackend()) {}
  void wait(int) override {
    if (idle && idle()) return real->wait(0);
    idle = nullptr;
    PostQuitMessage(0);
    real->wait(0);
  }
};

scriptedsdl* backend = nullptr;

// What the screen shows reaches the X server (the backend pushes at every wait).
void push() { backend->real->wait(0); }

void toplay(int grid, int size) {
  if (modeis(rulesmode, rulesmode)) command(cmdbackgrid);
  setsize(size);
  pickgrid(grid);
  push();
}

void BM_SdlFullRepaint(benchmark::State& state) {
  toplay(int(state.range(0)), int(state.range(1)));
  for (auto _ : state) {
    fullrepaint();
    push();
  }
}

void BM_SdlForegroundRepaint(benchmark::State& state) {
  toplay(int(state.range(0)), int(state.range(1)));
  for (auto _ : state) {
    forerepaint();
    push();
  }
}

// The X pointer over the first given cell, as a player's is over what they click: the cursor
// the game sets while it works (the wait cursor) then shows, and its changes are part of the
// frames. SDL takes the pointer's coming in from the events pushed after.
void pointerover() {
  std::vector<POINT> cells = givencells(1);
  Display* d = XOpenDisplay(nullptr);
  if (cells.empty() || !d) {
    if (d) XCloseDisplay(d);
    return;
  }
  POINT s = cells[0];
  ClientToScreen(mainwnd, &s);
  XWarpPointer(d, None, DefaultRootWindow(d), 0, 0, 0, 0, int(s.x), int(s.y));
  XSync(d, False);
  XCloseDisplay(d);
  for (int i = 0; i < 25; ++i) {
    push();
    usleep(2000);
  }
}

// Clicks on two given cells in turn: the window procedure gets the button messages as the
// loop would hand them over; the paint follows at once, then the frame goes out.
void BM_SdlClickToFrame(benchmark::State& state) {
  toplay(int(state.range(0)), int(state.range(1)));
  pointerover();
  clickrow(state, [](POINT p) {
    LPARAM lp = MAKELPARAM(p.x, p.y);
    SendMessageA(mainwnd, WM_LBUTTONDOWN, 1, lp);
    SendMessageA(mainwnd, WM_LBUTTONUP, 0, lp);
    UpdateWindow(mainwnd);
    push();
  });
}

// A child's part: the game run with a script, in a folder of its own.
int rungame(std::function<bool()> script) {
  char dir[] = "/tmp/tessak-sdlbench-XXXXXX";
  if (!mkdtemp(dir) || chdir(dir) != 0) return 1;
  backend = new scriptedsdl;
  backend->idle = std::move(script);
  plat::backendset(backend);
  WinMain(nullptr, nullptr, const_cast<char*>(""), SW_SHOWNORMAL);
  std::string rm = std::string("rm -rf ") + dir;
  int rc = std::system(rm.c_str()) == 0 ? 0 : 1;
  // The measuring process ends here: nothing of the game's teardown is measured.
  std::fflush(nullptr);
  std::_Exit(rc);
}

int childframes(int argc, char** argv) {
  benchmark::RegisterBenchmark("BM_SdlFullRepaint", BM_SdlFullRepaint)->Apply(gridargs);
  benchmark::RegisterBenchmark("BM_SdlForegroundRepaint", BM_SdlForegroundRepaint)->Apply(gridargs);
  benchmark::RegisterBenchmark("BM_SdlClickToFrame", BM_SdlClickToFrame)->Apply(gridargs);
  benchmark::Initialize(&argc, argv);
  bool ran = false;
  return rungame([&] {
    // Set first: a message loop the benchmarks open (a box) must not run them again.
    if (ran) return false;
    ran = true;
    benchmark::RunSpecifiedBenchmarks();
    return false;
  });
}

// Prints the peak memory once the nine rules pages (or the largest grid at 70) were shown.
int childpeak(bool rules) {
  bool done = false;
  return rungame([&] {
    if (done) return false;
    done = true;
    if (rules) {
      command(cmdrules);
      for (int page = 1; page <= 9; page++) {
        while (rulepage < page) command(cmdnextpage);
        forerepaint();
        push();
      }
    } else {
      toplay(5, 70);
      fullrepaint();
      push();
    }
    std::printf("peak %.1f\n", peakmb());
    std::fflush(stdout);
    return false;
  });
}

// The private X server --------------------------------------------------------------------------

pid_t server = 0;

// Runs this program again as the child part; its standard output.
std::string runpart(const char* part, std::vector<std::string> args = {}) {
  int fd[2];
  if (pipe(fd) != 0) return "";
  pid_t pid = fork();
  if (pid == 0) {
    close(fd[0]);
    dup2(fd[1], 1);
    setenv("TESSAK_SDLBENCH", part, 1);
    std::vector<char*> argv = {const_cast<char*>("/proc/self/exe")};
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv("/proc/self/exe", argv.data());
    _exit(127);
  }
  close(fd[1]);
  int status = 0;
  std::string out = childread(pid, fd[0], status);
  if (status != 0) std::fprintf(stderr, "the part %s ended with status %d\n", part, status);
  return out;
}

void peak(benchmark::State& state, const char* part) {
  double mb = 0;
  for (auto _ : state) {
    std::string out = runpart(part);
    if (std::sscanf(out.c_str(), "peak %lf", &mb) != 1) return state.SkipWithError("the run failed");
  }
  state.counters["peak_MB"] = mb;
}

void BM_SdlPeakAfterNineRulesPages(benchmark::State& state) { peak(state, "peakrules"); }

void BM_SdlPeakLargestGridAt70(benchmark::State& state) { peak(state, "peakgrid"); }

// A window gone before its name could be read is not the one looked for.
int xquiet(Display*, XErrorEvent*) { return 0; }

// The main window's caption, which also names the settings file.
const char* const gametitle = "Tessak demo 169";

// The window a start-up waits for: the one of that title, or (no title) the first window with
// a title that the started process maps.
struct awaited {
  const char* title = nullptr;
  pid_t pid = 0;
};

// The process that made a window, as the window says (0 when it does not say).
pid_t windowpid(Display* d, Window w) {
  Atom prop = XInternAtom(d, "_NET_WM_PID", False), type = None;
  int format = 0;
  unsigned long n = 0, left = 0;
  unsigned char* data = nullptr;
  pid_t pid = 0;
  if (XGetWindowProperty(d, w, prop, 0, 1, False, XA_CARDINAL, &type, &format, &n, &left, &data) ==
          Success && data && n == 1 && format == 32)
    pid = pid_t(*reinterpret_cast<unsigned long*>(data));
  if (data) XFree(data);
  return pid;
}

bool isawaited(Display* d, Window w, const awaited& a) {
  char* name = nullptr;
  bool named = XFetchName(d, w, &name) && name && *name;
  bool hit = named && (a.title ? std::strcmp(name, a.title) == 0 : windowpid(d, w) == a.pid);
  if (name) XFree(name);
  return hit;
}

// Start-up: the program started, until the awaited window is mapped on the X server.
bool mapped(Display* d, const awaited& a, double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int fd = ConnectionNumber(d);
  while (std::chrono::steady_clock::now() < end) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == MapNotify && isawaited(d, e.xmap.window, a)) return true;
    }
    pollfd p = {fd, POLLIN, 0};
    poll(&p, 1, 10);
  }
  return false;
}

// A command line cut at its blanks (no shell, no quoting).
std::vector<std::string> words(const char* line) {
  std::vector<std::string> w;
  std::string cur;
  for (const char* c = line;; ++c) {
    if (*c && *c != ' ' && *c != '\t') {
      cur += *c;
      continue;
    }
    if (!cur.empty()) w.push_back(cur);
    cur.clear();
    if (!*c) return w;
  }
}

void startup(benchmark::State& state, const std::vector<std::string>& command, const char* title,
             bool settings) {
  Display* d = XOpenDisplay(nullptr);
  if (!d) return state.SkipWithError("no X server");
  XSetErrorHandler(xquiet);
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  XSync(d, False);
  char dir[] = "/tmp/tessak-start-XXXXXX";
  if (!mkdtemp(dir)) return state.SkipWithError("no folder");
  std::string file = std::string(dir) + "/" + gametitle + ".TXT";
  // The largest grid is the current one, at cell size 70.
  if (settings) {
    FILE* f = std::fopen(file.c_str(), "wb");
    if (f) std::fputs("gri=5\r\ntca=70\r\n", f);
    if (f) std::fclose(f);
  }
  std::vector<char*> argv;
  for (const std::string& w : command) argv.push_back(const_cast<char*>(w.c_str()));
  argv.push_back(nullptr);
  // The program's environment is this one's without the backend's choice.
  std::vector<char*> envp;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "TESSAK_BACKEND=", 15) != 0) envp.push_back(*e);
  envp.push_back(nullptr);
  // Spawned, not forked: the time starts as close to the program's start as it can, without
  // the copying of this process's memory that a fork would add to it.
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addchdir_np(&fa, dir);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data()) != 0) {
      posix_spawn_file_actions_destroy(&fa);
      return state.SkipWithError("the program did not start");
    }
    bool ok = mapped(d, {title, pid}, 20);
    auto t1 = std::chrono::steady_clock::now();
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (!ok) {
      posix_spawn_file_actions_destroy(&fa);
      return state.SkipWithError("no window was mapped");
    }
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    XSync(d, True);
  }
  posix_spawn_file_actions_destroy(&fa);
  std::string rm = std::string("rm -rf ") + dir;
  if (std::system(rm.c_str()) != 0) state.SkipWithError("folder not removed");
  XCloseDisplay(d);
}

void BM_StartupGameLargestGridAt70(benchmark::State& state) {
  startup(state, {TESSAK_GAME}, gametitle, true);
}

void BM_StartupBareSdlWindow(benchmark::State& state) { startup(state, {TESSAK_BARE}, "bare", false); }

// Another game to compare with, of the user's choice: TESSAK_PEER is its command line (program
// path, then arguments, cut at blanks), measured the same way up to the first window with a
// title that it maps, or the window TESSAK_PEER_TITLE names.
void BM_StartupPeer(benchmark::State& state) {
  const char* peer = getenv("TESSAK_PEER");
  std::vector<std::string> command = words(peer ? peer : "");
  if (command.empty()) return state.SkipWithError("no peer: TESSAK_PEER names none");
  const char* title = getenv("TESSAK_PEER_TITLE");
  startup(state, command, title && *title ? title : nullptr, false);
}

// The measures of the parent, the one that owns the X server.
void parentbenchmarks() {
  benchmark::RegisterBenchmark("BM_SdlPeakAfterNineRulesPages", BM_SdlPeakAfterNineRulesPages)
      ->Iterations(1)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_SdlPeakLargestGridAt70", BM_SdlPeakLargestGridAt70)
      ->Iterations(1)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_StartupGameLargestGridAt70", BM_StartupGameLargestGridAt70)
      ->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_StartupBareSdlWindow", BM_StartupBareSdlWindow)
      ->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_StartupPeer", BM_StartupPeer)
      ->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  setvbuf(stdout, nullptr, _IOLBF, 0);
  if (const char* part = getenv("TESSAK_SDLBENCH")) {
    if (!std::strcmp(part, "frames")) return childframes(argc, argv);
    return childpeak(!std::strcmp(part, "peakrules"));
  }
  // The headless backend's screen size: the game lays its window out for the screen, so both
  // benchmarks paint the same window.
  std::string display = xvfbstart("1920x1080x24", server);
  if (display.empty()) {
    std::fprintf(stderr, "Xvfb did not start\n");
    return 1;
  }
  setenv("DISPLAY", display.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The frames first, from a child of their own (its report is printed as it stands).
  std::vector<std::string> args(argv + 1, argv + argc);
  std::fputs(runpart("frames", args).c_str(), stdout);
  std::fflush(stdout);
  parentbenchmarks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
  return 0;
}
