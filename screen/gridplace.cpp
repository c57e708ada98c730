#include "screen/gridplace.h"

#include "grid/gridpos.h"
#include "grid/gridslot.h"
#include "screen/pagedc.h"

srect gridrect(1);

void gridorigin(gridslot& s, int flag, pagedc& p) {
  if (flag == 0)
    originpos1(s, p);
  else
    originpos2(s, p);
}

// Position 1 is used as it stands: its snapping to the edges or the middle of the usable
// area hangs on options that nothing sets.
void originpos1(gridslot& s, pagedc& p) { movetomm(p, s.x1, s.y1); }
void originpos2(gridslot& s, pagedc& p) { movetomm(p, s.x2, s.y2); }
void originpos3(gridslot& s, pagedc& p) { movetomm(p, s.x3, s.y3); }

namespace {

int16_t mmx(const pagedc& p, LONG px) {
  return static_cast<int16_t>(static_cast<int>(pxtommx(p, static_cast<int16_t>(px))));
}
int16_t mmy(const pagedc& p, LONG px) {
  return static_cast<int16_t>(static_cast<int>(pxtommy(p, static_cast<int16_t>(px))));
}

}  // namespace

// cellbounds gives, y upward, left min x - s, top max y + s, right max x + s, bottom
// min y - s; gridrect takes the lowest extent as its top, one side at a time, unordered.
void gridbbox(gridslot& s, pagedc& p) {
  RECT r;
  cellbounds(s, r);
  rectsetleft(gridrect, mmx(p, r.left));
  rectsetright(gridrect, mmx(p, r.right));
  rectsettop(gridrect, mmy(p, r.bottom));
  rectsetbottom(gridrect, mmy(p, r.top));
}
