// Fonts: faces found through fontconfig (optionally among pinned files only), opened with
// FreeType and drawn by cairo, sized by the rules of CreateFontA.
#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <locale.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <strings.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/win32/gdi_internal.h"
#include "platform/win32/gdiobj.h"

namespace plat {

struct fontfile {
  std::string path;
  FT_Face face = nullptr;
  cairo_font_face_t* cface = nullptr;
  double upem = 2048;
  double winascent = 0;
  double windescent = 0;
  double avgwidth = 0;
};

namespace {

void fontconfigdone();

// Font state lives as long as the program: fonts are used until the last global object goes.
struct fontstate {
  FT_Library lib = nullptr;
  FcConfig* pinned = nullptr;
  std::map<std::string, std::unique_ptr<fontfile>> files;
  // The file each face, weight and slant matched, so that fontconfig is asked once for each
  // (the game makes a font for every text it draws). Emptied when the pinned fonts change.
  std::map<std::string, fontfile*> matches;
  // The system's font configuration being read ahead (fontpreload); nothing else of fontconfig
  // is used until it is joined.
  std::thread loading;
  bool preloaded = false;
};

fontstate& fonts() {
  static fontstate* s = [] {
    auto* st = new fontstate;
    FT_Init_FreeType(&st->lib);
    std::atexit(fontconfigdone);
    return st;
  }();
  return *s;
}

// The configuration read ahead is there before fontconfig is used for anything else.
void fontloaded() {
  fontstate& st = fonts();
  if (st.loading.joinable() && st.loading.get_id() != std::this_thread::get_id()) st.loading.join();
}

// Fontconfig's tables go at exit (fonts already opened stay usable; a later match starts
// fontconfig again).
void fontconfigdone() {
  fontloaded();
  fontstate& st = fonts();
  if (st.pinned) FcConfigDestroy(st.pinned);
  st.pinned = nullptr;
  FcFini();
}

// The families the layer maps Windows faces to, and their files where Debian's
// fonts-liberation2 puts them: the regular, bold, italic and bold italic.
const char* const liberationdir = "/usr/share/fonts/truetype/liberation2/";
struct liberation {
  const char* family;
  const char* files[4];
};
const liberation liberations[2] = {
    {"Liberation Sans",
     {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf",
      "LiberationSans-BoldItalic.ttf"}},
    {"Liberation Serif",
     {"LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf", "LiberationSerif-Italic.ttf",
      "LiberationSerif-BoldItalic.ttf"}}};

// The Liberation family a Windows face maps to, or null.
const liberation* mappedto(const std::string& face) {
  const char* f = face.c_str();
  if (!*f || !strcasecmp(f, "Arial") || !strcasecmp(f, "Helvetica")) return &liberations[0];
  if (!strcasecmp(f, "Times New Roman")) return &liberations[1];
  return nullptr;
}

const char* mapface(const std::string& face) {
  const liberation* l = mappedto(face);
  return l ? l->family : face.c_str();
}

// The average character width the desktop scales a font's width by: the older OS/2 definition,
// the lowercase letters and the space weighted by how often they occur in English text, from
// the face's own advances (the field the file stores is the newer all-glyph average). 0 when a
// letter has no glyph.
double weightedavgwidth(FT_Face face) {
  static const int weights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                  56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2, 166};
  double sum = 0;
  for (int i = 0; i < 27; ++i) {
    FT_UInt g = FT_Get_Char_Index(face, i < 26 ? FT_ULong('a' + i) : FT_ULong(' '));
    FT_Fixed adv = 0;
    if (!g || FT_Get_Advance(face, g, FT_LOAD_NO_SCALE, &adv) != 0) return 0;
    sum += double(adv) * weights[i];
  }
  return sum / 1000;
}

fontfile* openfile(const std::string& path, int index) {
  fontstate& st = fonts();
  std::string key = path + "#" + std::to_string(index);
  auto it = st.files.find(key);
  if (it != st.files.end()) return it->second.get();
  FT_Face face;
  if (!st.lib || FT_New_Face(st.lib, path.c_str(), index, &face) != 0) return nullptr;
  auto ff = std::make_unique<fontfile>();
  ff->path = path;
  ff->face = face;
  ff->cface = cairo_ft_font_face_create_for_ft_face(face, 0);
  ff->upem = face->units_per_EM ? face->units_per_EM : 2048;
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  bool winmetrics = os2 && os2->usWinAscent + os2->usWinDescent > 0;
  ff->winascent = winmetrics ? os2->usWinAscent : face->ascender;
  ff->windescent = winmetrics ? os2->usWinDescent : -face->descender;
  ff->avgwidth = weightedavgwidth(face);
  if (ff->avgwidth <= 0) ff->avgwidth = (os2 && os2->xAvgCharWidth > 0) ? os2->xAvgCharWidth : ff->upem / 2;
  fontfile* raw = ff.get();
  st.files[key] = std::move(ff);
  return raw;
}

// A face the layer maps itself needs no font configuration: its family's file, bold from weight
// 550 on, which is where fontconfig's nearest weight turns from these families' regular to
// their bold. Empty when the face is another, the fonts are pinned or the file is not there:
// fontconfig finds the face then. (Reading the system's configuration would otherwise be most of
// the first font's cost, and it slows the display's start beside it.)
std::string directpath(const gdifont& f) {
  const liberation* l = mappedto(f.face);
  if (fonts().pinned || !l) return "";
  std::string path = std::string(liberationdir) + l->files[(f.weight >= 550) + 2 * (f.italic != 0)];
  return access(path.c_str(), R_OK) == 0 ? path : "";
}

// The best file fontconfig finds for the font: its mapped face, else DejaVu Sans, else whatever
// matches.
fontfile* fcmatch(const gdifont& f) {
  FcConfig* cfg = fonts().pinned;
  FcPattern* p = FcPatternCreate();
  FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(mapface(f.face)));
  FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>("DejaVu Sans"));
  FcPatternAddInteger(p, FC_WEIGHT, FcWeightFromOpenType(f.weight));
  FcPatternAddInteger(p, FC_SLANT, f.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(cfg, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult res;
  FcPattern* m = FcFontMatch(cfg, p, &res);
  FcPatternDestroy(p);
  if (!m) return nullptr;
  FcChar8* file = nullptr;
  int index = 0;
  fontfile* ff = nullptr;
  if (FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(m, FC_INDEX, 0, &index);
    ff = openfile(reinterpret_cast<const char*>(file), index);
  }
  FcPatternDestroy(m);
  return ff;
}

fontfile* matchfile(const gdifont& f) {
  fontstate& st = fonts();
  std::string key = std::string(mapface(f.face)) + "\n" + std::to_string(f.weight) + (f.italic ? "i" : "r");
  fontloaded();
  auto known = st.matches.find(key);
  if (known != st.matches.end()) return known->second;
  std::string direct = directpath(f);
  fontfile* ff = direct.empty() ? nullptr : openfile(direct, 0);
  if (!ff) ff = fcmatch(f);
  if (ff) st.matches[key] = ff;
  return ff;
}

gdifont fontof(const char* face, int weight, bool italic) {
  gdifont f;
  f.face = face ? face : "";
  f.weight = weight;
  f.italic = italic;
  return f;
}

}  // namespace

