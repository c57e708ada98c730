// Shared set-up of the side-panel, picker, tool-tip and popup tests: the shell's values reset,
// a 1024 x 768 screen, and a white stand-in main window at (100, 100), 900 x 700 client pixels.
#pragma once

#include "platform/win.h"
#include "tests/app/app_fixture.h"

class UiTest : public AppTest {
 protected:
  HWND win = nullptr;
  void SetUp() override;
  void TearDown() override;
};

void resetui();
// Lays out the panel for play in mode 5 and computes the picker's points as the first paint does.
void makeplaypanel();
