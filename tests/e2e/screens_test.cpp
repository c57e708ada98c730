// Pictures of the game as a player sees it, kept for a person to look at: the grid with its
// panel, and the first two rules pages, written under the test's build folder as screens/*.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/gamerun_fixture.h"

namespace fs = std::filesystem;

namespace {

TEST(Screens, GridPanelAndRulesPagesAreWrittenAsPictures) {
  fs::path dir = fs::current_path() / "screens";
  fs::create_directories(dir);
  auto shot = [dir](const char* name) {
    return [dir, name] { EXPECT_TRUE(plat::hlpng(mainwnd, (dir / name).string().c_str())) << name; };
  };
  int status = rungame([&] {
    return std::vector<gamestep>{shot("grid.png"),
                                 [] { PostMessageA(mainwnd, WM_COMMAND, 24, 0); },
                                 shot("rules1.png"),
                                 [] { PostMessageA(mainwnd, WM_COMMAND, 26, 0); },
                                 shot("rules2.png"),
                                 [] { PostMessageA(mainwnd, WM_COMMAND, 23, 0); },
                                 closestep()};
  });
  EXPECT_EQ(status, 0);
  for (const char* name : {"grid.png", "rules1.png", "rules2.png"}) EXPECT_TRUE(fs::exists(dir / name)) << name;
}

}  // namespace
