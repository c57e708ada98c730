#include "app/rules.h"

#include "app/panel.h"
#include "lib/tmppool.h"
#include "lib/txt.h"
#include "screen/bmpimg.h"
#include "screen/pagedc.h"
#include "screen/pageops.h"
#include "screen/primitives.h"
#include "screen/ruletext.h"
#include "screen/shellstate.h"
#include "screen/windc.h"

int16_t rulepage = 1;

void paintrules() {
  panelstates();
  drawrulepage(rulepage);
}

void paintplay() { panelstates(); }

namespace {

// The board context at 100 dots per inch, its origin at the page's centre.
void pagesetup() {
  useboarddc();
  boarddc.orgx = rulesw / 2;
  boarddc.orgy = rulesh / 2;
  pgzoom(boarddc, 1.0f);
  setdpi(boarddc, 100, 100);
  movetomm(boarddc, 0, 0);
}

void pagepicture(int16_t n) {
  bmpimg& im = pageimgs[n - 1];
  if (!im.bmp) imgloadres(im, n, hinst);
  imgstretch(im, curhdc(), 0, 0, rulesw, rulesh, 0, 0, 0, 0);
}

}  // namespace

void drawrulepage(int16_t n) {
  pagesetup();
  setbrushcol(0xFFFF00);
  setpencol(1, 0xFFFF00);
  rotrect(*curdc, 0, 0, 0, rulesw, rulesh);
  // A page number outside 1..9 has no picture and no texts: the page stays plain cyan.
  if (n < rulefirst || n > rulelast) return;
  pagepicture(n);
  rulepagetext(n);
  txtset(pageface, "Helvetica");
  setpencol(1, 0);
  drawtextmm(95, 70, 0, 10, 1, 0, 1, wi(n));
}
