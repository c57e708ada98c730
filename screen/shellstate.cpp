#include "screen/shellstate.h"

// Start values of the shell before the settings are read.
HINSTANCE hinst = nullptr;
int16_t curdigit = 1;
uint8_t hoverhex = 0;
uint8_t eraseburst = 0;
uint8_t sixview = 0;
int16_t cellsize = 40;
int16_t selcell = 0;
uint8_t firstpaint = 0;
uint8_t arrownotice = 0;
uint8_t layoutok = 0;
uint8_t arrows[arrowcount] = {0, 0, 0, 0};
POINT arrowtris[arrowcount][4] = {};
