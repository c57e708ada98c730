// The game's pictures, pixel for pixel: every grid the grid buttons offer at the smallest and
// the largest cell size, and the nine rules pages, each compared with a picture kept in
// tests/e2e/pictures/. A drawing change that alters pixels on purpose remakes them:
//   TESSAK_REMAKE_PICTURES=1 build/tests/e2e/test_e2e --gtest_filter='Pixels*'
// On a difference the picture painted now is written beside the test's temporary folder
// (its path is printed) so that the two can be looked at side by side.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/settings.h"
#include "screen/shellstate.h"
#include "tests/e2e/gamedir_fixture.h"
#include "tests/gamerun_fixture.h"

namespace fs = std::filesystem;

namespace {

const std::string picdir = std::string(TESSAK_SOURCE_DIR) + "/tests/e2e/pictures/";

bool remaking() {
  const char* v = std::getenv("TESSAK_REMAKE_PICTURES");
  return v && *v && *v != '0';
}

// The kept picture as hlsnap gives pixels (hlnopixel where nothing is shown); empty when missing.
plat::hlimage readpicture(const std::string& path) {
  plat::hlimage img;
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(s);
    img.w = cairo_image_surface_get_width(s);
    img.h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    img.px.resize(size_t(img.w) * img.h);
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) {
        uint32_t p = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride)[x];
        img.px[size_t(y) * img.w + x] =
            p >> 24 ? RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF) : plat::hlnopixel;
      }
  }
  cairo_surface_destroy(s);
  return img;
}

// The main window against its kept picture (or the picture remade).
void lookslike(const std::string& name) {
  std::string kept = picdir + name + ".png";
  if (remaking()) {
    fs::create_directories(picdir);
    ASSERT_TRUE(plat::hlpng(mainwnd, kept.c_str())) << kept;
    return;
  }
  plat::hlimage now = plat::hlsnap(mainwnd), want = readpicture(kept);
  ASSERT_GT(want.w, 0) << "no picture " << kept;
  int diffs = 0, fx = -1, fy = -1;
  if (now.w == want.w && now.h == want.h)
    for (int y = 0; y < now.h; ++y)
      for (int x = 0; x < now.w; ++x)
        if (now.px[size_t(y) * now.w + x] != want.px[size_t(y) * now.w + x] && diffs++ == 0) {
          fx = x;
          fy = y;
        }
  if (now.w == want.w && now.h == want.h && diffs == 0) return;
  std::string dump = (fs::temp_directory_path() / ("tessak-now-" + name + ".png")).string();
  plat::hlpng(mainwnd, dump.c_str());
  ADD_FAILURE() << name << ": " << now.w << " x " << now.h << " against " << want.w << " x "
                << want.h << ", " << diffs << " pixels differ, the first at (" << fx << ", "
                << fy << "); painted now: " << dump;
}

void command(int id) { SendMessageA(mainwnd, WM_COMMAND, WPARAM(id), 0); }

// The grid buttons 34, 31, 33, 32, 30 give the grids 1..5.
const int gridbuttons[] = {34, 31, 33, 32, 30};

std::vector<gamestep> everygrid() {
  std::vector<gamestep> steps;
  for (int size : {40, 70}) {
    for (int g = 1; g <= 5; g++) {
      steps.push_back([size, g] {
        while (cellsize > size) command(21);
        while (cellsize < size) command(10);
        command(gridbuttons[g - 1]);
      });
      steps.push_back([size, g] {
        EXPECT_EQ(cellsize, size);
        lookslike("grid" + std::to_string(g) + "-" + std::to_string(size));
      });
    }
  }
  steps.push_back([] { command(24); });
  for (int page = 1; page <= 9; page++) {
    steps.push_back([page] { lookslike("rules" + std::to_string(page)); });
    steps.push_back([] { command(26); });
  }
  steps.push_back([] { command(23); });
  steps.push_back(closestep());
  return steps;
}

using PixelsTest = GameDir;

TEST_F(PixelsTest, EveryGridAtBothSizesAndEveryRulesPage) { EXPECT_EQ(rungame(everygrid), 0); }

}  // namespace
