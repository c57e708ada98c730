// Fonts and text: size rules, faces, alignment, backgrounds, extents and Windows-1252 letters.
#include <gtest/gtest.h>

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/win32/gdi_internal.h"
#include "platform/win32/gdiobj.h"
#include "tests/childread.h"
#include "tests/platform/gdi_fixture.h"

namespace {

HFONT font(int height, int width = 0, const char* face = "Arial", int weight = 0, int esc = 0) {
  return CreateFontA(height, width, esc, 0, weight, 0, 0, 0, 0, 0, 0, 0, 0, face);
}

// A surface with a font selected; the font goes with the surface.
struct textsurface : memsurface {
  HFONT f;
  HGDIOBJ old;
  textsurface(int w, int h, HFONT font) : memsurface(w, h), f(font) {
    pintestfonts();
    old = SelectObject(dc, f);
  }
  ~textsurface() {
    SelectObject(dc, old);
    DeleteObject(f);
  }
  SIZE extent(const char* s) {
    SIZE sz = {-1, -1};
    GetTextExtentPoint32A(dc, s, int(strlen(s)), &sz);
    return sz;
  }
  void out(int x, int y, const char* s) { TextOutA(dc, x, y, s, int(strlen(s))); }
};

TEST(Text, PositiveHeightIsTheCellNegativeTheEm) {
  for (int h : {8, 13, 16, 24, 40}) {
    textsurface t(10, 10, font(h));
    EXPECT_EQ(t.extent("Hg").cy, h);
    EXPECT_EQ(t.extent("").cy, h);
    EXPECT_EQ(t.extent("").cx, 0);
  }
  // The cell of the sans face is about 1.12 em.
  textsurface em(10, 10, font(-40));
  EXPECT_GE(em.extent("x").cy, 44);
  EXPECT_LE(em.extent("x").cy, 46);
}

TEST(Text, WidthScalesTheFaceToAnAverageCharacterWidth) {
  textsurface narrow(10, 10, font(16, 5)), wide(10, 10, font(16, 10)), natural(10, 10, font(16));
  const char* s = "Niv. 3 Tessak, the grid of hexagons with numbers";
  int n = narrow.extent(s).cx, w = wide.extent(s).cx;
  // Advances are whole pixels per letter, so the ratio is near 2, not exactly 2.
  EXPECT_NEAR(double(w) / n, 2.0, 0.15) << n << " " << w;
  EXPECT_EQ(wide.extent(s).cy, 16);
  // A natural 16-pixel cell has an average width near 7 pixels.
  EXPECT_GT(natural.extent(s).cx, n);
  EXPECT_LT(natural.extent(s).cx, w);
}

// What a text measures on the desktop, from the face file's own advances: the em of a cell of
// height pixels, stretched so that the older weighted average (avg of 2048) is width pixels.
double desktopwidth(const char* file, double avg, int height, int width, const char* s) {
  FT_Library lib;
  FT_Face face;
  if (FT_Init_FreeType(&lib) != 0) return -1;
  if (FT_New_Face(lib, file, 0, &face) != 0) return -1;
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  double em = height * 2048.0 / (os2->usWinAscent + os2->usWinDescent);
  double stretch = width / (avg * em / 2048);
  double total = 0;
  for (const char* p = s; *p; ++p) {
    FT_Fixed adv = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, FT_ULong(*p)), FT_LOAD_NO_SCALE, &adv);
    total += std::round(double(adv) * em / 2048 * stretch);
  }
  FT_Done_Face(face);
  FT_Done_FreeType(lib);
  return total;
}

// A width asks for the desktop's average width, the weighted one of the lowercase letters and
// the space (Liberation Sans 904, Bold 980 of 2048), not the all-glyph field of the file.
TEST(Text, WidthIsTheWeightedAverageOfTheLowercaseLetters) {
  const std::string dir = "/usr/share/fonts/truetype/liberation2/";
  struct {
    int height, width, weight;
    std::string file;
    double avg;
  } cases[] = {{22, 11, 0, dir + "LiberationSans-Regular.ttf", 904},
               {24, 8, 600, dir + "LiberationSans-Bold.ttf", 980}};
  for (const auto& c : cases)
    for (const char* s : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Tessak"}) {
      textsurface t(10, 10, font(c.height, c.width, "Arial", c.weight));
      double want = desktopwidth(c.file.c_str(), c.avg, c.height, c.width, s);
      EXPECT_NEAR(t.extent(s).cx, want, 1.0) << s << " in " << c.file << " " << c.height << "/" << c.width;
    }
}

