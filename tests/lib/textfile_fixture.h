// A fresh temporary folder per test, removed with everything in it afterwards, and helpers that
// write and read files byte for byte.
#pragma once

#include <gtest/gtest.h>

#include <string>

class TempFolder : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string path(const char* name) const;             // dir/name
  std::string put(const char* name, const std::string& bytes);  // writes the file, returns its path
  static std::string bytes(const std::string& path);    // whole file, "" when missing

  std::string dir;
};

// A FIFO made at path; false when none could be made (Windows has none).
bool makefifo(const std::string& path);
// True when file permissions stop this process: not for root, and not on Windows, where a
// file's mode only marks it read-only.
bool permissionsstop();
