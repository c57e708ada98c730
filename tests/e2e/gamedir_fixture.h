// The end-to-end tests run the game in a fresh temporary folder made the current directory, so
// that its settings file starts absent and is removed with the folder.
#pragma once

#include <gtest/gtest.h>

#include <string>

class GameDirTest : public ::testing::Test {
 protected:
  std::string dir, olddir;
  void SetUp() override;
  void TearDown() override;
};
