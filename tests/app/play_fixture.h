// Set-up of the play, command and layout tests: a main window on the headless backend, the
// drawing contexts made from it, and grid 1 of the demo loaded through the grid switch.
#pragma once

#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/win.h"
#include "tests/app/app_fixture.h"

class PlayTest : public FileTest {
 protected:
  HWND win = nullptr;
  void SetUp() override;
  void TearDown() override;
  // Makes the drawing contexts from the window, as the first paint does.
  void makedcs();
};

void resetplay();
// The beeps since the last call, as "freq/ms" items.
std::string beeps();
int findcell(int empty, int given);  // first cell of slot 0 that is so, 0 for none
