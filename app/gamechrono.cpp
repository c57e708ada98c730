#include "app/gamechrono.h"

#include "app/shellvals.h"
#include "grid/builtin.h"
#include "grid/cellvals.h"
#include "grid/gridslot.h"
#include "platform/win.h"

chrono gridchronos[chronocount];
uint8_t chronoopt = 1;
uint8_t playactive = 0;
uint8_t minimised = 0;
txt lasttime;
int16_t tickms = 200;

void timersync() {
  bool running = chronoopt && playactive && !minimised;
  // Grid numbers beyond the stopwatch array have no stopwatch.
  int last = gridcount < chronocount - 1 ? gridcount : chronocount - 1;
  for (int i = 1; i <= last; i++) {
    if (!running || i != curgrid)
      chronostop(gridchronos[i]);
    else if (!gridfull(gridslots[0]))
      chronostart(gridchronos[i]);  // a full grid's stopwatch is left as it is
  }
}

void timeractive(int on) {
  playactive = on ? 1 : 0;
  timersync();
}

void timerpause(int on) {
  minimised = on ? 1 : 0;
  timersync();
}

void showtime() {
  if (!paintok) {
    txtclear(lasttime);
    return;
  }
  if (!chronoopt || curgrid < 1 || curgrid >= chronocount) return;
  txt t, shown;
  chronotxt(gridchronos[curgrid], t);
  int p = 4 - txtlen(t) / 2;
  // The short texts are centred in the field by leading blanks.
  if (p > 0) txtfill(shown, p, ' ');
  txtcat(shown, txtstr(t));
  if (txteq(lasttime, txtstr(shown))) return;
  SetWindowTextA(chronostatic, txtstr(shown));
  txtsettxt(lasttime, shown);
}
