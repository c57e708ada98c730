// Pictures of the game as a player sees it, kept for a person to look at: the grid with its
// panel, the panel alone three times enlarged, and the splash, written under the test's build
// folder as screens/*.png (the rules pages have pictures of their own, from test_app).
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/popwin.h"
#include "tests/gamerun_fixture.h"

namespace fs = std::filesystem;

namespace {

// The panel's column of the window's picture, enlarged three times without smoothing.
bool panelpicture(const fs::path& whole, const fs::path& out) {
  cairo_surface_t* src = cairo_image_surface_create_from_png(whole.string().c_str());
  cairo_surface_t* dst = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 80 * 3, 510 * 3);
  cairo_t* cr = cairo_create(dst);
  cairo_scale(cr, 3, 3);
  cairo_set_source_surface(cr, src, -18, -28);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_destroy(cr);
  bool ok = cairo_surface_status(src) == CAIRO_STATUS_SUCCESS &&
            cairo_surface_write_to_png(dst, out.string().c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(dst);
  cairo_surface_destroy(src);
  return ok;
}

// The game runs in a folder of its own (it writes its files where it starts); the pictures go
// to screens/ beside the test program's folder.
class Screens : public ::testing::Test {
 protected:
  fs::path dir, olddir, gamedir;
  void SetUp() override {
    olddir = fs::current_path();
    dir = olddir / "screens";
    fs::create_directories(dir);
    std::string t = (fs::temp_directory_path() / "tessak-screens-XXXXXX").string();
    ASSERT_NE(mkdtemp(t.data()), nullptr);
    gamedir = t;
    fs::current_path(gamedir);
  }
  void TearDown() override {
    fs::current_path(olddir);
    std::error_code ec;
    fs::remove_all(gamedir, ec);
  }
};

TEST_F(Screens, GridPanelAndSplashAreWrittenAsPictures) {
  fs::path dir = this->dir;
  auto shot = [dir](const char* name) {
    return [dir, name] { EXPECT_TRUE(plat::hlpng(mainwnd, (dir / name).string().c_str())) << name; };
  };
  int status = rungame([&] {
    return std::vector<gamestep>{shot("grid.png"),
                                 [dir] {
                                   EXPECT_TRUE(plat::hlpng(splash.wnd, (dir / "splash.png").string().c_str()));
                                   EXPECT_TRUE(panelpicture(dir / "grid.png", dir / "panel.png"));
                                 },
                                 closestep()};
  });
  EXPECT_EQ(status, 0);
  for (const char* name : {"grid.png", "panel.png", "splash.png"}) EXPECT_TRUE(fs::exists(dir / name)) << name;
}

}  // namespace
