// The backend chosen at start, the program without a display, and Beep's timing. Each case runs
// in a fresh child process, since SDL and the backend in use are chosen once per process.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/backend/sdl/sdl.h"
#include "platform/backend/sdl/sdl_internal.h"
#include "platform/win.h"
#include "tests/envvar.h"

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

// The display starts without the input method's compose table; the environment is the user's
// again afterwards (programs the game starts inherit it), whether it named a table or not.
TEST_F(sdlstart, TheComposeTableSettingIsPutBackOnceTheDisplayIsUp) {
  for (const char* user : {"/home/player/.XCompose", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(user ? user : "unset");
    EXPECT_EXIT(
        {
          setenv("SDL_VIDEODRIVER", "dummy", 1);
          setorunset("XCOMPOSEFILE", user);
          backendset(sdlbackend());
          const char* now = std::getenv("XCOMPOSEFILE");
          bool same = user ? now && std::string(now) == user : now == nullptr;
          std::_Exit(same ? 5 : 6);
        },
        ::testing::ExitedWithCode(5), "");
  }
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

