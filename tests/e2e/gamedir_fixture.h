// The end-to-end tests run the game in a fresh temporary folder made the current directory,
// where it finds and writes its settings and progress file.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/workdir_fixture.h"

inline const char* const settingsname = "Tessak demo 169.TXT";

class GameDir : public ::testing::Test {
 protected:
  workdir work;
  std::string dir;
  void SetUp() override;
  void TearDown() override;
};

std::string readfile(const std::string& path);  // the file's bytes, "" when missing
void writefile(const std::string& path, const std::string& bytes);
