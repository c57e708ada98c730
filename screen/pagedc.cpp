/*
 * Converts between page millimetres and device pixels and keeps the position that relative drawing
 * starts from. setdpi, setdevsize and setprnsize each end in recalcmm, which clips the printable
 * and usable areas to the device and derives the millimetre sizes, so the device size has to be
 * set before the printable size. Position conversions include the zoom, but the sizes worked out
 * by recalcmm leave it out.
 */
#include "screen/pagedc.h"

#include <cmath>

#include "lib/commaitems.h"
#include "lib/ctextsearch.h"
#include "lib/tmpring.h"

namespace {

// The inch is the single-precision 25.4 (25.399999618530273), used in wider arithmetic.
constexpr double inchmm = static_cast<double>(25.4f);

// Truncation toward zero to 32 bits, low 16 bits kept; values beyond 32 bits saturate and a
// NaN gives 0, so no conversion is ever undefined.
int16_t trunc16(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) v = 2147483647.0;
  if (v <= -2147483648.0) v = -2147483648.0;
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<int32_t>(v)));
}

int16_t mmtopx(int16_t dpi, float zoom, float mm) {
  // At 300 dpi and zoom 1, 10 mm is 118.11 dots and gives 118; the fraction is dropped, not
  // rounded.
  return trunc16(static_cast<double>(dpi) * mm * zoom / inchmm);
}

float pxtomm(int16_t dpi, float zoom, int16_t px) {
  return static_cast<float>(px * inchmm / (static_cast<double>(dpi) * zoom));
}

int16_t pxtomminch(int16_t px, int16_t dpi) { return trunc16(px * inchmm / dpi); }

int16_t sub16(int a, int b) { return static_cast<int16_t>(a - b); }

}  // namespace

pagedc* curdc = nullptr;

pagedc::pagedc() { pagedcinit(*this); }
pagedc::~pagedc() { pagedcdone(*this); }

void pagedcinit(pagedc& p) {
  // The numbers get a value before pagedcreset runs, because its setdpi call already enters
  // recalcmm, which reads the sizes.
  p.hdc = nullptr;
  p.zoom = 0;
  p.penbrush = LOGBRUSH{0, 0, 0};
  p.dpix = p.dpiy = p.orgx = p.orgy = p.curx = p.cury = p.aux = 0;
  p.named = p.pdfdev = 0;
  p.devw = p.devh = p.devwmm = p.devhmm = 0;
  p.prnw = p.prnh = p.prnwmm = p.prnhmm = 0;
  p.usew = p.useh = p.usewmm = p.usehmm = 0;
  pagedcreset(p);
}

void pagedcdone(pagedc& p) { pagedcclear(p); }

void pagedcreset(pagedc& p) {
  p.hdc = nullptr;
  p.orgx = p.orgy = p.curx = p.cury = 0;
  setdpi(p, 300, 300);
  setdevsize(p, 0, 0);
  setprnsize(p, 0, 0);
  p.zoom = 1.0f;
  p.aux = 0;
  p.named = p.pdfdev = 0;
  txtclear(p.devname);
}

void pagedcclear(pagedc& p) {
  pagedcreset(p);
  txtclear(p.devname);
  txtclear(p.posstack);
}

void sethdc(pagedc& p, HDC hdc) { p.hdc = hdc; }
HDC gethdc(const pagedc& p) { return p.hdc; }

void setdpi(pagedc& p, int16_t x, int16_t y) {
  p.dpix = x;
  p.dpiy = y;
  recalcmm(p);
}

void setdevsize(pagedc& p, int16_t w, int16_t h) {
  p.devw = w;
  p.devh = h;
  recalcmm(p);
}

void setprnsize(pagedc& p, int16_t w, int16_t h) {
  // The usable area is reset along with the printable one, so a narrower usable area has to be set
  // afterwards.
  p.prnw = p.usew = w;
  p.prnh = p.useh = h;
  recalcmm(p);
}

void setutilemm(pagedc& p, int16_t wmm, int16_t hmm, int recentre) {
  p.usewmm = wmm;
  p.usehmm = hmm;
  // These pixels include the zoom and are not clipped here; the next recalcmm clips them to the
  // device and recomputes usewmm and usehmm from them.
  p.usew = mmtopxx(p, wmm);
  p.useh = mmtopxy(p, hmm);
  if (recentre) centerorigin(p);
  nohook();
}

void centerorigin(pagedc& p) {
  p.orgx = p.usew / 2;
  p.orgy = p.useh / 2;
  // For a pdf device the y origin is measured from the opposite edge: devh 3500 and useh 3400 give
  // 1700, then 1800.
  if (p.pdfdev) p.orgy = sub16(p.devh, p.orgy);
}

void setdevname(pagedc& p, const char* name) {
  txtset(p.devname, name);
  p.named = 1;
  if (findci(txtstr(p.devname), "pdfcreator")) {
    p.pdfdev = 1;
    centerorigin(p);
  }
}

