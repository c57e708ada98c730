// The pen, brush, font and bitmap holders: selection, restoring the first displaced object,
// ownership, contexts that go away, font centring and texts, bitmap copies.
#include <gtest/gtest.h>

#include "screen/gdihold.h"
#include "tests/screen/memdc_fixture.h"

namespace {

HPEN newpen(int width, COLORREF c) {
  LOGBRUSH lb = {BS_SOLID, c, 0};
  return ExtCreatePen(PS_GEOMETRIC | PS_SOLID, width, &lb, 0, nullptr);
}

HGDIOBJ blackpen() { return GetStockObject(BLACK_PEN); }

TEST(PenHold, AttachingOverASelectedPenPutsTheFirstDisplacedBackThenDeletes) {
  memsurface a(4, 4);
  penhold h;
  HPEN p1 = newpen(2, 0xFF), p2 = newpen(3, 0xFF00);
  penuse(h, p1, a.dc);
  EXPECT_EQ(selectedin(a.dc, blackpen()), p1);
  EXPECT_EQ(h.displaced, blackpen());
  penattach(h, p2);
  EXPECT_EQ(selectedin(a.dc, blackpen()), blackpen());
  EXPECT_FALSE(islive(p1));
  EXPECT_TRUE(islive(p2));
  EXPECT_EQ(h.pen, p2);
  EXPECT_EQ(h.owned, 1);
}

TEST(PenHold, TheDisplacedObjectIsTakenAtTheFirstSelectionOnly) {
  memsurface a(4, 4), b(4, 4);
  HPEN other = newpen(5, 0);
  SelectObject(b.dc, other);
  penhold h;
  penuse(h, newpen(2, 0), a.dc);
  pensel(h, b.dc);  // displaces `other`, which is not remembered
  EXPECT_EQ(h.displaced, blackpen());
  EXPECT_EQ(h.dc, b.dc);
  penrestore(h);
  EXPECT_EQ(selectedin(b.dc, other), blackpen());
  SelectObject(b.dc, blackpen());
  DeleteObject(other);
}

TEST(PenHold, ReleaseWithoutAnySelectionDeletesAndTouchesNoContext) {
  penhold h;
  HPEN p = newpen(2, 0);
  penattach(h, p);
  penrestore(h);  // nothing ever selected: nothing happens
  EXPECT_EQ(h.dc, nullptr);
  penrelease(h);
  EXPECT_FALSE(islive(p));
  EXPECT_EQ(h.owned, 0);
  penrelease(h);  // deletes once only
  EXPECT_EQ(h.pen, nullptr);
}

TEST(PenHold, AForeignPenIsNeverDeleted) {
  memsurface a(4, 4);
  penhold h;
  HPEN foreign = newpen(2, 0);
  h.pen = foreign;  // held but not owned
  pensel(h, a.dc);
  penrelease(h);
  EXPECT_TRUE(islive(foreign));
  EXPECT_EQ(selectedin(a.dc, blackpen()), blackpen());
  DeleteObject(foreign);
}

TEST(PenHold, ARefusedSelectionIsNotTakenForTheFirstOne) {
  memsurface a(4, 4);
  penhold h;
  HDC gone = CreateCompatibleDC(nullptr);
  DeleteDC(gone);
  penuse(h, newpen(2, 0), gone);
  EXPECT_EQ(h.remembered, 0);
  pensel(h, a.dc);
  EXPECT_EQ(h.remembered, 1);
  EXPECT_EQ(h.displaced, blackpen());
  // A context that is gone is not taken for the last one: the release still puts the
  // displaced pen back into the live context, which keeps no deleted pen selected.
  HPEN pen = static_cast<HPEN>(h.pen);
  pensel(h, gone);
  EXPECT_EQ(h.dc, a.dc);
  penrelease(h);
  EXPECT_FALSE(islive(pen));
  EXPECT_EQ(selectedin(a.dc, blackpen()), blackpen());
}

// Every holder forgets a context handed to forgetdc after putting its displaced object back,
// and selects into it no more: later restores and releases leave it alone.
TEST(Holders, AContextThatGoesIsLeftCleanAndNeverUsedAgain) {
  HDC dc = CreateCompatibleDC(nullptr);
  HPEN pen = newpen(2, 0xFF);
  HBRUSH brush = CreateSolidBrush(0xFF);
  HFONT font = CreateFontA(12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  penuse(drawpen, pen, dc);
  brushuse(drawbrush, brush, dc);
  fontuse(drawfont, font, dc);
  forgetdc(dc);
  EXPECT_EQ(selectedin(dc, blackpen()), blackpen());
  EXPECT_EQ(selectedin(dc, GetStockObject(WHITE_BRUSH)), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(selectedin(dc, GetStockObject(SYSTEM_FONT)), GetStockObject(SYSTEM_FONT));
  EXPECT_EQ(drawpen.dc, nullptr);
  EXPECT_EQ(drawbrush.dc, nullptr);
  EXPECT_EQ(drawfont.dc, nullptr);
  // A new context that may reuse the handle's place gets nothing from the holders.
  DeleteDC(dc);
  memsurface fresh(4, 4);
  HPEN mine = newpen(4, 0);
  SelectObject(fresh.dc, mine);
  penrelease(drawpen);
  brushrelease(drawbrush);
  fontrelease(drawfont);
  EXPECT_EQ(selectedin(fresh.dc, blackpen()), mine);
  EXPECT_FALSE(islive(pen));
  EXPECT_FALSE(islive(brush));
  EXPECT_FALSE(islive(font));
  SelectObject(fresh.dc, blackpen());
  DeleteObject(mine);
}

TEST(Holders, ForgettingAnotherContextChangesNothing) {
  memsurface a(4, 4), b(4, 4);
  brushhold h;
  HBRUSH br = CreateSolidBrush(0xFF);
  brushuse(h, br, a.dc);
  brushforget(h, b.dc);
  brushforget(h, nullptr);
  EXPECT_EQ(h.dc, a.dc);
  EXPECT_EQ(selectedin(a.dc, GetStockObject(WHITE_BRUSH)), br);
  brushrelease(h);
  EXPECT_EQ(selectedin(a.dc, GetStockObject(BLACK_BRUSH)), GetStockObject(WHITE_BRUSH));
  EXPECT_FALSE(islive(br));
}

TEST(FontHold, DefaultsAndColours) {
  fonthold f;
  EXPECT_EQ(f.text, 0u);
  EXPECT_EQ(f.background, 0xFFFFFFu);
  EXPECT_EQ(f.opaque, 1);
  EXPECT_EQ(f.centred, 0);
  fontcolor(f, 0xFF0000);
  EXPECT_EQ(f.text, 0xFF0000u);
  EXPECT_EQ(f.opaque, 0);
  fontcolors(f, 0xFF, 0xFF00);
  EXPECT_EQ(f.text, 0xFFu);
  EXPECT_EQ(f.background, 0xFF00u);
  EXPECT_EQ(f.opaque, 1);
}

TEST(FontHold, CentringOffsetByHeightAndEscapement) {
  struct {
    int16_t height, esc, dx, dy;
  } cases[] = {
      {16, 0, 0, 8},      // upright: half the height
      {17, 0, 0, 8},      // truncated
      {16, 450, -6, 6},   // (0, 9) turned by 45 degrees
      {16, 900, -8, 0},   // right angle: exact, no 1.2
      {16, 1800, 0, -8},
      {16, -450, 0, 9},   // negative: not turned, but widened
      {16, -900, 0, 8},
      {20, 300, -6, 10},  // (0, 12) turned by 30 degrees
  };
  for (auto& c : cases) {
    fonthold f;
    fontmake(f, c.height, 0, c.esc, 0, 400, "Arial");
    EXPECT_EQ(f.dx, c.dx) << c.height << " " << c.esc;
    EXPECT_EQ(f.dy, c.dy) << c.height << " " << c.esc;
    EXPECT_NE(f.font, nullptr);
    fontcreate(f, c.height, 0, c.esc, 0, 400, "Arial");
    EXPECT_EQ(f.dx, 0);
    EXPECT_EQ(f.dy, 0);
  }
}

TEST(FontHold, TextsUseTheHolderColoursModeAndAlignment) {
  memsurface a(8, 8);
  fonthold f;
  fontuse(f, CreateFontA(6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"), a.dc);
  fontcolors(f, 0xFF, 0xFF00);
  fonttext(f, 0, 0, "x");
  EXPECT_EQ(SetBkMode(a.dc, TRANSPARENT), OPAQUE);
  EXPECT_EQ(SetBkColor(a.dc, 0), 0xFF00u);
  EXPECT_EQ(SetTextColor(a.dc, 0), 0xFFu);
  fontcolor(f, 0xFF0000);
  fontcenter(f, 1);
  EXPECT_EQ(SetTextAlign(a.dc, TA_LEFT | TA_TOP), UINT(TA_CENTER | TA_TOP));
  fonttextat(f, 0, 0, nullptr);
  EXPECT_EQ(SetBkMode(a.dc, OPAQUE), TRANSPARENT);
  EXPECT_EQ(SetTextColor(a.dc, 0), 0xFF0000u);
  EXPECT_EQ(SetTextAlign(a.dc, TA_LEFT | TA_TOP), UINT(TA_CENTER | TA_TOP));
  fontcenter(f, 0);
  EXPECT_EQ(SetTextAlign(a.dc, TA_CENTER), UINT(TA_LEFT | TA_TOP));
}

TEST(FontHold, TextAtAPointIsCentredOnItUprightAndTurned) {
  pintestfonts();
  for (int16_t esc : {0, 900}) {
    memsurface a(120, 120);
    fonthold f;
    fontmake(f, 40, 0, esc, 0, 700, "Arial");
    fontsel(f, a.dc);
    fontcolor(f, 0);
    fontcenter(f, 1);
    fonttextat(f, 60, 60, "HH");
    RECT ink = a.inkbox();
    ASSERT_LT(ink.left, ink.right);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 60, 6) << esc;
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 60, 6) << esc;
    fontrelease(f);
  }
}

TEST(BmpHold, SizeBlitAndStretch) {
  memsurface src(4, 4);
  RECT r = {0, 0, 2, 2};
  HBRUSH red = CreateSolidBrush(0xFF);
  FillRect(src.dc, &r, red);
  DeleteObject(red);
  SelectObject(src.dc, src.oldbmp);  // a bitmap is selected in one DC at a time
  bmphold h;
  bmpholdattach(h, src.bmp);
  bmpholdsize(h);
  EXPECT_EQ(h.width, 4);
  EXPECT_EQ(h.height, 4);
  EXPECT_EQ(h.sized, 1);
  memsurface dst(8, 8);
  EXPECT_EQ(bmpholdblit(h, dst.dc, 1, 1, 4, 4, 0, 0), 1);
  EXPECT_EQ(dst.at(1, 1), 0xFFu);
  EXPECT_EQ(dst.at(3, 3), 0xFFFFFFu);
  EXPECT_EQ(bmpholdstretch(h, dst.dc, 0, 4, 8, 4, 0, 0, 4, 4), 1);
  EXPECT_EQ(dst.at(3, 5), 0xFFu);
  EXPECT_EQ(dst.at(4, 5), 0xFFFFFFu);
  EXPECT_EQ(h.dc, dst.dc);
  // The holder keeps no memory context of its own: the bitmap is free to be selected.
  HGDIOBJ was = SelectObject(src.dc, src.bmp);
  EXPECT_NE(was, nullptr);
  EXPECT_EQ(bmpholdblit(h, dst.dc, 0, 0, 4, 4, 0, 0), 0);  // now it is busy elsewhere
  SelectObject(src.dc, was);
  h.owned = 0;  // src deletes its own bitmap
  bmpholdrelease(h);
  EXPECT_EQ(h.sized, 1);
}

TEST(BmpHold, ReleaseForgetsTheSizeOfAnOwnedBitmap) {
  memsurface a(4, 4);
  bmphold h;
  HBITMAP b = CreateCompatibleBitmap(a.dc, 3, 2);
  bmpholdattach(h, b);
  bmpholdsize(h);
  EXPECT_EQ(h.width, 3);
  EXPECT_EQ(h.height, 2);
  bmpholdrelease(h);
  EXPECT_EQ(h.sized, 0);
  EXPECT_FALSE(islive(b));
  bmpholdsize(h);  // nothing held: no size
  EXPECT_EQ(h.sized, 0);
  EXPECT_EQ(h.width, 0);
}

TEST(BmpHold, SelectedIntoAMemoryContextAndPutBack) {
  HDC mem = CreateCompatibleDC(nullptr);
  HBITMAP b = CreateCompatibleBitmap(mem, 2, 2);
  HBITMAP probe = CreateCompatibleBitmap(mem, 1, 1);
  bmphold h;
  bmpholduse(h, b, mem);
  EXPECT_EQ(selectedin(mem, probe), b);
  HGDIOBJ first = h.displaced;
  EXPECT_NE(first, nullptr);
  bmpholdrestore(h);
  EXPECT_EQ(selectedin(mem, probe), first);
  bmpholdsel(h, mem);
  bmpholdforget(h, mem);  // the context is about to go: the bitmap leaves it first
  EXPECT_EQ(selectedin(mem, probe), first);
  DeleteDC(mem);
  bmpholdrelease(h);
  EXPECT_FALSE(islive(b));
  DeleteObject(probe);
}

}  // namespace
