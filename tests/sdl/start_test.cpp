// The backend chosen at start, the program without a display, and Beep's timing. Each case runs
// in a fresh child process, since SDL and the backend in use are chosen once per process.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/backend/sdl/sdl.h"
#include "platform/backend/sdl/sdl_internal.h"
#include "platform/win.h"
#include "tests/envvar.h"
#include "tests/sdl/xvfb_fixture.h"
#include "tests/sdl/xvfbserver.h"

using namespace plat;

namespace {

class sdlstart : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

void nodisplay() {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
}

// One line on stderr, and nothing else.
const char* const oneline = "^Tessak needs a display to show its window: [^\n]+\n$";

// No display named, or one named that no server answers (SDL would otherwise draw offscreen).
TEST_F(sdlstart, WithoutADisplayTheProgramSaysSoInOneLineAndExits) {
  for (const char* display : {"", ":4095"}) {
    SCOPED_TRACE(display);
    EXPECT_EXIT(
        {
          nodisplay();
          if (*display) setenv("DISPLAY", display, 1);
          backendset(sdlbackend());
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(1), oneline);
  }
}

TEST_F(sdlstart, SdlIsTheDefaultAndHeadlessIsChosenByTheEnvironment) {
  EXPECT_EXIT(
      {
        nodisplay();
        unsetenv("TESSAK_BACKEND");
        GetTickCount();
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(1), oneline);
  EXPECT_EXIT(
      {
        nodisplay();
        setenv("TESSAK_BACKEND", "headless", 1);
        std::_Exit(std::string(thebackend().name()) == "headless" && GetTickCount() == 0 ? 5 : 6);
      },
      ::testing::ExitedWithCode(5), "");
}

// Without a sound card the audio library's complaints stay off the terminal: the first beep
// says so in one line, the later ones say nothing.
TEST_F(sdlstart, WithoutASoundCardTheFirstBeepSaysSoInOneLine) {
  for (const char* driver : std::initializer_list<const char*>{"alsa", nullptr}) {
    SCOPED_TRACE(driver ? driver : "default");
    EXPECT_EXIT(
        {
          setenv("SDL_VIDEODRIVER", "dummy", 1);
          setorunset("SDL_AUDIODRIVER", driver);
          backendset(sdlbackend());
          Beep(800, 10);
          Beep(900, 10);
          std::fflush(nullptr);
          std::_Exit(5);
        },
        ::testing::ExitedWithCode(5), "^Tessak: no sound device[^\n]*\n$");
  }
}

// Beep(800, 80) returns after about 80 ms: with SDL's dummy audio driver, and with no audio
// device at all. The child exits 5 when it took 75 to 300 ms.
void timedbeep(const char* audiodriver) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", audiodriver, 1);
  backendset(sdlbackend());
  Beep(800, 10);  // the device opens at the first tone
  auto t0 = std::chrono::steady_clock::now();
  BOOL ok = Beep(800, 80);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
  std::fprintf(stderr, "took %ld ms\n", long(ms));
  std::_Exit(ok && ms >= 75 && ms <= 300 ? 5 : 6);
}

TEST_F(sdlstart, BeepTakesItsLengthWithTheDummyAudioDriver) {
  EXPECT_EXIT(timedbeep("dummy"), ::testing::ExitedWithCode(5), "took");
}

TEST_F(sdlstart, BeepTakesItsLengthWithoutAnAudioDevice) {
  EXPECT_EXIT(timedbeep("no-such-driver"), ::testing::ExitedWithCode(5), "took");
}

// The display starts without the input method's compose table, in the C locale and without the
// session's message bus; the environment is the user's again afterwards (programs the game
// starts inherit it), whether it named a table, a locale or a bus or not.
TEST_F(sdlstart, TheSettingsForAQuickStartArePutBackOnceTheDisplayIsUp) {
  struct setting {
    const char* var;
    const char* user;
  };
  for (setting c : {setting{"XCOMPOSEFILE", "/home/player/.XCompose"}, setting{"XCOMPOSEFILE", nullptr},
                    setting{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus"},
                    setting{"DBUS_SESSION_BUS_ADDRESS", nullptr}, setting{"LC_ALL", "fr_FR.UTF-8"},
                    setting{"LC_ALL", nullptr}}) {
    SCOPED_TRACE(std::string(c.var) + "=" + (c.user ? c.user : "unset"));
    EXPECT_EXIT(
        {
          setenv("SDL_VIDEODRIVER", "dummy", 1);
          setorunset(c.var, c.user);
          backendset(sdlbackend());
          const char* now = std::getenv(c.var);
          bool same = c.user ? now && std::string(now) == c.user : now == nullptr;
          std::_Exit(same ? 5 : 6);
        },
        ::testing::ExitedWithCode(5), "");
  }
}

// A bus that listens where the environment says, and hangs up on whoever knocks: SDL, started
// by the backend and playing a tone, never knocks (SDL alone connects as it starts).
TEST_F(sdlstart, TheDisplayAndTheSoundStartWithoutTheSessionBus) {
  EXPECT_EXIT(
      {
        std::string dir = "/tmp/tessak-busXXXXXX";
        if (!mkdtemp(dir.data())) std::_Exit(7);
        sockaddr_un a = {};
        a.sun_family = AF_UNIX;
        std::snprintf(a.sun_path, sizeof a.sun_path, "%s/bus", dir.c_str());
        int bus = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (bus < 0) std::_Exit(7);
        if (bind(bus, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) std::_Exit(7);
        if (listen(bus, 4) != 0) std::_Exit(7);
        std::atomic<bool> knocked{false};
        std::atomic<bool> done{false};
        std::thread door([&] {
          while (!done) {
            int c = accept(bus, nullptr, nullptr);
            if (c >= 0) {
              knocked = true;
              close(c);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
          }
        });
        setenv("DBUS_SESSION_BUS_ADDRESS", (std::string("unix:path=") + a.sun_path).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        backendset(sdlbackend());
        Beep(800, 10);
        done = true;
        door.join();
        unlink(a.sun_path);
        rmdir(dir.c_str());
        std::_Exit(knocked ? 6 : 5);
      },
      ::testing::ExitedWithCode(5), "");
}

// On an X server that shares no memory with the program (a remote one) the frames go through
// SDL's window surface: the window shows its pixels, and nothing is printed.
TEST_F(sdlstart, WithoutSharedMemoryTheFramesGoThroughSdlAndNothingIsPrinted) {
  EXPECT_EXIT(
      {
        pid_t server = 0;
        std::string display = xvfbstart("640x480x24", server, {"-extension", "MIT-SHM"});
        if (display.empty()) std::_Exit(7);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        backendset(sdlbackend());
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hbrBackground = CreateSolidBrush(RGB(0x20, 0x80, 0x40));
        wc.lpszClassName = "noshm";
        RegisterClassA(&wc);
        HWND w = CreateWindowExA(0, "noshm", "No shared memory", WS_POPUP, 50, 40, 120, 90, nullptr,
                                 nullptr, nullptr, nullptr);
        ShowWindow(w, SW_SHOW);
        UpdateWindow(w);
        Display* d = XOpenDisplay(display.c_str());
        bool shown = false;
        for (int i = 0; d && i < 200 && !shown; ++i) {
          pumpfor(10);
          std::vector<uint32_t> px = xshot(d, 100, 80, 1, 1);
          shown = px.size() == 1 && px[0] == 0x208040;
        }
        kill(server, SIGTERM);
        std::fflush(nullptr);
        std::_Exit(shown ? 5 : 6);
      },
      ::testing::ExitedWithCode(5), "^$");
}

// The game keeps the desktop's screen saver working, as a windowed program on Windows does.
TEST_F(sdlstart, TheScreenSaverStaysTheDesktops) {
  EXPECT_EXIT(
      {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        backendset(sdlbackend());
        std::_Exit(SDL_IsScreenSaverEnabled() ? 5 : 6);
      },
      ::testing::ExitedWithCode(5), "");
}

}  // namespace

