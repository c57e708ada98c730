// Shared set-up of the shell tests: the headless backend, the shell's values at their start
// values, and (for the file tests) a fresh temporary folder made the current directory.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/workdir_fixture.h"

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// The current directory is a fresh temporary folder for the test's length.
class FileTest : public AppTest {
 protected:
  workdir work;
  std::string dir;
  void SetUp() override;
  void TearDown() override;
  std::string read(const std::string& name) const;  // the file's bytes, "" when missing
  void write(const std::string& name, const std::string& bytes) const;
};

void resetshell();
void loaddemogrid(int n);  // grid n of the demo into slot 0, ready to play