bool fontready(gdifont& f) {
  if (f.file) return true;
  const fontfile* ff = matchfile(f);
  if (!ff) return false;
  double cellunits = ff->winascent + ff->windescent;
  // Positive height: the cell (ascent + descent); negative: the em; zero: a 16-pixel cell.
  // Sizes are capped far above any text of the game, so that no glyph gets absurdly large.
  int h = f.height == 0 ? 16 : std::clamp(f.height, -4096, 4096);
  f.em = h > 0 ? h * ff->upem / cellunits : -h;
  f.ascent = int(std::lround(ff->winascent * f.em / ff->upem));
  f.descent = h > 0 ? h - f.ascent : int(std::lround(ff->windescent * f.em / ff->upem));
  double natural = ff->avgwidth * f.em / ff->upem;
  f.xscale = (f.width > 0 && natural > 0) ? std::min(f.width, 4096) / natural : 1;
  f.file = ff;
  return true;
}

void fontapply(const gdifont& f, cairo_t* cr) {
  cairo_set_font_face(cr, f.file->cface);
  cairo_matrix_t m;
  cairo_matrix_init(&m, f.em * f.xscale, 0, 0, f.em, 0, 0);
  cairo_set_font_matrix(cr, &m);
  cairo_font_options_t* o = cairo_font_options_create();
  cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_ON);
  cairo_set_font_options(cr, o);
  cairo_font_options_destroy(o);
}

std::string cp1252toutf8(const char* s, int len) {
  // 0x80..0x9F; the five bytes Windows-1252 leaves undefined keep their own code points.
  static const uint16_t high[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  std::string out;
  for (int i = 0; i < len; ++i) {
    unsigned c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80 && c < 0xA0) c = high[c - 0x80];
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

bool fontpinfiles(const char* const* files, int count) {
  fontloaded();
  fontstate& st = fonts();
  st.matches.clear();
  if (st.pinned) FcConfigDestroy(st.pinned);
  st.pinned = nullptr;
  if (count <= 0) return true;
  FcConfig* cfg = FcConfigCreate();
  bool ok = true;
  for (int i = 0; i < count; ++i)
    ok = FcConfigAppFontAddFile(cfg, reinterpret_cast<const FcChar8*>(files[i])) && ok;
  st.pinned = cfg;
  return ok;
}

// Reading the configuration and the font caches is most of the first font's cost: when the faces
// the layer maps itself are not found without it, it is done while the display starts, as the
// first font made would do it. The face of the layer's own GUI font, which every caption,
// control and box draws with, is found and opened then too. The thread reads in a "C" locale of
// its own, the program's: SDL sets the program's locale for a moment while it starts, and
// fontconfig reads numbers by the locale.
void fontpreload() {
  fontstate& st = fonts();
  if (st.preloaded) return;
  st.preloaded = true;
  if (!directpath(fontof("", 400, false)).empty()) return;  // nothing to read ahead
  st.loading = std::thread([] {
    locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    if (c) uselocale(c);
    FcInit();
    matchfile(fontof("", 400, false));  // DEFAULT_GUI_FONT's face, weight and slant
    if (c) {
      uselocale(LC_GLOBAL_LOCALE);
      freelocale(c);
    }
  });
}

void fontpreloaded() { fontloaded(); }

bool fontpindefault() {
  std::vector<std::string> paths;
  for (const liberation& l : liberations)
    for (const char* file : l.files) paths.push_back(std::string(liberationdir) + file);
  paths.push_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  paths.push_back("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  std::vector<const char*> files;
  for (const std::string& p : paths) files.push_back(p.c_str());
  return fontpinfiles(files.data(), int(files.size()));
}

std::string fontfilefor(const char* face, int weight, bool italic) {
  const fontfile* ff = matchfile(fontof(face, weight, italic));
  return ff ? ff->path : "";
}

std::string fontfiledirect(const char* face, int weight, bool italic) {
  return directpath(fontof(face, weight, italic));
}

std::string fontfilematched(const char* face, int weight, bool italic) {
  fontloaded();
  const fontfile* ff = fcmatch(fontof(face, weight, italic));
  return ff ? ff->path : "";
}

}  // namespace plat
