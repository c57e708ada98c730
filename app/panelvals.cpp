// The side panel's layout values and control handles.
#include "app/panel.h"

// Starting values shared by the panel's code, held before any control exists, so each handle is
// null here.
int16_t panelx = 55;
int16_t paneltop = 20;
int16_t panelrowh = 20;
// The strip covers client x 30 to 80, which puts the centre line panelx, 55, in its middle.
int16_t panelstrip = 40;
int16_t panelbottom = 0;
int16_t verlabely = 10, gridbtntop = 0, levellabely = 0, digitlabelx = 0, digitlabely = 0;
uint8_t paneldirty = 0;

HWND statusstatic = nullptr;
HWND langbtn = nullptr, sizedownbtn = nullptr, sizeupbtn = nullptr, rulesbtn = nullptr;
HWND infobtn = nullptr, undobtn = nullptr, redobtn = nullptr, erasebtn = nullptr;
HWND fixedbtn = nullptr, pausebtn = nullptr, savebtn = nullptr, exitbtn = nullptr;
HWND prevpagebtn = nullptr, nextpagebtn = nullptr, backbtn = nullptr;
HWND gridbtns[5] = {};

int16_t seennorules = 77, seenplay = 77, seenpage = 77;