void pgzoom(pagedc& p, float z) {
  p.zoom = z;
  txt trace;
  txtset3(trace, txtstr(p.devname), ":  pgzoom <- ", ftos(z));
}

float getpgzoom(const pagedc& p) { return p.zoom; }
void setaux(pagedc& p, int16_t v) { p.aux = v; }

static void copybase(pagedc& p, const pagedc& src) {
  p.hdc = src.hdc;
  txtsettxt(p.devname, src.devname);
  p.dpix = src.dpix;
  p.orgx = src.orgx;
  p.dpiy = src.dpiy;
  p.orgy = src.orgy;
}

void copypagedc(pagedc& p, const pagedc& src) {
  copybase(p, src);
  p.named = src.named;
  p.pdfdev = src.pdfdev;
  setdevsize(p, src.devw, src.devh);
  setprnsize(p, src.prnw, src.prnh);
  // setprnsize has just made the usable area equal to the printable one, so the source's own
  // values must be copied after it. The current position, its stack and aux stay those of p.
  p.usew = src.usew;
  p.usewmm = src.usewmm;
  p.useh = src.useh;
  p.usehmm = src.usehmm;
  p.zoom = src.zoom;
}

void copydcbase(pagedc& p, const pagedc& src) {
  copybase(p, src);
  // p keeps its own pixel sizes and zoom, so the millimetres are worked out afresh for the copied
  // resolution.
  recalcmm(p);
}

void nohook() {}

void movetomm(pagedc& p, float x, float y) {
  p.curx = static_cast<int16_t>(p.orgx + mmtopxx(p, x));
  // Page y grows upward and pixels downward: with orgy 1000, 10 mm at 300 dpi and zoom 1 puts cury
  // at 882.
  p.cury = sub16(p.orgy, mmtopxy(p, y));
}

void curtoleft(pagedc& p) { p.curx = 0; }
void curtoright(pagedc& p) { p.curx = p.usew; }
void curtomid(pagedc& p) { p.curx = p.usew / 2; }

void pushpos(pagedc& p) {
  const char* y = itos(p.cury);
  const char* x = itos(p.curx);
  // The new pair goes in front: saving 12, 34 over "5,6," leaves "12,34,5,6,".
  txtset5(p.posstack, x, ",", y, ",", txtstr(p.posstack));
}

void poppos(pagedc& p) {
  char* buf = txtdup(p.posstack);
  // x was written first, so it must be read first; what popint leaves in buf becomes the new
  // stack.
  p.curx = static_cast<int16_t>(popint(buf));
  p.cury = static_cast<int16_t>(popint(buf));
  txtset(p.posstack, buf);
  freebuf(buf);
}

int16_t mmtopxx(const pagedc& p, float mm) { return mmtopx(p.dpix, p.zoom, mm); }
int16_t mmtopxy(const pagedc& p, float mm) { return mmtopx(p.dpiy, p.zoom, mm); }
float pxtommx(const pagedc& p, int16_t px) { return pxtomm(p.dpix, p.zoom, px); }
float pxtommy(const pagedc& p, int16_t px) { return pxtomm(p.dpiy, p.zoom, px); }
int16_t devtommx(const pagedc& p, int16_t x) { return trunc16(pxtommx(p, sub16(x, p.orgx))); }
int16_t devtommy(const pagedc& p, int16_t y) { return trunc16(pxtommy(p, sub16(p.orgy, y))); }

int16_t dot600topx(const pagedc& p, int16_t v) {
  float f = static_cast<float>(v * static_cast<double>(p.dpix) / 600.0);
  // Adding a half rounds to the nearest dot: at 96 dpi, 10 units are 1.6 dots and give 2.
  return trunc16(f + 0.5);
}

void recalcmm(pagedc& p) {
  // Without a positive resolution the divisions below have no meaning, so the sizes stay unclipped
  // and the old millimetres stand.
  if (p.dpix <= 0 || p.dpiy <= 0) return;
  if (p.prnw > p.devw) p.prnw = p.devw;
  if (p.prnh > p.devh) p.prnh = p.devh;
  if (p.usew > p.devw) p.usew = p.devw;
  if (p.useh > p.devh) p.useh = p.devh;
  p.prnwmm = pxtomminch(p.prnw, p.dpix);
  p.prnhmm = pxtomminch(p.prnh, p.dpiy);
  p.devwmm = pxtomminch(p.devw, p.dpix);
  p.devhmm = pxtomminch(p.devh, p.dpiy);
  p.usewmm = pxtomminch(p.usew, p.dpix);
  p.usehmm = pxtomminch(p.useh, p.dpiy);
}

char* getdevname(const pagedc& p, txt& out) { return txtsettxt(out, p.devname); }

char* pagedcdesc(const pagedc& p, txt& out) {
  return txtsubst2(out, "(#:#)", txtstr(p.devname), ftos(p.zoom));
}

char* pgformat(int n, txt& out) {
  static const char* const names[] = {"A4VT", "A4HZ", "A5VT", "A5HZ"};
  return txtset(out, n >= 1 && n <= 4 ? names[n - 1] : "??");
}
