// Runs the whole game (WinMain, its start-up and message loop) on the headless backend in a
// child process forked from the test, so that every run starts from the program's first state.
// Each time the game's loop would wait, the next step of the script runs and queues input;
// after the last one the loop ends. Shared by the tests of the shell and the end-to-end tests.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <vector>

#include "app/mainwnd.h"
#include "app/startup.h"
#include "grid/gridslot.h"
#include "platform/headless.h"
#include "screen/pagedc.h"

using gamestep = std::function<void()>;

// script runs once the start-up is complete (the first paint done) and gives the steps; before,
// when given, runs ahead of the start-up (a screen size, say); show is WinMain's show command.
// The result is 0 when every check of the child held, else its exit status (100 for a crash
// or a signal).
inline int rungame(const std::function<std::vector<gamestep>()>& script,
                   const std::function<void()>& before = {}, int show = SW_SHOWNORMAL) {
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) {
    plat::hlreset();
    if (before) before();
    std::vector<gamestep> steps;
    size_t next = 0;
    bool started = false;
    plat::hlidle([&] {
      if (!started) {
        started = true;
        steps = script();
      }
      if (next >= steps.size()) return false;
      steps[next++]();
      return true;
    });
    EXPECT_EQ(WinMain(nullptr, nullptr, const_cast<char*>(""), show), 0);
    std::fflush(stdout);
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

// The client point of grid point (x, y) of the playing grid, from the last paint's position.
inline POINT gridclient(int x, int y) { return POINT{curdc->curx + x, curdc->cury - y}; }

inline POINT cellpoint(int c) {
  const cell& k = gridslots[0].cells[c];
  return gridclient(k.x, k.y);
}

// Closing the window through its quit question, answered Yes.
inline gamestep closestep() {
  return [] {
    plat::hlboxanswer(IDYES);
    PostMessageA(mainwnd, WM_CLOSE, 0, 0);
  };
}
