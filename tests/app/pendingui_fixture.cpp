// Stand-ins for the side panel, the tool-tips and the popup window while those are still
// being built; each is weak, so the real one takes its place as soon as it is linked in.
#include "app/panel.h"
#include "app/picker.h"
#include "app/popwin.h"
#include "app/tooltip.h"

#define PENDING __attribute__((weak))

PENDING int16_t panelstrip = 40;
PENDING int16_t panelbottom = 485;
PENDING uint8_t paneldirty = 0;
PENDING void settips() {}
PENDING void showpanel(int) {}
PENDING tooltip::tooltip() {}
PENDING tooltip::~tooltip() {}
PENDING tooltip tips;
PENDING void tiphide(tooltip&) {}
PENDING popwin::popwin() {}
PENDING popwin::~popwin() {}
PENDING popwin splash;
PENDING void popwinmove(popwin&, int16_t, int16_t) {}
PENDING void popwinshow(popwin&, uint8_t) {}
PENDING int16_t panelx = 55;
PENDING int16_t panelrowh = 20;
PENDING int16_t verlabely = 10, gridbtntop = 40, levellabely = 150, digitlabelx = 55,
                digitlabely = 282;
PENDING HWND statusstatic = nullptr;
PENDING void panelstates() {}
PENDING int16_t tipmousemove(tooltip&, HWND, int16_t, int16_t) { return 0; }
PENDING void popwinshowown(popwin&, uint8_t) {}
PENDING void drawpicker(HDC) {}
PENDING int16_t pickhit(int16_t, int16_t) { return 0; }
