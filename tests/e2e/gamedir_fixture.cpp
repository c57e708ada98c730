#include "tests/e2e/gamedir_fixture.h"

#include <stdlib.h>

#include <filesystem>

namespace fs = std::filesystem;

void GameDirTest::SetUp() {
  std::string t = (fs::temp_directory_path() / "tessak-e2e-XXXXXX").string();
  ASSERT_NE(mkdtemp(t.data()), nullptr);
  dir = t;
  olddir = fs::current_path().string();
  fs::current_path(dir);
}

void GameDirTest::TearDown() {
  fs::current_path(olddir);
  std::error_code ec;
  fs::remove_all(dir, ec);
}