TEST(Text, FacesMapToTheLiberationFamilies) {
  const char* s = "Tessak 169";
  textsurface arial(10, 10, font(24, 0, "Arial"));
  int a = arial.extent(s).cx;
  for (const char* same : {"", "Helvetica", "arial"}) {
    textsurface t(10, 10, font(24, 0, same));
    EXPECT_EQ(t.extent(s).cx, a) << same;
  }
  textsurface times(10, 10, font(24, 0, "Times New Roman"));
  EXPECT_NE(times.extent(s).cx, a);
  textsurface bold(10, 10, font(24, 0, "Arial", 700)), normal(10, 10, font(24, 0, "Arial", 400));
  EXPECT_GT(bold.extent(s).cx, a);
  EXPECT_EQ(normal.extent(s).cx, a);  // weight 0 means 400
  textsurface unknown(10, 10, font(24, 0, "No Such Face"));
  EXPECT_GT(unknown.extent(s).cx, 0);
}

TEST(Text, LeftAndCentredWithTopAlignment) {
  textsurface left(200, 50, font(20));
  SetBkMode(left.dc, TRANSPARENT);
  left.out(60, 10, "Tessak");
  RECT l = left.inkbox();
  SIZE sz = left.extent("Tessak");
  EXPECT_GE(l.left, 60);
  EXPECT_LE(l.left, 63);
  EXPECT_LE(l.right, 60 + sz.cx + 1);
  EXPECT_GE(l.top, 10);
  EXPECT_LE(l.bottom, 30);

  textsurface centre(200, 50, font(20));
  SetBkMode(centre.dc, TRANSPARENT);
  SetTextAlign(centre.dc, TA_CENTER | TA_TOP);
  centre.out(100, 10, "Tessak");
  RECT c = centre.inkbox();
  EXPECT_NEAR((c.left + c.right) / 2.0, 100, 2);
  EXPECT_EQ(c.top, l.top);
  EXPECT_EQ(c.right - c.left, l.right - l.left);
}

TEST(Text, BaselineAndBottomAlignment) {
  textsurface top(100, 80, font(20)), base(100, 80, font(20)), bottom(100, 80, font(20));
  for (textsurface* t : {&top, &base, &bottom}) SetBkMode(t->dc, TRANSPARENT);
  SetTextAlign(base.dc, TA_BASELINE);
  SetTextAlign(bottom.dc, TA_BOTTOM);
  top.out(10, 40, "H");
  base.out(10, 40, "H");
  bottom.out(10, 40, "H");
  EXPECT_NEAR(base.inkbox().bottom, 40, 1);  // "H" sits on the baseline
  EXPECT_LT(bottom.inkbox().bottom, 40);
  EXPECT_GT(top.inkbox().top, 40);
  EXPECT_EQ(top.inkbox().top - bottom.inkbox().top, 20);  // one cell apart
}

TEST(Text, OpaqueAndTransparentBackgrounds) {
  for (int mode : {OPAQUE, TRANSPARENT}) {
    textsurface t(80, 30, font(16));
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT all = {0, 0, 80, 30};
    FillRect(t.dc, &all, red);
    DeleteObject(red);
    SetBkMode(t.dc, mode);
    SetBkColor(t.dc, RGB(0, 0, 255));
    SetTextColor(t.dc, RGB(0, 255, 0));
    t.out(5, 5, "Hi");
    SIZE sz = t.extent("Hi");
    int blue = 0, red_in_cell = 0;
    for (int y = 5; y < 5 + sz.cy; ++y)
      for (int x = 5; x < 5 + sz.cx; ++x) {
        blue += t.at(x, y) == RGB(0, 0, 255);
        red_in_cell += t.at(x, y) == RGB(255, 0, 0);
      }
    EXPECT_EQ(t.at(4, 5), RGB(255, 0, 0));
    EXPECT_EQ(t.at(5 + sz.cx, 5), RGB(255, 0, 0));
    if (mode == OPAQUE) {
      EXPECT_EQ(red_in_cell, 0);
      EXPECT_GT(blue, sz.cx * sz.cy / 2);
    } else {
      EXPECT_EQ(blue, 0);
      EXPECT_GT(red_in_cell, sz.cx * sz.cy / 2);
    }
    EXPECT_GT(t.count(RGB(0, 255, 0)), 10);  // the text colour itself, where glyphs cover pixels
  }
}

TEST(Text, Windows1252LettersAreDrawn) {
  EXPECT_EQ(plat::cp1252toutf8("\xE9", 1), "\xC3\xA9");
  EXPECT_EQ(plat::cp1252toutf8("\xAE", 1), "\xC2\xAE");
  EXPECT_EQ(plat::cp1252toutf8("\x80" "a", 2), "\xE2\x82\xAC" "a");

  auto ink = [](const char* s) {
    textsurface t(60, 60, font(40, 0, "Times New Roman"));
    SetBkMode(t.dc, TRANSPARENT);
    t.out(10, 5, s);
    return std::make_pair(t.inkbox(), t.art(0, 0, 60, 60));
  };
  auto e = ink("e"), eacute = ink("\xE9"), reg = ink("\xAE"), r = ink("R"), q = ink("?");
  EXPECT_LT(eacute.first.top, e.first.top - 3);  // the accent stands above the letter
  EXPECT_EQ(eacute.first.bottom, e.first.bottom);
  EXPECT_NE(reg.second, r.second);
  EXPECT_NE(reg.second, q.second);
  EXPECT_GT(reg.first.right - reg.first.left, 15);  // a full-size circled letter
  EXPECT_GT(reg.first.bottom - reg.first.top, 15);
}

