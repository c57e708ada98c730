// The page drawing context: millimetres to pixels and back, sizes and their clamping, the
// origin, the current position and its stack, copies and texts.
#include <gtest/gtest.h>

#include "screen/pagedc.h"

namespace {

TEST(PageDc, AFreshContext) {
  pagedc p;
  EXPECT_EQ(p.hdc, nullptr);
  EXPECT_EQ(p.dpix, 300);
  EXPECT_EQ(p.dpiy, 300);
  EXPECT_FLOAT_EQ(p.zoom, 1.0f);
  EXPECT_STREQ(txtstr(p.devname), "");
  EXPECT_STREQ(txtstr(p.posstack), "");
  EXPECT_EQ(p.named, 0);
  EXPECT_EQ(p.devw, 0);
  EXPECT_EQ(p.usehmm, 0);
  // 25.4 is the single-precision inch: 25.4 mm is exactly 300 pixels and back.
  EXPECT_EQ(mmtopxx(p, 25.4f), 300);
  EXPECT_EQ(mmtopxy(p, 25.4f), 300);
  EXPECT_EQ(pxtommx(p, 300), 25.4f);
  EXPECT_EQ(pxtommy(p, 300), 25.4f);
}

TEST(PageDc, MillimetresToPixels) {
  struct {
    int16_t dpi;
    float zoom, mm;
    int16_t px;
  } cases[] = {
      {96, 1.0f, 12.0f, 45},   {96, 2.0f, 12.0f, 90},  {300, 1.0f, 1.0f, 11},
      {300, 1.0f, -1.0f, -11}, {254, 1.0f, 100.f, 1000}, {300, 0.5f, 25.4f, 150},
      {300, 1.0f, 0.0f, 0},
      {300, 1.0f, 5000.0f, static_cast<int16_t>(59055 - 65536)},  // low 16 bits kept
      {300, 1.0f, 1e30f, -1},  // beyond 32 bits: saturated, never undefined
  };
  // Each case runs once per axis, with the other axis at double the resolution, so a conversion
  // that reads the wrong axis fails. Pixels are mm * dpi * zoom / 25.4 cut toward zero: 1 mm at
  // 300 dpi is 11.81, giving 11, and -1 mm gives -11, not -12. The saturated case yields -1
  // because the low 16 bits of the largest 32-bit integer are all ones.
  for (auto& c : cases) {
    pagedc p;
    setdpi(p, c.dpi, static_cast<int16_t>(c.dpi * 2));
    pgzoom(p, c.zoom);
    EXPECT_EQ(mmtopxx(p, c.mm), c.px) << c.dpi << " " << c.zoom << " " << c.mm;
    setdpi(p, static_cast<int16_t>(c.dpi * 2), c.dpi);
    EXPECT_EQ(mmtopxy(p, c.mm), c.px) << c.dpi << " " << c.zoom << " " << c.mm;
  }
}

TEST(PageDc, PixelsToMillimetresAndDevicePoints) {
  pagedc p;
  setdpi(p, 96, 300);
  pgzoom(p, 2.0f);
  // The zoom divides on the way back: 96 pixels at 96 dpi are 25.4 mm on the device but 12.7 mm on
  // a page zoomed by 2.
  EXPECT_FLOAT_EQ(pxtommx(p, 96), 12.7f);
  EXPECT_FLOAT_EQ(pxtommy(p, 600), 25.4f);
  pgzoom(p, 1.0f);
  p.orgx = 100;
  p.orgy = 200;
  EXPECT_EQ(devtommx(p, 100 + 95), 25);  // 25.135 truncated
  EXPECT_EQ(devtommx(p, 100 - 95), -25);
  EXPECT_EQ(devtommy(p, 200 - 300), 25);  // y upward
  EXPECT_EQ(devtommy(p, 200 + 300), -25);
}

// The expected values fit v * dpi / 600 with a half added and the sum cut toward zero. At 96 dpi,
// 3 gives 0.48 and so 0, and 4 gives 0.64 and so 1, but -10 gives -1.6 + 0.5 = -1.1 and so -1:
// negatives do not mirror positives.
TEST(PageDc, Dot600IgnoresTheZoomAndRounds) {
  struct {
    int16_t dpi, v, px;
  } cases[] = {{96, 10, 2}, {96, 3, 0}, {96, 4, 1}, {300, 600, 300}, {600, 7, 7}, {96, -10, -1}};
  for (auto& c : cases) {
    pagedc p;
    setdpi(p, c.dpi, c.dpi);
    pgzoom(p, 3.0f);
    EXPECT_EQ(dot600topx(p, c.v), c.px) << c.dpi << " " << c.v;
  }
}

TEST(PageDc, SizesAreClampedToTheDeviceAndConverted) {
  pagedc p;
  setdevsize(p, 1000, 800);
  setprnsize(p, 2000, 1500);
  EXPECT_EQ(p.prnw, 1000);
  EXPECT_EQ(p.prnh, 800);
  EXPECT_EQ(p.usew, 1000);
  EXPECT_EQ(p.useh, 800);
  EXPECT_EQ(p.devwmm, 84);  // 1000 px at 300 dpi: 84.67 mm
  EXPECT_EQ(p.devhmm, 67);
  EXPECT_EQ(p.prnwmm, 84);
  EXPECT_EQ(p.usehmm, 67);
  // Shrinking the device afterwards must pull the printable and usable sizes down too, not just
  // limit later calls.
  setdevsize(p, 0, 0);
  EXPECT_EQ(p.prnw, 0);
  EXPECT_EQ(p.prnh, 0);
  EXPECT_EQ(p.usew, 0);
  EXPECT_EQ(p.useh, 0);
  EXPECT_EQ(p.usewmm, 0);
}

TEST(PageDc, AResolutionThatIsNotPositiveChangesNoSize) {
  pagedc p;
  setdevsize(p, 600, 600);
  setprnsize(p, 300, 300);
  setdpi(p, 0, 300);
  // With one resolution at 0, the smaller device neither clamps the printable width of 300 nor
  // touches the millimetres, which stay at 600 * 25.4 / 300 = 50.8, cut to 50.
  setdevsize(p, 100, 100);
  EXPECT_EQ(p.prnw, 300);
  EXPECT_EQ(p.devwmm, 50);
  // One good axis is not enough: the negative y resolution also keeps the x millimetres from being
  // recomputed.
  setdpi(p, 300, -5);
  EXPECT_EQ(p.devwmm, 50);
}

TEST(PageDc, UsableSizeInMillimetres) {
  pagedc p;
  setdpi(p, 254, 254);
  setdevsize(p, 3000, 3000);
  // At 254 dpi a millimetre is exactly 10 pixels. The last argument decides whether the origin
  // moves to the middle of the usable area or stays where it was.
  setutilemm(p, 100, 50, 0);
  EXPECT_EQ(p.usew, 1000);
  EXPECT_EQ(p.useh, 500);
  EXPECT_EQ(p.usewmm, 100);
  EXPECT_EQ(p.usehmm, 50);
  EXPECT_EQ(p.orgx, 0);
  setutilemm(p, 100, 50, 1);
  EXPECT_EQ(p.orgx, 500);
  EXPECT_EQ(p.orgy, 250);
}

TEST(PageDc, OriginAtTheCentreAndOnAPdfDevice) {
  pagedc p;
  setdevsize(p, 1000, 1000);
  setprnsize(p, 801, 601);
  // Half of the printable size, not of the device, with odd sizes cut down: 801 gives 400 and 601
  // gives 300.
  centerorigin(p);
  EXPECT_EQ(p.orgx, 400);
  EXPECT_EQ(p.orgy, 300);
  // Finding the pdf name inside a longer device name flips the origin already set: 1000 - 300 =
  // 700. The origin must therefore be placed before the name is given for this result.
  setdevname(p, "Printer PDFCreator 2");
  EXPECT_EQ(p.named, 1);
  EXPECT_EQ(p.pdfdev, 1);
  EXPECT_EQ(p.orgx, 400);
  EXPECT_EQ(p.orgy, 700);  // measured up from the bottom edge
  setdevname(p, "ecran");   // another name keeps the pdf flag
  EXPECT_EQ(p.pdfdev, 1);
  pagedcreset(p);
  EXPECT_EQ(p.pdfdev, 0);
  // One letter short of the full name must not set the flag.
  setdevname(p, "pdfcreato");
  EXPECT_EQ(p.pdfdev, 0);
  EXPECT_EQ(p.orgx, 0);
}

TEST(PageDc, CurrentPositionFromMillimetres) {
  pagedc p;
  p.orgx = 500;
  p.orgy = 400;
  movetomm(p, 0, 0);
  EXPECT_EQ(p.curx, 500);
  EXPECT_EQ(p.cury, 400);
  movetomm(p, 25.4f, 2.54f);
  EXPECT_EQ(p.curx, 800);
  EXPECT_EQ(p.cury, 370);  // a positive y moves up the device
  // Moves count from the origin, not from the current position: 500 - 30 = 470 and 400 + 300 =
  // 700, whatever the move before left.
  movetomm(p, -2.54f, -25.4f);
  EXPECT_EQ(p.curx, 470);
  EXPECT_EQ(p.cury, 700);
  setdevsize(p, 301, 100);
  setprnsize(p, 301, 100);
  // These three change x only, within the printable width, so y still holds 700 from the last
  // move.
  curtoright(p);
  EXPECT_EQ(p.curx, 301);
  curtomid(p);
  EXPECT_EQ(p.curx, 150);
  curtoleft(p);
  EXPECT_EQ(p.curx, 0);
  EXPECT_EQ(p.cury, 700);
}

TEST(PageDc, PositionStackNewestFirst) {
  pagedc p;
  p.curx = 1;
  p.cury = 2;
  pushpos(p);
  p.curx = 3;
  p.cury = -4;
  pushpos(p);
  // The stack is plain text with each pair put in front of the older ones, so a pop reads from the
  // start.
  EXPECT_STREQ(txtstr(p.posstack), "3,-4,1,2,");
  p.curx = p.cury = 99;
  poppos(p);
  EXPECT_EQ(p.curx, 3);
  EXPECT_EQ(p.cury, -4);
  pagedcreset(p);  // a reset keeps the stack
  poppos(p);
  EXPECT_EQ(p.curx, 1);
  EXPECT_EQ(p.cury, 2);
  // Popping an empty stack is allowed and gives (0, 0) rather than keeping the position.
  poppos(p);
  EXPECT_EQ(p.curx, 0);
  EXPECT_EQ(p.cury, 0);
  EXPECT_STREQ(txtstr(p.posstack), "");
}

TEST(PageDc, ResetAndClear) {
  pagedc p;
  HDC fake = reinterpret_cast<HDC>(&p);
  sethdc(p, fake);
  EXPECT_EQ(gethdc(p), fake);
  setdpi(p, 96, 96);
  pgzoom(p, 2);
  setaux(p, 7);
  setdevname(p, "pdfcreator");
  // Nonzero values and a pushed position make sure that the clear, unlike a reset, is seen to
  // empty the stack as well.
  p.orgx = p.curx = 5;
  pushpos(p);
  pagedcclear(p);
  EXPECT_EQ(gethdc(p), nullptr);
  EXPECT_EQ(p.dpix, 300);
  EXPECT_FLOAT_EQ(getpgzoom(p), 1.0f);
  EXPECT_EQ(p.aux, 0);
  EXPECT_EQ(p.named, 0);
  EXPECT_EQ(p.pdfdev, 0);
  EXPECT_EQ(p.orgx, 0);
  EXPECT_EQ(p.curx, 0);
  EXPECT_STREQ(txtstr(p.devname), "");
  EXPECT_STREQ(txtstr(p.posstack), "");
}

TEST(PageDc, CopiesTakeTheirFieldsOnly) {
  pagedc src, p;
  sethdc(src, reinterpret_cast<HDC>(&src));
  setdevname(src, "board");
  setdpi(src, 96, 120);
  setdevsize(src, 800, 600);
  setprnsize(src, 700, 500);
  setutilemm(src, 100, 50, 1);
  pgzoom(src, 1.5f);
  src.curx = 11;
  setaux(src, 3);
  pushpos(src);
  copypagedc(p, src);
  EXPECT_EQ(p.hdc, src.hdc);
  EXPECT_STREQ(txtstr(p.devname), "board");
  EXPECT_EQ(p.named, 1);
  EXPECT_EQ(p.dpiy, 120);
  EXPECT_EQ(p.orgx, src.orgx);
  EXPECT_EQ(p.orgy, src.orgy);
  EXPECT_EQ(p.devw, 800);
  EXPECT_EQ(p.prnh, 500);
  EXPECT_EQ(p.usew, src.usew);
  // Recomputing would lose a millimetre: 100 mm at 96 dpi is 377 pixels, which convert back to
  // 99.7 and would be cut to 99.
  EXPECT_EQ(p.usewmm, 100);  // as set, not recomputed
  EXPECT_EQ(p.usehmm, 50);
  EXPECT_FLOAT_EQ(p.zoom, 1.5f);
  EXPECT_EQ(p.curx, 0);
  EXPECT_EQ(p.aux, 0);
  EXPECT_STREQ(txtstr(p.posstack), "");

  pagedc q;
  setdevsize(q, 800, 600);
  setprnsize(q, 800, 600);
  // The base copy takes resolution and origin but leaves name and zoom alone. The target's own 800
  // pixels then measure 800 * 25.4 / 96 = 211.67 mm, cut to 211.
  copydcbase(q, src);
  EXPECT_EQ(q.dpix, 96);
  EXPECT_EQ(q.orgy, src.orgy);
  EXPECT_EQ(q.named, 0);
  EXPECT_EQ(q.devwmm, 211);  // recomputed at the copied resolution
  EXPECT_FLOAT_EQ(q.zoom, 1.0f);
}

TEST(PageDc, Texts) {
  pagedc p;
  txt out;
  setdevname(p, "ecran");
  pgzoom(p, 1.5f);
  EXPECT_STREQ(getdevname(p, out), "ecran");
  EXPECT_STREQ(pagedcdesc(p, out), "(ecran:1.500000)");
  // The name goes into the text before the zoom replaces the first '#', so a '#' in the name is
  // used up and the intended one remains.
  setdevname(p, "a#b");  // the zoom goes where the name's own '#' stands
  EXPECT_STREQ(pagedcdesc(p, out), "(a1.500000b:#)");
  const char* names[] = {"??", "A4VT", "A4HZ", "A5VT", "A5HZ", "??"};
  // Only 1 to 4 name a format; both neighbours of that range and negative numbers give the
  // question marks.
  for (int n = 0; n <= 5; n++) EXPECT_STREQ(pgformat(n, out), names[n]) << n;
  EXPECT_STREQ(pgformat(-1, out), "??");
}

}  // namespace