TEST(Text, EscapementTurnsTheText) {
  textsurface flat(120, 120, font(20)), turned(120, 120, font(20, 0, "Arial", 0, 900));
  SetBkMode(flat.dc, TRANSPARENT);
  SetBkMode(turned.dc, TRANSPARENT);
  flat.out(10, 60, "Tessak");
  turned.out(60, 110, "Tessak");
  RECT f = flat.inkbox(), t = turned.inkbox();
  EXPECT_GT(f.right - f.left, f.bottom - f.top);
  EXPECT_GT(t.bottom - t.top, t.right - t.left);
  EXPECT_NEAR(t.bottom - t.top, f.right - f.left, 2);
  EXPECT_LE(t.bottom, 110);  // read upward from the reference point
  EXPECT_GE(t.left, 60);     // the top of the letters faces left
}

TEST(Text, ClippedToTheSurfaceAndTheClip) {
  pintestfonts();
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 20);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_destroy(cr);
  HRGN clip = CreateRectRgn(0, 0, 20, 20);
  HDC dc = plat::dcforsurface(s, 0, 0, clip);
  DeleteObject(clip);
  EXPECT_TRUE(TextOutA(dc, -5, -3, "WWWWWWWWWW", 10));
  EXPECT_TRUE(TextOutA(dc, 35, 15, "WWWW", 4));
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s), inside = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) {
      uint32_t p = reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFF;
      if (x >= 20) {
        EXPECT_EQ(p, 0xFFFFFFu) << x << "," << y;
      }
      inside += x < 20 && p != 0xFFFFFF;
    }
  EXPECT_GT(inside, 0);
  plat::dcrelease(dc);
  cairo_surface_destroy(s);
}

// Texts drawn again come out as when first drawn, wherever they are cut by the surface edge:
// each is compared with the same text on a larger surface, where it is not cut.
TEST(Text, RedrawnTextsMatchTheirUncutSelves) {
  struct textcase {
    int height, esc;
    UINT align;
    int x, y;
    const char* s;
    int h = 40;  // of the surface that cuts it
  };
  const textcase cases[] = {
      {20, 0, TA_LEFT | TA_TOP, 10, 10, "Ag7", 16}, {20, 0, TA_LEFT | TA_TOP, 10, 10, "Ag7", 24},
      {20, 0, TA_LEFT | TA_TOP, 10, 10, "Ag7"},     {20, 0, TA_LEFT | TA_TOP, -7, 5, "Ag7"},
      {20, 0, TA_LEFT | TA_TOP, 70, 30, "Ag7"},     {20, 0, TA_LEFT | TA_TOP, 10, 10, "Ag7"},
      {20, 0, TA_CENTER | TA_TOP, 10, 10, "Ag7"},   {20, 0, TA_LEFT | TA_BASELINE, 10, 10, "Ag7"},
      {30, 0, TA_LEFT | TA_TOP, 10, 10, "Ag7"},     {20, 900, TA_LEFT | TA_TOP, 10, 30, "Ag7"},
      {20, 0, TA_LEFT | TA_TOP, 10, -12, "Ag7"},    {20, 0, TA_LEFT | TA_TOP, 10, 10, "Ag"},
      {20, 0, TA_LEFT | TA_TOP, -5, 10, "WWWWWWWW"}, {20, 0, TA_LEFT | TA_TOP, -9, 10, "WWWWWWWW"},
  };
  const int w = 80, off = 50;
  for (int round = 0; round < 2; ++round)
    for (const textcase& c : cases) {
      SCOPED_TRACE(testing::Message() << "round " << round << " at " << c.x << "," << c.y << " "
                                      << c.s << " height " << c.height << " esc " << c.esc);
      const int h = c.h;
      textsurface cut(w, h, font(c.height, 0, "Arial", 0, c.esc));
      textsurface whole(w + 2 * off, h + 2 * off, font(c.height, 0, "Arial", 0, c.esc));
      for (textsurface* t : {&cut, &whole}) {
        SetTextAlign(t->dc, c.align);
        SetBkMode(t->dc, TRANSPARENT);
        SetTextColor(t->dc, RGB(round ? 200 : 0, 0, 90));
      }
      cut.out(c.x, c.y, c.s);
      whole.out(c.x + off, c.y + off, c.s);
      int differ = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) differ += cut.at(x, y) != whole.at(x + off, y + off);
      EXPECT_EQ(differ, 0);
      EXPECT_GT(whole.count(RGB(255, 255, 255)), 0);
      EXPECT_NE(whole.inkbox().right, 0);
    }
}

// What the system's fonts draw for a table of faces, weights, slants and sizes, worked out in a
// child process (the font state is the process's own): each text's extent and a hash of its
// pixels. With preload, the system's font configuration is read ahead on its own thread first
// (and the GUI font's face found there).
std::string systemfontprint(bool preload) {
  int fd[2];
  if (pipe(fd) != 0) return "no pipe";
  pid_t pid = fork();
  if (pid == 0) {
    close(fd[0]);
    plat::fontpinfiles(nullptr, 0);
    if (preload) plat::fontpreload();
    struct face {
      const char* name;
      int weight, italic, height;
    };
    const face faces[] = {{"Arial", 0, 0, 16},          {"Arial", 700, 0, 24},
                          {"", 400, 1, 13},             {"Helvetica", 600, 1, 30},
                          {"Times New Roman", 600, 1, 40}, {"Times New Roman", 400, 0, -20},
                          {"No Such Face", 0, 0, 18},   {"DejaVu Sans", 700, 1, 22},
                          {"", 400, 0, -11}};
    std::string out;
    for (const face& f : faces) {
      memsurface m(120, 50);
      HFONT font = CreateFontA(f.height, 0, 0, 0, f.weight, DWORD(f.italic), 0, 0, 0, 0, 0, 0, 0, f.name);
      HGDIOBJ old = SelectObject(m.dc, font);
      SIZE sz = {-1, -1};
      static const char text[] = "Tessak 169 \xE9Wg";
      GetTextExtentPoint32A(m.dc, text, int(sizeof text - 1), &sz);
      TextOutA(m.dc, 2, 2, text, int(sizeof text - 1));
      uint64_t hash = 1469598103934665603ull;
      for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) hash = (hash ^ m.at(x, y)) * 1099511628211ull;
      out += std::to_string(sz.cx) + "x" + std::to_string(sz.cy) + ":" + std::to_string(hash) + " ";
      SelectObject(m.dc, old);
      DeleteObject(font);
    }
    ssize_t n = write(fd[1], out.data(), out.size());
    std::_Exit(n == ssize_t(out.size()) ? 0 : 1);
  }
  close(fd[1]);
  int status = 0;
  std::string got = childread(pid, fd[0], status);
  return status == 0 ? got : "child failed";
}

// Among the system's fonts, the faces the layer maps itself are drawn with the very file
// fontconfig's match gives them, found without fontconfig (from the Liberation files), at
// every weight, around the turn to bold and in both slants; other faces go through the match.
// Worked out in a child process, whose font state is its own. The child writes one line per
// case that differs, or that was not found from the files when it should have been.
TEST(Text, MappedFacesTakeTheFileTheSystemsMatchGives) {
  int fd[2];
  ASSERT_EQ(pipe(fd), 0);
  pid_t pid = fork();
  if (pid == 0) {
    close(fd[0]);
    plat::fontpinfiles(nullptr, 0);
    std::string out;
    std::vector<int> weights = {0, 549, 550, 551};
    for (int w = 100; w <= 1000; w += 100) weights.push_back(w);
    for (const char* face : {"Arial", "", "Helvetica", "arial", "Times New Roman", "DejaVu Sans", "No Such Face"})
      for (int w : weights)
        for (bool italic : {false, true}) {
          std::string used = plat::fontfilefor(face, w, italic);
          std::string direct = plat::fontfiledirect(face, w, italic);
          std::string matched = plat::fontfilematched(face, w, italic);
          bool mapped = std::string(face) != "DejaVu Sans" && std::string(face) != "No Such Face";
          if (used != matched || used.empty() || (mapped ? direct != matched : !direct.empty()))
            out += std::string(face) + " " + std::to_string(w) + (italic ? " italic: " : ": ") + used +
                   " (" + direct + ") against " + matched + "\n";
        }
    ssize_t n = write(fd[1], out.data(), out.size());
    std::_Exit(n == ssize_t(out.size()) ? 0 : 1);
  }
  close(fd[1]);
  int status = 0;
  std::string differ = childread(pid, fd[0], status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(differ, "");
}

// The configuration read ahead while the display starts gives the fonts the first font made
// would have found.
TEST(Text, SystemFontsReadAheadDrawAsWithout) {
  std::string plain = systemfontprint(false);
  ASSERT_NE(plain, "child failed");
  EXPECT_EQ(systemfontprint(true), plain);
}

}  // namespace
